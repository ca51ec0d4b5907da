// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/verbiste/verb_builder.h"

#include "data/cp932.h"
#include "data/notation.h"
#include "tools/io/file_io.h"
#include "tools/verbiste/verbiste_words.h"
#include "tools/words/message.h"
#include "tools/words/near_names.h"

#include <algorithm>
#include <cstring>
#include <optional>

using namespace data;

QByteArray NameField(const QString& infinitive, const QString& gloss) {
    QByteArray bare = ToNotation(infinitive).toLatin1();
    // A gloss of several senses gives way sense by sense from the end.
    QStringList senses = gloss.split(u'・', Qt::SkipEmptyParts);
    while (!senses.isEmpty()) {
        QByteArray glossed;
        if (!EncodeCp932(senses.join(u'・'), &glossed))
            return bare;
        // Its width is its CP932 bytes, so what the field holds is what the
        // lists measure; they elide what passes their width.
        if (ListWidth(QString::fromLatin1(bare) + u' ' + senses.join(u'・')) <= FIELD_BYTES)
            return bare + ' ' + glossed;
        senses.removeLast();
    }
    return bare;
}

namespace {

// Whether a form in our notation starts with a vowel sound, before which the
// reflexive pronoun is elided: a vowel, or an h that is not aspirate.
bool ElidesBefore(const QByteArray& form, bool aspirateH) {
    if (form.isEmpty())
        return false;
    const char c = form.front();
    return std::strchr("aeiouAEIOU", c) != nullptr || ((c == 'h' || c == 'H') && !aspirateH);
}

// The form of a pronominal verb in record field k, from its base verb's form:
// the reflexive pronoun before it ("me le`ve", "nous levons", "m'appelle",
// "s'en va"), after it with a hyphen in the imperative ("le`ve-toi",
// "allons-nous-en").
QByteArray Reflexive(const ListedVerb& verb, bool aspirateH, int k, const QByteArray& form) {
    const bool conj = IsConjField(k);
    const int person = conj ? PersonOf(k) : IL;  // the present participle takes "se"
    if (conj && TenseOf(k) == IMPERATIVE) {
        static constexpr const char* plain[PERSON_COUNT] = {"", "-toi", "", "-nous", "-vous", ""};
        static constexpr const char* en[PERSON_COUNT] = {"",         "-t'en",    "",
                                                         "-nous-en", "-vous-en", ""};
        return form + (verb.en ? en : plain)[person];
    }
    if (person == NOUS || person == VOUS) {
        const QByteArray pronoun = person == NOUS ? "nous " : "vous ";
        return pronoun + (verb.en ? "en " : "") + form;
    }
    static constexpr char letters[PERSON_COUNT] = {'m', 't', 's', 0, 0, 's'};
    const QByteArray p(1, letters[person]);
    if (verb.en)
        return p + "'en " + form;
    return p + (ElidesBefore(form, aspirateH) ? "'" : "e ") + form;
}

}  // namespace

ListedVerb ParseListedVerb(const QString& text, const VerbTables& tables) {
    const QString t = PlainApostrophes(text.simplified());
    ListedVerb verb;
    QString rest;
    if (t.startsWith(u"s'en ")) {
        verb.en = true;
        rest = t.mid(5);
    } else if (t.startsWith(u"se ")) {
        rest = t.mid(3);
    } else if (t.startsWith(u"s'") && t.size() > 2) {
        rest = t.mid(2);
    } else {
        verb.name = verb.base = t;
        return verb;
    }
    verb.pronominal = true;
    verb.base = FromNotation(rest.trimmed());
    if (verb.en)
        verb.name = QStringLiteral("s'en ") + verb.base;
    else if (ElidesBefore(ToNotation(verb.base).toLatin1(), tables.aspirateH.contains(verb.base)))
        verb.name = QStringLiteral("s'") + verb.base;
    else
        verb.name = QStringLiteral("se ") + verb.base;
    return verb;
}

bool BuildRecord(const VerbTables& tables, const ProjectData& project, const QString& listed,
                 bool withGloss, QByteArray* record, QString* error, QStringList* cut,
                 std::array<QByteArray, FIELD_COUNT>* whole) {
    const ListedVerb verb = ParseListedVerb(listed, tables);
    const QString& infinitive = verb.name;
    const QString& base = verb.base;
    // Our own choice of template, for a verb verbiste lacks or conjugates wrongly, wins.
    QString templateName = project.templateFixes.value(base);
    if (templateName.isEmpty())
        templateName = tables.templateOf.value(base);
    if (templateName.isEmpty()) {
        *error = VerbisteWords::NotInTables(Shown(infinitive));
        return false;
    }
    const auto templ = tables.templates.constFind(templateName);
    if (templ == tables.templates.cend()) {
        *error = VerbisteWords::TemplateNotInTables(Shown(infinitive), Shown(templateName));
        return false;
    }
    if (!base.endsWith(templ->ending)) {
        *error = VerbisteWords::WrongEnding(Shown(infinitive), Shown(templ->ending),
                                            Shown(templateName));
        return false;
    }
    const QByteArray radical = ToNotation(base.left(base.size() - templ->ending.size())).toUtf8();
    const bool aspirateH = tables.aspirateH.contains(base);

    // Our corrections, typed, by field: the base verb's forms, then whole
    // forms of the pronominal verb itself.
    std::array<std::optional<QByteArray>, FIELD_COUNT> fixes, ownFixes;
    for (const ProjectData::Fix& fix : project.fixes.value(base))
        fixes[static_cast<size_t>(fix.field)] = ToNotation(fix.form).toUtf8();
    if (verb.pronominal) {
        for (const ProjectData::Fix& fix : project.fixes.value(infinitive))
            ownFixes[static_cast<size_t>(fix.field)] = ToNotation(fix.form).toUtf8();
    }

    record->fill(' ', RECORD_BYTES);
    char* out = record->data();
    const auto fail = [&](int k, const QString& text, const QString& why) {
        *error = VerbisteWords::BadField(Shown(infinitive), k, FieldName(k), Shown(text), why);
        return false;
    };
    // Field k holds `form`, or its first 20 characters: the answer sheet judges
    // an entry on its first 20, so the whole form typed is still right.
    const auto put = [&](int k, const QByteArray& form) {
        if (form.size() > FIELD_BYTES && cut)
            *cut << VerbisteWords::StoredCut(Shown(infinitive), k, FieldName(k),
                                             Shown(QString::fromUtf8(form)),
                                             Shown(QString::fromUtf8(form.left(FIELD_BYTES))));
        if (whole)
            (*whole)[static_cast<size_t>(k)] = form;
        std::memcpy(out + k * FIELD_BYTES, form.constData(),
                    static_cast<size_t>(std::min<qsizetype>(form.size(), FIELD_BYTES)));
    };

    const QByteArray name =
        NameField(infinitive, withGloss ? project.glosses.value(infinitive) : QString());
    put(NAME_FIELD, name);
    auto persons = project.persons.constFind(infinitive);  // s'agir, not agir
    if (persons == project.persons.cend())
        persons = project.persons.constFind(base);
    QByteArray present;  // whole, for the gerund
    for (int k = PAST_PART_FIELD; k < FIELD_COUNT; ++k) {
        const auto i = static_cast<size_t>(k);
        QByteArray form;
        // A person the verb does not have stays empty.
        if (IsConjField(k) && persons != project.persons.cend() && !persons->contains(PersonOf(k)))
            continue;
        if (k == AUX_FIELD) {
            form = verb.pronominal || project.etre.contains(infinitive) ? "e^tre" : "avoir";
        } else if (k == GERUND_FIELD) {
            // "en" and the present participle, unless we correct it.
            if (ownFixes[i])
                form = *ownFixes[i];
            else if (fixes[i])
                form = *fixes[i];
            else if (!present.isEmpty())
                form = "en " + present;
        } else {
            if (fixes[i])
                form = *fixes[i];
            else if (!templ->forms[i].isEmpty())
                form = radical + templ->typed[i];
            // The past participle takes no pronoun: "leve'".
            if (verb.pronominal && k != PAST_PART_FIELD && !form.isEmpty())
                form = Reflexive(verb, aspirateH, k, form);
            if (ownFixes[i])
                form = *ownFixes[i];
            if (k == PRES_PART_FIELD)
                present = form;
        }
        put(k, form);
        for (int b = 0; b < FIELD_BYTES; ++b) {
            if (static_cast<unsigned char>(out[k * FIELD_BYTES + b]) >= 0x80)
                return fail(k, QString::fromUtf8(out + k * FIELD_BYTES, FIELD_BYTES).trimmed(),
                            VerbisteWords::OutsideNotation());
        }
    }
    return true;
}

namespace {

// The listed verbs in real letters, each once, however often and in whichever
// spelling the list names it ("préférer", "pre'fe'rer"); a warning for each
// named more than once.
QStringList Once(const QStringList& verbs, const VerbTables& tables, BuildReport* report) {
    QStringList once, names;
    QHash<QString, int> times;
    for (const QString& v : verbs) {
        const QString real = RealLetters(v);
        const QString name = ParseListedVerb(real, tables).name;
        if (times[name]++ == 0) {
            once << real;
            names << name;
        }
    }
    for (const QString& name : names) {
        if (const int n = times.value(name); n > 1)
            report->twice << VerbisteWords::NamedTwice(Shown(name), n);
    }
    return once;
}

}  // namespace

bool BuildFile(const BuildRequest& request, BuildReport* report, QString* error) {
    VerbTables tables;
    ProjectData project;
    if (!LoadVerbTables(request.tablesDir, &tables, error) ||
        !LoadProjectData(request.projectDir, &project, error))
        return false;
    const QStringList listed = Once(request.verbs, tables, report);
    const QStringList& verbs = request.all ? tables.infinitives : listed;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(verbs.size()) * RECORD_BYTES);
    QByteArray record(RECORD_BYTES, ' ');
    QString why;
    for (const QString& verb : verbs) {
        const ListedVerb parsed = ParseListedVerb(verb, tables);
        if (!request.all && !tables.templateOf.contains(parsed.base) &&
            !project.templateFixes.contains(parsed.base)) {
            // A pronominal verb is offered the pronominal forms of the near names.
            QStringList near = NearNames(parsed.base, tables.infinitives);
            if (parsed.pronominal) {
                for (QString& n : near)
                    n = ParseListedVerb(
                            (parsed.en ? QStringLiteral("s'en ") : QStringLiteral("se ")) + n,
                            tables)
                            .name;
            }
            report->rejected << VerbisteWords::NotInTables(Shown(parsed.name)) + DidYouMean(near);
            continue;
        }
        if (BuildRecord(tables, project, verb, request.withGloss, &record, &why, &report->cut)) {
            out += record;
            ++report->written;
        } else {
            report->rejected << why;
        }
    }
    if (!request.all && !report->rejected.isEmpty()) {
        *error = report->rejected.join(u'\n');
        return false;
    }
    if (out.isEmpty()) {
        *error = VerbisteWords::NoVerbToWrite();
        return false;
    }
    report->writeFailed = !WriteWhole(request.output, out, error, request.existing);
    return !report->writeFailed;
}
