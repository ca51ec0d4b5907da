// SPDX-License-Identifier: GPL-2.0-or-later
// The ASCII notation our verb data is written in, so that a learner on a
// Japanese keyboard can type every form: a mark after the letter it accents.
//   â ê î ô û -> a^ e^ i^ o^ u^    ë ï ü ÿ -> e: i: u: y:    é -> e'    ç -> c;
//   à è ù -> a` e` u`               œ æ -> oe ae
// Capitals keep their case before the same mark (É -> E'). Other text, the
// Japanese of a gloss included, passes through unchanged. The data tool
// converts with it both ways; the drills read a learner's entry through it.
#pragma once

#include <QString>

namespace data {

// Accented French to the notation.
QString ToNotation(const QString& text);

// A learner's entry as the notation the data is written in, so that French
// typed with real letters (a French layout, a compose key, pasted text) is
// judged as what it is: "préfères" reads as "pre'fe`res". The letters are
// taken whole first (an e followed by a combining acute is é), and the
// typographic apostrophe ’ (and ʼ) reads as '. Plain ASCII comes back unchanged.
QString EntryToNotation(const QString& entry);

// An answer box's entry as it is judged (`read`): a line break or tab pasted
// at its end dropped (with the spaces among them), a no-break space (U+00A0,
// U+202F) read as a space, and only the part that decides its first 20
// characters read through EntryToNotation, so that a paste of any length
// reads as fast as a word. That part ends before the 21st base character (one
// whose combining class is 0): each base character with its marks reads as
// one character or more, so 20 of them make the 20 compared. It also ends at
// the 31st mark in a row: Unicode's stream-safe text format allows no more
// than 30, and no letter has as many. So at most 20 × 31 code points are
// normalised, whatever was pasted; below both bounds the verdict is the one
// reading the whole entry gives. `rest` is the entry after the part read, as
// typed (less the pasted line break it drops), for a box that shows the whole
// entry after Enter.
struct EntryParts {
    QString read;
    QString rest;
};
EntryParts SplitEntry(const QString& entry);

// ’ and ʼ as the plain apostrophe ', everything else as it is.
QString PlainApostrophes(QString text);

// The notation back to accented French. "oe" and "ae" stay as they are: the
// plain pair is far more common in French (coexister, maestro) than the
// ligature, so the ligatures do not come back.
QString FromNotation(const QString& text);

// A stored field as a speech engine should read it: its padding trimmed, in
// real letters ("e^tre いる・ある   " -> "être いる・ある").
QString SpokenText(const QString& field);

}  // namespace data
