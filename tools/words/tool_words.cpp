// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/words/tool_words.h"

namespace {
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

QString ToolWords::At(const QString& file, qint64 line, const QString& what) {
    return tr("%1:%2: %3").arg(file, Number(line), what);
}
QString ToolWords::CutText(const QString& head, const QString& tail, qint64 length) {
    return tr("%1…%2 (%3 characters)").arg(head, tail, Number(length));
}
QString ToolWords::DidYouMean(const QString& name) {
    return tr("; did you mean %1?").arg(name);
}
QString ToolWords::DidYouMean(const QString& names, const QString& last) {
    return tr("; did you mean %1 or %2?").arg(names, last);
}
QString ToolWords::NamesSeparator() {
    return tr(", ");
}

QString ToolWords::TablesNotFound(const QString& path) {
    return tr("%1: not found. Verbiste's French tables come with the Debian package verbiste "
              "(apt install verbiste); --tables names another folder that holds them.")
        .arg(path);
}
QString ToolWords::TemplateWithoutInfinitive() {
    return tr("template without an infinitive");
}
QString ToolWords::TemplateWithoutColon(const QString& name) {
    return tr("template name \"%1\" has no colon").arg(name);
}
QString ToolWords::NotUtf8() {
    return tr("not UTF-8 text");
}
QString ToolWords::TooManyListLines(qint64 most) {
    return tr("more than %1 lines with text, far more than any list of verbs").arg(Number(most));
}
QString ToolWords::NameTooLong(const QString& name, qint64 most) {
    return tr("\"%1\" is longer than any verb's name (%2 characters at most)")
        .arg(name, Number(most));
}
QString ToolWords::WrongColumns(qint64 expected, qint64 found) {
    return tr("expected %1 tab-separated columns, found %2").arg(Number(expected), Number(found));
}
QString ToolWords::NoSuchPerson(const QString& person) {
    return tr("no such person \"%1\"").arg(person);
}
QString ToolWords::NoSuchForm(const QString& form) {
    return tr("no such form \"%1\"").arg(form);
}

QString ToolWords::NotInTables(const QString& verb) {
    return tr("%1: not in the verb tables").arg(verb);
}
QString ToolWords::TemplateNotInTables(const QString& verb, const QString& templ) {
    return tr("%1: template \"%2\" not in the conjugation tables").arg(verb, templ);
}
QString ToolWords::WrongEnding(const QString& verb, const QString& ending, const QString& templ) {
    return tr("%1: does not end in \"%2\" as its template \"%3\" does").arg(verb, ending, templ);
}
QString ToolWords::BadField(const QString& verb, qint64 field, const QString& fieldName,
                            const QString& text, const QString& why) {
    return tr("%1: field %2 (%3) \"%4\" %5").arg(verb, Number(field), fieldName, text, why);
}
QString ToolWords::OutsideNotation() {
    return tr("has a letter outside our notation");
}
QString ToolWords::StoredCut(const QString& verb, qint64 field, const QString& fieldName,
                             const QString& form, const QString& stored) {
    return tr("%1: field %2 (%3) \"%4\" is longer than 20 characters; stored as \"%5\"")
        .arg(verb, Number(field), fieldName, form, stored);
}
QString ToolWords::NamedTwice(const QString& verb, qint64 times) {
    return tr("%1: named %2 times in the list; written once").arg(verb, Number(times));
}
QString ToolWords::NoVerbToWrite() {
    return tr("no verb to write");
}
