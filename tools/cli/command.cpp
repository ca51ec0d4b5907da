// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/cli/command.h"

#include "tools/cli/command_parts.h"
#include "tools/cli/commands.h"
#include "tools/io/file_io.h"
#include "tools/words/message.h"

#include <new>

using namespace cli;

namespace {

const char USAGE[] =
    "Usage: ronberika-verbs COMMAND [options] ...\n"
    "Makes, examines and converts the verb data file \"fra_verb.dat\" of ロンベリカ.\n"
    "\n"
    "Commands:\n"
    "  build [LIST] [--all]  build a file from verbiste's tables and a list of infinitives\n"
    "  list FILE             one line a verb: name, participles, auxiliary, gerund\n"
    "  show FILE [VERB...]   every field of the named verbs (or record numbers), or of all\n"
    "  check FILE            report what would hurt a learner; exit status 1 if anything\n"
    "  import TSV            a UTF-8 tab-separated file (accented letters) to records\n"
    "  export FILE           records to a UTF-8 tab-separated file (--header: column labels)\n"
    "  print FILE [VERB...]  a handout to print: an HTML page of the verbs' tables (A4)\n"
    "\n"
    "build and import write \"fra_verb.dat\" only when it does not exist yet; -o FILE\n"
    "names the file to write (and replaces it), -o - the standard output.\n"
    "Exit status: 0 done, 1 check found faults, 2 an error (no file replaced).\n"
    "\"ronberika-verbs COMMAND --help\" tells a command's options; see also\n"
    "ronberika-verbs(1).\n";

int Dispatch(QStringList args, const QString& projectDir) {
    if (args.isEmpty()) {
        Say(QString::fromUtf8(USAGE));
        return FAILED;
    }
    const QString command = args.takeFirst();
    g_command = command;
    if (command == u"--help" || command == u"-h" || command == u"help")
        return Print(QString::fromUtf8(USAGE));
    if (command == u"build")
        return Build(args, projectDir);
    if (command == u"list")
        return List(args);
    if (command == u"show")
        return Show(args);
    if (command == u"check")
        return Check(args);
    if (command == u"import")
        return Import(args);
    if (command == u"export")
        return Export(args);
    if (command == u"print")
        return PrintHandout(args, projectDir);
    return Fail(QStringLiteral("no command \"") + Shown(command) +
                QStringLiteral("\" (see ronberika-verbs --help)"));
}

}  // namespace

int RunTool(const QStringList& args, const QString& projectDir) {
    int exit = OK;
    try {
        exit = Dispatch(args, projectDir);
    } catch (const std::bad_alloc&) {
        // Whatever the command held is freed by now; a file being replaced
        // kept its old bytes, and the temporary file is gone (file_io.h).
        exit = Fail(Shown(g_command) + QStringLiteral(": not enough memory to read ") +
                    (g_input.isEmpty() ? QStringLiteral("its input") : FileShown(g_input)));
    }
    QString error;
    if (!CloseStdout(&error))
        return Fail(error);
    return exit;
}
