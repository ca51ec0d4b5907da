// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/cli/command_parts.h"

#include "data/verb_record.h"
#include "tools/cli/command_words.h"
#include "tools/verbiste/project_data.h"
#include "tools/verbiste/verbiste_tables.h"
#include "tools/words/tool_words.h"

#include <QDir>

#include <sys/stat.h>
#include <cstdio>

using namespace data;

namespace cli {

// Gathers every name the line might use as an input and lets OutputApart compare them with the
// standard streams. It works on the raw words because it is also called when parsing failed, so it
// cannot ask the parser what a word means. Words that are no file names, such as --all, are listed
// as well.
bool LineApart(const ToolRun& run, const QStringList& args, int* exit) {
    QStringList inputs = TablesAndProject(QString::fromLatin1(VERBISTE_DIR), run.projectDir);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"-o" || a == u"--output") {
            // With -o as the last word this steps past the end, and the loop simply stops.
            ++i;  // its value names an output
            continue;
        }
        // The value is attached here, as in -oFILE or --output=FILE, so no further word is
        // skipped.
        if (a.startsWith(u"-o") || a.startsWith(u"--output="))
            continue;
        // --tables=DIR as well as --tables DIR; a folder for the files read in it.
        const QString named =
            a.startsWith(u"--") && a.contains(u'=') ? a.mid(a.indexOf(u'=') + 1) : a;
        inputs << named;
        // Which option the folder belongs to is not known here, so it is tried both as the tables'
        // folder and as the project's. stat follows a symbolic link to a folder.
        if (struct stat st{}; ::stat(NameBytes(named).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            inputs += TablesAndProject(named, named);
    }
    QString error;
    if (OutputApart(QString(), inputs, &error))
        return true;
    *exit = Fail(CommandWords::Failed(run.command, error));
    return false;
}

// Adds no line end; callers append their own, as Fail does.
void Say(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

int Fail(const QString& message) {
    Say(CommandWords::Program(message) + u'\n');
    return FAILED;
}

int Print(const QString& text) {
    QString error;
    return WriteStdout(text.toUtf8(), &error) ? OK : Fail(error);
}

// The fallback counts only when the option is absent; an option given with an empty value returns
// that empty value.
QString OptionValue(const QCommandLineParser& p, const QString& name, const QString& fallback) {
    return p.isSet(name) ? p.value(name) : fallback;
}

void Command::FileArgument() {
    parser_.addPositionalArgument(QStringLiteral("FILE"), CommandWords::FileHelp());
}

void Command::FileAndVerbArguments() {
    FileArgument();
    parser_.addPositionalArgument(QStringLiteral("VERB"), CommandWords::VerbHelp(),
                                  QStringLiteral("[VERB...]"));
}

// One option under two names, so asking the parser for "output" also finds a value given with -o.
QCommandLineOption OutputOption(OutputDefault fallback) {
    return QCommandLineOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                              fallback == OutputDefault::NewVerbFile
                                  ? CommandWords::NewFileOutputHelp()
                                  : CommandWords::StandardOutputHelp(),
                              QStringLiteral("FILE"));
}

// Naming a file with -o is consent to replace it; the default name is used with Existing::Kept,
// which BuildFile receives in its request.
bool OutputPath(const Command& c, const QCommandLineParser& p, QString* path, Existing* existing,
                int* exit) {
    if (p.isSet(QStringLiteral("output"))) {
        *path = p.value(QStringLiteral("output"));
        *existing = Existing::Replaced;
        return true;
    }
    *path = QString::fromLatin1(VERB_FILE_NAME);
    *existing = Existing::Kept;
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link that leads nowhere still counts as an
    // existing file.
    if (::lstat(VERB_FILE_NAME, &st) == 0) {
        *exit = Fail(CommandWords::AlreadyExists(c.Name(), *path));
        return false;
    }
    return true;
}

// Goes to standard error, which keeps it out of a page written to standard output.
int Written(qint64 verbs, const QString& path, const QString& more) {
    Say(CommandWords::WrittenTo(ToolWords::Verbs(verbs), FileShown(path, true), more) + u'\n');
    return OK;
}

// The verbs table has to stay first: build names the first entry as the file it works on when
// there is no LIST.
QStringList TablesAndProject(const QString& tablesDir, const QString& projectDir) {
    QStringList files{QDir(tablesDir).filePath(QString::fromLatin1(VERBS_TABLE)),
                      QDir(tablesDir).filePath(QString::fromLatin1(CONJUGATION_TABLE))};
    for (const char* name : {ETRE_FILE, GLOSS_FILE, CORRECTIONS_FILE})
        files << QDir(projectDir).filePath(QString::fromLatin1(name));
    return files;
}

// A command with no output file, such as list, passes an empty output. On refusal the message is
// already written and exit is set.
bool Apart(const Command& c, const QString& output, const QStringList& inputs, int* exit) {
    QString error;
    if (OutputApart(output, inputs, &error))
        return true;
    *exit = Fail(CommandWords::Failed(c.Name(), error));
    return false;
}

}  // namespace cli
