// SPDX-License-Identifier: GPL-2.0-or-later
// The commands of ronberika-verbs (build, list, show, check, import,
// export, print): their options, what each reads and writes, and the exit status:
// 0 done, 1 check found faults, 2 an error (a message on standard error
// names the file, and no file was written or replaced).
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// Runs one command line (without the program's name). `projectDir` is the
// folder of our own files that build uses unless told otherwise.
int RunTool(const QStringList& args, const QString& projectDir);

namespace cli {

struct ToolRun;

// A command by the name its line starts with; it runs as part of `run`, the
// tool's run that RunCommands owns (command_parts.h).
struct NamedCommand {
    const char16_t* name;
    int (*run)(ToolRun& run, const QStringList& args);
};

// Runs one command line with the commands given: RunTool with all of them;
// the program that builds the default data, with build alone, so that it
// needs none of the others' code and writes what `ronberika-verbs build` does.
int RunCommands(const QStringList& args, const QString& projectDir,
                std::initializer_list<NamedCommand> commands);

}  // namespace cli
