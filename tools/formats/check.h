// SPDX-License-Identifier: GPL-2.0-or-later
// What check finds in any "fra_verb.dat", ours or one made elsewhere: the
// faults that would hurt a learner, and the warnings beside them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct Fault {
    enum Kind {
        NoRecords,       // an empty file: the program says there is no data
        PartialRecord,   // the length is not a whole number of records
        TooManyRecords,  // past 32,767 the format's 16-bit count would wrap
        NulBytes,
        Undecodable,    // bytes that are not CP932
        NotSpaceAfter,  // bytes after the text that are not spaces: never matched
        EmptySlot,      // no form where the learner is asked for one
        SecondCode,     // a character's second CP932 code, which the TSV form cannot keep
        ColumnName,     // a column's name, not a form: a header a dataframe library made a verb
        Apostrophe,     // ’ in a form: the drill reads a typed ’ as '
        // Warnings from here to the end (IsWarning): check lists them but they
        // leave its exit status 0.
        LeadingSpace,  // these three a learner could match only by typing
        DoubledSpace,  // the spaces exactly so
        SpaceByComma,
        NotAscii,   // a form with a character a learner cannot type in our notation
        NameCut,    // a name wider than the verb lists show: its end is cut off
        FullForm,   // a form of all 20 characters: perhaps a longer one stored cut
        SheetText,  // a digit, a date, a time, a formula or quotes: a spreadsheet's doing
    };
    Kind kind;
    qint64 record;  // 1-based; 0 for the file as a whole
    int field;      // -1 for the file or record as a whole
    QString message;

    bool IsWarning() const { return kind >= LeadingSpace; }
};

// What `check` found: the first findings in file order, and how many in all.
struct CheckReport {
    QList<Fault> listed;
    qint64 faults = 0;
    qint64 warnings = 0;
};
// At most `limit` findings are kept with their message; all are counted.
CheckReport CheckFile(const QByteArray& bytes, qsizetype limit);
// Every finding (for small files).
QList<Fault> CheckFile(const QByteArray& bytes);
// The findings about record n (1-based) alone, as CheckFile names them: its
// fields, not the file's (a last record held in part is one of those).
CheckReport CheckRecord(const QByteArray& bytes, qint64 n, qsizetype limit);

// Whether the bytes are plainly text rather than records: a tab or a line
// break among the first record's bytes, as a tab-separated file or a list
// has. *why then says so, for a message after the file's name.
bool LooksLikeText(const QByteArray& bytes, QString* why);
