// SPDX-License-Identifier: GPL-2.0-or-later
#include "second_opinion_rules.h"

#include "data/notation.h"
#include "tools/words/near_names.h"

#include <algorithm>

using namespace data;

namespace {

// Conjugates regular verbs by rule and compares the result with the records built from verbiste's
// tables and the project's corrections. ReviewVerbs loads both, asks SecondOpinion for each verb's
// group and rule forms, builds the record and turns each disagreement into a Finding with a
// status. ConjugateByRule does the spelling work, joining stems from FirstGroupStems, or the plain
// second-group stem, to the endings of a table. Forms are indexed by field number throughout, and
// they are compared in the notation, cut to the width of a record field.
bool IsVowel(QChar c) {
    return QStringView(u"aeiouyàâäéèêëîïôöùûüÿœæ").contains(c);
}

// Where a stem's last syllable stands before an ending: a mute e follows
// (je lève), the future's mute e follows (je lèverai), or a sounded vowel
// (nous levons). The é of céder turns to è only in the first case.
enum class Before { Sounded, Mute, Future };

// The stems of a first-group verb before an ending, the preferred first.
QStringList FirstGroupStems(const QString& s, Before before, bool doubles) {
    // Before a sounded vowel the stem stays as it is (levons, cédons, employons); changes to a
    // final c or g are left to Join.
    if (before == Before::Sounded)
        return {s};
    // -yer: y becomes i before a mute e; -ayer may keep it, -eyer always does.
    if (s.endsWith(u'y') && s.size() >= 2) {
        // For employer the stem "employ" has o before the y, so it gives "emploi"; payer gives
        // "pai" first and then "pay", and both are accepted.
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
    // For disséquer the stem "disséqu" first steps back over the u, then over the q, and stops at
    // é. The consonants are then "qu" and the result is "dissèqu"; without this step the u would
    // count as the last vowel and nothing would change.
    if (c >= 2 && s.back() == u'u' && (s[c - 2] == u'q' || s[c - 2] == u'g'))
        --c;
    while (c > 0 && !IsVowel(s[c - 1])) --c;
    const QString consonants = s.mid(c);
    // A stem that ends in a vowel has no consonants to look past and stays whole: créer gives
    // "cré", so je crée.
    if (c == 0 || consonants.isEmpty())
        return {s};
    const QChar vowel = s[c - 1];
    const QString head = s.left(c - 1);
    // céder gives "cèd" before a mute ending but keeps "céd" in the future and conditional: je
    // cède, je céderai.
    if (vowel == u'é')
        return {before == Before::Mute ? head + u'è' + consonants : s};
    // A vowel before an e makes a digraph (eu, oe), not a lone e; a u after q
    // or g is a consonant there too (becqueter).
    const bool alone = head.isEmpty() || !IsVowel(head.back()) ||
                       (head.back() == u'u' && head.size() >= 2 &&
                        (head[head.size() - 2] == u'q' || head[head.size() - 2] == u'g'));
    if (vowel != u'e' || !alone)
        return {s};
    // A lone e before one consonant sound (lever, sevrer), not two (fermer,
    // vexer) and not a doubled one (interpeller).
    const bool one = (consonants.size() == 1 && consonants != u"x" && consonants != u"h") ||
                     consonants == u"ch" ||
                     (consonants.size() == 2 && QStringView(u"rl").contains(consonants[1]) &&
                      QStringView(u"bcdfgptv").contains(consonants[0]));
    if (!one)
        return {s};
    // This comes before the grave accent because a verb takes one or the other: "appel" with
    // doubles gives "appell", "gel" without it gives "gèl". Stems in other consonants ignore the
    // flag.
    if (doubles && (consonants == u"l" || consonants == u"t"))
        return {s + consonants};
    return {head + u'è' + consonants};
}

// Soft c and g keep their sound before a, â and o: plaçons, mangeons.
QString Join(const QString& stem, const QString& ending) {
    // Endings that begin with e, é, è or i already keep the sound soft, so "mang" and "ions" join
    // unchanged as mangions.
    if (!ending.isEmpty() && QStringView(u"aâo").contains(ending.front())) {
        if (stem.endsWith(u'c'))
            return stem.chopped(1) + u'ç' + ending;
        if (stem.endsWith(u'g'))
            return stem + u'e' + ending;
    }
    return stem + ending;
}

// One row of an ending table: the field number that indexes RuleForms, the ending, and the kind of
// syllable it makes. Only the first group reads the last member; the second group's stem never
// changes, so its rows all say Sounded.
struct Ending {
    int field;
    const char16_t* text;
    Before before;
};

// The first group's endings; a mute ending is one whose vowel is a mute e.
const Ending FIRST[] = {
    {PAST_PART_FIELD, u"é", Before::Sounded},
    {PRES_PART_FIELD, u"ant", Before::Sounded},
    {ConjField(IND_PRESENT, JE), u"e", Before::Mute},
    {ConjField(IND_PRESENT, TU), u"es", Before::Mute},
    {ConjField(IND_PRESENT, IL), u"e", Before::Mute},
    {ConjField(IND_PRESENT, NOUS), u"ons", Before::Sounded},
    {ConjField(IND_PRESENT, VOUS), u"ez", Before::Sounded},
    {ConjField(IND_PRESENT, ILS), u"ent", Before::Mute},
    {ConjField(IND_IMPERFECT, JE), u"ais", Before::Sounded},
    {ConjField(IND_IMPERFECT, TU), u"ais", Before::Sounded},
    {ConjField(IND_IMPERFECT, IL), u"ait", Before::Sounded},
    {ConjField(IND_IMPERFECT, NOUS), u"ions", Before::Sounded},
    {ConjField(IND_IMPERFECT, VOUS), u"iez", Before::Sounded},
    {ConjField(IND_IMPERFECT, ILS), u"aient", Before::Sounded},
    {ConjField(IND_FUTURE, JE), u"erai", Before::Future},
    {ConjField(IND_FUTURE, TU), u"eras", Before::Future},
    {ConjField(IND_FUTURE, IL), u"era", Before::Future},
    {ConjField(IND_FUTURE, NOUS), u"erons", Before::Future},
    {ConjField(IND_FUTURE, VOUS), u"erez", Before::Future},
    {ConjField(IND_FUTURE, ILS), u"eront", Before::Future},
    {ConjField(SUBJ_PRESENT, JE), u"e", Before::Mute},
    {ConjField(SUBJ_PRESENT, TU), u"es", Before::Mute},
    {ConjField(SUBJ_PRESENT, IL), u"e", Before::Mute},
    {ConjField(SUBJ_PRESENT, NOUS), u"ions", Before::Sounded},
    {ConjField(SUBJ_PRESENT, VOUS), u"iez", Before::Sounded},
    {ConjField(SUBJ_PRESENT, ILS), u"ent", Before::Mute},
    {ConjField(SUBJ_IMPERFECT, JE), u"asse", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, TU), u"asses", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, IL), u"ât", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, NOUS), u"assions", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, VOUS), u"assiez", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, ILS), u"assent", Before::Sounded},
    {ConjField(COND_PRESENT, JE), u"erais", Before::Future},
    {ConjField(COND_PRESENT, TU), u"erais", Before::Future},
    {ConjField(COND_PRESENT, IL), u"erait", Before::Future},
    {ConjField(COND_PRESENT, NOUS), u"erions", Before::Future},
    {ConjField(COND_PRESENT, VOUS), u"eriez", Before::Future},
    {ConjField(COND_PRESENT, ILS), u"eraient", Before::Future},
    {ConjField(IND_SIMPLE_PAST, JE), u"ai", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, TU), u"as", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, IL), u"a", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, NOUS), u"âmes", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, VOUS), u"âtes", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, ILS), u"èrent", Before::Sounded},
    {ConjField(IMPERATIVE, TU), u"e", Before::Mute},
    {ConjField(IMPERATIVE, NOUS), u"ons", Before::Sounded},
    {ConjField(IMPERATIVE, VOUS), u"ez", Before::Sounded},
};

// The second group's endings (finir), after the stem: -iss- in the plural of
// the present, the imperfect, the subjunctive and the present participle.
const Ending SECOND[] = {
    {PAST_PART_FIELD, u"i", Before::Sounded},
    {PRES_PART_FIELD, u"issant", Before::Sounded},
    {ConjField(IND_PRESENT, JE), u"is", Before::Sounded},
    {ConjField(IND_PRESENT, TU), u"is", Before::Sounded},
    {ConjField(IND_PRESENT, IL), u"it", Before::Sounded},
    {ConjField(IND_PRESENT, NOUS), u"issons", Before::Sounded},
    {ConjField(IND_PRESENT, VOUS), u"issez", Before::Sounded},
    {ConjField(IND_PRESENT, ILS), u"issent", Before::Sounded},
    {ConjField(IND_IMPERFECT, JE), u"issais", Before::Sounded},
    {ConjField(IND_IMPERFECT, TU), u"issais", Before::Sounded},
    {ConjField(IND_IMPERFECT, IL), u"issait", Before::Sounded},
    {ConjField(IND_IMPERFECT, NOUS), u"issions", Before::Sounded},
    {ConjField(IND_IMPERFECT, VOUS), u"issiez", Before::Sounded},
    {ConjField(IND_IMPERFECT, ILS), u"issaient", Before::Sounded},
    {ConjField(IND_FUTURE, JE), u"irai", Before::Sounded},
    {ConjField(IND_FUTURE, TU), u"iras", Before::Sounded},
    {ConjField(IND_FUTURE, IL), u"ira", Before::Sounded},
    {ConjField(IND_FUTURE, NOUS), u"irons", Before::Sounded},
    {ConjField(IND_FUTURE, VOUS), u"irez", Before::Sounded},
    {ConjField(IND_FUTURE, ILS), u"iront", Before::Sounded},
    {ConjField(SUBJ_PRESENT, JE), u"isse", Before::Sounded},
    {ConjField(SUBJ_PRESENT, TU), u"isses", Before::Sounded},
    {ConjField(SUBJ_PRESENT, IL), u"isse", Before::Sounded},
    {ConjField(SUBJ_PRESENT, NOUS), u"issions", Before::Sounded},
    {ConjField(SUBJ_PRESENT, VOUS), u"issiez", Before::Sounded},
    {ConjField(SUBJ_PRESENT, ILS), u"issent", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, JE), u"isse", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, TU), u"isses", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, IL), u"ît", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, NOUS), u"issions", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, VOUS), u"issiez", Before::Sounded},
    {ConjField(SUBJ_IMPERFECT, ILS), u"issent", Before::Sounded},
    {ConjField(COND_PRESENT, JE), u"irais", Before::Sounded},
    {ConjField(COND_PRESENT, TU), u"irais", Before::Sounded},
    {ConjField(COND_PRESENT, IL), u"irait", Before::Sounded},
    {ConjField(COND_PRESENT, NOUS), u"irions", Before::Sounded},
    {ConjField(COND_PRESENT, VOUS), u"iriez", Before::Sounded},
    {ConjField(COND_PRESENT, ILS), u"iraient", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, JE), u"is", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, TU), u"is", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, IL), u"it", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, NOUS), u"îmes", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, VOUS), u"îtes", Before::Sounded},
    {ConjField(IND_SIMPLE_PAST, ILS), u"irent", Before::Sounded},
    {ConjField(IMPERATIVE, TU), u"is", Before::Sounded},
    {ConjField(IMPERATIVE, NOUS), u"issons", Before::Sounded},
    {ConjField(IMPERATIVE, VOUS), u"issez", Before::Sounded},
};

}  // namespace

// A field that gets no form stays an empty list, which ReviewVerbs takes as "no opinion". That
// holds for the whole result when the group is Other or the infinitive does not end as its group
// requires.
RuleForms ConjugateByRule(const QString& infinitive, Group group, bool doubles) {
    RuleForms forms;
    if (group == Group::First && infinitive.endsWith(u"er")) {
        const QString stem = infinitive.chopped(2);
        for (const Ending& e : FIRST) {
            const QString ending = QString::fromUtf16(e.text);
            // The stems come with the preferred one first, and the forms keep that order: paie,
            // then paye.
            for (const QString& s : FirstGroupStems(stem, e.before, doubles))
                forms[static_cast<size_t>(e.field)] << Join(s, ending);
        }
    } else if (group == Group::Second &&
               (infinitive.endsWith(u"ir") || infinitive.endsWith(u"ïr"))) {
        // haïr keeps its tréma, so takes no circumflex: haïmes, qu'il haït.
        const bool trema = infinitive.endsWith(u"ïr");
        const QString stem = infinitive.chopped(2);
        for (const Ending& e : SECOND) {
            QString ending = QString::fromUtf16(e.text);
            // Each ending in SECOND begins with i or î, so replacing the first letter is enough:
            // "ha" and "îmes" give haïmes. The rule also gives haïs for the present singular.
            if (trema)
                ending[0] = u'ï';
            forms[static_cast<size_t>(e.field)] << stem + ending;
        }
    }
    return forms;
}

namespace {

// Verbs in -oir, such as voir and recevoir, end in the same letters but belong to neither group
// handled here.
bool EndsInIr(const QString& infinitive) {
    return (infinitive.endsWith(u"ir") || infinitive.endsWith(u"ïr")) &&
           !infinitive.endsWith(u"oir");
}

// A table of the second group: its present participle is in -issant.
bool SecondGroupTable(const VerbTemplate& t) {
    // The table holds only what follows the radical, so the test looks at the end of its first
    // participle. A table without a present participle does not count as second group.
    const QStringList& ppr = t.forms[PRES_PART_FIELD];
    return !ppr.isEmpty() && (ppr.front().endsWith(u"issant") || ppr.front().endsWith(u"ïssant"));
}

}  // namespace

// Collects the -ir verbs whose table is not of the second group, for the family test in GroupOf.
// Verbs without a table are left out, since nothing shows their group.
SecondOpinion::SecondOpinion(const VerbTables& tables, const ProjectData& project)
    : tables_(tables), project_(project) {
    for (const QString& v : tables.infinitives) {
        const auto t = tables.templates.constFind(TemplateOf(v));
        if (EndsInIr(v) && t != tables.templates.cend() && !SecondGroupTable(*t))
            thirdGroup_ << v;
    }
}

// The project's own choice of table wins over verbiste's; a verb that neither knows gives an empty
// name.
QString SecondOpinion::TemplateOf(const QString& infinitive) const {
    const QString fixed = project_.templateFixes.value(infinitive);
    return fixed.isEmpty() ? tables_.templateOf.value(infinitive) : fixed;
}

Group SecondOpinion::GroupOf(const QString& infinitive) const {
    const QString name = TemplateOf(infinitive);
    const auto t = tables_.templates.constFind(name);
    if (t == tables_.templates.cend())
        return Group::Other;
    // The ending alone decides here, so irregular verbs in -er other than aller are also held to
    // the rules. envoyer gets envoierai by rule, and enverrai in a table then shows up as a
    // disagreement.
    if (infinitive.endsWith(u"er"))
        return infinitive == u"aller" ? Group::Other : Group::First;
    if (!EndsInIr(infinitive))
        return Group::Other;
    if (SecondGroupTable(*t))
        return Group::Second;
    // A table named after this very verb, as cour:ir is for courir, describes the verb itself, so
    // its forms without -issant are taken as its own and not judged.
    if (QString(name).remove(u':') == infinitive)
        return Group::Other;
    // Looks for a relative by ending in either direction: with partir in thirdGroup_, repartir is
    // family, and the reverse. The verb itself is left out because it is usually in that list too
    // and would always match. A verb without relatives is treated as second group, so that its
    // unusual table gets examined instead of skipped.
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
        // t can be used without a check, because GroupOf answers First only when the table exists.
        const QStringList& je = t->forms[static_cast<size_t>(ConjField(IND_PRESENT, JE))];
        if (!je.isEmpty()) {
            // Rebuilds the whole form from the radical. If the table's ending is "eler", appeler
            // leaves "app", and "elle" makes appelle, so doubles becomes true; gèle leaves it
            // false.
            const QString form = infinitive.left(infinitive.size() - t->ending.size()) + je.front();
            doubles = form.endsWith(u"lle") || form.endsWith(u"tte");
        }
    }
    return ConjugateByRule(infinitive, group, doubles);
}

// Counts findings, one for each field, and not verbs; use Verbs for those.
qsizetype Review::Count(Finding::Status s) const {
    return std::count_if(findings.cbegin(), findings.cend(),
                         [s](const Finding& f) { return f.status == s; });
}

QStringList Review::Verbs(Finding::Status s) const {
    QStringList verbs;
    for (const Finding& f : findings) {
        // Comparing with the last name added is enough only while the findings of one verb stand
        // together. ReviewVerbs keeps them so by removing duplicate verbs before it starts.
        if (f.status == s && (verbs.isEmpty() || verbs.back() != f.verb))
            verbs << f.verb;
    }
    return verbs;
}

namespace {

// The cut matches the width of a record field. Without it a rule form longer than the field could
// never equal the stored one and would be reported as a difference.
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
    // raw stays untouched so that a finding can show verbiste's own form. The copy is respelled
    // before SecondOpinion is made, because its constructor already reads the tables.
    VerbTables ours = raw;
    TraditionalSpelling(&ours);
    const SecondOpinion opinion(ours, project);

    QStringList verbs;
    if (all) {
        verbs = ours.infinitives;
        for (auto v = project.templateFixes.cbegin(); v != project.templateFixes.cend(); ++v) {
            // A verb known only through a template fix is missing from verbiste's infinitives and
            // would otherwise not be checked.
            if (!ours.templateOf.contains(v.key()))
                verbs << v.key();
        }
    } else {
        // Entries are reduced to their base verb, so two of them may name the same one; the
        // duplicates are removed below.
        for (const QString& name : listed) verbs << ParseListedVerb(RealLetters(name), ours).base;
    }
    verbs.removeDuplicates();

    QByteArray record;
    QString why;
    QHash<QString, QSet<int>> seenKept;  // verb -> the kept fields that disagree
    for (const QString& verb : verbs) {
        // Verbs outside the two groups are left out silently: they count neither as checked nor as
        // not built.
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
        // Looks in verbiste's own assignment, not in TemplateOf, so that a project fix is not
        // shown as verbiste's form. A verb that verbiste lacks leaves f.verbiste empty.
        const bool inVerbiste = templ != raw.templates.cend();
        const QString radical =
            inVerbiste ? verb.left(verb.size() - templ->ending.size()) : QString();
        // Several kept rows may cover one verb; their fields are merged here, so it does not
        // matter which row allows a form.
        QSet<int> kept;
        for (const ProjectData::Kept& row : project.kept.value(verb))
            kept.unite(QSet<int>(row.fields.cbegin(), row.fields.cend()));
        QSet<int> keptFound;
        for (int k = PAST_PART_FIELD; k < FIELD_COUNT; ++k) {
            const auto i = static_cast<size_t>(k);
            // The rules give no form for this field, so there is nothing to compare.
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
            // Any form the rules accept counts as agreement, not only the preferred one: for payer
            // both paie and paye pass.
            const bool oursAgrees = f.rule.contains(built);
            // With no form from verbiste there was nothing to correct, so a missing one counts as
            // agreeing.
            const bool verbisteAgrees = f.verbiste.isEmpty() || f.rule.contains(f.verbiste);
            // Our form decides first: if it differs from the rules, the finding is Kept or Open
            // whatever verbiste says. If it agrees, only a differing verbiste form is worth
            // reporting, as Corrected; when both agree nothing is recorded.
            if (oursAgrees && !verbisteAgrees)
                f.status = Finding::Corrected;
            else if (!oursAgrees)
                f.status = kept.contains(k) ? Finding::Kept : Finding::Open;
            else
                continue;
            if (f.status == Finding::Kept)
                keptFound.insert(k);
            review->findings << f;
        }
        if (all)
            seenKept.insert(verb, keptFound);
    }
    // A "kept" row that records nothing any more (verbiste was fixed, or the
    // verb left the groups) is a fault of the file too.
    if (all) {
        // This is done only for a full run, since after a list the rows of every verb not on it
        // would look stale. Sorting gives the report a steady order.
        QStringList keptVerbs = project.kept.keys();
        keptVerbs.sort();
        for (const QString& verb : keptVerbs) {
            // A verb that was skipped as Other or not built has no entry here, so the set is empty
            // and its kept rows count as stale.
            const QSet<int> found = seenKept.value(verb);
            for (const ProjectData::Kept& row : project.kept.value(verb)) {
                // One field that still disagrees keeps the whole row alive: a row for fields 7 and
                // 8 is stale only when neither was found.
                if (std::none_of(row.fields.cbegin(), row.fields.cend(),
                                 [&](int k) { return found.contains(k); })) {
                    Finding f;
                    f.verb = verb;
                    // A finding has room for one field, so the row's first stands for all of them;
                    // key tells which row is meant.
                    f.field = row.fields.front();
                    f.key = row.key;
                    f.status = Finding::Stale;
                    review->findings << f;
                }
            }
        }
    }
    return true;
}
