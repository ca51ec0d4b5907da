// SPDX-License-Identifier: GPL-2.0-or-later
// The verb-data tool's shared words: a place in a text file, a text cut short,
// "did you mean", forms and characters as two rooms name them, counts and a
// record's field names. Each room's own words are beside it (io/io_words.h, …).
// Each is a tr() source text, read as it stands while no translation is
// loaded, in the one context of the tool's words ("ToolWords", which the
// .ts holds). Text from outside goes in already made safe (Shown(),
// NameShown() in tools/words/message.h) and through one arg() with all the
// parts, which reads a "%1" inside such text as text, never as a place.
#pragma once

#include <QCoreApplication>
#include <QString>

class ToolWords {
    Q_DECLARE_TR_FUNCTIONS(ToolWords)

public:
    // "file:line: what", the place of a fault in a text file.
    static QString At(const QString& file, qint64 line, const QString& what);
    // A text cut by Shown(): its start, "…", its end and its whole length.
    static QString CutText(const QString& head, const QString& tail, qint64 length);
    // "; did you mean a?", "; did you mean a, b or c?".
    static QString DidYouMean(const QString& name);
    static QString DidYouMean(const QString& names, const QString& last);
    static QString NamesSeparator();

    // Forms and characters as the tab-separated form's fields and our
    // project files name them (formats/tsv_fields, verbiste/).
    static QString ComesBackAs(const QString& character, const QString& back);
    static QString HoldsControl(const QString& field, const QString& character);
    static QString Cp932Lacks(const QString& field, const QString& text, const QString& lacked);
    static QString ComesBack(const QString& field, const QString& form, const QString& why);
    static QString CharacterNamed(const QString& character, const QString& code);

    // Counts ("1 verb", "12 verbs") and the names of a record's fields in
    // messages and in show ("past participle", "indicative present tu").
    static QString Verbs(qint64 n);
    static QString Records(qint64 n);
    static QString Fields(qint64 n);
    static QString Faults(qint64 n);
    static QString Warnings(qint64 n);
    static QString HeadFieldName(int k);  // k < HEAD_FIELDS
    static QString ConjugationField(int tense, const QString& person);
};
