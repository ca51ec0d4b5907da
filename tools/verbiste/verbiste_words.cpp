// SPDX-License-Identifier: GPL-2.0-or-later
// The words of verbiste's tables, our project files and the build.
#include "tools/verbiste/verbiste_words.h"

#include "data/verb_record.h"

namespace {
// Builds the texts that report trouble with verbiste's tables, the project files and the build.
// Functions only return a sentence; printing it and naming the place are left to the caller. A
// text with places has them filled in one arg() call, so a "%1" inside a verb or a path stays
// text. That form of arg() takes strings, hence Number(), which writes plain digits without
// grouping.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

QString VerbisteWords::TablesNotFound(const QString& path) {
    return tr("%1: not found. Verbiste's French tables come with the Debian package verbiste "
              "(apt install verbiste); --tables names another folder that holds them.")
        .arg(path);
}
// The text has no place in it, so the caller must add the file and line; it fits as the last part
// of ToolWords::At().
QString VerbisteWords::TemplateWithoutInfinitive() {
    return tr("template without an infinitive");
}
QString VerbisteWords::TemplateWithoutColon(const QString& name) {
    return tr("template name \"%1\" has no colon").arg(name);
}
QString VerbisteWords::NotUtf8() {
    return tr("not UTF-8 text");
}
QString VerbisteWords::TooManyListLines(qint64 most) {
    return tr("more than %1 lines with text, far more than any list of verbs").arg(Number(most));
}
QString VerbisteWords::NameTooLong(const QString& name, qint64 most) {
    return tr("\"%1\" is longer than any verb's name (%2 characters at most)")
        .arg(name, Number(most));
}
// Both counts have the same type, so swapping them compiles unnoticed: WrongColumns(3, 5) reads
// "expected 3 tab-separated columns, found 5".
QString VerbisteWords::WrongColumns(qint64 expected, qint64 found) {
    return tr("expected %1 tab-separated columns, found %2").arg(Number(expected), Number(found));
}
QString VerbisteWords::NoSuchPerson(const QString& person) {
    return tr("no such person \"%1\"").arg(person);
}
QString VerbisteWords::NoSuchForm(const QString& form) {
    return tr("no such form \"%1\"").arg(form);
}
QString VerbisteWords::NotInTables(const QString& verb) {
    return tr("%1: not in the verb tables").arg(verb);
}
QString VerbisteWords::TemplateNotInTables(const QString& verb, const QString& templ) {
    return tr("%1: template \"%2\" not in the conjugation tables").arg(verb, templ);
}
// For finir with the ending er and the template aim:er: finir: does not end in "er" as its
// template "aim:er" does.
QString VerbisteWords::WrongEnding(const QString& verb, const QString& ending,
                                   const QString& templ) {
    return tr("%1: does not end in \"%2\" as its template \"%3\" does").arg(verb, ending, templ);
}
// The reason follows the quoted text with only a space, so it must be a predicate, as
// OutsideNotation() is.
QString VerbisteWords::BadField(const QString& verb, qint64 field, const QString& fieldName,
                                const QString& text, const QString& why) {
    return tr("%1: field %2 (%3) \"%4\" %5").arg(verb, Number(field), fieldName, text, why);
}
QString VerbisteWords::OutsideNotation() {
    return tr("has a letter outside our notation");
}
// The 20 is part of the sentence, not an argument: if the width of a field changes, this text and
// its translations must change too.
QString VerbisteWords::StoredCut(const QString& verb, qint64 field, const QString& fieldName,
                                 const QString& form, const QString& stored) {
    return tr("%1: field %2 (%3) \"%4\" is longer than 20 characters; stored as \"%5\"")
        .arg(verb, Number(field), fieldName, form, stored);
}
// The wording is plural only, so it reads well from 2 up.
QString VerbisteWords::NamedTwice(const QString& verb, qint64 times) {
    return tr("%1: named %2 times in the list; written once").arg(verb, Number(times));
}
QString VerbisteWords::NoVerbToWrite() {
    return tr("no verb to write");
}
// A noun phrase, not a message: it can stand as the field in ToolWords::HoldsControl() and its
// like.
QString VerbisteWords::GlossOf(const QString& verb) {
    return tr("the gloss of %1").arg(verb);
}
