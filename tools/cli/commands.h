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

int Build(const QStringList& args, const QString& projectDir);
int List(const QStringList& args);
int Show(const QStringList& args);
int Check(const QStringList& args);
int Import(const QStringList& args);
int Export(const QStringList& args);
int PrintHandout(const QStringList& args, const QString& projectDir);

// The whole forms of the records' fields stored cut, from verbiste's tables
// and our project files as build made them, into request->whole; false, with
// *error naming the file, when the files cannot be read (the forms then print
// marked as cut). print and the teacher's window make the one page with them.
bool WholeForms(const QByteArray& bytes, const QString& tablesDir, const QString& projectDir,
                HandoutRequest* request, QString* error = nullptr);

}  // namespace cli
