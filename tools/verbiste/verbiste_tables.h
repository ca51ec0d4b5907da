// SPDX-License-Identifier: GPL-2.0-or-later
// Verbiste's two French tables, read into memory: verbs-fr.xml maps each
// infinitive to a template ("aim:er"), conjugation-fr.xml gives each
// template's endings. A verb's form is its radical (the infinitive less the
// template's ending after the colon) followed by an ending.
#pragma once

#include "data/verb_record.h"

#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

// The two tables' names in the folder that holds them.
inline constexpr char VERBS_TABLE[] = "verbs-fr.xml";
inline constexpr char CONJUGATION_TABLE[] = "conjugation-fr.xml";

struct VerbTemplate {
    QString ending;  // the part after the colon of the name: "er" for "aim:er"
    // Endings by record field (1 past participle, 2 present participle,
    // 5 + tense * 6 + person); each slot lists the alternatives in the order
    // the data gives them, none for a form that does not exist.
    std::array<QStringList, data::FIELD_COUNT> forms;
    // The first alternative of each slot in our ASCII notation, made once
    // here so that building thousands of verbs only copies bytes.
    std::array<QByteArray, data::FIELD_COUNT> typed;
};

struct VerbTables {
    QStringList infinitives;             // in file order
    QHash<QString, QString> templateOf;  // infinitive -> template name
    QHash<QString, VerbTemplate> templates;
    // Verbs whose h is aspirate (se hâter: "me hâte"); every other h is mute.
    QSet<QString> aspirateH;
    // Templates TraditionalSpelling changed.
    QStringList respelled;
};

// Each reader adds to *tables; on malformed XML or a missing part it returns
// false with "file:line: what" in *error. `fileName` only names the input.
bool ReadVerbList(QIODevice& in, const QString& fileName, VerbTables* tables, QString* error);
bool ReadTemplates(QIODevice& in, const QString& fileName, VerbTables* tables, QString* error);

// One spelling of the future and the conditional: for a verb whose stem ends
// in é and consonants (léguer, siéger, abréger), verbiste writes the 1990
// spelling (lèguerai, siègerai); we teach the traditional one (léguerai,
// siégerai), as for préférer and céder. Rewrites every template that ends in
// é + consonants + er, so any verb filed on it follows; the 1990 form stays
// as a later alternative. Where a table of e + consonant + er gives two forms
// (dépecer: "dépece" and "dépèce", receper: "receperai" and "recèperai"), the
// one with è comes first: a mute e cannot stand before a mute syllable.
void TraditionalSpelling(VerbTables* tables);

// Reads verbs-fr.xml and conjugation-fr.xml from `dir`, in our spelling
// (TraditionalSpelling) unless `asVerbiste`.
bool LoadVerbTables(const QString& dir, VerbTables* tables, QString* error,
                    bool asVerbiste = false);

// Verbiste's installed tables: the build's RBK_VERBISTE_DIR (tools/CMakeLists.txt).
inline constexpr char VERBISTE_DIR[] = RBK_VERBISTE_DIR;
