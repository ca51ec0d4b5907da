// SPDX-License-Identifier: GPL-2.0-or-later
// Turns verbiste's tables and our own project files into "fra_verb.dat"
// records: the infinitive with a short Japanese gloss where it fits, the
// participles, the auxiliary from our être list, the gerund, and the eight
// tenses, every form in our ASCII notation. Our corrections win over
// verbiste's forms.
#pragma once

#include "tools/io/file_io.h"
#include "tools/verbiste/project_data.h"
#include "tools/verbiste/verbiste_tables.h"
#include "tools/words/vocabulary.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The verb's name field: the infinitive, and one space and the gloss wherever
// the 20 bytes hold them (ListWidth); the verb lists show what fits of the
// gloss beside the name and elide the rest. A gloss of several senses
// ("飛ぶ・盗む") drops its last senses until it fits; else it is left out. The
// name itself is never cut.
QByteArray NameField(const QString& infinitive, const QString& gloss);

// A verb as a list names it: a plain infinitive or a pronominal one ("se
// lever", "s'appeler", "s'en aller"), in accented letters or our notation
// ("s'e'veiller"). A pronominal verb is built from its base verb's tables,
// with the reflexive pronoun in every form.
struct ListedVerb {
    QString name;  // accented, the pronoun elided as French writes it: "s'éveiller"
    QString base;  // the infinitive verbiste knows: "éveiller"
    bool pronominal = false;
    bool en = false;  // s'en aller: "m'en vais", "va-t'en"
};
// Parses one line of a list; the tables tell a mute h ("s'habiller") from an
// aspirate one ("se hâter").
ListedVerb ParseListedVerb(const QString& text, const VerbTables& tables);

// Builds the record of one infinitive. Returns false, with a message naming
// the verb (and the field and form where one is at fault) in *error, when the
// verb is not in the tables. A form longer than 20 characters is stored as
// its first 20, and a message naming verb, field and whole form added to *cut.
// With `whole`, each field's whole form in our notation, cut or not.
bool BuildRecord(const VerbTables& tables, const ProjectData& project, const QString& listed,
                 bool withGloss, QByteArray* record, QString* error, QStringList* cut = nullptr,
                 std::array<QByteArray, data::FIELD_COUNT>* whole = nullptr);

// One build: every verb of the tables that fits (`all`), or the listed ones.
struct BuildRequest {
    QString tablesDir = QString::fromLatin1(VERBISTE_DIR);
    QString projectDir;
    QString output;
    Existing existing = Existing::Replaced;  // what becomes of a file named `output`
    QStringList verbs;
    bool all = false;
    bool withGloss = true;
};
struct BuildReport {
    qint64 written = 0;
    QStringList rejected;      // one message a verb left out
    QStringList cut;           // one message a form stored cut to 20 characters
    QStringList twice;         // one message a verb listed more than once
    bool writeFailed = false;  // the error is the write's, which tells what became of the file
};
// With a list, any verb that cannot be built fails the whole build and no
// file is written: the teacher asked for exactly those verbs. With `all`, a
// verb that cannot be built is left out and reported.
bool BuildFile(const BuildRequest& request, BuildReport* report, QString* error);
