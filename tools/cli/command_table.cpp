// SPDX-License-Identifier: GPL-2.0-or-later
// The tool's commands by name, every one of them.
#include "tools/cli/command.h"

#include "tools/cli/commands.h"

using namespace cli;

int RunTool(const QStringList& args, const QString& projectDir) {
    return RunCommands(args, projectDir,
                       {{u"build", Build},
                        {u"list", [](const QStringList& a, const QString&) { return List(a); }},
                        {u"show", [](const QStringList& a, const QString&) { return Show(a); }},
                        {u"check", [](const QStringList& a, const QString&) { return Check(a); }},
                        {u"import", [](const QStringList& a, const QString&) { return Import(a); }},
                        {u"export", [](const QStringList& a, const QString&) { return Export(a); }},
                        {u"print", PrintHandout}});
}
