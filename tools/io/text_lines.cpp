// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/io/text_lines.h"

#include <QString>
#include <QStringDecoder>

#include <vector>

bool IsUtf8(QByteArrayView bytes) {
    constexpr qsizetype SLICE = 1 << 16;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // One slice's text at a time, decoded into the same buffer.
    std::vector<QChar> text(static_cast<size_t>(utf8.requiredSpace(SLICE)));
    while (!bytes.isEmpty()) {
        qsizetype n = std::min(SLICE, bytes.size());
        // Cut before a character's continuation bytes (at most three), never inside it.
        for (int back = 0; back < 3 && n < bytes.size() && (bytes[n] & 0xc0) == 0x80; ++back) --n;
        utf8.appendToBuffer(text.data(), bytes.first(n));
        if (utf8.hasError())
            return false;
        bytes = bytes.sliced(n);
    }
    return true;
}

bool HasUtf16Bom(QByteArrayView bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

bool Utf16ToUtf8(QByteArrayView bytes, QByteArray* utf8, qint64* badLine) {
    utf8->clear();
    const bool little = bytes.startsWith("\xFF\xFE");
    bytes = bytes.sliced(2);
    const auto unit = [&](qsizetype i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(little ? a | b << 8 : a << 8 | b);
    };
    // First the whole is checked, counting lines, so that a fault is named by its line.
    qint64 line = 1;
    const qsizetype units = bytes.size() / 2;
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = unit(2 * i);
        if (u == u'\n') {
            ++line;
        } else if (QChar::isHighSurrogate(u)) {
            if (i + 1 == units || !QChar::isLowSurrogate(unit(2 * (i + 1)))) {
                *badLine = line;
                return false;
            }
            ++i;
        } else if (QChar::isLowSurrogate(u)) {
            *badLine = line;
            return false;
        }
    }
    if (bytes.size() % 2 != 0) {
        *badLine = line;
        return false;
    }
    // Then converted a slice at a time, never between the halves of a pair,
    // unit by unit: Qt's decoder would drop a U+FEFF after the mark (a second
    // mark, or one where a slice starts) without a word, where it is text.
    utf8->reserve(units * 3);
    constexpr qsizetype SLICE = 1 << 15;  // units
    QString piece;
    for (qsizetype i = 0; i < units;) {
        qsizetype n = std::min(SLICE, units - i);
        if (i + n < units && QChar::isHighSurrogate(unit(2 * (i + n - 1))))
            --n;
        piece.resize(n);
        for (qsizetype k = 0; k < n; ++k) piece[k] = QChar(unit(2 * (i + k)));
        utf8->append(piece.toUtf8());
        i += n;
    }
    return true;
}
