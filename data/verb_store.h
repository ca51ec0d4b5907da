// SPDX-License-Identifier: GPL-2.0-or-later
// The program-wide verb store: opens and counts "fra_verb.dat" in the working
// directory, reads one record into the shared buffer VERB_REC, and lists the
// verbs. It only ever reads; the one thing it may create is the absent file,
// empty, so that the program can say there is no data.
#pragma once

#include "data/list_sink.h"
#include "data/verb_record.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace data {

class VerbStore {
public:
    VerbStore() = default;
    ~VerbStore() { CloseVerbFile(); }
    VerbStore(const VerbStore&) = delete;
    VerbStore& operator=(const VerbStore&) = delete;

    // Opens (creating it empty when absent) and counts the data file. Once
    // open, the same file serves the whole run: a later call counts the file
    // already open, whatever the name "fra_verb.dat" names by then.
    void OpenVerbFile();
    // Reads record n (1 to REC_COUNT) into VERB_REC. Bytes past the end of
    // the file, as in a last record the file holds only in part, read as spaces.
    void ReadVerbRec(qint64 n);
    // Appends field 0 of every record, in file order, to the list in one batch.
    void FillVerbList(ListSink& list);
    void CloseVerbFile();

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
    // the lists still fill in well under a second and a hundred megabytes,
    // while a damaged or wrong file (a sparse 8 TiB one counts 8 billion
    // records) would exhaust the memory.
    static constexpr qint64 MAX_RECORDS = 100000;

private:
    void Fail(const QString& what, const QString& cause);
    // Sets REC_COUNT from the file's length, within MAX_RECORDS.
    void Count(qint64 bytes);
    // Field 0 of every record into `names`, 20 bytes each, read in large
    // blocks; false after reporting a read error.
    bool ReadNamesByBlocks(char* names);
    // Reads up to `len` bytes at `offset`; a short count means end of file.
    // Returns -1 after reporting a read error.
    qint64 ReadAt(char* buf, qint64 len, qint64 offset);
};

}  // namespace data
