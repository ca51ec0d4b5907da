// SPDX-License-Identifier: GPL-2.0-or-later
// The UTF-8 tab-separated form of a "fra_verb.dat" a teacher can edit
// (accented letters, one verb a line), both ways.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The column labels of the tab-separated form, Japanese and English
// ("名前 name", "過去分詞 pp", …, "命令法 ils").
QStringList TsvHeader();
// One verb a line, the 53 fields with trailing spaces dropped, turned back
// from our notation into accented letters, separated by tabs; with `header`
// a first line of column labels. Fails, naming record and field, on a control
// byte inside a field (a tab or a line break would change the columns) or
// bytes that are not CP932 (they would come back as U+FFFD, which it lacks).
bool ExportTsv(const QByteArray& bytes, bool header, QByteArray* tsv, QString* error);
// The reverse: each field into our notation and CP932, ’ kept, ʼ read as '.
// Fails, naming the file, line and field, on a line of other than 53 fields,
// text that is not UTF-8, a control character, text without a CP932 form,
// with a character CP932 gives back as another (〜 as ～) or longer than 20
// bytes, more than 32,767 verbs, or no verb at all. A header line as export
// writes it, a byte order mark, CRLF line ends, empty lines and lines of tabs
// only are accepted.
bool ImportTsv(const QByteArray& tsv, const QString& fileName, QByteArray* records, QString* error);
