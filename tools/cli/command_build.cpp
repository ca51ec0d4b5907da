// SPDX-License-Identifier: GPL-2.0-or-later
// build: a verb data file from verbiste's tables and our project files.
#include "tools/cli/commands.h"

#include "tools/cli/command_parts.h"
#include "tools/cli/command_words.h"
#include "tools/verbiste/project_data.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/verbiste/verbiste_tables.h"

namespace cli {

// Fills a BuildRequest from the command line, lets BuildFile do the work, and turns its
// BuildReport into messages and an exit status. The order of the checks matters: the line is
// parsed, the files are set apart, LIST or --all is settled, the output is chosen, and then LIST
// is read.
int Build(ToolRun& run, const QStringList& args) {
    Command c(run, "build", "[LIST]",
              QT_TRANSLATE_NOOP(
                  "ToolWords",
                  "Builds a verb data file from verbiste's tables, for the infinitives in LIST\n"
                  "(one a line, # comments, real letters or our notation) or --all of them."));
    QCommandLineParser& p = c.Parser();
    const QCommandLineOption all(QStringLiteral("all"), CommandWords::AllHelp());
    const QCommandLineOption tables(QStringLiteral("tables"), CommandWords::TablesHelp(),
                                    QStringLiteral("DIR"), QString::fromLatin1(VERBISTE_DIR));
    const QCommandLineOption project(QStringLiteral("project"), CommandWords::ProjectHelp(),
                                     QStringLiteral("DIR"), run.projectDir);
    const QCommandLineOption noGloss(QStringLiteral("no-gloss"), CommandWords::NoGlossHelp());
    p.addOptions({all, tables, project, noGloss, OutputOption(OutputDefault::NewVerbFile)});
    p.addPositionalArgument(QStringLiteral("LIST"), CommandWords::ListHelp(),
                            QStringLiteral("[LIST]"));
    int exit = OK;
    if (!c.Parse(args, 0, 1, &exit))
        return exit;
    BuildRequest request;
    request.all = p.isSet(all);
    request.tablesDir = p.value(tables);
    request.projectDir = p.value(project);
    request.withGloss = !p.isSet(noGloss);
    // LIST goes to the front when it is given, so inputs.first() further down is LIST, or
    // verbiste's verbs table under --all.
    QStringList inputs = TablesAndProject(request.tablesDir, request.projectDir);
    if (!p.positionalArguments().isEmpty())
        inputs.prepend(p.positionalArguments().constFirst());
    // Before any message, a usage error's or "fra_verb.dat already exists" too.
    if (!Apart(c, OptionValue(p, QStringLiteral("output"), QString()), inputs, &exit))
        return exit;
    // The two sides are equal when --all comes with a LIST (true, true) or when neither is given
    // (false, false); both are usage errors. Past this line, a request without --all has a LIST to
    // read.
    if (request.all == !p.positionalArguments().isEmpty())
        return c.UsageError(CommandWords::ListOrAll());
    if (!OutputPath(c, p, &request.output, &request.existing, &exit))
        return exit;
    c.WorksOn(inputs.first());
    QString error;
    if (!request.all && !ReadNameList(p.positionalArguments().constFirst(), &request.verbs, &error))
        return Fail(CommandWords::ListFailedNothingWritten(QStringLiteral("build"), error));
    BuildReport report;
    const bool built = BuildFile(request, &report, &error);
    // Told before the result is looked at, so these warnings appear for a failed build too; the
    // cut and rejected lists are told after a success.
    for (const QString& w : report.twice) Say(CommandWords::Warning(w) + u'\n');
    // The message says that nothing was written unless the failure came in the writing itself.
    if (!built)
        return Fail(report.writeFailed
                        ? CommandWords::Failed(QStringLiteral("build"), error)
                        : CommandWords::FailedNothingWritten(QStringLiteral("build"), error));
    for (const QString& r : report.cut) Say(CommandWords::Warning(r) + u'\n');
    for (const QString& r : report.rejected) Say(CommandWords::LeftOut(r) + u'\n');
    // Verbs left out do not change the status: Written returns OK and adds their count to its
    // message.
    return Written(
        report.written, request.output,
        report.rejected.isEmpty() ? QString() : CommandWords::LeftOutCount(report.rejected.size()));
}

}  // namespace cli
