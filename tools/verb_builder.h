// SPDX-License-Identifier: GPL-2.0-or-later
// Turns verbiste's tables and our own project files into "fra_verb.dat"
// records: the infinitive with a short Japanese gloss where it fits, the
// participles, the auxiliary from our être list, the gerund, and the eight
// tenses, every form in our ASCII notation. Our corrections win over
// verbiste's forms.
#pragma once

#include "tools/file_io.h"
#include "tools/verbiste_tables.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Our own data beside verbiste's: which verbs take être, the glosses, and the
// forms we correct.
struct ProjectData {
    QSet<QString> etre;
    QHash<QString, QString> glosses;
    struct Fix {
        int field;     // record field, 1 to 52
        QString form;  // accented French; empty when the form does not exist
    };
    QHash<QString, QList<Fix>> fixes;
    QHash<QString, QString> templateFixes;  // verb -> the template to use instead
};

// The project files in a folder: etre.txt, glosses.tsv, corrections.tsv.
inline constexpr char ETRE_FILE[] = "etre.txt";
inline constexpr char GLOSS_FILE[] = "glosses.tsv";
inline constexpr char CORRECTIONS_FILE[] = "corrections.tsv";

// Reads a list of names, one a line; blank lines and "#" comments are skipped.
bool ReadNameList(const QString& path, QStringList* names, QString* error);
bool LoadProjectData(const QString& dir, ProjectData* data, QString* error);

// A short English name of record field k, for messages ("indicative present tu").
QString FieldName(int k);
// The field a corrections file names: "pp", "ppr" or "TENSE.PERSON" with
// TENSE one of pres imparf fut subj subjimp cond ps imper and PERSON one of
// je tu il nous vous ils. Empty when the key names nothing.
std::optional<int> FieldByKey(const QString& key);

// The verb's name field: the infinitive, and one space and the gloss when the
// whole fits in the field's 20 bytes of CP932. A gloss is never cut.
QByteArray NameField(const QString& infinitive, const QString& gloss);

// Builds the record of one infinitive. Returns false, with a message naming
// the verb (and the field and form where one is at fault) in *error, when the
// verb is not in the tables or a form does not fit in 20 characters.
bool BuildRecord(const VerbTables& tables, const ProjectData& project, const QString& infinitive,
                 bool withGloss, QByteArray* record, QString* error);

// One build: every verb of the tables that fits (`all`), or the listed ones.
struct BuildRequest {
    QString tablesDir = QString::fromLatin1(VERBISTE_DIR);
    QString projectDir;
    QString output;
    QStringList verbs;
    bool all = false;
    bool withGloss = true;
};
struct BuildReport {
    qint64 written = 0;
    QStringList rejected;  // one message a verb left out
};
// With a list, any verb that cannot be built fails the whole build and no
// file is written: the teacher asked for exactly those verbs. With `all`, a
// verb that does not fit is left out and reported.
bool BuildFile(const BuildRequest& request, BuildReport* report, QString* error);
