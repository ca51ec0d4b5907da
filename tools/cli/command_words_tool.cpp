// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the commands the tool adds to build: list, show, check, import,
// export and print.
#include "tools/cli/command_words.h"

#include "data/verb_record.h"

namespace {
// A second copy, private to this file: the unnamed namespace lets both files be linked into one
// program without a clash.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

// One arg() call fills all three places. With a file shown as "a%3.dat", chained calls would put
// the reason into the name; here the name stays as it is.
QString CommandWords::CommandFileFailed(const QString& command, const QString& file,
                                        const QString& why) {
    return tr("%1: %2: %3").arg(command, file, why);
}
// Selected comes here for a number below 1 or above the record count. The last part is a finished
// phrase with its noun, not a bare number, so it isn't passed through Number().
QString CommandWords::NoRecord(const QString& command, qint64 n, const QString& file,
                               const QString& holds) {
    return tr("%1: no record %2 in %3, which holds %4").arg(command, Number(n), file, holds);
}
// The suggestion follows the file name directly, so it has to bring its own separator, and an
// empty one leaves the sentence whole.
QString CommandWords::NoVerb(const QString& command, const QString& name, const QString& file,
                             const QString& near) {
    return tr("%1: no verb \"%2\" in %3%4").arg(command, name, file, near);
}
QString CommandWords::NotationHelp() {
    return tr("Forms as the drill expects them typed (pre'fe`re), a key to the drill.");
}
QString CommandWords::AspirateTablesHelp() {
    return tr("Folder of verbiste's verbs-fr.xml, which tells je hais from j'habite.");
}
QString CommandWords::TitleHelp() {
    return tr("The page's title (default: 活用表 and the file).");
}
// The list of choices is filled in at run time, but the default is written into the text: if the
// default tenses change, this sentence has to change with them.
QString CommandWords::TensesHelp(const QString& choices) {
    return tr("The tenses to print, in order, by label or key, comma-separated:\n%1\n(default: "
              "the drill's eight, pres to imper).")
        .arg(choices);
}
QString CommandWords::ExerciseHelp() {
    return tr("A worksheet: the forms left blank, the key on pages of their own after.");
}
QString CommandWords::NotesHelp() {
    return tr("check's findings on the page, in Japanese (else on standard error only).");
}
QString CommandWords::WholeFormsProjectHelp() {
    return tr(
        "Folder of our etre.txt, glosses.tsv and corrections.tsv, with which a form "
        "stored cut is built whole again.");
}
// No command name leads this text, nor TenseTwice's or NoTenseNamed's, unlike the messages below
// that begin with "print:"; the caller has to add it.
QString CommandWords::NoTense(const QString& name, const QString& choices) {
    return tr("no tense \"%1\"; the tenses are %2").arg(name, choices);
}
QString CommandWords::TenseTwice(const QString& name) {
    return tr("the tense \"%1\" is named twice").arg(name);
}
QString CommandWords::NoTenseNamed() {
    return tr("--tenses names no tense");
}
// The limit comes in as a number, while the records come as a finished phrase. The ending holds
// only if the caller refuses before it writes.
QString CommandWords::PrintTooManyRecords(const QString& file, const QString& records,
                                          qint64 most) {
    return tr("print: %1: %2, more than the %3 that the format's 16-bit record count holds; "
              "nothing written")
        .arg(file, records, Number(most));
}
// A warning, not a failure: the page is still made. It matches the case where WholeForms returns
// false, and its error fits the first place.
QString CommandWords::PrintWithoutTables(const QString& error) {
    return tr("print: warning: %1\nforms stored cut are printed marked as cut (…), since their "
              "whole forms could not be made")
        .arg(error);
}
// The number is what remains beyond the findings already shown, not the total: 25 found and 20
// shown gives 5.
QString CommandWords::PrintNotListed(const QString& file, qint64 n) {
    return tr("print: %1: … and %2 more (check lists them)").arg(file, Number(n));
}
// Carries no command name, so that a caller can wrap it: Import passes it through Failed, which
// gives "import: out.dat: ...".
QString CommandWords::FindingLine(const QString& file, const QString& finding) {
    return tr("%1: %2").arg(file, finding);
}
QString CommandWords::WarningLine(const QString& file, const QString& finding) {
    return tr("%1: warning: %2").arg(file, finding);
}
QString CommandWords::NotListed(const QString& file, qint64 n) {
    return tr("%1: … and %2 more not listed").arg(file, Number(n));
}
// The three counts arrive as finished phrases, so the choice between singular and plural is made
// before this call.
QString CommandWords::CheckSummary(const QString& file, const QString& records,
                                   const QString& faults, const QString& warnings) {
    return tr("%1: %2, %3, %4").arg(file, records, faults, warnings);
}
// Export says this when the file's size is no multiple of the record size, then goes on; a message
// of failure can still follow it.
QString CommandWords::ExportPadded(const QString& file, const QString& what) {
    return tr("export: warning: %1: %2, exported filled out with spaces").arg(file, what);
}
// For a failed conversion, before the output is touched. A failed write goes through Failed
// instead, since "nothing written" might not be true then.
QString CommandWords::ExportFailed(const QString& file, const QString& error) {
    return tr("export: %1: %2\nnothing written").arg(file, error);
}
QString CommandWords::TsvHelp() {
    return tr("UTF-8, one verb a line; - for the standard input.");
}
// Export looks only at --no-header, so --header changes nothing, and with both given the header
// line is left out.
QString CommandWords::HeaderHelp() {
    return tr("A first line of column labels (名前 name, 過去分詞 pp, …): the default.");
}
QString CommandWords::NoHeaderHelp() {
    return tr(
        "No header line: the verbs alone (a dataframe library would take the first "
        "verb for the column names).");
}
