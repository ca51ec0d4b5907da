// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/message.h"

#include "tools/vocabulary.h"

#include <QList>

namespace {

// Walks whole code points, so a surrogate pair stays one character; a control character of value
// 0x1b comes out as <U+001B>.
QString Visible(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        if (IsControl(c))
            out += QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

}  // namespace

QString Shown(const QString& text) {
    if (text.size() <= SHOWN_MAX)
        return Visible(text);
    // Cut between whole characters, never inside a surrogate pair.
    qsizetype head = SHOWN_MAX / 2;
    if (text[head - 1].isHighSurrogate())
        --head;
    // If SHOWN_MAX were 80, a text of 200 units would keep units 0 to 39 and 170 to 199.
    qsizetype tail = text.size() - (SHOWN_MAX / 2 - 10);
    if (text[tail].isLowSurrogate())
        ++tail;
    // Control characters are spelled out after the cut, so no <U+...> is split; the count is in
    // UTF-16 units.
    return Visible(QStringView(text).left(head)) + QStringLiteral("…") +
           Visible(QStringView(text).mid(tail)) + QStringLiteral(" (") +
           QString::number(text.size()) + QStringLiteral(" characters)");
}

QString Counted(qint64 n, const char* one, const char* many) {
    return QString::number(n) + u' ' + QString::fromLatin1(n == 1 ? one : many);
}
