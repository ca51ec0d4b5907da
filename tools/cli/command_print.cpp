// SPDX-License-Identifier: GPL-2.0-or-later
// print: the handout page of a verb file's tables.
#include "tools/cli/commands.h"

#include "data/verb_record.h"
#include "tools/cli/command_parts.h"
#include "tools/cli/command_words.h"
#include "tools/formats/handout.h"
#include "tools/formats/records.h"
#include "tools/io/file_io.h"
#include "tools/verbiste/project_data.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/verbiste/verbiste_tables.h"
#include "tools/words/message.h"
#include "tools/words/tool_words.h"
#include "tools/words/vocabulary.h"

#include <array>
#include <optional>

using namespace data;

namespace cli {

namespace {

// The tenses print knows, as its messages list them.
QString TenseChoices() {
    // Each choice is the key, a space and the label, in index order.
    QStringList choices;
    for (int t = 0; t < PRINTED_TENSES; ++t)
        choices << PrintedTenseKey(t) + u' ' + PrintedTenseLabel(t);
    return choices.join(QStringLiteral(", "));
}

// The same in lines for the help, as wide as its column beside the options:
// Qt wraps help by characters, and a Japanese one takes two columns.
QString TenseChoiceLines() {
    // Counted in display columns by ListWidth, not in characters.
    constexpr int WIDTH = 55;
    QString out;
    QString line;
    for (int t = 0; t < PRINTED_TENSES; ++t) {
        const QString choice = PrintedTenseKey(t) + u' ' + PrintedTenseLabel(t);
        // The width tried includes the comma that would end the line, so a line broken later still
        // fits. The test for an empty line lets a choice wider than 55 columns stand alone instead
        // of putting out a blank line before it.
        if (!line.isEmpty() && ListWidth(line + QStringLiteral(", ") + choice + u',') > WIDTH) {
            out += line + QStringLiteral(",\n");
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + choice;
    }
    // The last line is still in line here and gets no comma.
    return out + line;
}

}  // namespace

// Looks for the full text of forms that fill their field and so may have been cut. It rebuilds the
// verb from verbiste's tables and the project files and compares the result with what is stored.
// It returns false when those files cannot be read; request then keeps its marks, and the caller
// can still make the page.
bool WholeForms(const QByteArray& bytes, const QString& tablesDir, const QString& projectDir,
                HandoutRequest* request, QString* error) {
    // Record number to the indexes of its full fields; records without one are not entered.
    QHash<qint64, QList<int>> full;
    for (qint64 n : request->records)
        if (const QList<int> k = FullFields(bytes, n); !k.isEmpty())
            full.insert(n, k);
    // With no full field the tables are never opened, so such a handout does not depend on them.
    if (full.isEmpty())
        return true;
    // Marked cut until the tables say otherwise.
    for (auto it = full.cbegin(); it != full.cend(); ++it)
        for (int k : *it) request->whole[it.key()][k] = QString();
    VerbTables tables;
    ProjectData project;
    QString unread;
    // Loading stops at the first failure, so unread names the one that failed.
    if (!LoadVerbTables(tablesDir, &tables, &unread) ||
        !LoadProjectData(projectDir, &project, &unread)) {
        if (error)
            *error = unread;
        return false;
    }
    for (auto it = full.cbegin(); it != full.cend(); ++it) {
        // Record numbers start at 1: with 1060 bytes a record, record 3 begins at byte 2120.
        const QByteArray stored = bytes.mid((it.key() - 1) * RECORD_BYTES, RECORD_BYTES);
        VerbRecord rec;
        // The last record of a file may be short; it is padded with spaces so that DecodeRecord
        // gets a full RECORD_BYTES to read.
        DecodeRecord(stored.leftJustified(RECORD_BYTES, ' ').constData(), &rec);
        QString name = rec.NAME.Text();
        QByteArray built;
        std::array<QByteArray, FIELD_COUNT> whole;
        QString unbuilt;
        // A verb that cannot be built, such as one the tables do not have, is passed over without
        // a message, and its fields stay marked as cut.
        if (!BuildRecord(tables, project, VerbOfName(name.trimmed()), false, &built, &unbuilt,
                         nullptr, &whole))
            continue;
        for (int k : *it) {
            // k counts fields both in the stored record and in whole. A built form of 23 bytes
            // that begins with the stored 20 replaces the mark; one of 18 bytes, or one that
            // differs within the 20, leaves it, so an edited form is not overwritten by the
            // tables' own.
            const QByteArray& form = whole[static_cast<size_t>(k)];
            // The whole form only where it begins with the stored 20 bytes.
            if (form.size() >= FIELD_BYTES &&
                form.left(FIELD_BYTES) == stored.mid(k * FIELD_BYTES, FIELD_BYTES))
                request->whole[it.key()][k] = QString::fromLatin1(form);
        }
    }
    return true;
}

// Fills a HandoutRequest in steps that build on each other: options first, then the bytes, the
// selected records, the aspirate h list and the whole forms. HandoutFindings and HandoutPieces
// take the finished request, so whatever they use has to be set before them.
int PrintHandout(ToolRun& run, const QStringList& args) {
    Command c(
        run, "print", "FILE [VERB...]",
        QT_TRANSLATE_NOOP(
            "ToolWords",
            "Writes a handout to print: one self-contained HTML page (A4) of the conjugation\n"
            "tables of the named verbs (or record numbers), or of every verb, in real letters."));
    QCommandLineParser& p = c.Parser();
    const QCommandLineOption notation(QStringLiteral("notation"), CommandWords::NotationHelp());
    const QCommandLineOption tables(QStringLiteral("tables"), CommandWords::AspirateTablesHelp(),
                                    QStringLiteral("DIR"), QString::fromLatin1(VERBISTE_DIR));
    const QCommandLineOption title(QStringLiteral("title"), CommandWords::TitleHelp(),
                                   QStringLiteral("TEXT"));
    const QCommandLineOption tenses(QStringLiteral("tenses"),
                                    CommandWords::TensesHelp(TenseChoiceLines()),
                                    QStringLiteral("LIST"));
    const QCommandLineOption exercise(QStringLiteral("exercise"), CommandWords::ExerciseHelp());
    const QCommandLineOption notes(QStringLiteral("notes"), CommandWords::NotesHelp());
    const QCommandLineOption project(QStringLiteral("project"),
                                     CommandWords::WholeFormsProjectHelp(), QStringLiteral("DIR"),
                                     run.projectDir);
    p.addOptions({title, tenses, exercise, notes, notation, tables, project,
                  OutputOption(OutputDefault::StandardOutput)});
    c.FileAndVerbArguments();
    int exit = OK;
    if (!c.Parse(args, 1, -1, &exit))
        return exit;
    const QString path = p.positionalArguments().constFirst();
    c.WorksOn(path);  // what a message of memory running out names, from here on
    // "-" stands for standard output, and the same string goes to Apart, WritePieces and Written.
    const QString output = OptionValue(p, QStringLiteral("output"), QStringLiteral("-"));
    QString error;
    QByteArray bytes;
    // Before any message, a wrong tense's too.
    if (!Apart(c, output, QStringList{path} + TablesAndProject(p.value(tables), p.value(project)),
               &exit))
        return exit;
    HandoutRequest request;
    // Without --tenses the list stays empty; the option itself may not leave it so.
    if (p.isSet(tenses)) {
        // SkipEmptyParts drops the gap in "pres,,pc"; a gap holding a blank is caught by the trim
        // below.
        for (const QString& name : p.value(tenses).split(u',', Qt::SkipEmptyParts)) {
            if (name.trimmed().isEmpty())
                continue;  // "pres, ,pc": a blank between commas names nothing
            const std::optional<int> t = PrintedTenseNamed(name);
            if (!t)
                return c.UsageError(CommandWords::NoTense(Shown(name.trimmed()), TenseChoices()));
            // Compared by tense index, not by the text typed.
            if (request.tenses.contains(*t))
                return c.UsageError(CommandWords::TenseTwice(Shown(name.trimmed())));
            request.tenses << *t;
        }
        // Reached by a value such as "," or " , ", which would otherwise look the same as no
        // --tenses at all.
        if (request.tenses.isEmpty())
            return c.UsageError(CommandWords::NoTenseNamed());
    }
    request.title = p.value(title).trimmed();
    request.exercise = p.isSet(exercise);
    request.notes = p.isSet(notes);
    // NotEmpty runs only after ReadData has filled bytes, and either one sets exit when it
    // refuses.
    if (!ReadData(c, path, &bytes, &exit) || !NotEmpty(c, path, bytes, &exit))
        return exit;
    // As import and check: more records than the format's count holds is no verb file.
    if (const qint64 count = RecordCount(bytes.size()); count > FORMAT_RECORD_LIMIT)
        return Fail(CommandWords::PrintTooManyRecords(FileShown(path), ToolWords::Records(count),
                                                      FORMAT_RECORD_LIMIT));
    request.fileName = path;
    request.notation = p.isSet(notation);
    // The order of request.records is the order the verbs were named in, and the findings below
    // follow it.
    if (!Selected(c, p.positionalArguments(), bytes, &request.records, &exit))
        return exit;
    // The tables are read here only if a selected record calls for them. A failure ends the
    // command, unlike the one in WholeForms below.
    if (NeedsAspirateH(bytes, request.records)) {
        VerbTables read;
        if (!LoadVerbTables(p.value(tables), &read, &error))
            return Fail(CommandWords::FailedNothingWritten(QStringLiteral("print"), error));
        request.aspirateH = read.aspirateH;
    }
    // Fills request.whole before the findings and the page are made. If the tables or project
    // files cannot be read, the page is still written, with the full fields marked as cut.
    if (QString unread; !WholeForms(bytes, p.value(tables), p.value(project), &request, &unread))
        Say(CommandWords::PrintWithoutTables(unread) + u'\n');
    // check's findings go to standard error; on the page only with --notes.
    qsizetype said = 0;
    // said goes on counting after the limit: 130 findings print 100 lines, and the message after
    // the loop gives the other 30. None of them changes the exit status.
    for (qint64 n : request.records)
        for (const Fault& f : HandoutFindings(bytes, request, n))
            if (said++ < CHECK_LISTED)
                Say(CommandWords::Failed(
                        QStringLiteral("print"),
                        f.IsWarning() ? CommandWords::WarningLine(FileShown(path), f.message)
                                      : CommandWords::FindingLine(FileShown(path), f.message)) +
                    u'\n');
    if (said > CHECK_LISTED)
        Say(CommandWords::PrintNotListed(FileShown(path), said - CHECK_LISTED) + u'\n');
    // Written as it is made: the page is three times the records' bytes.
    HandoutPieces page(bytes, request);
    // WritePieces asks for one piece at a time through the lambda, which holds page by reference,
    // so page has to live until the call returns.
    if (!WritePieces(
            output, [&](QByteArray* piece) { return page.Next(piece); }, &error))
        return Fail(CommandWords::Failed(QStringLiteral("print"), error));
    // Counts the records selected, not those in the file.
    return Written(request.records.size(), output);
}

}  // namespace cli
