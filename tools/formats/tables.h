// SPDX-License-Identifier: GPL-2.0-or-later
// The records of any "fra_verb.dat" as readable tables, as list and show
// print them.
#pragma once

#include <QByteArray>
#include <QString>

// The records as tables: one line per verb with its head fields, or one verb
// in full. `n` is 1-based; a last record held in part reads its rest as spaces.
// list prints the heading, then the lines of records `first` to `last` in pieces.
QString ListHeading();
QString ListRows(const QByteArray& bytes, qint64 first, qint64 last);
QString ShowRecord(const QByteArray& bytes, qint64 n);
