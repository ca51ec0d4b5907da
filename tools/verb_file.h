// SPDX-License-Identifier: GPL-2.0-or-later
// Reading any "fra_verb.dat", ours or one made elsewhere: the faults that
// would hurt a learner, readable tables of its records, and the UTF-8
// tab-separated form a teacher can edit (accented letters, one verb a line).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct Fault {
    enum Kind {
        NoRecords,       // an empty file: the program says there is no data
        PartialRecord,   // the length is not a whole number of records
        TooManyRecords,  // past 32,767 the program's 16-bit count would wrap
        NulBytes,
        Undecodable,    // bytes that are not CP932
        NotSpaceAfter,  // bytes after the text that are not spaces: never matched
        EmptySlot,      // no form where the learner is asked for one
        NameCut,        // a name wider than the verb lists show: its end is cut off
    };
    Kind kind;
    qint64 record;  // 1-based; 0 for the file as a whole
    int field;      // -1 for the file or record as a whole
    QString message;
};

// Every fault found in a file's bytes, in file order.
QList<Fault> CheckFile(const QByteArray& bytes);

// The records as tables: one line per verb with its head fields, or one verb
// in full. `n` is 1-based; a last record held in part reads its rest as spaces.
QString ListTable(const QByteArray& bytes);
QString ShowRecord(const QByteArray& bytes, qint64 n);
// The records whose verb (field 0 up to its gloss: "se lever") is `verb`.
QList<qint64> FindVerb(const QByteArray& bytes, const QString& verb);

// One verb a line, the 53 fields with trailing spaces dropped, turned back
// from our notation into accented letters, separated by tabs.
QString ExportTsv(const QByteArray& bytes);
// The reverse: each field into our notation and CP932. Fails, naming the line
// and field, on more than 53 fields, text without a CP932 form, or text longer
// than 20 bytes. Missing fields at the end of a line are blank.
bool ImportTsv(const QString& tsv, const QString& fileName, QByteArray* records, QString* error);
