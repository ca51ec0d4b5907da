// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-verbs: makes, examines and converts "fra_verb.dat" files.
#include "tools/verb_builder.h"
#include "tools/verb_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

using namespace data;

namespace {

const char USAGE[] =
    "Usage: ronberika-verbs COMMAND [options] ...\n"
    "Makes, examines and converts the verb data file \"fra_verb.dat\" of ロンベリカ.\n"
    "\n"
    "Commands:\n"
    "  build [LIST] [--all]  build a file from verbiste's tables and a list of infinitives\n"
    "  list FILE             one line a verb: name, participles, auxiliary, gerund\n"
    "  show FILE [VERB...]   every field of the named verbs (or record numbers), or of all\n"
    "  check FILE            report what would hurt a learner; exit status 1 if anything\n"
    "  import TSV            a UTF-8 tab-separated file (accented letters) to records\n"
    "  export FILE           records to a UTF-8 tab-separated file\n"
    "\n"
    "\"ronberika-verbs COMMAND --help\" tells a command's options.\n";

enum Exit { OK = 0, FOUND = 1, FAILED = 2 };

QTextStream& Out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& Err() {
    static QTextStream s(stderr);
    return s;
}

int Fail(const QString& message) {
    Err() << "ronberika-verbs: " << message << Qt::endl;
    return FAILED;
}

// Our project files: installed beside the tool, or the source tree's.
QString DefaultProjectDir() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../" RBK_INSTALL_DATADIR "/verbdata"));
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QStringLiteral(RBK_SOURCE_DATA_DIR);
}

bool ReadAll(const QString& path, QByteArray* bytes, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    *bytes = f.readAll();
    return true;
}

// Parses a command's arguments; returns false when the command should stop
// with *exit (help shown, or a usage error).
bool Parse(QCommandLineParser& parser, const QString& command, const QStringList& args,
           qsizetype minPositional, qsizetype maxPositional, int* exit) {
    parser.setApplicationDescription(QStringLiteral("ronberika-verbs ") + command);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    parser.addOption(help);
    if (!parser.parse(QStringList{QStringLiteral("ronberika-verbs ") + command} + args)) {
        *exit = Fail(parser.errorText());
        return false;
    }
    if (parser.isSet(help)) {
        Out() << parser.helpText();
        *exit = OK;
        return false;
    }
    const qsizetype n = parser.positionalArguments().size();
    if (n < minPositional || (maxPositional >= 0 && n > maxPositional)) {
        *exit = Fail(QStringLiteral("%1: wrong number of arguments (see ronberika-verbs %1 --help)")
                         .arg(command));
        return false;
    }
    return true;
}

// Parses a command whose first argument names a file, and reads that file.
bool ParseAndRead(QCommandLineParser& parser, const QString& command, const QStringList& args,
                  qsizetype maxPositional, QByteArray* bytes, int* exit) {
    if (!Parse(parser, command, args, 1, maxPositional, exit))
        return false;
    QString error;
    if (!ReadAll(parser.positionalArguments().first(), bytes, &error)) {
        *exit = Fail(error);
        return false;
    }
    return true;
}

int Build(const QStringList& args) {
    QCommandLineParser p;
    const QCommandLineOption all(QStringLiteral("all"),
                                 QStringLiteral("Every verb of the tables that fits."));
    const QCommandLineOption tables(
        QStringLiteral("tables"), QStringLiteral("Folder of verbs-fr.xml and conjugation-fr.xml."),
        QStringLiteral("DIR"), QString::fromLatin1(VERBISTE_DIR));
    const QCommandLineOption project(
        QStringLiteral("project"),
        QStringLiteral("Folder of our etre.txt, glosses.tsv and corrections.tsv."),
        QStringLiteral("DIR"), DefaultProjectDir());
    const QCommandLineOption noGloss(QStringLiteral("no-gloss"),
                                     QStringLiteral("Bare infinitives, no Japanese gloss."));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The file to write."), QStringLiteral("FILE"),
                                    QString::fromLatin1(VERB_FILE_NAME));
    p.addOptions({all, tables, project, noGloss, output});
    p.addPositionalArgument(
        QStringLiteral("LIST"),
        QStringLiteral("Infinitives, one a line, # comments (not with --all)."));
    int exit = OK;
    if (!Parse(p, QStringLiteral("build"), args, 0, 1, &exit))
        return exit;
    if (p.isSet(all) == !p.positionalArguments().isEmpty())
        return Fail(QStringLiteral("build: give either a LIST or --all"));

    BuildRequest request;
    request.all = p.isSet(all);
    request.tablesDir = p.value(tables);
    request.projectDir = p.value(project);
    request.output = p.value(output);
    request.withGloss = !p.isSet(noGloss);
    QString error;
    if (!request.all && !ReadNameList(p.positionalArguments().first(), &request.verbs, &error))
        return Fail(error);
    BuildReport report;
    if (!BuildFile(request, &report, &error))
        return Fail(error + QStringLiteral("\nnothing written"));
    for (const QString& r : report.rejected) Err() << "left out: " << r << '\n';
    Err() << request.output << ": " << report.written << (report.written == 1 ? " verb" : " verbs");
    if (!report.rejected.isEmpty())
        Err() << ", " << report.rejected.size() << " left out";
    Err() << Qt::endl;
    return OK;
}

int List(const QStringList& args) {
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    int exit = OK;
    QByteArray bytes;
    if (!ParseAndRead(p, QStringLiteral("list"), args, 1, &bytes, &exit))
        return exit;
    Out() << ListTable(bytes);
    return OK;
}

int Show(const QStringList& args) {
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    p.addPositionalArgument(QStringLiteral("VERB"),
                            QStringLiteral("Infinitives or record numbers; all when none."),
                            QStringLiteral("[VERB...]"));
    int exit = OK;
    QByteArray bytes;
    if (!ParseAndRead(p, QStringLiteral("show"), args, -1, &bytes, &exit))
        return exit;
    const QStringList names = p.positionalArguments().mid(1);
    const qint64 count = RecordCount(bytes.size());
    QList<qint64> records;
    if (names.isEmpty())
        for (qint64 n = 1; n <= count; ++n) records << n;
    for (const QString& name : names) {
        bool number = false;
        const qint64 n = name.toLongLong(&number);
        const QList<qint64> found = number ? QList<qint64>{n} : FindVerb(bytes, name);
        if (found.isEmpty() || (number && (n < 1 || n > count)))
            return Fail(QStringLiteral("show: no record \"%1\"").arg(name));
        records += found;
    }
    for (qint64 n : records) Out() << ShowRecord(bytes, n);
    return OK;
}

int Check(const QStringList& args) {
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    int exit = OK;
    QByteArray bytes;
    if (!ParseAndRead(p, QStringLiteral("check"), args, 1, &bytes, &exit))
        return exit;
    const QString path = p.positionalArguments().first();
    const QList<Fault> faults = CheckFile(bytes);
    for (const Fault& f : faults) Out() << path << ": " << f.message << '\n';
    Out() << path << ": " << RecordCount(bytes.size()) << " records, " << faults.size()
          << (faults.size() == 1 ? " fault" : " faults") << Qt::endl;
    return faults.isEmpty() ? OK : FOUND;
}

int Import(const QStringList& args) {
    QCommandLineParser p;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The file to write."), QStringLiteral("FILE"),
                                    QString::fromLatin1(VERB_FILE_NAME));
    p.addOption(output);
    p.addPositionalArgument(QStringLiteral("TSV"), QStringLiteral("UTF-8, one verb a line."));
    int exit = OK;
    QByteArray text, records;
    if (!ParseAndRead(p, QStringLiteral("import"), args, 1, &text, &exit))
        return exit;
    const QString path = p.positionalArguments().first();
    QString error;
    if (!ImportTsv(QString::fromUtf8(text), path, &records, &error) ||
        !WriteWhole(p.value(output), records, &error))
        return Fail(error + QStringLiteral("\nnothing written"));
    return OK;
}

int Export(const QStringList& args) {
    QCommandLineParser p;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The file to write (standard output if none)."),
                                    QStringLiteral("FILE"));
    p.addOption(output);
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    int exit = OK;
    QByteArray bytes;
    if (!ParseAndRead(p, QStringLiteral("export"), args, 1, &bytes, &exit))
        return exit;
    QString error;
    const QByteArray tsv = ExportTsv(bytes).toUtf8();
    if (!p.isSet(output)) {
        std::fwrite(tsv.constData(), 1, static_cast<size_t>(tsv.size()), stdout);
        return OK;
    }
    return WriteWhole(p.value(output), tsv, &error) ? OK : Fail(error);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        Err() << USAGE;
        return FAILED;
    }
    const QString command = args.takeFirst();
    if (command == u"--help" || command == u"-h" || command == u"help") {
        Out() << USAGE;
        return OK;
    }
    if (command == u"build")
        return Build(args);
    if (command == u"list")
        return List(args);
    if (command == u"show")
        return Show(args);
    if (command == u"check")
        return Check(args);
    if (command == u"import")
        return Import(args);
    if (command == u"export")
        return Export(args);
    return Fail(QStringLiteral("no command \"%1\" (see ronberika-verbs --help)").arg(command));
}
