// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/text_lines.h"

#include <QStringDecoder>

bool IsUtf8(QByteArrayView bytes) {
    constexpr qsizetype SLICE = 1 << 16;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    while (!bytes.isEmpty()) {
        qsizetype n = std::min(SLICE, bytes.size());
        // Cut before a character's continuation bytes (at most three), never inside it.
        for (int back = 0; back < 3 && n < bytes.size() && (bytes[n] & 0xc0) == 0x80; ++back) --n;
        const QString piece = utf8(bytes.first(n));  // decodes only when made a string
        if (utf8.hasError())
            return false;
        bytes = bytes.sliced(n);
    }
    return true;
}
