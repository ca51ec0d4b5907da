// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the command line (cli/): its usage, each command's help, and what
// the commands say when they fail or warn. Those of build and of every
// command are in command_words.cpp, in the build's library; those of the
// commands the tool adds (list, show, check, import, export, print) in
// command_words_tool.cpp.
// Each is a tr() source text, read as it stands while no translation is
// loaded, in the one context of the tool's words ("ToolWords", which the
// .ts holds). Text from outside goes in already made safe (Shown(),
// NameShown() in tools/words/message.h) and through one arg() with all the
// parts, which reads a "%1" inside such text as text, never as a place.
#pragma once

#include <QCoreApplication>
#include <QString>

class CommandWords {
    Q_DECLARE_TR_FUNCTIONS(ToolWords)

public:
    // The commands (cli/): what each says when it fails or warns, and its help.
    static QString Failed(const QString& command, const QString& error);
    static QString FailedNothingWritten(const QString& command, const QString& error);
    static QString ListFailedNothingWritten(const QString& command, const QString& error);
    static QString Warning(const QString& what);
    static QString LeftOut(const QString& what);
    static QString LeftOutCount(qint64 n);
    static QString FindingLine(const QString& file, const QString& finding);
    static QString WarningLine(const QString& file, const QString& finding);
    static QString NotListed(const QString& file, qint64 n);
    static QString CheckSummary(const QString& file, const QString& records, const QString& faults,
                                const QString& warnings);
    static QString ExportPadded(const QString& file, const QString& what);
    static QString ExportFailed(const QString& file, const QString& error);
    static QString ListOrAll();
    static QString AllHelp();
    static QString TablesHelp();
    static QString ProjectHelp();
    static QString NoGlossHelp();
    static QString ListHelp();
    static QString TsvHelp();
    static QString HeaderHelp();
    static QString NoHeaderHelp();

    // The command line (cli/): its usage, each command's, and what they share.
    static QString Usage();
    // A command's description, marked where the command is made (QT_TRANSLATE_NOOP).
    static QString Described(const char* what);
    static QString CommandUsage(const QString& command, const QString& arguments);
    static QString UsageError(const QString& command, const QString& what, const QString& usage);
    static QString Program(const QString& message);
    static QString NoCommand(const QString& command);
    static QString NotEnoughMemory(const QString& command, const QString& input);
    static QString ItsInput();
    static QString HelpHelp();
    static QString FileHelp();
    static QString VerbHelp();
    static QString NewFileOutputHelp();
    static QString StandardOutputHelp();
    static QString WrongArgumentCount();
    static QString AlreadyExists(const QString& command, const QString& path);
    static QString WrittenTo(const QString& verbs, const QString& file, const QString& more);
    static QString CommandFileFailed(const QString& command, const QString& file,
                                     const QString& why);
    static QString NoRecord(const QString& command, qint64 n, const QString& file,
                            const QString& holds);
    static QString NoVerb(const QString& command, const QString& name, const QString& file,
                          const QString& near);

    // print (cli/command_print): its options' help and its messages.
    static QString NotationHelp();
    static QString AspirateTablesHelp();
    static QString TitleHelp();
    static QString TensesHelp(const QString& choices);
    static QString ExerciseHelp();
    static QString NotesHelp();
    static QString WholeFormsProjectHelp();
    static QString NoTense(const QString& name, const QString& choices);
    static QString TenseTwice(const QString& name);
    static QString NoTenseNamed();
    static QString EmptyOutputName();
    static QString PrintTooManyRecords(const QString& file, const QString& records, qint64 most);
    static QString PrintWithoutTables(const QString& error);
    static QString PrintNotListed(const QString& file, qint64 n);
};
