// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/cli/command.h"

#include "data/verb_record.h"
#include "tools/cli/command_parts.h"
#include "tools/formats/check.h"
#include "tools/formats/handout.h"
#include "tools/formats/records.h"
#include "tools/formats/tables.h"
#include "tools/formats/tsv.h"
#include "tools/io/file_io.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/verbiste/verbiste_tables.h"
#include "tools/words/message.h"
#include "tools/words/vocabulary.h"

#include <QCommandLineParser>
#include <QDir>

#include <algorithm>
#include <new>

using namespace data;
using namespace cli;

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
    "  export FILE           records to a UTF-8 tab-separated file (--header: column labels)\n"
    "  print FILE [VERB...]  a handout to print: an HTML page of the verbs' tables (A4)\n"
    "\n"
    "build and import write \"fra_verb.dat\" only when it does not exist yet; -o FILE\n"
    "names the file to write (and replaces it), -o - the standard output.\n"
    "Exit status: 0 done, 1 check found faults, 2 an error (no file replaced).\n"
    "\"ronberika-verbs COMMAND --help\" tells a command's options; see also\n"
    "ronberika-verbs(1).\n";

// How many of check's findings are listed; the rest are counted.
constexpr qsizetype CHECK_LISTED = 100;

int Build(const QStringList& args, const QString& projectDir) {
    Command c("build", "[LIST]",
              "Builds a verb data file from verbiste's tables, for the infinitives in LIST\n"
              "(one a line, # comments, real letters or our notation) or --all of them.");
    QCommandLineParser& p = c.Parser();
    const QCommandLineOption all(QStringLiteral("all"),
                                 QStringLiteral("Every verb of the tables."));
    const QCommandLineOption tables(
        QStringLiteral("tables"), QStringLiteral("Folder of verbs-fr.xml and conjugation-fr.xml."),
        QStringLiteral("DIR"), QString::fromLatin1(VERBISTE_DIR));
    const QCommandLineOption project(
        QStringLiteral("project"),
        QStringLiteral("Folder of our etre.txt, glosses.tsv and corrections.tsv."),
        QStringLiteral("DIR"), projectDir);
    const QCommandLineOption noGloss(QStringLiteral("no-gloss"),
                                     QStringLiteral("Bare infinitives, no Japanese gloss."));
    p.addOptions({all, tables, project, noGloss,
                  OutputOption("The file to write, - for the standard output (default: "
                               "fra_verb.dat, only when it does not exist).")});
    p.addPositionalArgument(QStringLiteral("LIST"),
                            QStringLiteral("Infinitives, one a line, # comments (not with --all)."),
                            QStringLiteral("[LIST]"));
    int exit = OK;
    if (!c.Parse(args, 0, 1, &exit))
        return exit;
    if (p.isSet(all) == !p.positionalArguments().isEmpty())
        return c.UsageError(QStringLiteral("give either a LIST or --all"));

    BuildRequest request;
    request.all = p.isSet(all);
    request.tablesDir = p.value(tables);
    request.projectDir = p.value(project);
    request.withGloss = !p.isSet(noGloss);
    if (!OutputPath(c, p, &request.output, &request.existing, &exit))
        return exit;
    QStringList inputs = TablesAndProject(request.tablesDir, request.projectDir);
    if (!request.all)
        inputs.prepend(p.positionalArguments().constFirst());
    if (!Apart(c, request.output, inputs, &exit))
        return exit;
    g_input = inputs.first();
    QString error;
    if (!request.all && !ReadNameList(p.positionalArguments().constFirst(), &request.verbs, &error))
        return Fail(QStringLiteral("build: ") + error + QStringLiteral("; nothing written"));
    BuildReport report;
    const bool built = BuildFile(request, &report, &error);
    for (const QString& w : report.twice) Say(QStringLiteral("warning: ") + w + u'\n');
    if (!built)
        return Fail(QStringLiteral("build: ") + error +
                    (report.writeFailed ? QString() : QStringLiteral("\nnothing written")));
    for (const QString& r : report.cut) Say(QStringLiteral("warning: ") + r + u'\n');
    for (const QString& r : report.rejected) Say(QStringLiteral("left out: ") + r + u'\n');
    return Written(report.written, request.output,
                   report.rejected.isEmpty()
                       ? QString()
                       : QStringLiteral(", ") + QString::number(report.rejected.size()) +
                             QStringLiteral(" left out"));
}

int List(const QStringList& args) {
    Command c("list", "FILE", "One line a verb: name, participles, auxiliary, gerund.");
    c.Parser().addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    int exit = OK;
    QByteArray bytes;
    if (!c.Parse(args, 1, 1, &exit) ||
        !Apart(c, QString(), c.Parser().positionalArguments(), &exit) ||
        !ReadData(c, c.Parser().positionalArguments().first(), &bytes, &exit))
        return exit;
    // Printed in pieces: a line shown is up to three times its record's bytes.
    const qint64 count = RecordCount(bytes.size());
    constexpr qint64 PIECE = 4096;
    int printed = Print(ListHeading());
    for (qint64 first = 1; printed == OK && first <= count; first += PIECE)
        printed = Print(ListRows(bytes, first, std::min(count, first + PIECE - 1)));
    return printed;
}

int Show(const QStringList& args) {
    Command c("show", "FILE [VERB...]",
              "Every field of the named verbs (real letters or our notation) or record\n"
              "numbers, or of every verb.");
    QCommandLineParser& p = c.Parser();
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    p.addPositionalArgument(QStringLiteral("VERB"),
                            QStringLiteral("Infinitives or record numbers; all when none."),
                            QStringLiteral("[VERB...]"));
    int exit = OK;
    QByteArray bytes;
    if (!c.Parse(args, 1, -1, &exit) ||
        !Apart(c, QString(), {p.positionalArguments().constFirst()}, &exit) ||
        !ReadData(c, p.positionalArguments().constFirst(), &bytes, &exit))
        return exit;
    QList<qint64> records;
    if (!Selected(c, p.positionalArguments(), bytes, &records, &exit))
        return exit;
    // Printed in pieces: every record shown is several times its 1060 bytes.
    QString out;
    for (qint64 n : records) {
        out += ShowRecord(bytes, n);
        if (out.size() >= (1 << 20)) {
            if (const int printed = Print(out); printed != OK)
                return printed;
            out.clear();
        }
    }
    return Print(out);
}

int Check(const QStringList& args) {
    Command c("check", "FILE",
              "Reports what would hurt a learner in a verb data file: faults (exit status 1)\n"
              "and warnings about spaces a learner would have to type exactly so.");
    c.Parser().addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    int exit = OK;
    if (!c.Parse(args, 1, 1, &exit))
        return exit;
    const QString path = c.Parser().positionalArguments().first();
    if (!Apart(c, QString(), {path}, &exit))
        return exit;
    g_input = path;
    QByteArray bytes;
    QString error;
    if (!ReadWhole(path, DATA_LIMIT, &bytes, &error))
        return Fail(QStringLiteral("check: ") + error);
    const CheckReport report = CheckFile(bytes, CHECK_LISTED);
    const QString name = FileShown(path);
    QString out;
    for (const Fault& f : report.listed)
        out += name + (f.IsWarning() ? QStringLiteral(": warning: ") : QStringLiteral(": ")) +
               f.message + u'\n';
    const qint64 unlisted = report.faults + report.warnings - report.listed.size();
    if (unlisted > 0)
        out += name + QStringLiteral(": … and ") + QString::number(unlisted) +
               QStringLiteral(" more not listed") + u'\n';
    out += name + QStringLiteral(": ") + Counted(RecordCount(bytes.size()), "record", "records") +
           QStringLiteral(", ") + Counted(report.faults, "fault", "faults") + QStringLiteral(", ") +
           Counted(report.warnings, "warning", "warnings") + u'\n';
    if (const int printed = Print(out); printed != OK)
        return printed;
    return report.faults ? FOUND : OK;
}

int Import(const QStringList& args) {
    Command c("import", "TSV",
              "Turns a UTF-8 tab-separated file (one verb a line, 53 fields, real accented\n"
              "letters; a header line as export --header writes it is skipped) into records.\n"
              "UTF-16 with a byte order mark (Excel's \"Unicode text\") is read as well.");
    QCommandLineParser& p = c.Parser();
    p.addOption(
        OutputOption("The file to write, - for the standard output (default: "
                     "fra_verb.dat, only when it does not exist)."));
    p.addPositionalArgument(QStringLiteral("TSV"),
                            QStringLiteral("UTF-8, one verb a line; - for the standard input."));
    int exit = OK;
    if (!c.Parse(args, 1, 1, &exit))
        return exit;
    QString output;
    Existing existing = Existing::Replaced;
    if (!OutputPath(c, p, &output, &existing, &exit))
        return exit;
    const QString path = p.positionalArguments().constFirst();
    if (!Apart(c, output, {path}, &exit))
        return exit;
    g_input = path;
    QByteArray text, records;
    QString error;
    if (!ReadWhole(path, DATA_LIMIT, &text, &error) || !ImportTsv(text, path, &records, &error))
        return Fail(QStringLiteral("import: ") + error + QStringLiteral("\nnothing written"));
    // The write's message tells what became of the file.
    if (!WriteWhole(output, records, &error, existing))
        return Fail(QStringLiteral("import: ") + error);
    return Written(records.size() / RECORD_BYTES, output);
}

int Export(const QStringList& args) {
    Command c("export", "FILE",
              "Writes the records as UTF-8 tab-separated text, one verb a line, real accented\n"
              "letters, for a spreadsheet; import reads it back.");
    QCommandLineParser& p = c.Parser();
    const QCommandLineOption header(
        QStringLiteral("header"),
        QStringLiteral("A first line of column labels (名前 name, 過去分詞 pp, …)."));
    p.addOptions({header, OutputOption("The file to write (default: the standard output).")});
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    int exit = OK;
    if (!c.Parse(args, 1, 1, &exit))
        return exit;
    const QString output = OptionValue(p, QStringLiteral("output"), QStringLiteral("-"));
    QByteArray bytes;
    if (!Apart(c, output, p.positionalArguments(), &exit) ||
        !ReadData(c, p.positionalArguments().constFirst(), &bytes, &exit))
        return exit;
    QString error;
    QByteArray tsv;
    if (!ExportTsv(bytes, p.isSet(header), &tsv, &error))
        return Fail(QStringLiteral("export: ") + FileShown(p.positionalArguments().constFirst()) +
                    QStringLiteral(": ") + error + QStringLiteral("\nnothing written"));
    if (!WriteWhole(output, tsv, &error))
        return Fail(QStringLiteral("export: ") + error);
    return Written(RecordCount(bytes.size()), output);
}

// The tenses print knows, as its help and its messages list them.
QString TenseChoices() {
    QStringList choices;
    for (int t = 0; t < PRINTED_TENSES; ++t)
        choices << PrintedTenseKey(t) + u' ' + PrintedTenseLabel(t);
    return choices.join(QStringLiteral(", "));
}

// The whole forms of the records' fields stored cut, from verbiste's tables
// and our project files as build made them; false when they cannot be read.
bool WholeForms(const QByteArray& bytes, const QString& tablesDir, const QString& projectDir,
                HandoutRequest* request) {
    QHash<qint64, QList<int>> full;
    for (qint64 n : request->records)
        if (const QList<int> k = FullFields(bytes, n); !k.isEmpty())
            full.insert(n, k);
    if (full.isEmpty())
        return true;
    // Marked cut until the tables say otherwise.
    for (auto it = full.cbegin(); it != full.cend(); ++it)
        for (int k : *it) request->whole[it.key()][k] = QString();
    VerbTables tables;
    ProjectData project;
    QString error;
    if (!LoadVerbTables(tablesDir, &tables, &error) ||
        !LoadProjectData(projectDir, &project, &error))
        return false;
    for (auto it = full.cbegin(); it != full.cend(); ++it) {
        const QByteArray stored = bytes.mid((it.key() - 1) * RECORD_BYTES, RECORD_BYTES);
        VerbRecord rec;
        DecodeRecord(stored.leftJustified(RECORD_BYTES, ' ').constData(), &rec);
        QString name = rec.NAME.Text();
        QByteArray built;
        std::array<QByteArray, FIELD_COUNT> whole;
        if (!BuildRecord(tables, project, VerbOfName(name.trimmed()), false, &built, &error,
                         nullptr, &whole))
            continue;
        for (int k : *it) {
            const QByteArray& form = whole[static_cast<size_t>(k)];
            // The whole form only where it begins with the stored 20 bytes.
            if (form.size() >= FIELD_BYTES &&
                form.left(FIELD_BYTES) == stored.mid(k * FIELD_BYTES, FIELD_BYTES))
                request->whole[it.key()][k] = QString::fromLatin1(form);
        }
    }
    return true;
}

int PrintHandout(const QStringList& args, const QString& projectDir) {
    Command c("print", "FILE [VERB...]",
              "Writes a handout to print: one self-contained HTML page (A4) of the conjugation\n"
              "tables of the named verbs (or record numbers), or of every verb, in real letters.");
    QCommandLineParser& p = c.Parser();
    const QCommandLineOption notation(
        QStringLiteral("notation"),
        QStringLiteral("Forms as the drill expects them typed (pre'fe`re), a key to the drill."));
    const QCommandLineOption tables(
        QStringLiteral("tables"),
        QStringLiteral("Folder of verbiste's verbs-fr.xml, which tells je hais from j'habite."),
        QStringLiteral("DIR"), QString::fromLatin1(VERBISTE_DIR));
    const QCommandLineOption title(
        QStringLiteral("title"), QStringLiteral("The page's title (default: 活用表 and the file)."),
        QStringLiteral("TEXT"));
    const QCommandLineOption tenses(
        QStringLiteral("tenses"),
        QStringLiteral("The tenses to print, in order, by label or key, comma-separated:\n") +
            TenseChoices() + QStringLiteral("\n(default: the drill's eight, pres to imper)."),
        QStringLiteral("LIST"));
    const QCommandLineOption exercise(
        QStringLiteral("exercise"),
        QStringLiteral("A worksheet: the forms left blank, the key on pages of their own after."));
    const QCommandLineOption notes(
        QStringLiteral("notes"),
        QStringLiteral("check's findings on the page, in Japanese (else on standard error only)."));
    const QCommandLineOption project(
        QStringLiteral("project"),
        QStringLiteral("Folder of our etre.txt, glosses.tsv and corrections.tsv, with which a "
                       "form stored cut is built whole again."),
        QStringLiteral("DIR"), projectDir);
    p.addOptions({title, tenses, exercise, notes, notation, tables, project,
                  OutputOption("The file to write (default: the standard output).")});
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A verb data file."));
    p.addPositionalArgument(QStringLiteral("VERB"),
                            QStringLiteral("Infinitives or record numbers; all when none."),
                            QStringLiteral("[VERB...]"));
    int exit = OK;
    if (!c.Parse(args, 1, -1, &exit))
        return exit;
    HandoutRequest request;
    if (p.isSet(tenses)) {
        for (const QString& name : p.value(tenses).split(u',', Qt::SkipEmptyParts)) {
            const std::optional<int> t = PrintedTenseNamed(name);
            if (!t)
                return c.UsageError(QStringLiteral("no tense \"") + Shown(name.trimmed()) +
                                    QStringLiteral("\"; the tenses are ") + TenseChoices());
            if (request.tenses.contains(*t))
                return c.UsageError(QStringLiteral("the tense \"") + Shown(name.trimmed()) +
                                    QStringLiteral("\" is named twice"));
            request.tenses << *t;
        }
        if (request.tenses.isEmpty())
            return c.UsageError(QStringLiteral("--tenses names no tense"));
    }
    request.title = p.value(title).trimmed();
    request.exercise = p.isSet(exercise);
    request.notes = p.isSet(notes);
    const QString path = p.positionalArguments().constFirst();
    const QString output = OptionValue(p, QStringLiteral("output"), QStringLiteral("-"));
    QString error;
    QByteArray bytes;
    if (!Apart(c, output, QStringList{path} + TablesAndProject(p.value(tables), p.value(project)),
               &exit) ||
        !ReadData(c, path, &bytes, &exit))
        return exit;
    // As import and check: more records than the format's count holds is no verb file.
    if (const qint64 count = RecordCount(bytes.size()); count > FORMAT_RECORD_LIMIT)
        return Fail(
            QStringLiteral("print: ") + FileShown(path) + QStringLiteral(": ") +
            Counted(count, "record", "records") + QStringLiteral(", more than the ") +
            QString::number(FORMAT_RECORD_LIMIT) +
            QStringLiteral(" that the format's 16-bit record count holds; nothing written"));
    request.fileName = path;
    request.notation = p.isSet(notation);
    if (!Selected(c, p.positionalArguments(), bytes, &request.records, &exit))
        return exit;
    if (NeedsAspirateH(bytes, request.records)) {
        VerbTables read;
        if (!LoadVerbTables(p.value(tables), &read, &error))
            return Fail(QStringLiteral("print: ") + error + QStringLiteral("\nnothing written"));
        request.aspirateH = read.aspirateH;
    }
    if (!WholeForms(bytes, p.value(tables), p.value(project), &request))
        Say(
            QStringLiteral("print: warning: verbiste's tables could not be read: forms stored cut "
                           "are printed marked as cut (…)\n"));
    // check's findings go to standard error; on the page only with --notes.
    qsizetype said = 0;
    for (qint64 n : request.records)
        for (const Fault& f : HandoutFindings(bytes, request, n))
            if (said++ < CHECK_LISTED)
                Say(QStringLiteral("print: ") + FileShown(path) +
                    (f.IsWarning() ? QStringLiteral(": warning: ") : QStringLiteral(": ")) +
                    f.message + u'\n');
    if (said > CHECK_LISTED)
        Say(QStringLiteral("print: ") + FileShown(path) + QStringLiteral(": … and ") +
            QString::number(said - CHECK_LISTED) + QStringLiteral(" more (check lists them)\n"));
    g_input = path;
    // Written as it is made: the page is three times the records' bytes.
    HandoutPieces page(bytes, request);
    if (!WritePieces(
            output, [&](QByteArray* piece) { return page.Next(piece); }, &error))
        return Fail(QStringLiteral("print: ") + error);
    return Written(request.records.size(), output);
}

int Dispatch(QStringList args, const QString& projectDir) {
    if (args.isEmpty()) {
        Say(QString::fromUtf8(USAGE));
        return FAILED;
    }
    const QString command = args.takeFirst();
    g_command = command;
    if (command == u"--help" || command == u"-h" || command == u"help")
        return Print(QString::fromUtf8(USAGE));
    if (command == u"build")
        return Build(args, projectDir);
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
    if (command == u"print")
        return PrintHandout(args, projectDir);
    return Fail(QStringLiteral("no command \"") + Shown(command) +
                QStringLiteral("\" (see ronberika-verbs --help)"));
}

}  // namespace

int RunTool(const QStringList& args, const QString& projectDir) {
    int exit = OK;
    try {
        exit = Dispatch(args, projectDir);
    } catch (const std::bad_alloc&) {
        // Whatever the command held is freed by now; a file being replaced
        // kept its old bytes, and the temporary file is gone (file_io.h).
        exit = Fail(Shown(g_command) + QStringLiteral(": not enough memory to read ") +
                    (g_input.isEmpty() ? QStringLiteral("its input") : FileShown(g_input)));
    }
    QString error;
    if (!CloseStdout(&error))
        return Fail(error);
    return exit;
}
