// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/second_opinion.h"

#include "data/notation.h"
#include "tools/near_names.h"

#include <algorithm>

using namespace data;

namespace {

constexpr int Conj(int tense, int person) {
    return HEAD_FIELDS + tense * PERSON_COUNT + person;
}
enum Tense { PRES, IMPARF, FUT, SUBJ, SUBJIMP, COND, PS, IMPER };

// Lower-case, composed letters only: a capital, or an accent stored as a separate mark, is not
// found. y counts as a vowel, which FirstGroupStems relies on when it walks back over a stem's
// consonants.
bool IsVowel(QChar c) {
    return QStringView(u"aeiouyàâäéèêëîïôöùûüÿœæ").contains(c);
}

// Where a stem's last syllable stands before an ending: a mute e follows
// (je lève), the future's mute e follows (je lèverai), or a sounded vowel
// (nous levons). The é of céder turns to è only in the first case.
enum class Before { Sounded, Mute, Future };

// The stems of a first-group verb before an ending, the preferred first.
QStringList FirstGroupStems(const QString& s, Before before, bool doubles) {
    // Past this point only Mute and Future remain. They are treated alike except for a stem in é.
    if (before == Before::Sounded)
        return {s};
    // -yer: y becomes i before a mute e; -ayer may keep it, -eyer always does.
    if (s.endsWith(u'y') && s.size() >= 2) {
        // Traced: employ gives emploi alone, pay gives pai and then pay, and grassey stays as it
        // is. The size test above keeps this index inside a one-letter stem.
        const QChar v = s[s.size() - 2];
        const QString i = s.chopped(1) + u'i';
        if (v == u'o' || v == u'u')
            return {i};
        if (v == u'a')
            return {i, s};
        return {s};
    }
    // The consonants that end the stem; a final u after q or g is one of them
    // (léguer, disséquer), not a u before a consonant (déguster, réguler).
    qsizetype c = s.size();
    // Stepping over the u first lets the loop below go on to the consonant before it: légu yields
    // the consonants "gu" after é. Otherwise the u would stop the loop and the stem would seem to
    // end in a vowel.
    if (c >= 2 && s.back() == u'u' && (s[c - 2] == u'q' || s[c - 2] == u'g'))
        --c;
    while (c > 0 && !IsVowel(s[c - 1])) --c;
    const QString consonants = s.mid(c);
    // A stem with no vowel would make s[c - 1] below read before its start. One that ends in a
    // vowel has nothing to alternate: cré stays cré, so créer gives crée and not "crèe".
    if (c == 0 || consonants.isEmpty())
        return {s};
    const QChar vowel = s[c - 1];
    const QString head = s.left(c - 1);
    // The number of consonants does not matter here, unlike for a plain e: céd becomes cèd and
    // régn becomes règn before a mute ending. In the future both keep é, as in céderai.
    if (vowel == u'é')
        return {before == Before::Mute ? head + u'è' + consonants : s};
    // A vowel before an e makes a digraph (eu, oe), not a lone e; a u after q
    // or g is a consonant there too (becqueter).
    const bool alone = head.isEmpty() || !IsVowel(head.back()) ||
                       (head.back() == u'u' && head.size() >= 2 &&
                        (head[head.size() - 2] == u'q' || head[head.size() - 2] == u'g'));
    // Any other vowel ends the matter here (chant, pleur), and so does an e that follows a vowel.
    if (vowel != u'e' || !alone)
        return {s};
    // A lone e before one consonant sound (lever, sevrer), not two (fermer,
    // vexer) and not a doubled one (interpeller).
    const bool one = (consonants.size() == 1 && consonants != u"x" && consonants != u"h") ||
                     consonants == u"ch" ||
                     (consonants.size() == 2 && QStringView(u"rl").contains(consonants[1]) &&
                      QStringView(u"bcdfgptv").contains(consonants[0]));
    // The pair test accepts "vr" of sevrer, since r is in the first set and v in the second. It
    // refuses "rm" because m is not in the first, and "ll" because l is not in the second.
    if (!one)
        return {s};
    // Doubling replaces the accent, in the future as well: appel becomes appell for both appelle
    // and appellerai. Only a single l or t can double.
    if (doubles && (consonants == u"l" || consonants == u"t"))
        return {s + consonants};
    // Mute and Future share this result, so lev gives lèv in lèverai too; that is where a plain e
    // parts from é.
    return {head + u'è' + consonants};
}

// Soft c and g keep their sound before a, â and o: plaçons, mangeons.
QString Join(const QString& stem, const QString& ending) {
    // front() needs a non-empty ending, hence the first test. Other endings leave the stem alone:
    // mang + ions is mangions, and plac + é is placé.
    if (!ending.isEmpty() && QStringView(u"aâo").contains(ending.front())) {
        if (stem.endsWith(u'c'))
            return stem.chopped(1) + u'ç' + ending;
        if (stem.endsWith(u'g'))
            return stem + u'e' + ending;
    }
    // Endings in e, é, è or i arrive here, as do the stems that end in neither c nor g.
    return stem + ending;
}

// One row of a conjugation table: which field it fills, what is added to the stem, and which kind
// of stem goes before it.
struct Ending {
    // An index into RuleForms, and the same index is used for a template's forms and for the
    // fields of a built record, so the three can be compared field by field.
    int field;
    // Must end in a zero, as a literal does, because QString::fromUtf16() is given no length.
    const char16_t* text;
    // Read for the first group only. The second group's stem is the same before each ending, so
    // its rows all say Sounded.
    Before before;
};

// The first group's endings; a mute ending is one whose vowel is a mute e.
const Ending FIRST[] = {
    {1, u"é", Before::Sounded},
    {2, u"ant", Before::Sounded},
    {Conj(PRES, 0), u"e", Before::Mute},
    {Conj(PRES, 1), u"es", Before::Mute},
    {Conj(PRES, 2), u"e", Before::Mute},
    {Conj(PRES, 3), u"ons", Before::Sounded},
    {Conj(PRES, 4), u"ez", Before::Sounded},
    {Conj(PRES, 5), u"ent", Before::Mute},
    {Conj(IMPARF, 0), u"ais", Before::Sounded},
    {Conj(IMPARF, 1), u"ais", Before::Sounded},
    {Conj(IMPARF, 2), u"ait", Before::Sounded},
    {Conj(IMPARF, 3), u"ions", Before::Sounded},
    {Conj(IMPARF, 4), u"iez", Before::Sounded},
    {Conj(IMPARF, 5), u"aient", Before::Sounded},
    {Conj(FUT, 0), u"erai", Before::Future},
    {Conj(FUT, 1), u"eras", Before::Future},
    {Conj(FUT, 2), u"era", Before::Future},
    {Conj(FUT, 3), u"erons", Before::Future},
    {Conj(FUT, 4), u"erez", Before::Future},
    {Conj(FUT, 5), u"eront", Before::Future},
    {Conj(SUBJ, 0), u"e", Before::Mute},
    {Conj(SUBJ, 1), u"es", Before::Mute},
    {Conj(SUBJ, 2), u"e", Before::Mute},
    {Conj(SUBJ, 3), u"ions", Before::Sounded},
    {Conj(SUBJ, 4), u"iez", Before::Sounded},
    {Conj(SUBJ, 5), u"ent", Before::Mute},
    {Conj(SUBJIMP, 0), u"asse", Before::Sounded},
    {Conj(SUBJIMP, 1), u"asses", Before::Sounded},
    {Conj(SUBJIMP, 2), u"ât", Before::Sounded},
    {Conj(SUBJIMP, 3), u"assions", Before::Sounded},
    {Conj(SUBJIMP, 4), u"assiez", Before::Sounded},
    {Conj(SUBJIMP, 5), u"assent", Before::Sounded},
    {Conj(COND, 0), u"erais", Before::Future},
    {Conj(COND, 1), u"erais", Before::Future},
    {Conj(COND, 2), u"erait", Before::Future},
    {Conj(COND, 3), u"erions", Before::Future},
    {Conj(COND, 4), u"eriez", Before::Future},
    {Conj(COND, 5), u"eraient", Before::Future},
    {Conj(PS, 0), u"ai", Before::Sounded},
    {Conj(PS, 1), u"as", Before::Sounded},
    {Conj(PS, 2), u"a", Before::Sounded},
    {Conj(PS, 3), u"âmes", Before::Sounded},
    {Conj(PS, 4), u"âtes", Before::Sounded},
    {Conj(PS, 5), u"èrent", Before::Sounded},
    {Conj(IMPER, 1), u"e", Before::Mute},
    {Conj(IMPER, 3), u"ons", Before::Sounded},
    {Conj(IMPER, 4), u"ez", Before::Sounded},
};

// The second group's endings (finir), after the stem: -iss- in the plural of
// the present, the imperfect, the subjunctive and the present participle.
const Ending SECOND[] = {
    {1, u"i", Before::Sounded},
    {2, u"issant", Before::Sounded},
    {Conj(PRES, 0), u"is", Before::Sounded},
    {Conj(PRES, 1), u"is", Before::Sounded},
    {Conj(PRES, 2), u"it", Before::Sounded},
    {Conj(PRES, 3), u"issons", Before::Sounded},
    {Conj(PRES, 4), u"issez", Before::Sounded},
    {Conj(PRES, 5), u"issent", Before::Sounded},
    {Conj(IMPARF, 0), u"issais", Before::Sounded},
    {Conj(IMPARF, 1), u"issais", Before::Sounded},
    {Conj(IMPARF, 2), u"issait", Before::Sounded},
    {Conj(IMPARF, 3), u"issions", Before::Sounded},
    {Conj(IMPARF, 4), u"issiez", Before::Sounded},
    {Conj(IMPARF, 5), u"issaient", Before::Sounded},
    {Conj(FUT, 0), u"irai", Before::Sounded},
    {Conj(FUT, 1), u"iras", Before::Sounded},
    {Conj(FUT, 2), u"ira", Before::Sounded},
    {Conj(FUT, 3), u"irons", Before::Sounded},
    {Conj(FUT, 4), u"irez", Before::Sounded},
    {Conj(FUT, 5), u"iront", Before::Sounded},
    {Conj(SUBJ, 0), u"isse", Before::Sounded},
    {Conj(SUBJ, 1), u"isses", Before::Sounded},
    {Conj(SUBJ, 2), u"isse", Before::Sounded},
    {Conj(SUBJ, 3), u"issions", Before::Sounded},
    {Conj(SUBJ, 4), u"issiez", Before::Sounded},
    {Conj(SUBJ, 5), u"issent", Before::Sounded},
    {Conj(SUBJIMP, 0), u"isse", Before::Sounded},
    {Conj(SUBJIMP, 1), u"isses", Before::Sounded},
    {Conj(SUBJIMP, 2), u"ît", Before::Sounded},
    {Conj(SUBJIMP, 3), u"issions", Before::Sounded},
    {Conj(SUBJIMP, 4), u"issiez", Before::Sounded},
    {Conj(SUBJIMP, 5), u"issent", Before::Sounded},
    {Conj(COND, 0), u"irais", Before::Sounded},
    {Conj(COND, 1), u"irais", Before::Sounded},
    {Conj(COND, 2), u"irait", Before::Sounded},
    {Conj(COND, 3), u"irions", Before::Sounded},
    {Conj(COND, 4), u"iriez", Before::Sounded},
    {Conj(COND, 5), u"iraient", Before::Sounded},
    {Conj(PS, 0), u"is", Before::Sounded},
    {Conj(PS, 1), u"is", Before::Sounded},
    {Conj(PS, 2), u"it", Before::Sounded},
    {Conj(PS, 3), u"îmes", Before::Sounded},
    {Conj(PS, 4), u"îtes", Before::Sounded},
    {Conj(PS, 5), u"irent", Before::Sounded},
    {Conj(IMPER, 1), u"is", Before::Sounded},
    {Conj(IMPER, 3), u"issons", Before::Sounded},
    {Conj(IMPER, 4), u"issez", Before::Sounded},
};

}  // namespace

// Writes the forms from the infinitive alone, without looking at any table, so that they can be
// held against the tables' forms. A field with no rule keeps an empty list, as do all fields when
// the group is Other or the ending does not suit the group; ReviewVerbs skips those fields.
// `doubles` matters to the first group only.
RuleForms ConjugateByRule(const QString& infinitive, Group group, bool doubles) {
    RuleForms forms;
    if (group == Group::First && infinitive.endsWith(u"er")) {
        const QString stem = infinitive.chopped(2);
        for (const Ending& e : FIRST) {
            const QString ending = QString::fromUtf16(e.text);
            // The order of the stems is the order of the forms, so the preferred one stays in
            // front: payer gives "paie" and then "paye" for je.
            for (const QString& s : FirstGroupStems(stem, e.before, doubles))
                forms[static_cast<size_t>(e.field)] << Join(s, ending);
        }
    } else if (group == Group::Second &&
               (infinitive.endsWith(u"ir") || infinitive.endsWith(u"ïr"))) {
        // haïr keeps its tréma, so takes no circumflex: haïmes, qu'il haït.
        const bool trema = infinitive.endsWith(u"ïr");
        const QString stem = infinitive.chopped(2);
        for (const Ending& e : SECOND) {
            // A copy, since its first letter may change. Each ending in SECOND starts with i or î,
            // so replacing that one letter serves them all: ha + issons becomes haïssons and ha +
            // îmes becomes haïmes. A new row must start the same way.
            QString ending = QString::fromUtf16(e.text);
            if (trema)
                ending[0] = u'ï';
            forms[static_cast<size_t>(e.field)] << stem + ending;
        }
    }
    return forms;
}

namespace {

// Verbs such as voir and recevoir also end in "ir" but have nothing to do with the second group,
// so -oir is taken out.
bool EndsInIr(const QString& infinitive) {
    return (infinitive.endsWith(u"ir") || infinitive.endsWith(u"ïr")) &&
           !infinitive.endsWith(u"oir");
}

// A table of the second group: its present participle is in -issant.
bool SecondGroupTable(const VerbTemplate& t) {
    const QStringList& ppr = t.forms[2];
    return !ppr.isEmpty() && (ppr.front().endsWith(u"issant") || ppr.front().endsWith(u"ïssant"));
}

}  // namespace

// Gathers once the -ir verbs whose table is not of the second group, for GroupOf to search for
// relatives. TemplateOf reads both members, so they have to be set before the loop runs.
SecondOpinion::SecondOpinion(const VerbTables& tables, const ProjectData& project)
    : tables_(tables), project_(project) {
    for (const QString& v : tables.infinitives) {
        const auto t = tables.templates.constFind(TemplateOf(v));
        if (EndsInIr(v) && t != tables.templates.cend() && !SecondGroupTable(*t))
            thirdGroup_ << v;
    }
}

// The project's fix wins over verbiste's own choice. A verb that neither knows gives an empty
// name, which callers must be ready not to find among the templates.
QString SecondOpinion::TemplateOf(const QString& infinitive) const {
    const QString fixed = project_.templateFixes.value(infinitive);
    return fixed.isEmpty() ? tables_.templateOf.value(infinitive) : fixed;
}

// The tests run from certain to doubtful, and their order matters. Only an -ir verb whose table is
// not in -issant gets as far as the last two, where its own table is no longer simply believed.
Group SecondOpinion::GroupOf(const QString& infinitive) const {
    const QString name = TemplateOf(infinitive);
    const auto t = tables_.templates.constFind(name);
    // Conjugate depends on this: a verb put in the first group has a template that can be looked
    // up again.
    if (t == tables_.templates.cend())
        return Group::Other;
    if (infinitive.endsWith(u"er"))
        return infinitive == u"aller" ? Group::Other : Group::First;
    if (!EndsInIr(infinitive))
        return Group::Other;
    // Comes before the search for relatives, so répartir with a table in -issant is Second even
    // though it ends in partir.
    if (SecondGroupTable(*t))
        return Group::Second;
    // A template is named after its model verb with a colon inside, as fin:ir is for finir. A verb
    // that is its own model is taken to be irregular in its own right.
    if (QString(name).remove(u':') == infinitive)
        return Group::Other;
    // Related means that one name ends with the other, as revenir does with venir. With no such
    // relative the third-group table is doubted and the verb is called Second, so that its forms
    // are compared with the -iss- rule. The verb itself is normally in the list too and must not
    // vouch for itself.
    const bool family =
        std::any_of(thirdGroup_.cbegin(), thirdGroup_.cend(), [&](const QString& v) {
            return v != infinitive && (v.endsWith(infinitive) || infinitive.endsWith(v));
        });
    return family ? Group::Other : Group::Second;
}

RuleForms SecondOpinion::Conjugate(const QString& infinitive) const {
    const Group group = GroupOf(infinitive);
    bool doubles = false;
    if (group == Group::First && (infinitive.endsWith(u"eler") || infinitive.endsWith(u"eter"))) {
        // Usage, not a rule, decides: the table's present tells (appelle, gèle).
        const auto t = tables_.templates.constFind(TemplateOf(infinitive));
        const QStringList& je = t->forms[static_cast<size_t>(Conj(PRES, 0))];
        if (!je.isEmpty()) {
            const QString form = infinitive.left(infinitive.size() - t->ending.size()) + je.front();
            doubles = form.endsWith(u"lle") || form.endsWith(u"tte");
        }
    }
    return ConjugateByRule(infinitive, group, doubles);
}

// Counts fields, not verbs: a verb with three open fields adds three.
qsizetype Review::Count(Finding::Status s) const {
    return std::count_if(findings.cbegin(), findings.cend(),
                         [s](const Finding& f) { return f.status == s; });
}

// Comparing with the last name alone is enough because ReviewVerbs adds all findings of one status
// for a verb before those of the next verb.
QStringList Review::Verbs(Finding::Status s) const {
    QStringList verbs;
    for (const Finding& f : findings) {
        if (f.status == s && (verbs.isEmpty() || verbs.back() != f.verb))
            verbs << f.verb;
    }
    return verbs;
}

namespace {

// Puts a form in the shape it has in a record, in notation and at most FIELD_BYTES long, so that
// plain byte comparison works.
QByteArray Typed(const QString& form) {
    return ToNotation(form).toUtf8().left(FIELD_BYTES);
}

}  // namespace

bool ReviewVerbs(const QString& tablesDir, const QString& projectDir, const QStringList& listed,
                 bool all, Review* review, QString* error) {
    VerbTables raw;
    ProjectData project;
    if (!LoadVerbTables(tablesDir, &raw, error, true) ||
        !LoadProjectData(projectDir, &project, error))
        return false;
    VerbTables ours = raw;
    TraditionalSpelling(&ours);
    const SecondOpinion opinion(ours, project);

    QStringList verbs;
    if (all) {
        verbs = ours.infinitives;
        for (auto v = project.templateFixes.cbegin(); v != project.templateFixes.cend(); ++v) {
            if (!ours.templateOf.contains(v.key()))
                verbs << v.key();
        }
    } else {
        for (const QString& name : listed) verbs << ParseListedVerb(RealLetters(name), ours).base;
    }
    verbs.removeDuplicates();

    QByteArray record;
    QString why;
    for (const QString& verb : verbs) {
        if (opinion.GroupOf(verb) == Group::Other)
            continue;
        const RuleForms rule = opinion.Conjugate(verb);
        if (!BuildRecord(ours, project, verb, false, &record, &why)) {
            review->notBuilt << why;
            continue;
        }
        review->checked << verb;
        // Verbiste's own form, before our spelling rule and corrections.
        const auto templ = raw.templates.constFind(raw.templateOf.value(verb));
        const bool inVerbiste = templ != raw.templates.cend();
        const QString radical =
            inVerbiste ? verb.left(verb.size() - templ->ending.size()) : QString();
        const QSet<int> kept = project.kept.value(verb);
        for (int k = 1; k < FIELD_COUNT; ++k) {
            const auto i = static_cast<size_t>(k);
            if (rule[i].isEmpty())
                continue;
            const QByteArray built = record.mid(k * FIELD_BYTES, FIELD_BYTES).trimmed();
            // A form the verb does not have is not ours to judge.
            if (built.isEmpty())
                continue;
            Finding f;
            f.verb = verb;
            f.field = k;
            for (const QString& r : rule[i]) f.rule << Typed(r);
            if (inVerbiste && !templ->forms[i].isEmpty())
                f.verbiste = Typed(radical + templ->forms[i].front());
            f.ours = built;
            const bool oursAgrees = f.rule.contains(built);
            const bool verbisteAgrees = f.verbiste.isEmpty() || f.rule.contains(f.verbiste);
            if (oursAgrees && !verbisteAgrees)
                f.status = Finding::Corrected;
            else if (!oursAgrees)
                f.status = kept.contains(k) ? Finding::Kept : Finding::Open;
            else
                continue;
            review->findings << f;
        }
    }
    // A "kept" row that records nothing any more (verbiste was fixed, or the
    // verb left the groups) is a fault of the file too.
    if (all) {
        const QStringList keptVerbs = review->Verbs(Finding::Kept);
        for (auto v = project.kept.cbegin(); v != project.kept.cend(); ++v) {
            if (!keptVerbs.contains(v.key())) {
                Finding f;
                f.verb = v.key();
                f.status = Finding::Stale;
                review->findings << f;
            }
        }
    }
    return true;
}
