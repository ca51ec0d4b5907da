// SPDX-License-Identifier: GPL-2.0-or-later
// The tool's words: list and show, the tab-separated form's export and import.
#include "tools/words/tool_words.h"

#include "data/verb_record.h"

namespace {
// Makes the finished texts that the verb tool prints: the functions look an English sentence up
// with tr() and put the caller's pieces in its numbered places. That English is also the lookup
// key, so rewording it here parts it from its translation until the translation is changed too.
// The lookup happens at the call, so a translation has to be installed before a text is made.
// Counts pass through Number() as plain digits, so one arg() call can fill numbers and texts
// together.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

// The record's number, then the five head fields in the order of HEAD_KEYS; a row has to give its
// six cells in this same order.
QStringList ToolWords::ListColumns() {
    return {tr("#"),   tr("name"),  tr("past participle"), tr("present participle"),
            tr("aux"), tr("gerund")};
}
QString ToolWords::ShowHeading(qint64 record, const QString& name) {
    // Both places are filled by one arg() call, so a name that itself holds "%1" or "%2" comes out
    // unchanged. Chained calls would replace marks inside text already put in. The messages below
    // that quote a file's text rely on this too.
    return tr("record %1: %2").arg(Number(record), name);
}

QString ToolWords::ComesBackAs(const QString& character, const QString& back) {
    return tr("%1 comes back from CP932 as %2").arg(character, back);
}
QString ToolWords::InvisibleLacked(const QString& code, const QString& name) {
    return tr("%1 %2 (invisible)").arg(code, name);
}
QString ToolWords::InvisibleMarkLacked(const QString& code, const QString& name) {
    return tr("%1 %2 (invisible; a program's byte order mark inside the text: save it as UTF-8)")
        .arg(code, name);
}
QString ToolWords::SomeCharacter() {
    return tr("a character");
}
// The 20 is written into the sentence, not passed in: if the field's size changes, this text and
// its translation have to follow.
QString ToolWords::TooLong(const QString& field, const QString& text) {
    return tr("%1 \"%2\" is longer than 20 bytes").arg(field, text);
}
QString ToolWords::HoldsControl(const QString& field, const QString& character) {
    return tr("%1 holds the control character %2").arg(field, character);
}
// The last argument is a phrase, not necessarily a character: with SomeCharacter() it ends "has a
// character, which CP932 lacks".
QString ToolWords::Cp932Lacks(const QString& field, const QString& text, const QString& lacked) {
    return tr("%1 \"%2\" has %3, which CP932 lacks").arg(field, text, lacked);
}
QString ToolWords::DoesNotComeBack(const QString& field, const QString& form) {
    return tr("%1 \"%2\" does not come back from CP932 as it is").arg(field, form);
}
// The reason arrives as a finished clause, of the kind ComesBackAs() makes.
QString ToolWords::ComesBack(const QString& field, const QString& form, const QString& why) {
    return tr("%1 \"%2\": %3").arg(field, form, why);
}
QString ToolWords::InvisibleNamed(const QString& code, const QString& name) {
    return tr("<%1> is %2, invisible").arg(code, name);
}
// The separator brings its own space, so texts joined with it need no other.
QString ToolWords::NamesJoined() {
    return tr("; ");
}
// Opens with a space and a bracket, so it can be appended directly to another text.
QString ToolWords::ByteOrderMarkInside() {
    return tr(" (a program's byte order mark inside the text: save it as UTF-8)");
}
// The first argument is a ready phrase, count and noun together, so singular or plural is settled
// before the call. The 53 is five head fields and eight tenses of six persons (5 + 48), fixed in
// the wording here and in TooManyFields().
QString ToolWords::FieldsMissing(const QString& given, const QString& field) {
    return tr("%1 where a verb has 53, one a column, separated by tabs: %2 and those after it "
              "are missing, and a verb has a form there (a spreadsheet leaves out only the "
              "empty columns at a line's end)")
        .arg(given, field);
}

QString ToolWords::HeaderColumnWrong(qint64 column, const QString& read, const QString& header) {
    return tr("a header line, but column %1 reads \"%2\" where \"%3\" belongs")
        .arg(Number(column), read, header);
}
// For a label whose difference cannot be seen: the two quoted texts may look alike, so the fourth
// argument says what sets them apart.
QString ToolWords::HeaderColumnWrong(qint64 column, const QString& read, const QString& header,
                                     const QString& invisible) {
    return tr("a header line, but column %1 reads \"%2\" where \"%3\" belongs: %4")
        .arg(Number(column), read, header, invisible);
}
QString ToolWords::CannotExport(qint64 record, const QString& verb, const QString& field,
                                const QString& what) {
    return tr("record %1 (%2) %3: holds %4, which the tab-separated form cannot hold (check "
              "lists such faults)")
        .arg(Number(record), verb, field, what);
}
QString ToolWords::ControlByte(const QString& byte) {
    return tr("the control byte %1").arg(byte);
}
QString ToolWords::NotCp932Bytes(const QString& hex) {
    return tr("bytes that are not CP932 (\"%1\")").arg(hex);
}
QString ToolWords::NotUtf16() {
    return tr("not UTF-16 text, though it starts as UTF-16 does");
}
QString ToolWords::Utf16WithoutMark(const QString& file) {
    return tr("%1:1: UTF-16 text without a byte order mark (a NUL byte beside each letter), "
              "which cannot be read for sure: save it again as UTF-8 text, or as UTF-16 "
              "(\"Unicode text\") with its byte order mark")
        .arg(file);
}
QString ToolWords::HeaderNotAtTop() {
    return tr("a header line, which belongs only at the top");
}
// An unquoted comma splits one form into two columns, so a line of 53 forms is counted as 54
// against the first line's 53.
QString ToolWords::CsvWidth(qint64 columns, qint64 first) {
    return tr("%1 comma-separated columns where the first line has %2: a form with a comma "
              "not in double quotes? (a spreadsheet quotes it; or save as tab-separated text)")
        .arg(Number(columns), Number(first));
}
QString ToolWords::ColumnNumbers() {
    return tr(
        "the columns' numbers (0, 1, 2…), which a dataframe library writes as a header "
        "for a file it read without one: no verb (in pandas, read with the header line, "
        "header=0, and write with header=True)");
}
QString ToolWords::ColumnLabelInRecord(const QString& label) {
    return tr("\"%1\" is a column label of the header line, not a form: a header line whose "
              "labels were changed (export writes it whole; keep it as it is, at the top)")
        .arg(label);
}
// pandas makes such a name, "Unnamed: 7" for instance, for an empty header cell. A verb's line
// taken for the header has one wherever the verb lacks a form.
QString ToolWords::DataframeName(const QString& name) {
    return tr("\"%1\" is the name pandas gives a column without one: this verb's line was read "
              "as the header (the file had no header line) and written back as column names. "
              "Export with the header line (the default), read it with pandas' header=0")
        .arg(name);
}
// Verbs often repeat a form: with "parle" for both je and il, pandas renames the second "parle.1".
// Then the name is "parle.1", the base "parle", and the last argument says which field the base
// is.
QString ToolWords::DataframeRepeated(const QString& name, const QString& base,
                                     const QString& field) {
    return tr("\"%1\" is the name pandas gives a column named again (\"%2\" is %3): this verb's "
              "line was read as the header (the file had no header line) and written back as "
              "column names. Export with the header line (the default), read it with pandas' "
              "header=0")
        .arg(name, base, field);
}
// Takes the limit and works out the verb's number from it: 32767 gives "verb 32768, one past the
// 32767".
QString ToolWords::PastRecordLimit(qint64 most) {
    return tr("verb %1, one past the %2 that the format's 16-bit record count holds")
        .arg(Number(most + 1), Number(most));
}
QString ToolWords::OnlyHeader(const QString& file) {
    return tr("%1: only a header line, no verbs").arg(file);
}
QString ToolWords::NoVerbs(const QString& file) {
    return tr("%1: no verbs (an empty file?)").arg(file);
}

QString ToolWords::QuoteNotClosed() {
    return tr(
        "a column opens a double quote that the line does not close (a form holds no quote "
        "and no line break)");
}
// Covers a column such as "parle"s, where letters follow the closing quote; a doubled quote inside
// a column does not close it.
QString ToolWords::TextAfterQuote() {
    return tr(
        "a column has text after its closing double quote; a quoted column is quoted "
        "whole, with \"\" for a quote inside");
}
// The cutting is done before the call: the byte count is printed as given, not worked out from the
// two ends.
QString ToolWords::CutBytes(const QString& head, const QString& tail, qint64 bytes) {
    return tr("%1…%2 (%3 bytes)").arg(head, tail, Number(bytes));
}
QString ToolWords::NotUtf8Line() {
    return tr("not UTF-8 text: save it again as UTF-8 (or as UTF-16, \"Unicode text\")");
}
QString ToolWords::InColumn(qint64 column, const QString& what) {
    return tr("column %1: %2").arg(Number(column), what);
}
QString ToolWords::TooManyFields(const QString& given) {
    return tr("%1 where a verb has 53, one a column, separated by tabs").arg(given);
}
QString ToolWords::GlossOf(const QString& verb) {
    return tr("the gloss of %1").arg(verb);
}
// Writes the "U+" itself, so the code has to be bare digits, "00E9" for é. InvisibleNamed() adds
// only the angle brackets and needs the prefix in its code.
QString ToolWords::CharacterNamed(const QString& character, const QString& code) {
    return tr("%1 (U+%2)").arg(character, code);
}
QString ToolWords::FieldNamed(qint64 field, const QString& name) {
    return tr("field %1 (%2)").arg(Number(field), name);
}

QString ToolWords::Failed(const QString& command, const QString& error) {
    return tr("%1: %2").arg(command, error);
}
// Gives two lines, the outcome on the second; ListFailedNothingWritten() says the same on one
// line, after a semicolon.
QString ToolWords::FailedNothingWritten(const QString& command, const QString& error) {
    return tr("%1: %2\nnothing written").arg(command, error);
}
QString ToolWords::ListFailedNothingWritten(const QString& command, const QString& error) {
    return tr("%1: %2; nothing written").arg(command, error);
}
QString ToolWords::Warning(const QString& what) {
    return tr("warning: %1").arg(what);
}
QString ToolWords::LeftOut(const QString& what) {
    return tr("left out: %1").arg(what);
}
// A tail for a sentence already begun, hence the leading comma. Zero is not treated apart: it
// gives ", 0 left out".
QString ToolWords::LeftOutCount(qint64 n) {
    return tr(", %1 left out").arg(Number(n));
}
QString ToolWords::FindingLine(const QString& file, const QString& finding) {
    return tr("%1: %2").arg(file, finding);
}
QString ToolWords::WarningLine(const QString& file, const QString& finding) {
    return tr("%1: warning: %2").arg(file, finding);
}
// The number is what remains, not the total: with 130 findings and 100 shown, pass 30.
QString ToolWords::NotListed(const QString& file, qint64 n) {
    return tr("%1: … and %2 more not listed").arg(file, Number(n));
}
// The three counts come as finished phrases with their nouns; only the order and the commas are
// set here.
QString ToolWords::CheckSummary(const QString& file, const QString& records, const QString& faults,
                                const QString& warnings) {
    return tr("%1: %2, %3, %4").arg(file, records, faults, warnings);
}
// The command's name is part of this text and of ExportFailed(), while Failed() takes it as an
// argument.
QString ToolWords::ExportPadded(const QString& file, const QString& what) {
    return tr("export: warning: %1: %2, exported filled out with spaces").arg(file, what);
}
QString ToolWords::ExportFailed(const QString& file, const QString& error) {
    return tr("export: %1: %2\nnothing written").arg(file, error);
}
QString ToolWords::ListOrAll() {
    return tr("give either a LIST or --all");
}
QString ToolWords::AllHelp() {
    return tr("Every verb of the tables.");
}
QString ToolWords::TablesHelp() {
    return tr("Folder of verbs-fr.xml and conjugation-fr.xml.");
}
QString ToolWords::ProjectHelp() {
    return tr("Folder of our etre.txt, glosses.tsv and corrections.tsv.");
}
QString ToolWords::NoGlossHelp() {
    return tr("Bare infinitives, no Japanese gloss.");
}
QString ToolWords::ListHelp() {
    return tr("Infinitives, one a line, # comments (not with --all).");
}
QString ToolWords::TsvHelp() {
    return tr("UTF-8, one verb a line; - for the standard input.");
}
// States the default in words, as DataframeName() and DataframeRepeated() do, so a change of
// default has to reach all three.
QString ToolWords::HeaderHelp() {
    return tr("A first line of column labels (名前 name, 過去分詞 pp, …): the default.");
}
QString ToolWords::NoHeaderHelp() {
    return tr(
        "No header line: the verbs alone (a dataframe library would take the first "
        "verb for the column names).");
}
