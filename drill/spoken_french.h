// SPDX-License-Identifier: GPL-2.0-or-later
// The French a drill says with speech on: a stored form in real letters, a
// verb form with its subject as a French speaker reads it ("j'aime",
// "que nous finissions", "qu'ils se lèvent"; none in the imperative), each
// of a field's alternatives ("il,elle") read in turn.
#pragma once

#include <QString>

namespace drill {

// A form without a subject (a participle, an article, a pronoun); empty for
// a blank field.
QString SpokenForm(const QString& stored);

// Person `person` of tense `tense` (data::Tense, data::Person) of the verb
// named `name` (the record's name field, as stored), with its subject.
QString SpokenWithSubject(const QString& stored, int tense, int person, const QString& name);

// Whether the verb's h is aspirate (haïr: "je hais"), by verbiste's marks.
bool AspirateH(const QString& infinitive);

}  // namespace drill
