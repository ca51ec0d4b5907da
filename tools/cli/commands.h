// SPDX-License-Identifier: GPL-2.0-or-later
// The commands of ronberika-verbs, one file for each group: build; list,
// show and check; import and export; print. Each parses its own options and
// returns the exit status (command_parts.h).
#pragma once

#include <QString>
#include <QStringList>

namespace cli {

int Build(const QStringList& args, const QString& projectDir);
int List(const QStringList& args);
int Show(const QStringList& args);
int Check(const QStringList& args);
int Import(const QStringList& args);
int Export(const QStringList& args);
int PrintHandout(const QStringList& args, const QString& projectDir);

}  // namespace cli
