// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/tsv_lines.h"

#include "tools/formats/format_words.h"
#include "tools/words/message.h"

#include <QStringDecoder>

#include <algorithm>

using namespace data;

namespace tsv_form {

// *bytes views either the line itself or *unquoted, so both must outlive it; text is appended to
// *unquoted, which must therefore come in empty.
bool NextColumn(QByteArrayView line, qsizetype start, char separator, QByteArrayView* bytes,
                QByteArray* unquoted, qsizetype* end, QString* what) {
    // After a separator that ends the line, start equals line.size() and the column is empty: "a",
    // tab gives two columns. A quote further into an unquoted column is plain text.
    if (start >= line.size() || line[start] != '"') {
        qsizetype tab = line.indexOf(separator, start);
        *end = tab < 0 ? line.size() : tab;
        *bytes = line.sliced(start, *end - start);
        return true;
    }
    qsizetype i = start + 1;
    for (;;) {
        const qsizetype quote = line.indexOf('"', i);
        if (quote < 0) {
            *what = FormatWords::QuoteNotClosed();
            return false;
        }
        unquoted->append(line.sliced(i, quote - i));
        // For "a""b" the quote at 2 is doubled, so a and one quote are appended and the search
        // resumes at 4; the quote at 5 closes, with *end 6.
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            unquoted->append('"');
            i = quote + 2;
            continue;
        }
        *end = quote + 1;
        if (*end < line.size() && line[*end] != separator) {
            *what = FormatWords::TextAfterQuote();
            return false;
        }
        *bytes = *unquoted;
        return true;
    }
}

QString ColumnText(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    return utf8(bytes);
}

QString ShownColumn(const TsvLine& cols, size_t k) {
    const QByteArrayView bytes = cols.bytes[k];
    // Columns leaves the text of a longer column empty, so its message is cut from the bytes; over
    // 1024 of them, the two cuts cannot overlap.
    if (bytes.size() <= COLUMN_BYTES_MAX)
        return Shown(cols.text[k]);
    // Cut at character starts: UTF-8 continuation bytes are 10xxxxxx.
    qsizetype head = 120, tail = bytes.size() - 90;
    while ((bytes[head] & 0xc0) == 0x80) --head;
    while ((bytes[tail] & 0xc0) == 0x80) ++tail;
    return FormatWords::CutBytes(
        Shown(QString::fromUtf8(bytes.first(head))).left(SHOWN_MAX / 2),
        Shown(QString::fromUtf8(bytes.sliced(tail))).right(SHOWN_MAX / 2 - 10), bytes.size());
}

}  // namespace tsv_form
