// SPDX-License-Identifier: GPL-2.0-or-later
// The tool's words: the command line's usage, help and shared messages.
#include "tools/words/tool_words.h"

#include "data/verb_record.h"

namespace {
// Holds what the command line says: the general usage, the help of options and the errors and
// warnings of the commands. Messages are put together from the inside out: a short piece such as
// WrongArgumentCount() or a count goes into a fuller sentence, and Program() can set the program's
// name before the result. Nothing here prints or exits; where a text states an exit status or says
// that nothing was written, the caller has to make that true.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

// The literals join into one source text, which is also the key for its translation: changing a
// single character leaves an existing translation unmatched. A literal without \n at its end runs
// on into the next, as "a list of " does into "infinitives", to make one output line.
QString ToolWords::Usage() {
    return tr(
        "Usage: ronberika-verbs COMMAND [options] ...\n"
        "Makes, examines and converts the verb data file \"fra_verb.dat\" of ロンベリカ.\n"
        "\n"
        "Commands:\n"
        "  build [LIST] [--all]  build a file from verbiste's tables and a list of "
        "infinitives\n"
        "  list FILE             one line a verb: name, participles, auxiliary, gerund\n"
        "  show FILE [VERB...]   every field of the named verbs (or record numbers), or of "
        "all\n"
        "  check FILE            report what would hurt a learner; exit status 1 if "
        "anything\n"
        "  import TSV            a UTF-8 tab-separated file (accented letters) to records\n"
        "  export FILE           records to a UTF-8 tab-separated file, under a header "
        "line\n"
        "  print FILE [VERB...]  a handout to print: an HTML page of the verbs' tables "
        "(A4)\n"
        "\n"
        "build and import write \"fra_verb.dat\" only when it does not exist yet; -o FILE\n"
        "names the file to write (and replaces it), -o - the standard output.\n"
        "Exit status: 0 done, 1 check found faults, 2 an error (no file replaced).\n"
        "\"ronberika-verbs COMMAND --help\" tells a command's options; see also\n"
        "ronberika-verbs(1).\n");
}
// tr() gets its text at run time here, so the tool that collects source texts cannot see it. The
// text must be marked where it is written, in the context "ToolWords"; one without a translation
// comes back unchanged.
QString ToolWords::Described(const char* what) {
    return tr(what);
}
// Ends with a line break, which UsageError() counts on when it puts its hint right after the
// usage.
QString ToolWords::CommandUsage(const QString& command, const QString& arguments) {
    return tr("Usage: ronberika-verbs %1 [options] %2\n").arg(command, arguments);
}
// The usage must end its own line, as CommandUsage() does. For show with WrongArgumentCount() the
// lines are "show: wrong number of arguments", then the usage, then "(see ronberika-verbs show
// --help)". The command fills both places marked %1.
QString ToolWords::UsageError(const QString& command, const QString& what, const QString& usage) {
    return tr("%1: %2\n%3(see ronberika-verbs %1 --help)").arg(command, what, usage);
}
QString ToolWords::Program(const QString& message) {
    return tr("ronberika-verbs: %1").arg(message);
}
QString ToolWords::NoCommand(const QString& command) {
    return tr("no command \"%1\" (see ronberika-verbs --help)").arg(command);
}
QString ToolWords::NotEnoughMemory(const QString& command, const QString& input) {
    return tr("%1: not enough memory to read %2").arg(command, input);
}
// Stands in for a file name in NotEnoughMemory(): "build: not enough memory to read its input".
QString ToolWords::ItsInput() {
    return tr("its input");
}
QString ToolWords::HelpHelp() {
    return tr("Show this help.");
}
QString ToolWords::FileHelp() {
    return tr("A verb data file.");
}
QString ToolWords::VerbHelp() {
    return tr("Infinitives or record numbers; all when none.");
}
QString ToolWords::NewFileOutputHelp() {
    return tr(
        "The file to write, - for the standard output (default: fra_verb.dat, only when "
        "it does not exist).");
}
QString ToolWords::StandardOutputHelp() {
    return tr("The file to write (default: the standard output).");
}
QString ToolWords::WrongArgumentCount() {
    return tr("wrong number of arguments");
}
// The path appears twice, the second time as the argument of -o, so that the user can copy the
// option that allows the replacement.
QString ToolWords::AlreadyExists(const QString& command, const QString& path) {
    return tr("%1: %2 already exists here; nothing written. To replace it, name it: -o %2 (or "
              "-o OTHER.dat for a new file)")
        .arg(command, path);
}
// The last part joins the file name without a space, so it must bring its own separator or be
// empty. The first is a finished phrase such as "12 verbs" from Verbs().
QString ToolWords::WrittenTo(const QString& verbs, const QString& file, const QString& more) {
    return tr("%1 written to %2%3").arg(verbs, file, more);
}
QString ToolWords::CommandFileFailed(const QString& command, const QString& file,
                                     const QString& why) {
    return tr("%1: %2: %3").arg(command, file, why);
}
// The last argument is a phrase with its noun, such as "12 records", while the record asked for is
// a bare number.
QString ToolWords::NoRecord(const QString& command, qint64 n, const QString& file,
                            const QString& holds) {
    return tr("%1: no record %2 in %3, which holds %4").arg(command, Number(n), file, holds);
}
// The suggestion follows the file name with nothing between: DidYouMean() in near_names.h returns
// a text that starts with "; ", or an empty one when no name is near.
QString ToolWords::NoVerb(const QString& command, const QString& name, const QString& file,
                          const QString& near) {
    return tr("%1: no verb \"%2\" in %3%4").arg(command, name, file, near);
}

QString ToolWords::NotationHelp() {
    return tr("Forms as the drill expects them typed (pre'fe`re), a key to the drill.");
}
QString ToolWords::AspirateTablesHelp() {
    return tr("Folder of verbiste's verbs-fr.xml, which tells je hais from j'habite.");
}
QString ToolWords::TitleHelp() {
    return tr("The page's title (default: 活用表 and the file).");
}
// The choices get lines of their own between the two sentences, so they should come without a line
// break at the end.
QString ToolWords::TensesHelp(const QString& choices) {
    return tr("The tenses to print, in order, by label or key, comma-separated:\n%1\n(default: "
              "the drill's eight, pres to imper).")
        .arg(choices);
}
QString ToolWords::ExerciseHelp() {
    return tr("A worksheet: the forms left blank, the key on pages of their own after.");
}
// The Japanese promised here is that of the Handout texts, which are written in Japanese in the
// source itself.
QString ToolWords::NotesHelp() {
    return tr("check's findings on the page, in Japanese (else on standard error only).");
}
QString ToolWords::WholeFormsProjectHelp() {
    return tr(
        "Folder of our etre.txt, glosses.tsv and corrections.tsv, with which a form "
        "stored cut is built whole again.");
}
QString ToolWords::NoTense(const QString& name, const QString& choices) {
    return tr("no tense \"%1\"; the tenses are %2").arg(name, choices);
}
QString ToolWords::TenseTwice(const QString& name) {
    return tr("the tense \"%1\" is named twice").arg(name);
}
// Tells an empty name after -o from a missing option, which would otherwise look alike to the
// user.
QString ToolWords::EmptyOutputName() {
    return tr("-o names no file (an empty name)");
}
QString ToolWords::NoTenseNamed() {
    return tr("--tenses names no tense");
}
// The count comes as a phrase and the limit as a number: with "40000 records" and 32767 it reads
// "40000 records, more than the 32767 that the format's 16-bit record count holds".
QString ToolWords::PrintTooManyRecords(const QString& file, const QString& records, qint64 most) {
    return tr("print: %1: %2, more than the %3 that the format's 16-bit record count holds; "
              "nothing written")
        .arg(file, records, Number(most));
}
// A warning, not an error: printing goes on, and the second line explains the "…" that the reader
// will find in the forms.
QString ToolWords::PrintWithoutTables(const QString& error) {
    return tr("print: warning: %1\nforms stored cut are printed marked as cut (…), since their "
              "whole forms could not be made")
        .arg(error);
}
// The number is of the findings left out, not of all of them: with 12 found and 10 shown, pass 2.
QString ToolWords::PrintNotListed(const QString& file, qint64 n) {
    return tr("print: %1: … and %2 more (check lists them)").arg(file, Number(n));
}
