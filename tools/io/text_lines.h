// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a text file the tool was given in bounded pieces, so that memory
// and time grow with the bytes, not with the number of lines or the length
// of one: lines are views into the file's bytes, UTF-8 is checked in slices.
#pragma once

#include <QByteArrayView>

// The lines of `text`, each without its '\n', numbered from 1; a last line
// without '\n' counts, and so does the empty one after a final '\n'. Lines
// may end in another byte instead (a lone '\r', as old Mac programs write).
class TextLines {
public:
    explicit TextLines(QByteArrayView text, char end = '\n') : text_(text), end_(end) {}
    bool Next(QByteArrayView* line) {
        if (next_ > text_.size())
            return false;
        qsizetype end = text_.indexOf(end_, next_);
        if (end < 0)
            end = text_.size();
        *line = text_.sliced(next_, end - next_);
        next_ = end + 1;
        ++number_;
        return true;
    }
    qint64 Number() const { return number_; }

private:
    QByteArrayView text_;
    char end_;
    qsizetype next_ = 0;
    qint64 number_ = 0;
};

// Whether `bytes` are UTF-8 as Qt's decoder takes it, checked in slices of
// 64 KiB so that a long line never becomes one long string.
bool IsUtf8(QByteArrayView bytes);

// Whether `bytes` start with a UTF-16 byte order mark, little- or big-endian,
// as Excel's "Unicode text" does.
bool HasUtf16Bom(QByteArrayView bytes);
// That text, after its mark, as UTF-8 in *utf8 (a U+FEFF after the mark is
// kept, for the reader to refuse); false, with the number of the
// line at fault in *badLine, when it is not UTF-16 (a surrogate without its
// pair, an odd byte at the end). Converted in slices: no more is held than
// the two forms.
bool Utf16ToUtf8(QByteArrayView bytes, QByteArray* utf8, qint64* badLine);
