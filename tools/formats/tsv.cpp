// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/tsv.h"

#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/formats/format_words.h"
#include "tools/formats/records.h"
#include "tools/formats/tsv_fields.h"
#include "tools/formats/tsv_lines.h"
#include "tools/io/text_lines.h"
#include "tools/words/message.h"
#include "tools/words/tool_words.h"
#include "tools/words/vocabulary.h"

#include <algorithm>

using namespace data;
using namespace field_text;
using namespace tsv_form;

namespace {

// Whether text without a byte order mark is UTF-16: NUL bytes, which no text
// file has, at every other byte of the start (the high byte of each ASCII
// letter, the tabs and the line ends) on one side, seldom on the other.
bool LooksLikeUtf16(QByteArrayView tsv) {
    const QByteArrayView start = tsv.first(std::min<qsizetype>(tsv.size(), 4096) & ~1);
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < start.size(); ++i)
        if (start[i] == '\0')
            ++(i % 2 ? odd : even);
    // A kana or kanji may have a NUL byte too (U+4E00), on the other side.
    const qsizetype most = std::max(even, odd), fewest = std::min(even, odd);
    return start.size() >= 4 && most * 4 >= start.size() / 2 && fewest * 8 <= most;
}

// The gerund's label takes 21 bytes of CP932: no record can hold it, so a
// line that has it is a header, never a verb.
bool IsHeader(const TsvLine& cols, const QStringList& header) {
    // Composed: an editor may save the labels' kana decomposed (ジ as シ and U+3099).
    return Composed(cols.text[GERUND_FIELD]) == header[GERUND_FIELD];
}

// Whether a header line is export's whole, or which column differs.
bool HeaderWhole(const TsvLine& cols, const QStringList& header, QString* what) {
    for (int k = 0; k < FIELD_COUNT; ++k) {
        const auto i = static_cast<size_t>(k);
        if (Composed(cols.text[i]) != header[k] || cols.bytes[i].size() > COLUMN_BYTES_MAX) {
            const QString invisible = InvisibleNamed(cols.text[i]);
            const QString read = Visibly(ShownColumn(cols, i));
            *what = invisible.isEmpty()
                        ? FormatWords::HeaderColumnWrong(k + 1, read, header[k])
                        : FormatWords::HeaderColumnWrong(k + 1, read, header[k], invisible);
            return false;
        }
    }
    return true;
}

// A line's columns as ColumnNames takes them: composed, as a header is read.
QStringList LineTexts(const TsvLine& cols) {
    QStringList texts;
    for (int k = 0; k < FIELD_COUNT; ++k)
        texts << (k < cols.given ? Composed(cols.text[static_cast<size_t>(k)]).trimmed()
                                 : QString());
    return texts;
}

}  // namespace

QStringList TsvHeader() {
    QStringList labels;
    for (int k = 0; k < FIELD_COUNT; ++k) labels << ColumnLabel(k);
    return labels;
}

bool ExportTsv(const QByteArray& bytes, bool header, QByteArray* tsv, QString* error) {
    tsv->clear();
    const qint64 count = RecordCount(bytes.size());
    // UTF-8 a line at a time: the whole text is never held as a string too.
    // Room for the most a record can become (a CP932 character of 2 bytes is
    // 3 in UTF-8), so that the text never moves as it grows; the pages not
    // written to are never used.
    QByteArray out;
    out.reserve(static_cast<qsizetype>(count) * (RECORD_BYTES * 3 / 2 + FIELD_COUNT) + (1 << 12));
    if (header)
        out += (TsvHeader().join(u'\t') + u'\n').toUtf8();
    for (qint64 n = 1; n <= count; ++n) {
        const QByteArray raw = RecordBytes(bytes, n);
        VerbRecord rec;
        DecodeRecord(raw.constData(), &rec);
        QStringList cols;
        for (int k = 0; k < FIELD_COUNT; ++k) {
            const auto refuse = [&](const QString& what) {
                *error = FormatWords::CannotExport(n, Shown(VerbOfName(Trimmed(rec.NAME))),
                                                   FieldShown(k), what);
                return false;
            };
            const QByteArray text = TrimmedBytes(raw.constData() + k * FIELD_BYTES);
            const auto bad = std::find_if(text.begin(), text.end(), IsControlByte);
            if (bad != text.end())
                return refuse(FormatWords::ControlByte(
                    Shown(QString(QChar(char16_t(static_cast<unsigned char>(*bad)))))));
            const QString form = Trimmed(rec.Field(k));
            // Written as U+FFFD, the text would come back as a character CP932 lacks.
            if (form.contains(QChar(QChar::ReplacementCharacter)))
                return refuse(FormatWords::NotCp932Bytes(QString::fromLatin1(text.toHex(' '))));
            cols << FromNotation(form);
        }
        out += (cols.join(u'\t') + u'\n').toUtf8();
    }
    *tsv = std::move(out);
    return true;
}

bool ImportTsv(const QByteArray& tsv, const QString& fileName, QByteArray* records,
               QString* error) {
    records->clear();
    // Excel's "Unicode text" is UTF-16: read as the same text in UTF-8.
    QByteArray utf8;
    qint64 badLine = 0;
    if (HasUtf16Bom(tsv) && !Utf16ToUtf8(tsv, &utf8, &badLine)) {
        *error = ToolWords::At(NameShown(fileName), badLine, FormatWords::NotUtf16());
        return false;
    }
    const bool utf16 = HasUtf16Bom(tsv);
    if (!utf16 && LooksLikeUtf16(tsv)) {
        *error = FormatWords::Utf16WithoutMark(NameShown(fileName));
        return false;
    }
    const QByteArrayView text = utf16 ? QByteArrayView(utf8) : QByteArrayView(tsv);
    TsvReader reader(text, utf16);
    // Comma-separated when its first line is: a spreadsheet writes one
    // separator throughout.
    {
        TsvReader first(text, utf16);
        while (first.NextLine())
            if (!first.Blank()) {
                if (first.CommaSeparated())
                    reader.SetSeparator(',');
                break;
            }
    }
    const QStringList header = TsvHeader();
    bool first = true;
    qint64 headers = 0;
    qsizetype width = -1;  // a CSV's columns, as its first line has them
    while (reader.NextLine()) {
        if (reader.Blank())
            continue;
        const auto fail = [&](const QString& what) {
            *error = ToolWords::At(NameShown(fileName), reader.LineNumber(), what);
            records->clear();
            return false;
        };
        TsvLine cols;
        QString what;
        if (!reader.Columns(&cols, &what))
            return fail(what);
        // A spreadsheet writes its CSV as wide as its used columns on every
        // line: a line wider or narrower has a comma of a form unquoted, and
        // its forms would shift by a column.
        if (reader.Separator() == ',') {
            if (width < 0)
                width = cols.count;
            else if (cols.count != width)
                return fail(FormatWords::CsvWidth(cols.count, width));
        }
        if (IsHeader(cols, header)) {
            if (!first)
                return fail(FormatWords::HeaderNotAtTop());
            if (!HeaderWhole(cols, header, &what))
                return fail(what);
            first = false;
            ++headers;
            continue;
        }
        first = false;
        if (records->size() / RECORD_BYTES == FORMAT_RECORD_LIMIT)
            return fail(FormatWords::PastRecordLimit(FORMAT_RECORD_LIMIT));
        // A header made into a verb (pandas' "Unnamed: 47") is no verb.
        if (const auto names = ColumnNames(LineTexts(cols)); !names.isEmpty())
            return fail(
                FormatWords::InColumn(names.constFirst().first + 1, names.constFirst().second));
        QByteArray rec;
        if (!RecordOfLine(cols, &rec, &what))
            return fail(what);
        records->append(rec);
    }
    if (records->isEmpty()) {
        *error = headers ? FormatWords::OnlyHeader(NameShown(fileName))
                         : FormatWords::NoVerbs(NameShown(fileName));
        return false;
    }
    return true;
}
