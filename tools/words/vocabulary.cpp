// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/words/vocabulary.h"

#include "tools/words/tool_words.h"

#include <QStringList>

using namespace data;

// Translates between a record's field numbers and their names, keys and labels, and classifies
// characters by width and as controls. Numbers below HEAD_FIELDS index the head tables; the rest
// split into tense and person through TenseOf() and PersonOf(), which ConjField() joins again.
// Field numbers are not range-checked here, so callers must pass valid ones.
QString FieldName(int k) {
    if (k < HEAD_FIELDS)
        return ToolWords::HeadFieldName(k);
    return ToolWords::ConjugationField(TenseOf(k), QLatin1String(PERSONS[PersonOf(k)]));
}

std::optional<int> FieldByKey(const QString& key) {
    // "name" and "aux" are not accepted: they match nothing here and, having no dot, come out
    // empty below.
    for (int k : {PAST_PART_FIELD, PRES_PART_FIELD, GERUND_FIELD})
        if (key == QLatin1String(HEAD_KEYS[k]))
            return k;
    const QStringList parts = key.split(u'.');
    if (parts.size() != 2)
        return std::nullopt;
    for (int t = 0; t < TENSE_COUNT; ++t) {
        if (parts[0] != QLatin1String(TENSE_KEYS[t]))
            continue;
        for (int p = 0; p < PERSON_COUNT; ++p) {
            if (parts[1] == QLatin1String(PERSONS[p]))
                return ConjField(t, p);
        }
    }
    return std::nullopt;
}

QString ColumnLabel(int k) {
    static const QString head[HEAD_FIELDS] = {QStringLiteral("名前"), QStringLiteral("過去分詞"),
                                              QStringLiteral("現在分詞"), QStringLiteral("助動詞"),
                                              QStringLiteral("ジェロンディフ")};
    if (k < HEAD_FIELDS)
        return head[k] + u' ' + QLatin1String(HEAD_KEYS[k]);
    return TenseLabels()[static_cast<size_t>(TenseOf(k))] + u' ' +
           QLatin1String(PERSONS[PersonOf(k)]);
}

int ListWidth(QStringView text) {
    int n = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (c.isLowSurrogate())
            continue;  // its high surrogate counted the character
        // A high surrogate falls outside these ranges and counts two for its pair, so "a" with an
        // emoji measures three.
        const bool single = u < 0x80 || u == 0xa5 || u == 0x203e || (u >= 0xff61 && u <= 0xff9f) ||
                            u == QChar::ReplacementCharacter;
        n += single ? 1 : 2;
    }
    return n;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029;
}

bool IsControlByte(char b) {
    const auto u = static_cast<unsigned char>(b);
    // The bound comes first because IsControl() would take 0x85 for a C1 control.
    return u < 0x80 && IsControl(u);
}
