// SPDX-License-Identifier: GPL-2.0-or-later
// One line of the tab-separated form as a record's fields: each column in our
// notation and CP932, and the characters a message must name to say why one
// is refused.
#pragma once

#include "tools/formats/tsv_lines.h"

#include <QByteArray>
#include <QString>

namespace tsv_form {

// Text with each invisible character as <U+FEFF>, so that two texts that
// differ by one no longer look the same.
QString Visibly(const QString& text);
// The invisible characters of a text named: "<U+FEFF> is ZERO WIDTH NO-BREAK
// SPACE, invisible", or empty.
QString InvisibleNamed(const QString& text);
// Decomposed letters (a letter, then its combining accent, as some editors
// save) as the composed ones, each letter with its marks on its own (Qt's
// normalisation costs the square of the text's length). The rest stays as it
// is: normalising the whole would also turn characters CP932 has (Å U+212B,
// its compatibility kanji) into others.
QString Composed(const QString& text);
// A line's columns as one record, each field filled out with spaces. The
// columns a short line lacks are read empty where a verb may have none (the
// imperative's ils, an impersonal verb's other persons); a form missing
// there means the line was cut.
bool RecordOfLine(const TsvLine& cols, QByteArray* rec, QString* what);

}  // namespace tsv_form
