// SPDX-License-Identifier: GPL-2.0-or-later
// The commands of ronberika-verbs, one file for each group: build; list,
// show and check; import and export; print. Each parses its own options and
// returns the exit status (command_parts.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct HandoutRequest;

namespace cli {

struct ToolRun;
int Build(ToolRun& run, const QStringList& args);
int List(ToolRun& run, const QStringList& args);
int Show(ToolRun& run, const QStringList& args);
int Check(ToolRun& run, const QStringList& args);
int Import(ToolRun& run, const QStringList& args);
int Export(ToolRun& run, const QStringList& args);
int PrintHandout(ToolRun& run, const QStringList& args);

// The whole forms of the records' fields stored cut, from verbiste's tables
// and our project files as build made them, into request->whole; false, with
// *error naming the file, when the files cannot be read (the forms then print
// marked as cut). print and the teacher's window make the one page with them.
bool WholeForms(const QByteArray& bytes, const QString& tablesDir, const QString& projectDir,
                HandoutRequest* request, QString* error = nullptr);

}  // namespace cli
