// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the command line and of build, which the build's library holds.
#include "tools/cli/command_words.h"

#include "data/verb_record.h"

namespace {
// Turns the count into text first, because the arg() overload that fills all places at once takes
// only strings. The digits are plain whatever the locale: 1234 gives "1234", with no group
// separator.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

// The whole text is a single tr() source, joined from adjacent literals, so a space that ends one
// piece before the next is part of the sentence. Changing any character changes the key that a
// translation is looked up by, and the English shows until the translation file follows. The exit
// statuses listed here are a promise to scripts; main.cpp also returns 2 when memory runs out at
// the start.
QString CommandWords::Usage() {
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
// The text arrives in a variable, where the tool that gathers texts for translation can't see it.
// The caller's mark therefore has to name the context "ToolWords", the one tr() looks in here;
// under another context the text would show untranslated.
QString CommandWords::Described(const char* what) {
    return tr(what);
}
QString CommandWords::CommandUsage(const QString& command, const QString& arguments) {
    return tr("Usage: ronberika-verbs %1 [options] %2\n").arg(command, arguments);
}
// The command fills both %1 places. No line break stands between %3 and "(see", so the usage has
// to end in its own newline, as CommandUsage's text does.
QString CommandWords::UsageError(const QString& command, const QString& what,
                                 const QString& usage) {
    return tr("%1: %2\n%3(see ronberika-verbs %1 --help)").arg(command, what, usage);
}
QString CommandWords::Program(const QString& message) {
    return tr("ronberika-verbs: %1").arg(message);
}
QString CommandWords::NoCommand(const QString& command) {
    return tr("no command \"%1\" (see ronberika-verbs --help)").arg(command);
}
// OutOfMemoryAtStart in main.cpp spells out the same sentence by hand, since it can't use Qt; a
// change of wording here belongs there too.
QString CommandWords::NotEnoughMemory(const QString& command, const QString& input) {
    return tr("%1: not enough memory to read %2").arg(command, input);
}
// Stands in the input's place when no file can be named: "show: not enough memory to read its
// input".
QString CommandWords::ItsInput() {
    return tr("its input");
}
QString CommandWords::HelpHelp() {
    return tr("Show this help.");
}
QString CommandWords::FileHelp() {
    return tr("A verb data file.");
}
QString CommandWords::VerbHelp() {
    return tr("Infinitives or record numbers; all when none.");
}
QString CommandWords::NewFileOutputHelp() {
    return tr(
        "The file to write, - for the standard output (default: fra_verb.dat, only when "
        "it does not exist).");
}
QString CommandWords::StandardOutputHelp() {
    return tr("The file to write (default: the standard output).");
}
QString CommandWords::WrongArgumentCount() {
    return tr("wrong number of arguments");
}
// The path goes in twice, the second time as the option to type: "-o fra_verb.dat". The text says
// nothing was written, so it fits only before output has begun.
QString CommandWords::AlreadyExists(const QString& command, const QString& path) {
    return tr("%1: %2 already exists here; nothing written. To replace it, name it: -o %2 (or "
              "-o OTHER.dat for a new file)")
        .arg(command, path);
}
// Nothing separates %2 from %3, so a non-empty tail brings its own comma, as LeftOutCount's does:
// "3 verbs written to a.dat, 2 left out".
QString CommandWords::WrittenTo(const QString& verbs, const QString& file, const QString& more) {
    return tr("%1 written to %2%3").arg(verbs, file, more);
}
// The header lists this among print's words, but it is defined here, so build's library has it
// without command_words_tool.cpp.
QString CommandWords::EmptyOutputName() {
    return tr("-o names no file (an empty name)");
}
// Says nothing of what became of the output. Import uses it for a failed write, where the error
// itself tells that.
QString CommandWords::Failed(const QString& command, const QString& error) {
    return tr("%1: %2").arg(command, error);
}
// For failures that come before any write, as when Import can't read or convert its input.
QString CommandWords::FailedNothingWritten(const QString& command, const QString& error) {
    return tr("%1: %2\nnothing written").arg(command, error);
}
QString CommandWords::ListFailedNothingWritten(const QString& command, const QString& error) {
    return tr("%1: %2; nothing written").arg(command, error);
}
QString CommandWords::Warning(const QString& what) {
    return tr("warning: %1").arg(what);
}
QString CommandWords::LeftOut(const QString& what) {
    return tr("left out: %1").arg(what);
}
QString CommandWords::LeftOutCount(qint64 n) {
    return tr(", %1 left out").arg(Number(n));
}
QString CommandWords::ListOrAll() {
    return tr("give either a LIST or --all");
}
QString CommandWords::AllHelp() {
    return tr("Every verb of the tables.");
}
QString CommandWords::TablesHelp() {
    return tr("Folder of verbs-fr.xml and conjugation-fr.xml.");
}
QString CommandWords::ProjectHelp() {
    return tr("Folder of our etre.txt, glosses.tsv and corrections.tsv.");
}
QString CommandWords::NoGlossHelp() {
    return tr("Bare infinitives, no Japanese gloss.");
}
QString CommandWords::ListHelp() {
    return tr("Infinitives, one a line, # comments (not with --all).");
}
