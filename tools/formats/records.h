// SPDX-License-Identifier: GPL-2.0-or-later
// A data file's records read as text, for every command that reads one: the
// verbs it names, and what check, list, show and the tab-separated form share
// to read a record's fields and name them in messages.
#pragma once

#include "data/fix20.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The verb a name field names: its leading words in our notation ("aimer",
// "se lever"), without the gloss.
QString VerbOfName(const QString& nameField);
// Every record's verb, in real letters, in file order.
QStringList VerbNames(const QByteArray& bytes);

// Every record's verb decoded once, for a command that looks up many names:
// each lookup is then a hash's, whatever the file's size (show and print of
// 400 names cost about what one does; scripts/bench measures it).
class VerbIndex {
public:
    explicit VerbIndex(const QByteArray& bytes);
    // The records whose verb is `verb`, given in real letters or in our notation.
    QList<qint64> Find(const QString& verb) const;
    // As VerbNames.
    const QStringList& Names() const { return names_; }

private:
    QStringList names_;
    QHash<QString, QList<qint64>> records_;
};

namespace field_text {

// Record n's bytes, filled out with spaces where the file ends first.
QByteArray RecordBytes(const QByteArray& bytes, qint64 n);
QString Trimmed(const data::FIX20& f);
// A field as list and show print it: trimmed, its control characters shown
// as check shows them (<U+001B>), so that no byte of a file can drive the
// terminal. 20 characters are never shortened.
QString Visible(const data::FIX20& f);
QByteArray TrimmedBytes(const char* field);
const char* FieldBytes(const char* rec, int k);
bool Blank(const char* field);
// An impersonal verb (falloir, pleuvoir) has only il forms (ils may be there
// too: ils pleuvent).
bool Impersonal(const char* rec);
// Some verbs (pouvoir, falloir) have no imperative at all.
bool HasImperative(const char* rec);
// Whether record field k must hold a form. The imperative has no je, il or
// ils; an impersonal verb may lack a present participle (and so a gerund).
bool Expected(int k, bool impersonal, bool imperative);
// The fields of a record, or a line's columns, that hold a column's name
// rather than a form, each with why: a label of our header ("名前 name"),
// the name a dataframe library gives a column without one ("Unnamed: 47") or
// a repeated form ("sois.1" beside "sois"), or the columns' numbers (0, 1,
// 2…). Such a line is a header made into a verb: pandas read a file without
// its header line and wrote the first verb back as one. `fields` are the 53
// texts, trimmed, all in one spelling.
QList<std::pair<int, QString>> ColumnNames(const QStringList& fields);
// One character as text (QString::fromUcs4 would drop a U+FEFF as a byte order mark).
QString OneChar(char32_t c);
// A character as a message names it: "’ (U+2019)".
QString CharShown(char32_t c);
QString FieldShown(int k);

}  // namespace field_text
