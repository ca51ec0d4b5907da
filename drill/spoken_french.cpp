// SPDX-License-Identifier: GPL-2.0-or-later
#include "drill/spoken_french.h"

#include "data/notation.h"
#include "data/verb_record.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace drill {

namespace {

constexpr std::u16string_view ASPIRATE_H[] = {
#include "drill/aspirate_h.inc"
};

constexpr std::array<std::u16string_view, data::PERSON_COUNT> SUBJECTS = {u"je",   u"tu",   u"il",
                                                                          u"nous", u"vous", u"ils"};

// The alternatives of a field, in real letters: "il,elle" is two.
QStringList Alternatives(QString stored) {
    if (const qsizetype nul = stored.indexOf(QChar(u'\0')); nul >= 0)
        stored.truncate(nul);  // as the box cuts it: an item not yet loaded
    QStringList out;
    for (const QString& part : data::SpokenText(stored).split(u',', Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

bool StartsWithVowelSound(const QString& form, bool aspirateH) {
    if (form.isEmpty())
        return false;
    // The base letter of the first character: "é" is an "e".
    const QString first = form.left(1).normalized(QString::NormalizationForm_D).left(1).toLower();
    const char16_t c = first[0].unicode();
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u' || c == u'y' ||
           (c == u'h' && !aspirateH);
}

QString Subject(int tense, int person, const QString& form, bool aspirateH) {
    if (tense == data::IMPERATIVE)
        return QString();
    const bool elides = person == data::JE && StartsWithVowelSound(form, aspirateH);
    QString subject =
        elides ? QStringLiteral("j'")
               : QString::fromUtf16(
                     SUBJECTS[static_cast<size_t>(person)].data(),
                     static_cast<qsizetype>(SUBJECTS[static_cast<size_t>(person)].size())) +
                     u' ';
    if (tense == data::SUBJ_PRESENT || tense == data::SUBJ_IMPERFECT)
        // « que » elides before il and ils: "qu'il ait".
        subject.prepend(person == data::IL || person == data::ILS ? QStringLiteral("qu'")
                                                                  : QStringLiteral("que "));
    return subject;
}

}  // namespace

QString SpokenForm(const QString& stored) {
    return Alternatives(stored).join(QStringLiteral(", "));
}

bool AspirateH(const QString& infinitive) {
    const std::u16string_view name(reinterpret_cast<const char16_t*>(infinitive.utf16()),
                                   static_cast<size_t>(infinitive.size()));
    return std::find(std::begin(ASPIRATE_H), std::end(ASPIRATE_H), name) != std::end(ASPIRATE_H);
}

QString SpokenWithSubject(const QString& stored, int tense, int person, const QString& name) {
    // The name field holds the infinitive, then its gloss after a space;
    // a pronominal verb's pronoun comes first ("se hâter").
    QStringList words = data::SpokenText(name).split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty() && (words.front() == u"se" || words.front() == u"s'"))
        words.removeFirst();
    const bool aspirate = !words.isEmpty() && AspirateH(words.front());
    QStringList spoken;
    for (const QString& form : Alternatives(stored))
        spoken << Subject(tense, person, form, aspirate) + form;
    return spoken.join(QStringLiteral(", "));
}

}  // namespace drill
