// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/notation.h"

#include "data/fix20.h"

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

namespace {

bool IsLineBreakOrTab(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' ||
           c == u'\u2028' || c == u'\u2029';
}

bool IsNoBreakSpace(char16_t c) {
    return c == u'\u00a0' || c == u'\u202f';
}

// How many base characters, and marks in a row after one, decide an entry's
// first FIX20::LEN characters (see SplitEntry).
constexpr int BASES_READ = FIX20::LEN;
constexpr int MARKS_IN_A_ROW = 30;

}  // namespace

EntryParts SplitEntry(const QString& entry) {
    // A trailing run of spaces, tabs and line breaks goes if it holds more
    // than spaces (trailing spaces alone never change the verdict: a FIX20 is
    // filled out with them).
    qsizetype end = entry.size();
    bool pasted = false;
    while (end > 0) {
        const char16_t c = entry[end - 1].unicode();
        if (IsLineBreakOrTab(c))
            pasted = true;
        else if (c != u' ' && !IsNoBreakSpace(c))
            break;
        --end;
    }
    if (!pasted)
        end = entry.size();

    // One pass, by code points, up to the end of the part that is read.
    qsizetype at = 0;
    int bases = 0;
    int marks = 0;
    while (at < end) {
        char32_t c = entry[at].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && at + 1 < end && entry[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(entry[at], entry[at + 1]);
            width = 2;
        }
        if (QChar::combiningClass(c) == 0) {
            if (++bases > BASES_READ)
                break;
            marks = 0;
        } else if (++marks > MARKS_IN_A_ROW) {
            break;
        }
        at += width;
    }
    QString read = entry.left(at);
    for (QChar& c : read)
        if (IsNoBreakSpace(c.unicode()))
            c = u' ';
    return {EntryToNotation(read), entry.mid(at, end - at)};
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
