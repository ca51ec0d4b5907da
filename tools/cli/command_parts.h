// SPDX-License-Identifier: GPL-2.0-or-later
// What every command of ronberika-verbs shares: its parser and usage line,
// where it writes, the files it reads, and how it tells what it did.
#pragma once

#include "tools/cli/command_words.h"
#include "tools/io/file_io.h"
#include "tools/words/message.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace cli {

enum Exit { OK = 0, FOUND = 1, FAILED = 2 };

// How many of check's findings are listed; the rest are counted.
constexpr qsizetype CHECK_LISTED = 100;

// One run of the tool, owned by RunCommands for the command it carries out:
// the command named and the file it works on once it reads one (the message
// when memory runs out names both), and our project files' folder when no
// --project names one.
struct ToolRun {
    QString command;
    QString input;
    QString projectDir;
};

// Before a message about a command line that is not carried out (a usage
// error, --help, an unknown command): the standard output and error set
// apart from every file the line may name as an input, whatever its options
// turn out to mean (all but -o's value), the default tables and project files
// too. False, with *exit, when one is: the message is then written only
// where it harms no input.
bool LineApart(const ToolRun& run, const QStringList& args, int* exit);

// A message on standard error, as it is.
void Say(const QString& text);

// "ronberika-verbs: " and the message on standard error; FAILED.
int Fail(const QString& message);

// The text on standard output, checked to its end.
int Print(const QString& text);

QString OptionValue(const QCommandLineParser& p, const QString& name, const QString& fallback);

// One command's parser: its usage line names the command.
class Command {
public:
    Command(ToolRun& run, const char* name, const char* arguments, const char* what)
        : run_(run),
          name_(QString::fromLatin1(name)),
          usage_(CommandWords::CommandUsage(name_, QString::fromLatin1(arguments))) {
        parser_.setApplicationDescription(CommandWords::Described(what));
    }
    QCommandLineParser& Parser() { return parser_; }
    // The positional FILE, a verb data file; and the VERB... that may follow
    // it (show, print).
    void FileArgument();
    void FileAndVerbArguments();
    const QString& Name() const { return name_; }
    // The file the command works on from here on, which a message of memory
    // running out names.
    void WorksOn(const QString& path) { run_.input = path; }

    // Parses; false when the command should stop with *exit (help shown, or
    // a usage error).
    bool Parse(const QStringList& args, qsizetype minPositional, qsizetype maxPositional,
               int* exit) {
        const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                      CommandWords::HelpHelp());
        parser_.addOption(help);
        const bool parsed = parser_.parse(QStringList{QStringLiteral("ronberika-verbs")} + args);
        const qsizetype n = parser_.positionalArguments().size();
        const bool counted = n >= minPositional && (maxPositional < 0 || n <= maxPositional);
        // -o '' names no file; the write would fail with a name nobody can read.
        const bool noOutput = parser_.optionNames().contains(QStringLiteral("o")) ||
                              parser_.optionNames().contains(QStringLiteral("output"));
        const bool outputNamed = !noOutput || !parser_.value(QStringLiteral("output")).isEmpty();
        // Whatever is said next is said before the command's own check.
        if ((!parsed || parser_.isSet(help) || !counted || !outputNamed) &&
            !LineApart(run_, args, exit))
            return false;
        if (!parsed) {
            *exit = UsageError(Shown(parser_.errorText()));
            return false;
        }
        if (parser_.isSet(help)) {
            QString text = parser_.helpText();
            text.remove(0, text.indexOf(u'\n') + 1);  // Qt's usage line names no command
            *exit = Print(usage_ + text);
            return false;
        }
        if (!counted) {
            *exit = UsageError(CommandWords::WrongArgumentCount());
            return false;
        }
        if (!outputNamed) {
            *exit = UsageError(CommandWords::EmptyOutputName());
            return false;
        }
        // What a shortage of memory names from here on, whatever the command
        // does first; a command may name another input later.
        if (n > 0)
            WorksOn(parser_.positionalArguments().constFirst());
        return true;
    }
    int UsageError(const QString& what) const {
        return Fail(CommandWords::UsageError(name_, what, usage_));
    }

private:
    ToolRun& run_;
    QString name_;
    QString usage_;
    QCommandLineParser parser_;
};

// -o FILE; without it the command writes "fra_verb.dat" here when new
// (build, import) or to the standard output (export, print).
enum class OutputDefault { NewVerbFile, StandardOutput };
QCommandLineOption OutputOption(OutputDefault fallback);

// Where build and import write: -o, or "fra_verb.dat" here when it does not
// exist yet (a teacher's edited file is never lost to a forgotten -o). This
// look tells early; the write itself refuses a file made meanwhile.
bool OutputPath(const Command& c, const QCommandLineParser& p, QString* path, Existing* existing,
                int* exit);

int Written(qint64 verbs, const QString& path, const QString& more = QString());

// Refuses, before anything is read, an output that is one of the inputs.
bool Apart(const Command& c, const QString& output, const QStringList& inputs, int* exit);
// Verbiste's two tables in `tablesDir` and our project files in
// `projectDir`, as build and print read them.
QStringList TablesAndProject(const QString& tablesDir, const QString& projectDir);

// Reads a verb data file for list, show, export and print, which refuse text.
bool ReadData(Command& c, const QString& path, QByteArray* bytes, int* exit);

// An empty verb file is refused by export and print, which would write
// nothing of use (and import refuses an empty TSV file).
bool NotEmpty(const Command& c, const QString& path, const QByteArray& bytes, int* exit);

// The records that show and print name after the file: infinitives (real
// letters or our notation) or record numbers, in the order given; all when none.
bool Selected(const Command& c, const QStringList& positional, const QByteArray& bytes,
              QList<qint64>* records, int* exit);

}  // namespace cli
