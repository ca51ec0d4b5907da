// SPDX-License-Identifier: GPL-2.0-or-later
// The tool's commands by name, every one of them.
#include "tools/cli/command.h"

#include "tools/cli/commands.h"

using namespace cli;

int RunTool(const QStringList& args, const QString& projectDir) {
    return RunCommands(args, projectDir,
                       {{u"build", Build},
                        {u"list", List},
                        {u"show", Show},
                        {u"check", Check},
                        {u"import", Import},
                        {u"export", Export},
                        {u"print", PrintHandout}});
}
