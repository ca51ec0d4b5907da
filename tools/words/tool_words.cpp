// SPDX-License-Identifier: GPL-2.0-or-later
// The tool's words: shared pieces, verbiste's tables and the build, check's findings.
#include "tools/words/tool_words.h"

#include "data/verb_record.h"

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

QString ToolWords::Finding(qint64 record, const QString& verb, const QString& field,
                           const QString& what) {
    return tr("record %1 (%2) %3: %4").arg(Number(record), verb, field, what);
}
QString ToolWords::NoName() {
    return tr("no name");
}
QString ToolWords::NameTooWide(const QString& name, qint64 width, qint64 columns) {
    return tr("\"%1\" is %2 columns wide: the verb lists show %3, the rest is cut off")
        .arg(name, Number(width), Number(columns));
}
QString ToolWords::EmptySlot() {
    return tr("empty, but a form is expected");
}
QString ToolWords::NulBytes() {
    return tr("holds NUL bytes");
}
QString ToolWords::NotCp932() {
    return tr("holds bytes that are not CP932");
}
QString ToolWords::NotSpacesAfter(const QString& hex) {
    return tr("bytes after the text are not spaces: \"%1\" can never be typed").arg(hex);
}
QString ToolWords::SecondCode(const QString& own, const QString& usual) {
    return tr("holds a character's second CP932 code (\"%1\"), which import and export turn "
              "into its usual one (\"%2\")")
        .arg(own, usual);
}
QString ToolWords::LeadingSpace() {
    return tr("starts with a space");
}
QString ToolWords::DoubledSpace() {
    return tr("holds two spaces in a row");
}
QString ToolWords::SpaceByComma() {
    return tr("has a space next to a comma; alternatives are written \"a,b\"");
}
QString ToolWords::NotAscii(const QString& character) {
    return tr("holds %1, which a learner cannot type: forms are written in ASCII (e' for é)")
        .arg(character);
}
QString ToolWords::TypedApostrophe() {
    return tr(
        "holds ’ (U+2019), which the drill reads as ' when a learner types it, so the "
        "form is never matched: write '");
}
QString ToolWords::FullForm(const QString& form) {
    return tr("\"%1\" fills all 20 characters, as a longer form stored cut does (typed whole "
              "it is judged right; the hint shows the first 20)")
        .arg(form);
}
QString ToolWords::SheetText(const QString& form, const QString& what) {
    return tr("\"%1\" %2: a spreadsheet's doing? (format its columns as text)").arg(form, what);
}
QString ToolWords::HasDoubleQuote() {
    return tr("holds a double quote, which no verb has, as a quoted field read as text does");
}
QString ToolWords::LooksLikeFormula() {
    return tr("starts as a formula does");
}
QString ToolWords::LooksLikeDate() {
    return tr("looks like a date, not a form");
}
QString ToolWords::LooksLikeTime() {
    return tr("looks like a time, not a form");
}
QString ToolWords::HasDigit() {
    return tr("holds a digit, which no French form has");
}
QString ToolWords::EmptyFile() {
    return tr("the file is empty: no verbs");
}
QString ToolWords::PartialRecord(qint64 size, qint64 recordBytes, qint64 lastBytes) {
    return tr("%1 bytes is not a whole number of %2-byte records: the last holds only %3 bytes")
        .arg(Number(size), Number(recordBytes), Number(lastBytes));
}
QString ToolWords::TooManyRecords(qint64 count, qint64 formatMost) {
    return tr("%1 records: more than %2, the most a 16-bit record count holds, as the format's "
              "readers keep it")
        .arg(Number(count), Number(formatMost));
}
QString ToolWords::ProgramRefuses(qint64 programMost) {
    return tr("; ロンベリカ refuses a file of more than %1").arg(Number(programMost));
}
QString ToolWords::NotVerbData(bool tabs) {
    return tabs ? tr("not verb data: it holds tabs where a record's fields would be, as text "
                     "has (a tab-separated file is for import; check tells what is wrong with a "
                     "damaged data file)")
                : tr("not verb data: it holds line breaks where a record's fields would be, as "
                     "text has (a tab-separated file is for import; check tells what is wrong "
                     "with a damaged data file)");
}
