// SPDX-License-Identifier: GPL-2.0-or-later
// Our own files beside verbiste's tables, which the build reads: which verbs
// take être, the glosses, and the forms we correct or keep.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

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
    // verb -> the only persons it has (0 to 5): "il" for an impersonal verb
    // (neiger) whose template conjugates every person.
    QHash<QString, QSet<int>> persons;
    // verb -> the forms where verbiste stands against the second opinion's
    // rules ("kept" rows), each key as written with its fields; the build
    // ignores them.
    struct Kept {
        QString key;  // "fut", "pres.je", "all"
        QList<int> fields;
    };
    QHash<QString, QList<Kept>> kept;
};

// The project files in a folder: etre.txt, glosses.tsv, corrections.tsv.
inline constexpr char ETRE_FILE[] = "etre.txt";
inline constexpr char GLOSS_FILE[] = "glosses.tsv";
inline constexpr char CORRECTIONS_FILE[] = "corrections.tsv";

// Reads a list of names, one a line; blank lines and "#" comments are skipped.
bool ReadNameList(const QString& path, QStringList* names, QString* error);
bool LoadProjectData(const QString& dir, ProjectData* data, QString* error);

// The fields a "kept" row names: a FieldByKey key, a TENSE alone (its six
// persons) or "all" (both participles and every tense). Empty when none.
QList<int> FieldsByKey(const QString& key);
