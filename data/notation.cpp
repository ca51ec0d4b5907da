// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/notation.h"

#include <algorithm>
#include <array>

namespace data {

namespace {

struct Mark {
    char16_t letter;  // the accented letter
    char base;        // the plain letter it is typed with
    char mark;        // the mark typed after it
};

// Lower case only; capitals are derived from these.
constexpr std::array<Mark, 14> MARKS = {{
    {u'â', 'a', '^'},
    {u'ê', 'e', '^'},
    {u'î', 'i', '^'},
    {u'ô', 'o', '^'},
    {u'û', 'u', '^'},
    {u'ë', 'e', ':'},
    {u'ï', 'i', ':'},
    {u'ü', 'u', ':'},
    {u'ÿ', 'y', ':'},
    {u'é', 'e', '\''},
    {u'ç', 'c', ';'},
    {u'à', 'a', '`'},
    {u'è', 'e', '`'},
    {u'ù', 'u', '`'},
}};

}  // namespace

QString ToNotation(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        const QChar lower = c.toLower();
        const bool upper = lower != c;
        bool done = false;
        for (const Mark& m : MARKS) {
            if (lower.unicode() == m.letter) {
                out += upper ? QChar(QLatin1Char(m.base)).toUpper() : QChar(QLatin1Char(m.base));
                out += QChar(QLatin1Char(m.mark));
                done = true;
                break;
            }
        }
        if (done)
            continue;
        if (c == u'œ')
            out += u"oe";
        else if (c == u'Œ')
            out += u"Oe";
        else if (c == u'æ')
            out += u"ae";
        else if (c == u'Æ')
            out += u"Ae";
        else
            out += c;
    }
    return out;
}

QString EntryToNotation(const QString& entry) {
    const bool ascii =
        std::all_of(entry.cbegin(), entry.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return entry;
    return PlainApostrophes(ToNotation(entry.normalized(QString::NormalizationForm_C)));
}

QString PlainApostrophes(QString text) {
    // A word processor's or spreadsheet's apostrophe, and the modifier letter
    // some keyboards give.
    text.replace(u'\u2019', u'\'').replace(u'\u02bc', u'\'');
    return text;
}

QString FromNotation(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i + 1 < text.size()) {
            const QChar next = text[i + 1];
            const QChar lower = c.toLower();
            bool done = false;
            for (const Mark& m : MARKS) {
                if (lower == QChar(QLatin1Char(m.base)) && next == QChar(QLatin1Char(m.mark))) {
                    const QChar letter(m.letter);
                    out += lower != c ? letter.toUpper() : letter;
                    done = true;
                    break;
                }
            }
            if (done) {
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString SpokenText(const QString& field) {
    return FromNotation(field.trimmed());
}

}  // namespace data
