// SPDX-License-Identifier: GPL-2.0-or-later
// build: a verb data file from verbiste's tables and our project files.
#include "tools/cli/commands.h"

#include "tools/cli/command_parts.h"
#include "tools/verbiste/project_data.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/verbiste/verbiste_tables.h"

namespace cli {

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
    p.addOptions({all, tables, project, noGloss, OutputOption(OutputDefault::NewVerbFile)});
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

}  // namespace cli
