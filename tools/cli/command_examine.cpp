// SPDX-License-Identifier: GPL-2.0-or-later
// list, show and check: a verb data file examined, on standard output.
#include "tools/cli/commands.h"

#include "data/verb_record.h"
#include "tools/cli/command_parts.h"
#include "tools/cli/command_words.h"
#include "tools/formats/check.h"
#include "tools/formats/tables.h"
#include "tools/io/file_io.h"
#include "tools/words/message.h"
#include "tools/words/tool_words.h"

#include <algorithm>

using namespace data;

namespace cli {

// Prints the heading and then the rows in ranges of record numbers, stopping at the first Print
// that fails and returning its status. An empty file gives the heading alone, because the loop
// never starts.
int List(ToolRun& run, const QStringList& args) {
    Command c(
        run, "list", "FILE",
        QT_TRANSLATE_NOOP("ToolWords", "One line a verb: name, participles, auxiliary, gerund."));
    c.FileArgument();
    int exit = OK;
    QByteArray bytes;
    // The order of the three tests is needed: Parse makes sure there is exactly one argument
    // before first() is taken, and Apart comes before the file is read. Whichever fails has set
    // exit.
    if (!c.Parse(args, 1, 1, &exit) ||
        !Apart(c, QString(), c.Parser().positionalArguments(), &exit) ||
        !ReadData(c, c.Parser().positionalArguments().first(), &bytes, &exit))
        return exit;
    // Printed in pieces: a line shown is up to three times its record's bytes.
    const qint64 count = RecordCount(bytes.size());
    constexpr qint64 PIECE = 4096;
    int printed = Print(ListHeading());
    // Records count from 1 and both ends of a range are included: 5000 records are printed as 1 to
    // 4096, then 4097 to 5000.
    for (qint64 first = 1; printed == OK && first <= count; first += PIECE)
        printed = Print(ListRows(bytes, first, std::min(count, first + PIECE - 1)));
    return printed;
}

// Selected turns the arguments into record numbers, and their text is gathered in out and printed
// whenever it grows large. The -1 given to Parse sets no upper limit on the number of verbs.
int Show(ToolRun& run, const QStringList& args) {
    Command c(run, "show", "FILE [VERB...]",
              QT_TRANSLATE_NOOP(
                  "ToolWords",
                  "Every field of the named verbs (real letters or our notation) or record\n"
                  "numbers, or of every verb."));
    QCommandLineParser& p = c.Parser();
    c.FileAndVerbArguments();
    int exit = OK;
    QByteArray bytes;
    if (!c.Parse(args, 1, -1, &exit) ||
        !Apart(c, QString(), {p.positionalArguments().constFirst()}, &exit) ||
        !ReadData(c, p.positionalArguments().constFirst(), &bytes, &exit))
        return exit;
    QList<qint64> records;
    // The whole argument list goes in, with the file still at its head.
    if (!Selected(c, p.positionalArguments(), bytes, &records, &exit))
        return exit;
    // Printed in pieces: every record shown is several times its 1060 bytes.
    QString out;
    for (qint64 n : records) {
        out += ShowRecord(bytes, n);
        // The size is counted in characters, 1048576 of them, and tested after a record is added,
        // so a piece may run over by part of one record.
        if (out.size() >= (1 << 20)) {
            if (const int printed = Print(out); printed != OK)
                return printed;
            out.clear();
        }
    }
    // Prints what is left since the last full piece.
    return Print(out);
}

// Reads the file, has CheckFile judge it, and prints the listed findings, a count of the rest and
// a summary as one text. It uses ReadWhole where list and show use ReadData, which refuses text.
int Check(ToolRun& run, const QStringList& args) {
    Command c(run, "check", "FILE",
              QT_TRANSLATE_NOOP(
                  "ToolWords",
                  "Reports what would hurt a learner in a verb data file: faults (exit status 1)\n"
                  "and warnings about spaces a learner would have to type exactly so."));
    c.FileArgument();
    int exit = OK;
    if (!c.Parse(args, 1, 1, &exit))
        return exit;
    const QString path = c.Parser().positionalArguments().first();
    if (!Apart(c, QString(), {path}, &exit))
        return exit;
    c.WorksOn(path);
    QByteArray bytes;
    QString error;
    if (!ReadWhole(path, DATA_LIMIT, &bytes, &error))
        return Fail(CommandWords::Failed(QStringLiteral("check"), error));
    const CheckReport report = CheckFile(bytes, CHECK_LISTED);
    const QString name = FileShown(path);
    QString out;
    for (const Fault& f : report.listed)
        out += (f.IsWarning() ? CommandWords::WarningLine(name, f.message)
                              : CommandWords::FindingLine(name, f.message)) +
               u'\n';
    // The report's counts cover the unlisted findings too: 130 faults and 20 warnings with 100
    // listed leave 50 to mention.
    const qint64 unlisted = report.faults + report.warnings - report.listed.size();
    if (unlisted > 0)
        out += CommandWords::NotListed(name, unlisted) + u'\n';
    out += CommandWords::CheckSummary(name, ToolWords::Records(RecordCount(bytes.size())),
                                      ToolWords::Faults(report.faults),
                                      ToolWords::Warnings(report.warnings)) +
           u'\n';
    // A failed print comes before the verdict, so the status is then 2 even if faults were found.
    if (const int printed = Print(out); printed != OK)
        return printed;
    // Warnings alone leave the status at 0.
    return report.faults ? FOUND : OK;
}

}  // namespace cli
