// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes into the data tool's readers: as a tab-separated verb file
// to import, and as a data file to check, list, show and export. An import
// either fails saying where or gives whole records, which export and import
// back to the same bytes.
#include "data/verb_record.h"
#include "fuzz_check.h"
#include "tools/verb_file.h"

#include <cstdint>

using namespace data;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QByteArray records;
    QString error;
    if (ImportTsv(QString::fromUtf8(bytes), QStringLiteral("in.tsv"), &records, &error)) {
        FUZZ_REQUIRE(records.size() % RECORD_BYTES == 0);
        QByteArray again;
        FUZZ_REQUIRE(ImportTsv(ExportTsv(records), QStringLiteral("out.tsv"), &again, &error));
        FUZZ_REQUIRE(again == records);
    } else {
        FUZZ_REQUIRE(error.startsWith(QLatin1String("in.tsv:")));
    }

    // The same bytes as a data file.
    const QList<Fault> faults = CheckFile(bytes);
    FUZZ_REQUIRE(!bytes.isEmpty() || !faults.isEmpty());
    ListTable(bytes);
    const qint64 count = RecordCount(bytes.size());
    for (qint64 n : {qint64(1), count, count + 1}) ShowRecord(bytes, n);
    FindVerb(bytes, QStringLiteral("aimer"));
    ExportTsv(bytes);
    return 0;
}
