// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes into the data tool's readers: as a tab-separated verb file
// to import, and as a data file to check, list, show and export. An import
// either fails saying where or gives whole records, which export and import
// back to the same bytes; and every data file check finds no fault in
// exports, with or without the header line, and imports back to its own bytes.
#include "data/verb_record.h"
#include "fuzz_check.h"
#include "tools/verb_file.h"

#include <cstdint>

using namespace data;

namespace {

// Export, then import: the same records, or (for the data file side) an
// export that is refused only for a fault check reports.
void RoundTrip(const QByteArray& records, bool header) {
    QByteArray tsv, again;
    QString error;
    FUZZ_REQUIRE(ExportTsv(records, header, &tsv, &error));
    FUZZ_REQUIRE(ImportTsv(tsv, QStringLiteral("out.tsv"), &again, &error));
    FUZZ_REQUIRE(again == records);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QByteArray records;
    QString error;
    if (ImportTsv(bytes, QStringLiteral("in.tsv"), &records, &error)) {
        FUZZ_REQUIRE(!records.isEmpty() && records.size() % RECORD_BYTES == 0);
        RoundTrip(records, false);
        RoundTrip(records, true);
    } else {
        FUZZ_REQUIRE(error.startsWith(QLatin1String("in.tsv")));
        FUZZ_REQUIRE(records.isEmpty());
    }

    // The same bytes as a data file.
    const CheckReport report = CheckFile(bytes, 10);
    FUZZ_REQUIRE(!bytes.isEmpty() || report.faults > 0);
    FUZZ_REQUIRE(report.listed.size() == std::min<qint64>(10, report.faults + report.warnings));
    if (report.faults == 0) {
        RoundTrip(bytes, false);
        RoundTrip(bytes, true);
    }
    QString why;
    LooksLikeText(bytes, &why);
    ListTable(bytes);
    const qint64 count = RecordCount(bytes.size());
    for (qint64 n : {qint64(1), count, count + 1}) ShowRecord(bytes, n);
    FindVerb(bytes, QStringLiteral("aimer"));
    VerbNames(bytes);
    QByteArray tsv;
    if (!ExportTsv(bytes, true, &tsv, &error))
        FUZZ_REQUIRE(report.faults > 0);
    return 0;
}
