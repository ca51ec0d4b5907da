// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/cli/command.h"

#include "tools/cli/command_parts.h"
#include "tools/cli/command_words.h"
#include "tools/io/file_io.h"
#include "tools/words/message.h"

#include <new>

using namespace cli;

namespace {

// Takes the first word of the line as the command and hands the rest to the matching entry of the
// table RunCommands passes in. The help words and an unknown name are answered here, once
// LineApart has agreed that a message may be written; when it refuses, it has already set exit.
int Dispatch(QStringList args, ToolRun& run, std::initializer_list<NamedCommand> commands) {
    if (args.isEmpty()) {
        Say(CommandWords::Usage());
        return FAILED;
    }
    const QString command = args.takeFirst();
    // Stored before anything can fail, since LineApart and the out-of-memory message both take the
    // name from run.
    run.command = command;
    int exit = OK;
    if (command == u"--help" || command == u"-h" || command == u"help")
        return LineApart(run, args, &exit) ? Print(CommandWords::Usage()) : exit;
    for (const NamedCommand& c : commands)
        if (command == QStringView(c.name))
            return c.run(run, args);
    return LineApart(run, args, &exit) ? Fail(CommandWords::NoCommand(Shown(command))) : exit;
}

}  // namespace

namespace cli {

int RunCommands(const QStringList& args, const QString& projectDir,
                std::initializer_list<NamedCommand> commands) {
    // Declared outside the try so that the handler can still read the command and input.
    ToolRun run;
    run.projectDir = projectDir;
    int exit = OK;
    try {
        exit = Dispatch(args, run, commands);
    } catch (const std::bad_alloc&) {
        // Whatever the command held is freed by now; a file being replaced
        // kept its old bytes, and the temporary file is gone (file_io.h).
        exit = Fail(CommandWords::NotEnoughMemory(Shown(run.command), run.input.isEmpty()
                                                                          ? CommandWords::ItsInput()
                                                                          : FileShown(run.input)));
    }
    QString error;
    // A failed close overrides the command's own status: a check that returned 1 ends as 2.
    if (!CloseStdout(&error))
        return Fail(error);
    return exit;
}

}  // namespace cli
