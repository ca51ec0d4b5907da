// SPDX-License-Identifier: GPL-2.0-or-later
// print: the handout page of a verb file's tables.
#include "tools/cli/commands.h"

#include "data/verb_record.h"
#include "tools/cli/command_parts.h"
#include "tools/formats/handout.h"
#include "tools/formats/records.h"
#include "tools/io/file_io.h"
#include "tools/verbiste/project_data.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/verbiste/verbiste_tables.h"
#include "tools/words/message.h"
#include "tools/words/vocabulary.h"

#include <array>
#include <optional>

using namespace data;

namespace cli {

namespace {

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

}  // namespace

int PrintHandout(const QStringList& args, const QString& projectDir) {
    Command c(
        "print", "FILE [VERB...]",
        QT_TRANSLATE_NOOP(
            "ToolWords",
            "Writes a handout to print: one self-contained HTML page (A4) of the conjugation\n"
            "tables of the named verbs (or record numbers), or of every verb, in real letters."));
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
                  OutputOption(OutputDefault::StandardOutput)});
    c.FileAndVerbArguments();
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

}  // namespace cli
