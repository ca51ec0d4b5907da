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

#include <QStringDecoder>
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

// A line's columns as a spreadsheet writes them: split at tabs, a column
// that opens with a double quote read to its closing one ("" inside for ").
QStringList Columns(const QString& line) {
    QStringList cols;
    QString col;
    bool quoted = false, opened = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
                col += line[++i];
            else if (c == u'"')
                quoted = false;
            else
                col += c;
        } else if (c == u'\t') {
            cols << col;
            col.clear();
            opened = false;
        } else if (c == u'"' && col.isEmpty() && !opened) {
            quoted = opened = true;
        } else {
            col += c;
        }
    }
    cols << col;
    return cols;
}

// What export gives for a TSV that import took: its verb lines, each field
// in the notation and back, without the trailing spaces no record keeps;
// without a byte order mark, a header, CRs, empty lines or rows of tabs.
// Lines end in LF, or in CR in a text without LF; a line has the record's 53
// columns, the missing ones at its end empty, and no column past them.
QByteArray Exported(QByteArray bytes) {
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF") ? QStringConverter::Utf16LE
                                                      : QStringConverter::Utf16BE);
        text = utf16(bytes.sliced(2));
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        text = QString::fromUtf8(bytes);
    }
    const QChar end = !text.contains(u'\n') && text.contains(u'\r') ? u'\r' : u'\n';
    const QString header = TsvHeader().at(GERUND_FIELD);
    QString out;
    for (QString line : text.split(end)) {
        while (line.endsWith(u'\r')) line.chop(1);
        if (std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u'\t'; }))
            continue;
        QStringList cols = Columns(line);
        cols.resize(FIELD_COUNT);
        if (cols[GERUND_FIELD].normalized(QString::NormalizationForm_C) == header)
            continue;
        for (QString& col : cols) {
            col.replace(u'\u02bc', u'\'');  // CP932 lacks ʼ; a ’ is kept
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
    const qint64 count = RecordCount(bytes.size());
    ListRows(bytes, 1, count);
    for (qint64 n : {qint64(1), count, count + 1}) ShowRecord(bytes, n);
    VerbIndex(bytes).Find(QStringLiteral("aimer"));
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
