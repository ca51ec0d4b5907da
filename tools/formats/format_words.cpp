// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the record formats.
#include "tools/formats/format_words.h"

#include "data/verb_record.h"

namespace {
// Turns the outcomes of check, list, show, import and export into sentences: each function looks
// up its tr() text at the call and fills the places with its arguments. Nothing is kept between
// calls, and nothing here tests whether a message applies; the caller has decided that. Some
// results are whole messages, others are pieces set into another one, as LooksLikeDate() goes into
// SheetText() and that into Finding(). Numbers become plain digits through Number() first, so that
// they can share a single arg() call with the texts.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

// The frame round a finding about a record: `what` arrives as a finished clause from one of the
// functions below. It has to read on after the colon, so those clauses start in lower case and
// have no full stop.
QString FormatWords::Finding(qint64 record, const QString& verb, const QString& field,
                             const QString& what) {
    return tr("record %1 (%2) %3: %4").arg(Number(record), verb, field, what);
}
// Takes the verb's place in Finding() when the name field yields no verb, so the brackets are not
// left empty: "record 7 (no name) …".
QString FormatWords::NoName() {
    return tr("no name");
}
// Both numbers are display columns, not characters or bytes. check asks for this only when width
// is greater than columns, so a name that just fills the list is not reported.
QString FormatWords::NameTooWide(const QString& name, qint64 width, qint64 columns) {
    return tr("\"%1\" is %2 columns wide: the verb lists show %3, the rest is cut off")
        .arg(name, Number(width), Number(columns));
}
QString FormatWords::EmptySlot() {
    return tr("empty, but a form is expected");
}
QString FormatWords::NulBytes() {
    return tr("holds NUL bytes");
}
QString FormatWords::NotCp932() {
    return tr("holds bytes that are not CP932");
}
// check passes the hex of the whole field, not just of the stray bytes: "a", a NUL and "b" give
// "61 00 62 20 …", which lets the reader see where the text ended.
QString FormatWords::NotSpacesAfter(const QString& hex) {
    return tr("bytes after the text are not spaces: \"%1\" can never be typed").arg(hex);
}
// Each argument is the hex of the whole trimmed form, not of the one character. The order matters:
// first what the file holds, then what encoding the decoded text again gives.
QString FormatWords::SecondCode(const QString& own, const QString& usual) {
    return tr("holds a character's second CP932 code (\"%1\"), which import and export turn "
              "into its usual one (\"%2\")")
        .arg(own, usual);
}
QString FormatWords::LeadingSpace() {
    return tr("starts with a space");
}
QString FormatWords::DoubledSpace() {
    return tr("holds two spaces in a row");
}
QString FormatWords::SpaceByComma() {
    return tr("has a space next to a comma; alternatives are written \"a,b\"");
}
// `character` is a description made by the caller. check passes only the first character outside
// ASCII, so a form with several still gets one such finding.
QString FormatWords::NotAscii(const QString& character) {
    return tr("holds %1, which a learner cannot type: forms are written in ASCII (e' for é)")
        .arg(character);
}
QString FormatWords::TypedApostrophe() {
    return tr(
        "holds ’ (U+2019), which the drill reads as ' when a learner types it, so the "
        "form is never matched: write '");
}
// The 20 is written into the sentence, as in TooLong(), not passed in: a change of the field's
// size has to reach both texts, and their translations.
QString FormatWords::FullForm(const QString& form) {
    return tr("\"%1\" fills all 20 characters, as a longer form stored cut does (typed whole "
              "it is judged right; the hint shows the first 20)")
        .arg(form);
}
// `what` is one of the five clauses that follow, each a verb phrase with the form as its subject.
// The form 1/2 gives: "1/2" looks like a date, not a form: a spreadsheet's doing?
QString FormatWords::SheetText(const QString& form, const QString& what) {
    return tr("\"%1\" %2: a spreadsheet's doing? (format its columns as text)").arg(form, what);
}
// The one clause of the five that a name can get too: check looks for the quote before it lets the
// name field go.
QString FormatWords::HasDoubleQuote() {
    return tr("holds a double quote, which no verb has, as a quoted field read as text does");
}
QString FormatWords::LooksLikeFormula() {
    return tr("starts as a formula does");
}
QString FormatWords::LooksLikeDate() {
    return tr("looks like a date, not a form");
}
QString FormatWords::LooksLikeTime() {
    return tr("looks like a time, not a form");
}
// The last case check tries, for digits that fit neither pattern: 01 ends here, while 1/2 is
// already told as a date and 10:30 as a time.
QString FormatWords::HasDigit() {
    return tr("holds a digit, which no French form has");
}
QString FormatWords::EmptyFile() {
    return tr("the file is empty: no verbs");
}
// lastBytes is the remainder, never 0 when check calls this: with 100-byte records, 250 bytes
// leave 50, and the finding is put on record 3.
QString FormatWords::PartialRecord(qint64 size, qint64 recordBytes, qint64 lastBytes) {
    return tr("%1 bytes is not a whole number of %2-byte records: the last holds only %3 bytes")
        .arg(Number(size), Number(recordBytes), Number(lastBytes));
}
QString FormatWords::TooManyRecords(qint64 count, qint64 formatMost) {
    return tr("%1 records: more than %2, the most a 16-bit record count holds, as the format's "
              "readers keep it")
        .arg(Number(count), Number(formatMost));
}
// Opens with a semicolon because check appends it to TooManyRecords(), and only when the count is
// past the program's own limit as well. A translation must keep that opening.
QString FormatWords::ProgramRefuses(qint64 programMost) {
    return tr("; ロンベリカ refuses a file of more than %1").arg(Number(programMost));
}
// Two whole sentences rather than one with a word put in, so each can be translated freely. Data
// with both tabs and line breaks is told about its tabs, since LooksLikeText() passes whether it
// found a tab.
QString FormatWords::NotVerbData(bool tabs) {
    return tabs ? tr("not verb data: it holds tabs where a record's fields would be, as text "
                     "has (a tab-separated file is for import; check tells what is wrong with a "
                     "damaged data file)")
                : tr("not verb data: it holds line breaks where a record's fields would be, as "
                     "text has (a tab-separated file is for import; check tells what is wrong "
                     "with a damaged data file)");
}
QStringList FormatWords::ListColumns() {
    return {tr("#"),   tr("name"),  tr("past participle"), tr("present participle"),
            tr("aux"), tr("gerund")};
}
QString FormatWords::ShowHeading(qint64 record, const QString& name) {
    return tr("record %1: %2").arg(Number(record), name);
}
QString FormatWords::InvisibleLacked(const QString& code, const QString& name) {
    return tr("%1 %2 (invisible)").arg(code, name);
}
QString FormatWords::InvisibleMarkLacked(const QString& code, const QString& name) {
    return tr("%1 %2 (invisible; a program's byte order mark inside the text: save it as UTF-8)")
        .arg(code, name);
}
QString FormatWords::SomeCharacter() {
    return tr("a character");
}
// The limit is in bytes, not characters: eleven Japanese characters of two CP932 bytes each make
// 22 and are too long.
QString FormatWords::TooLong(const QString& field, const QString& text) {
    return tr("%1 \"%2\" is longer than 20 bytes").arg(field, text);
}
QString FormatWords::DoesNotComeBack(const QString& field, const QString& form) {
    return tr("%1 \"%2\" does not come back from CP932 as it is").arg(field, form);
}
QString FormatWords::InvisibleNamed(const QString& code, const QString& name) {
    return tr("<%1> is %2, invisible").arg(code, name);
}
QString FormatWords::NamesJoined() {
    return tr("; ");
}
// Starts with a space so that it can follow other words directly.
QString FormatWords::ByteOrderMarkInside() {
    return tr(" (a program's byte order mark inside the text: save it as UTF-8)");
}
// `given` is a finished phrase, not a number, and opens the sentence. The 53 is fixed in this text
// and in TooManyFields(): a change in the number of fields must reach both.
QString FormatWords::FieldsMissing(const QString& given, const QString& field) {
    return tr("%1 where a verb has 53, one a column, separated by tabs: %2 and those after it "
              "are missing, and a verb has a form there (a spreadsheet leaves out only the "
              "empty columns at a line's end)")
        .arg(given, field);
}
QString FormatWords::HeaderColumnWrong(qint64 column, const QString& read, const QString& header) {
    return tr("a header line, but column %1 reads \"%2\" where \"%3\" belongs")
        .arg(Number(column), read, header);
}
// The added part names what cannot be seen; without it the two quoted labels could look the same
// on the screen.
QString FormatWords::HeaderColumnWrong(qint64 column, const QString& read, const QString& header,
                                       const QString& invisible) {
    return tr("a header line, but column %1 reads \"%2\" where \"%3\" belongs: %4")
        .arg(Number(column), read, header, invisible);
}
// `what` follows "holds", so it must be a noun phrase, as ControlByte() and NotCp932Bytes() give;
// NotCp932() brings its own "holds" and would not fit.
QString FormatWords::CannotExport(qint64 record, const QString& verb, const QString& field,
                                  const QString& what) {
    return tr("record %1 (%2) %3: holds %4, which the tab-separated form cannot hold (check "
              "lists such faults)")
        .arg(Number(record), verb, field, what);
}
QString FormatWords::ControlByte(const QString& byte) {
    return tr("the control byte %1").arg(byte);
}
QString FormatWords::NotCp932Bytes(const QString& hex) {
    return tr("bytes that are not CP932 (\"%1\")").arg(hex);
}
QString FormatWords::NotUtf16() {
    return tr("not UTF-16 text, though it starts as UTF-16 does");
}
QString FormatWords::Utf16WithoutMark(const QString& file) {
    return tr("%1:1: UTF-16 text without a byte order mark (a NUL byte beside each letter), "
              "which cannot be read for sure: save it again as UTF-8 text, or as UTF-16 "
              "(\"Unicode text\") with its byte order mark")
        .arg(file);
}
QString FormatWords::HeaderNotAtTop() {
    return tr("a header line, which belongs only at the top");
}
// If the first line has 53 columns, one unquoted a,b in a later line makes 54.
QString FormatWords::CsvWidth(qint64 columns, qint64 first) {
    return tr("%1 comma-separated columns where the first line has %2: a form with a comma "
              "not in double quotes? (a spreadsheet quotes it; or save as tab-separated text)")
        .arg(Number(columns), Number(first));
}
QString FormatWords::ColumnNumbers() {
    return tr(
        "the columns' numbers (0, 1, 2…), which a dataframe library writes as a header "
        "for a file it read without one: no verb (in pandas, read with the header line, "
        "header=0, and write with header=True)");
}
QString FormatWords::ColumnLabelInRecord(const QString& label) {
    return tr("\"%1\" is a column label of the header line, not a form: a header line whose "
              "labels were changed (export writes it whole; keep it as it is, at the top)")
        .arg(label);
}
QString FormatWords::DataframeName(const QString& name) {
    return tr("\"%1\" is the name pandas gives a column without one: this verb's line was read "
              "as the header (the file had no header line) and written back as column names. "
              "Export with the header line (the default), read it with pandas' header=0")
        .arg(name);
}
// For a name such as "sois.1", base is "sois", the name without pandas' number, and field tells
// where that first one stands.
QString FormatWords::DataframeRepeated(const QString& name, const QString& base,
                                       const QString& field) {
    return tr("\"%1\" is the name pandas gives a column named again (\"%2\" is %3): this verb's "
              "line was read as the header (the file had no header line) and written back as "
              "column names. Export with the header line (the default), read it with pandas' "
              "header=0")
        .arg(name, base, field);
}
// Takes the limit, not the number of the verb that broke it: 32767 gives "verb 32768, one past the
// 32767".
QString FormatWords::PastRecordLimit(qint64 most) {
    return tr("verb %1, one past the %2 that the format's 16-bit record count holds")
        .arg(Number(most + 1), Number(most));
}
QString FormatWords::OnlyHeader(const QString& file) {
    return tr("%1: only a header line, no verbs").arg(file);
}
QString FormatWords::NoVerbs(const QString& file) {
    return tr("%1: no verbs (an empty file?)").arg(file);
}
QString FormatWords::QuoteNotClosed() {
    return tr(
        "a column opens a double quote that the line does not close (a form holds no quote "
        "and no line break)");
}
QString FormatWords::TextAfterQuote() {
    return tr(
        "a column has text after its closing double quote; a quoted column is quoted "
        "whole, with \"\" for a quote inside");
}
// Only joins the pieces; the caller does the cutting and gives the byte count.
QString FormatWords::CutBytes(const QString& head, const QString& tail, qint64 bytes) {
    return tr("%1…%2 (%3 bytes)").arg(head, tail, Number(bytes));
}
QString FormatWords::NotUtf8Line() {
    return tr("not UTF-8 text: save it again as UTF-8 (or as UTF-16, \"Unicode text\")");
}
QString FormatWords::InColumn(qint64 column, const QString& what) {
    return tr("column %1: %2").arg(Number(column), what);
}
QString FormatWords::TooManyFields(const QString& given) {
    return tr("%1 where a verb has 53, one a column, separated by tabs").arg(given);
}
// The number is printed as given, with nothing added: a caller counting from 0 has to add the 1
// itself if the reader is to count from 1.
QString FormatWords::FieldNamed(qint64 field, const QString& name) {
    return tr("field %1 (%2)").arg(Number(field), name);
}
