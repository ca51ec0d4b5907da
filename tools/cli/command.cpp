// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/cli/command.h"

#include "tools/cli/command_parts.h"
#include "tools/cli/commands.h"
#include "tools/io/file_io.h"
#include "tools/words/message.h"
#include "tools/words/tool_words.h"

#include <new>

using namespace cli;

namespace {

int Dispatch(QStringList args, const QString& projectDir) {
    if (args.isEmpty()) {
        Say(ToolWords::Usage());
        return FAILED;
    }
    const QString command = args.takeFirst();
    g_command = command;
    g_projectDir = projectDir;
    int exit = OK;
    if (command == u"--help" || command == u"-h" || command == u"help")
        return LineApart(command, args, &exit) ? Print(ToolWords::Usage()) : exit;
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
    return LineApart(command, args, &exit) ? Fail(ToolWords::NoCommand(Shown(command))) : exit;
}

}  // namespace

int RunTool(const QStringList& args, const QString& projectDir) {
    int exit = OK;
    try {
        exit = Dispatch(args, projectDir);
    } catch (const std::bad_alloc&) {
        // Whatever the command held is freed by now; a file being replaced
        // kept its old bytes, and the temporary file is gone (file_io.h).
        exit = Fail(ToolWords::NotEnoughMemory(
            Shown(g_command), g_input.isEmpty() ? ToolWords::ItsInput() : FileShown(g_input)));
    }
    QString error;
    if (!CloseStdout(&error))
        return Fail(error);
    return exit;
}
