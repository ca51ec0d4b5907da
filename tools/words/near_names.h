// SPDX-License-Identifier: GPL-2.0-or-later
// The names closest to one that is not known, for "did you mean …?": the same
// letters with other accents first, then names one or two letters away.
#pragma once

#include <QString>
#include <QStringList>

// The longest verb name the tool reads or looks for: "s'en " and the longest
// French infinitive are well below. Longer text is never normalised, which
// costs time with the square of its length.
inline constexpr qsizetype NAME_CHARS_MAX = 64;

// A verb's name as verbiste's tables write it, in real letters, from real
// letters or our notation however typed: "pre'fe'rer", "préférer" (composed
// or not), "s’appeler" with a typographic apostrophe; spaces simplified.
QString RealLetters(const QString& name);

// A name as it is compared for looking up: in real letters, lower case,
// without accents, œ and æ as two letters ("Préfèrer" -> "preferer").
QString Folded(const QString& text);

// At most `max` names of `known` (in real letters) close to `name` (real
// letters or our notation), closest first, ties in the order of `known`.
QStringList NearNames(const QString& name, const QStringList& known, int max = 3);

// " did you mean a, b or c?" or nothing, to follow a message.
QString DidYouMean(const QStringList& names);
