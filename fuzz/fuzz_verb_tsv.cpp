// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes into the data tool's readers: as a tab-separated verb file
// to import, and as a data file to check, list, show, export and print. An import
// either fails saying where or gives whole records, which export as the text
// it read (but for what the tab-separated form lets vary) and import back to
// the same bytes; and every data file check finds no fault in exports, with
// or without the header line, and imports back to its own bytes; every data
// file prints as a well-formed page.
#include "data/notation.h"
#include "data/verb_record.h"
#include "fuzz_check.h"
#include "tools/formats/check.h"
#include "tools/formats/handout.h"
#include "tools/formats/records.h"
#include "tools/formats/tables.h"
#include "tools/formats/tsv.h"

#include <QXmlStreamReader>

#include <algorithm>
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

// What export gives for a TSV that import took: its verb lines, each field
// in the notation and back, without the trailing spaces no record keeps;
// without a byte order mark, a header, CRs, empty lines or rows of tabs.
QByteArray Exported(QByteArray text) {
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QString header = TsvHeader().join(u'\t');
    QString out;
    for (QByteArray line : text.split('\n')) {
        while (line.endsWith('\r')) line.chop(1);
        const QString s = QString::fromUtf8(line);
        if (s == header || std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == u'\t'; }))
            continue;
        QStringList cols = s.split(u'\t');
        for (QString& col : cols) {
            col.replace(u'\u2019', u'\'').replace(u'\u02bc', u'\'');
            QString typed = ToNotation(col);
            while (typed.endsWith(u' ')) typed.chop(1);
            col = FromNotation(typed);
        }
        out += cols.join(u'\t') + u'\n';
    }
    return out.toUtf8();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QByteArray records;
    QString error;
    if (ImportTsv(bytes, QStringLiteral("in.tsv"), &records, &error)) {
        FUZZ_REQUIRE(!records.isEmpty() && records.size() % RECORD_BYTES == 0);
        // Text, records, text: no character comes back as another.
        QByteArray text;
        FUZZ_REQUIRE(ExportTsv(records, false, &text, &error));
        FUZZ_REQUIRE(text == Exported(bytes));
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
    // Any file prints as a well-formed page: every field escaped.
    HandoutRequest print;
    print.fileName = QStringLiteral("in<&>.dat");
    for (qint64 n = 1; n <= std::min<qint64>(count, 20); ++n) print.records << n;
    for (bool notation : {false, true}) {
        print.notation = notation;
        QXmlStreamReader page(HandoutPage(bytes, print));
        while (!page.atEnd()) page.readNext();
        FUZZ_REQUIRE(!page.hasError());
    }
    return 0;
}
