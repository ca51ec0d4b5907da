// SPDX-License-Identifier: GPL-2.0-or-later
// The commands of ronberika-verbs (build, list, show, check, import,
// export, print): their options, what each reads and writes, and the exit status:
// 0 done, 1 check found faults, 2 an error (a message on standard error
// names the file, and no file was written or replaced).
#pragma once

#include <QString>
#include <QStringList>

// Runs one command line (without the program's name). `projectDir` is the
// folder of our own files that build uses unless told otherwise.
int RunTool(const QStringList& args, const QString& projectDir);
