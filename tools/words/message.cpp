// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/words/message.h"

#include "tools/words/tool_words.h"
#include "tools/words/vocabulary.h"

#include <QList>

namespace {

// <U+001B>: four hex digits at least. Written in place: a damaged file
// shows one for each of millions of bytes (check, print).
void AppendCode(QString& out, char32_t c) {
    char16_t code[12] = {u'<', u'U', u'+'};
    int n = 3;
    int digits = 4;
    while (digits < 8 && (c >> (4 * digits)) != 0) ++digits;
    for (int d = digits - 1; d >= 0; --d) code[n++] = u"0123456789ABCDEF"[(c >> (4 * d)) & 0xf];
    code[n++] = u'>';
    out.append(QStringView(code, n));
}

// Control characters as <U+0009>, and so format characters, which a terminal
// or a browser obeys unseen (U+202E turns the rest of the line around, U+200B
// hides between letters); a byte of a file name that is not UTF-8 (kept as
// U+DC80 to U+DCFF, file_io.h) as \x93.
QString Visible(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar u = text[i];
        if (u.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t c = QChar::surrogateToUcs4(u, text[i + 1]);
            if (QChar::category(c) == QChar::Other_Format)
                AppendCode(out, c);
            else
                out += text.mid(i, 2);
            ++i;
        } else if (u.unicode() >= 0xdc80 && u.unicode() <= 0xdcff) {
            out += QStringLiteral("\\x") +
                   QString::number(u.unicode() - 0xdc00, 16).rightJustified(2, u'0');
        } else if (IsControl(u.unicode()) || u.isSurrogate() ||
                   u.category() == QChar::Other_Format) {
            AppendCode(out, u.unicode());
        } else {
            out += u;
        }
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
    qsizetype tail = text.size() - (SHOWN_MAX / 2 - 10);
    if (text[tail].isLowSurrogate())
        ++tail;
    return ToolWords::CutText(Visible(QStringView(text).left(head)),
                              Visible(QStringView(text).mid(tail)), text.size());
}

QString NameShown(const QString& name) {
    return Visible(name);
}
