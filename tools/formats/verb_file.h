// SPDX-License-Identifier: GPL-2.0-or-later
// Reading any "fra_verb.dat", ours or one made elsewhere: the faults that
// would hurt a learner, readable tables of its records, and the UTF-8
// tab-separated form a teacher can edit (accented letters, one verb a line).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// The records as tables: one line per verb with its head fields, or one verb
// in full. `n` is 1-based; a last record held in part reads its rest as spaces.
QString ListTable(const QByteArray& bytes);
// The same in pieces, as list prints it: the heading, and the lines of
// records `first` to `last`.
QString ListHeading();
QString ListRows(const QByteArray& bytes, qint64 first, qint64 last);
QString ShowRecord(const QByteArray& bytes, qint64 n);
// The verb a name field names: its leading words in our notation ("aimer",
// "se lever"), without the gloss.
QString VerbOfName(const QString& nameField);
// The records whose verb is `verb`, given in real letters or in our notation.
QList<qint64> FindVerb(const QByteArray& bytes, const QString& verb);
// Every record's verb, in real letters, in file order.
QStringList VerbNames(const QByteArray& bytes);

// The column labels of the tab-separated form, Japanese and English
// ("名前 name", "過去分詞 pp", …, "命令法 ils").
QStringList TsvHeader();
// One verb a line, the 53 fields with trailing spaces dropped, turned back
// from our notation into accented letters, separated by tabs; with `header`
// a first line of column labels. Fails, naming record and field, on a control
// byte inside a field (a tab or a line break would change the columns) or
// bytes that are not CP932 (they would come back as U+FFFD, which it lacks).
bool ExportTsv(const QByteArray& bytes, bool header, QByteArray* tsv, QString* error);
// The reverse: each field into our notation and CP932, ’ and ʼ read as '.
// Fails, naming the file, line and field, on a line of other than 53 fields,
// text that is not UTF-8, a control character, text without a CP932 form,
// with a character CP932 gives back as another (〜 as ～) or longer than 20
// bytes, more than 32,767 verbs, or no verb at all. A header line as export
// writes it, a byte order mark, CRLF line ends, empty lines and lines of tabs
// only are accepted.
bool ImportTsv(const QByteArray& tsv, const QString& fileName, QByteArray* records, QString* error);
