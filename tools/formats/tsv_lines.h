// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the tab-separated form: its lines, and each line's columns as a
// spreadsheet writes them.
#pragma once

#include "data/verb_record.h"
#include "tools/formats/format_words.h"
#include "tools/io/text_lines.h"
#include "tools/words/message.h"
#include "tools/words/tool_words.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace tsv_form {

using data::FIELD_COUNT;

// One column of a line as a spreadsheet writes it: as it stands, or wholly in
// double quotes with "" for a quote inside (RFC 4180, as Gnumeric and
// Python's csv module write a field with a space, LibreOffice one with the
// separator). Sets *end past the column (at its separator, a tab or a comma,
// or the line's end); false with *what when its quotes are not closed or
// text follows them.
bool NextColumn(QByteArrayView line, qsizetype start, char separator, QByteArrayView* bytes,
                QByteArray* unquoted, qsizetype* end, QString* what);

// A column as text, with a U+FEFF at its start kept: Qt's UTF-8 decoding
// takes one there for a byte order mark and drops it, and the form would be
// stored without it.
QString ColumnText(QByteArrayView bytes);

// No column longer than this can fit a field's 20 bytes, however it is
// written (a letter and its combining accent are 3 bytes of UTF-8 for the 2
// of "e'", ’ 3 bytes for '). A longer one is refused before it is decoded or
// normalised, so that its length costs neither memory nor time.
constexpr qsizetype COLUMN_BYTES_MAX = 1024;

// One line of the tab-separated form: each column's bytes and, for a column
// not over COLUMN_BYTES_MAX, its text.
struct TsvLine {
    std::array<QByteArrayView, FIELD_COUNT> bytes;
    std::array<QString, FIELD_COUNT> text;
    std::array<QByteArray, FIELD_COUNT> unquoted;  // a quoted column's text with "" as "
    int given = FIELD_COUNT;        // columns on the line; those past them are read empty
    qsizetype count = FIELD_COUNT;  // columns on the line, empty ones past the 53rd too
};

// The tab-separated form line by line, each line in bounded pieces: views
// into the file's bytes, decoded column by column.
class TsvReader {
public:
    // `marked`: the text came after a UTF-16 mark, and a UTF-8 one now is a
    // second. Lines end in LF or CRLF; a text with CRs and no LF at all ends
    // them in CR alone, as old Mac spreadsheets write.
    TsvReader(QByteArrayView tsv, bool marked)
        : lines_(marked ? tsv : TextAfterBom(tsv),
                 !tsv.contains('\n') && tsv.contains('\r') ? '\r' : '\n') {}
    // Columns separated by commas (CSV, RFC 4180: what LibreOffice and
    // Gnumeric save by default) rather than tabs.
    void SetSeparator(char separator) { separator_ = separator; }
    char Separator() const { return separator_; }
    // Whether a line is comma-separated: one without a tab but with a comma.
    // A line of the tab-separated form holds a tab unless it is one column
    // alone, which no verb is.
    bool CommaSeparated() const { return !line_.contains('\t') && line_.contains(','); }
    bool NextLine() {
        if (!lines_.Next(&line_))
            return false;
        while (line_.endsWith('\r'))  // a CRLF file, or one converted twice
            line_.chop(1);
        return true;
    }
    qint64 LineNumber() const { return lines_.Number(); }
    // Empty lines, and the rows of separators a spreadsheet writes where it
    // has no verb.
    bool Blank() const {
        return std::all_of(line_.cbegin(), line_.cend(),
                           [this](char c) { return c == separator_; });
    }
    // The line's columns, or why it is not a line of 53 columns of UTF-8.
    bool Columns(TsvLine* cols, QString* what) const {
        if (!IsUtf8(line_)) {
            *what = FormatWords::NotUtf8Line();
            return false;
        }
        qsizetype count = 0;
        bool extraFilled = false;  // a column past the 53rd that holds something
        for (qsizetype at = 0;; ++count) {
            QByteArrayView bytes;
            QByteArray unquoted;
            qsizetype end = 0;
            if (!NextColumn(line_, at, separator_, &bytes, &unquoted, &end, what)) {
                *what = FormatWords::InColumn(count + 1, *what);
                return false;
            }
            if (count < FIELD_COUNT) {
                const auto k = static_cast<size_t>(count);
                const bool quoted = at < line_.size() && line_[at] == '"';
                cols->unquoted[k] = std::move(unquoted);
                cols->bytes[k] = quoted ? QByteArrayView(cols->unquoted[k]) : bytes;
                cols->text[k] = cols->bytes[k].size() > COLUMN_BYTES_MAX
                                    ? QString()
                                    : ColumnText(cols->bytes[k]);
            } else if (!bytes.isEmpty()) {
                extraFilled = true;
            }
            if (end >= line_.size()) {
                ++count;
                break;
            }
            at = end + 1;
        }
        // A spreadsheet drops the empty columns at a line's end, and may
        // write empty ones past the last; RecordOfLine checks that the ones
        // dropped may be empty.
        if (extraFilled) {
            *what = FormatWords::TooManyFields(ToolWords::Fields(count));
            return false;
        }
        cols->given = static_cast<int>(std::min<qsizetype>(count, FIELD_COUNT));
        cols->count = count;
        return true;
    }

private:
    static QByteArrayView TextAfterBom(QByteArrayView text) {
        if (text.startsWith("\xEF\xBB\xBF"))  // a spreadsheet's byte order mark
            text = text.sliced(3);
        return text;
    }

    TextLines lines_;
    QByteArrayView line_;
    char separator_ = '\t';
};

// A column as a message shows it; an over-long one by its start and end.
QString ShownColumn(const TsvLine& cols, size_t k);

}  // namespace tsv_form
