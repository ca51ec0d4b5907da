// SPDX-License-Identifier: GPL-2.0-or-later
// A second opinion on verbiste's tables: our own conjugation of the first and
// second groups, written from the rules a grammar gives (the endings, the
// spelling changes of -cer, -ger, -yer, -eler/-eter and of e/é stems before a
// mute syllable), held against every verb verbiste files under those groups.
// Where the two disagree, our corrections file must either correct the form
// or record, in a "kept" row with its reason, that verbiste is right.
#pragma once

#include "data/verb_record.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/verbiste/verbiste_tables.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

enum class Group { Other, First, Second };

// Forms by record field (1, 2 and 5 to 52), each the spellings the rules
// accept, the one we teach first; empty where the rules give none (the name,
// the auxiliary, the gerund, the imperative's je, il and ils).
using RuleForms = std::array<QStringList, data::FIELD_COUNT>;

// The rules alone. `doubles` is for -eler and -eter verbs, which either double
// the consonant before a mute syllable (appelle, jette) or take è (gèle,
// achète): usage decides, so the caller reads it from verbiste's template.
RuleForms ConjugateByRule(const QString& infinitive, Group group, bool doubles);

// The group our rules put a verb in. Every -er verb but aller is first group.
// An -ir verb is second group when its table's present participle ends in
// -issant, or when it has no third-group family: it is not the model its
// table is named after, no compound of another verb on a third-group -ir
// table, nor the base of one (matir on mentir's table has none: it is second
// group, like finir). The tables are verbiste's filing with our template
// corrections over it.
class SecondOpinion {
public:
    SecondOpinion(const VerbTables& tables, const ProjectData& project);
    QString TemplateOf(const QString& infinitive) const;
    Group GroupOf(const QString& infinitive) const;
    RuleForms Conjugate(const QString& infinitive) const;

private:
    const VerbTables& tables_;
    const ProjectData& project_;
    QStringList thirdGroup_;  // verbs on third-group -ir tables
};

// One form where the rules and the tables disagree, in our notation.
struct Finding {
    enum Status {
        Corrected,  // verbiste's form differs, ours (by a rule or a correction) agrees
        Kept,       // ours differs, and a "kept" row records it
        Open,       // ours differs, recorded nowhere
        Stale,      // a "kept" row's key where ours agrees with the rules
    };
    QString verb;
    int field = 0;
    QByteArray verbiste;  // verbiste's own form, empty if it has none
    QByteArray ours;      // what the build writes
    QList<QByteArray> rule;
    Status status = Open;
    QString key;  // a stale row's key, as written
};

struct Review {
    QStringList checked;   // verbs of the first and second groups, each once
    QStringList notBuilt;  // verbs the build leaves out (the message for each)
    QList<Finding> findings;
    qsizetype Count(Finding::Status s) const;
    QStringList Verbs(Finding::Status s) const;  // the verbs with such a finding, in order
};

// Reviews the base verbs of `listed` (names as a list writes them), or every
// verb of the tables with `all`. Stale "kept" rows are looked for with `all`
// only, where every verb is seen.
bool ReviewVerbs(const QString& tablesDir, const QString& projectDir, const QStringList& listed,
                 bool all, Review* review, QString* error);
