// SPDX-License-Identifier: GPL-2.0-or-later
// The compound tenses and their agreement, the subjects and « que », and
// the letters a form is printed in.
#include "tools/formats/handout.h"

#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/words/vocabulary.h"

#include <algorithm>
#include <iterator>

using namespace data;

namespace {

bool Elides(const QString& typed, bool aspirateH) {
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return false;
    const char16_t c = t[0].toLower().unicode();
    return (c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u') ||
           (c == u'h' && !aspirateH);
}

}  // namespace

QString PrintedLetters(const QString& typed) {
    QString s = FromNotation(typed);
    // Every pattern below holds "oe" in some case; most forms have none.
    if (!s.contains(QLatin1StringView("oe"), Qt::CaseInsensitive))
        return s;
    s.replace(QStringLiteral("oeu"), QStringLiteral("œu"))
        .replace(QStringLiteral("Oeu"), QStringLiteral("Œu"))
        .replace(QStringLiteral("OEU"), QStringLiteral("ŒU"))
        .replace(QStringLiteral("oeil"), QStringLiteral("œil"))
        .replace(QStringLiteral("Oeil"), QStringLiteral("Œil"));
    return s;
}

QString SubjectLabel(int tense, int person, const QString& typed, bool aspirateH) {
    if (tense == IMPERATIVE)
        return QString();
    QString subject = person == JE && Elides(typed, aspirateH)
                          ? QStringLiteral("j'")
                          : QString::fromLatin1(PERSONS[person]);
    if (tense != SUBJ_PRESENT && tense != SUBJ_IMPERFECT && tense != SUBJ_PASSE)
        return subject;
    // que elides before il and ils only: "que j'aie", "qu'il ait".
    return (person == IL || person == ILS ? QStringLiteral("qu'") : QStringLiteral("que ")) +
           subject;
}

namespace {

struct TenseName {
    const char* key;
    const char* label;
};
// The compound tenses' labels as Japanese textbooks of French name them.
const TenseName COMPOUND_NAMES[PRINTED_TENSES - TENSE_COUNT] = {
    {"pc", "複合過去"},          {"pqp", "直説法大過去"},     {"futant", "直説法前未来"},
    {"condpasse", "条件法過去"}, {"subjpasse", "接続法過去"},
};

// avoir and être in the tense each compound tense puts them in, in our
// notation (test_handout holds them against verbiste's tables).
const char* const AVOIR[PRINTED_TENSES - TENSE_COUNT][PERSON_COUNT] = {
    {"ai", "as", "a", "avons", "avez", "ont"},
    {"avais", "avais", "avait", "avions", "aviez", "avaient"},
    {"aurai", "auras", "aura", "aurons", "aurez", "auront"},
    {"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"},
    {"aie", "aies", "ait", "ayons", "ayez", "aient"},
};
const char* const ETRE[PRINTED_TENSES - TENSE_COUNT][PERSON_COUNT] = {
    {"suis", "es", "est", "sommes", "e^tes", "sont"},
    {"e'tais", "e'tais", "e'tait", "e'tions", "e'tiez", "e'taient"},
    {"serai", "seras", "sera", "serons", "serez", "seront"},
    {"serais", "serais", "serait", "serions", "seriez", "seraient"},
    {"sois", "sois", "soit", "soyons", "soyez", "soient"},
};

// Pronominal verbs whose pronoun is an indirect object (demander à
// soi-même, se parler l'un à l'autre): their participle does not agree with
// the subject ("elle s'est demandé", "ils se sont parlé"). The rule is the
// grammars' (Grevisse, Le bon usage §952); the verbs are those of our lists.
const char* const INDIRECT_REFLEXIVE[] = {
    "se demander", "se dire",     "se parler",        "se te'le'phoner", "se sourire",
    "se plaire",   "se nuire",    "se mentir",        "se ressembler",   "se succe'der",
    "se suffire",  "se rappeler", "se rendre compte",
};

}  // namespace

QString PrintedTenseLabel(int tense) {
    if (tense < TENSE_COUNT)
        return TenseLabels()[static_cast<size_t>(tense)];
    return QString::fromUtf8(COMPOUND_NAMES[tense - TENSE_COUNT].label);
}

QString PrintedTenseKey(int tense) {
    if (tense < TENSE_COUNT)
        return QString::fromLatin1(TENSE_KEYS[tense]);
    return QString::fromLatin1(COMPOUND_NAMES[tense - TENSE_COUNT].key);
}

std::optional<int> PrintedTenseNamed(const QString& name) {
    const QString wanted = name.trimmed();
    for (int t = 0; t < PRINTED_TENSES; ++t)
        if (wanted == PrintedTenseLabel(t) ||
            wanted.compare(PrintedTenseKey(t), Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

QString CompoundForm(int tense, int person, const QString& verb, const QString& aux,
                     const QString& pastPart) {
    const int t = tense - TENSE_COUNT;
    const bool etre = aux.trimmed() == u"e^tre";
    const QString auxForm = QString::fromLatin1(etre ? ETRE[t][person] : AVOIR[t][person]);
    // The reflexive pronoun, elided before a vowel and before en.
    QString pronoun;
    const bool en = verb.startsWith(u"s'en ");
    if (verb.startsWith(u"se ") || verb.startsWith(u"s'")) {
        static const char* const FULL[PERSON_COUNT] = {"me", "te", "se", "nous", "vous", "se"};
        const QString p = QString::fromLatin1(FULL[person]);
        const bool elides = person != NOUS && person != VOUS &&
                            (en || QStringLiteral("aeiouh").contains(auxForm[0]));
        pronoun =
            (elides ? p.left(1) + u'\'' : p + u' ') + (en ? QStringLiteral("en ") : QString());
    }
    QString participle = pastPart;
    const bool agrees =
        etre && std::none_of(std::begin(INDIRECT_REFLEXIVE), std::end(INDIRECT_REFLEXIVE),
                             [&](const char* v) { return verb == QLatin1String(v); });
    if (agrees && !participle.isEmpty()) {
        // As textbooks print it: je suis allé(e), nous sommes allé(e)s, ils
        // sont allés; a participle in -s takes no second s (nous sommes
        // assis(es), ils sont assis). vous may be one person or several, so
        // every verb gives it both marks: vous êtes allé(e)(s), vous vous
        // êtes assis(e)(s).
        const bool s = participle.endsWith(u's');
        static const char* const ENDING[PERSON_COUNT] = {"(e)", "(e)", "", "(e)s", "(e)(s)", "s"};
        static const char* const ENDING_S[PERSON_COUNT] = {"(e)", "(e)", "", "(es)", "(e)(s)", ""};
        participle += QString::fromLatin1(s ? ENDING_S[person] : ENDING[person]);
    }
    return pronoun + auxForm + u' ' + participle;
}
