// SPDX-License-Identifier: GPL-2.0-or-later
// The program-wide verb store: opens and counts "fra_verb.dat" in the working
// directory once per run, gives record n as a view of its fields, and lists
// the verbs. It only ever reads; the one thing it may create is the absent
// file, empty, so that the program can say there is no data. The opening reads
// the file whole into a buffer and closes it: every list and record of the run
// comes from those bytes, whatever is written into the file or to its name
// meanwhile. A large file is read once the main menu is on screen (ReadNow),
// or at the first list or record, whichever comes first.
#pragma once

#include "data/list_sink.h"
#include "data/verb_record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace data {

class VerbStore {
public:
    VerbStore() = default;
    ~VerbStore() { CloseVerbFile(); }
    VerbStore(const VerbStore&) = delete;
    VerbStore& operator=(const VerbStore&) = delete;

    // Opens (creating it empty when absent), reads and counts the data file,
    // then closes the handle. Once open, what the first opening read serves
    // the whole run; a later call changes nothing.
    void OpenVerbFile();
    // Record n (1 to REC_COUNT), which is REC_NO from now on. Bytes past the
    // end of the file, as in a last record the file holds only in part, read
    // as spaces; so does every field of a number outside the records. The view
    // lasts until CloseVerbFile.
    RecordView ReadVerbRec(qint64 n);
    // Appends field 0 of every record, in file order, to the list in one
    // batch. The names are decoded once per run; every list shares them.
    void FillVerbList(ListSink& list);
    // Lets the file's bytes and names go (and closes a handle still open).
    void CloseVerbFile();
    // Reads a large file's bytes now if they are not in yet: the program
    // calls it once the main menu is on screen, so that the menu shows as
    // soon as with a small one. False after reporting a failed read.
    bool ReadNow();

    bool IsOpen() const { return open_; }

    // Wide counts: a 16-bit count would wrap negative past 32,767 records.
    qint64 REC_COUNT() const { return count_; }
    // The record last given by ReadVerbRec, 0 before the first.
    qint64 REC_NO() const { return recNo_; }
    // Record REC_NO as a view (blank before the first read).
    RecordView VERB_REC() const;

    static constexpr int REC_LEN = RECORD_BYTES;
    // The most records a data file may hold; a larger one is reported as a
    // fault when opened, before anything is allocated for it. All of French
    // (verbiste's full table, about 7,000 verbs) is far below; at this bound
    // the file kept is 106 MB and the lists still fill in well under a
    // second, while a damaged or wrong file (a sparse 8 TiB one counts 8
    // billion records) would exhaust the memory.
    static constexpr qint64 MAX_RECORDS = data::MAX_RECORDS;

    // Called with a one-line report (file and cause) on a failure the program
    // does not foresee; the program ends there. Should it return, the store
    // is left closed and empty.
    std::function<void(const QString& report)> onFatal;

private:
    // A message from the file's name and the cause (program_words.h).
    using Message = QString (*)(const QString& file, const QString& cause);
    void Fail(Message message, const QString& cause);
    // Sets count_ from a length, within MAX_RECORDS; false after reporting.
    bool Count(qint64 bytes);
    // Reads the open file whole into bytes_, to its end (it may have grown
    // since it was looked at), at most one byte past the record bound, and
    // closes it. Returns 0, or the error number of a failed read.
    int ReadWhole(qint64 expected);
    const char* RecordBytes(qint64 n) const;
    // Files from this size on are read by ReadNow: a smaller one takes under
    // a millisecond.
    static constexpr qint64 READ_LATER = qint64(1) << 20;

    bool open_ = false;
    int fd_ = -1;          // open only while a large file waits for ReadNow
    qint64 pending_ = -1;  // the length of a file still to read
    qint64 count_ = 0;
    qint64 recNo_ = 0;
    // The file's bytes as read at start-up, filled out with spaces to whole
    // records.
    std::unique_ptr<char[]> bytes_;
    QStringList names_;  // field 0 of every record, once listed
};

}  // namespace data
