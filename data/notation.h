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
