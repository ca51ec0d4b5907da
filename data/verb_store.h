// SPDX-License-Identifier: GPL-2.0-or-later
// The program-wide verb store: opens and counts "fra_verb.dat" in the working
// directory, reads one record into the shared buffer VERB_REC, and lists the
// verbs. It only ever reads; the one thing it may create is the absent file,
// empty, so that the program can say there is no data. The first opening reads
// the file whole and keeps its bytes: every list and record of the run comes
// from them, whatever is written into the file or to its name meanwhile. A
// large file is read once the main menu is on screen (ReadNow), or at the
// first list or record, whichever comes first.
#pragma once

#include "data/list_sink.h"
#include "data/verb_record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace data {

// Gives anonymous pages back whole.
struct UnmapPages {
    size_t bytes = 0;
    void operator()(char* pages) const;
};

class VerbStore {
public:
    VerbStore() = default;
    ~VerbStore() { CloseVerbFile(); }
    VerbStore(const VerbStore&) = delete;
    VerbStore& operator=(const VerbStore&) = delete;

    // Opens (creating it empty when absent), reads and counts the data file.
    // Once open, what the first opening read serves the whole run: a later
    // call counts those bytes again, whatever the file or the name
    // "fra_verb.dat" holds by then.
    void OpenVerbFile();
    // Reads record n (1 to REC_COUNT) into VERB_REC. Bytes past the end of
    // the file, as in a last record the file holds only in part, read as spaces.
    void ReadVerbRec(qint64 n);
    // Appends field 0 of every record, in file order, to the list in one batch.
    void FillVerbList(ListSink& list);
    // Closes the file and lets its bytes go.
    void CloseVerbFile();
    // Reads a large file's bytes now if they are not in yet: the program
    // calls it once the main menu is on screen, so that the menu shows as
    // soon as with a small file. False after reporting a failed read.
    bool ReadNow();

    bool IsOpen() const { return FILE_NO >= 0; }

    // Called with a one-line report (file and cause) on a failure the program
    // does not foresee; the program ends there. Should it return, the store
    // is left closed and empty.
    std::function<void(const QString& report)> onFatal;

    int REC_LEN = RECORD_BYTES;
    int FILE_NO = -1;
    // Wide counts: a 16-bit count would wrap negative past 32,767 records.
    qint64 REC_COUNT = 0;
    qint64 REC_NO = 0;
    VerbRecord VERB_REC;

    // The most records a data file may hold; a larger one is reported as a
    // fault when opened, before anything is allocated for it. All of French
    // (verbiste's full table, about 7,000 verbs) is far below; at this bound
    // the file kept is 106 MB and the lists still fill in well under a
    // second, while a damaged or wrong file (a sparse 8 TiB one counts 8
    // billion records) would exhaust the memory.
    static constexpr qint64 MAX_RECORDS = 100000;

private:
    void Fail(const QString& what, const QString& cause);
    // Sets REC_COUNT from a length, within MAX_RECORDS; false after reporting.
    bool Count(qint64 bytes);
    // Reads the open file whole into bytes_, to its end (it may have grown
    // since it was looked at), at most one byte past the record bound.
    // Returns 0, or the error number of a failed read.
    int ReadWhole(int fd, qint64 expected, int recLen);
    // Files from this size on are read by ReadNow: a smaller one takes under
    // a millisecond.
    static constexpr qint64 READ_LATER = qint64(1) << 20;
    qint64 pending_ = -1;  // the length of a file still to read
    using Pages = std::unique_ptr<char[], UnmapPages>;
    static Pages MapPages(size_t bytes);
    // The file's bytes as read at start-up.
    Pages bytes_;
    qint64 size_ = 0;
};

}  // namespace data
