// SPDX-License-Identifier: GPL-2.0-or-later
// import and export: records to and from UTF-8 tab-separated text.
#include "tools/cli/commands.h"

#include "data/verb_record.h"
#include "tools/cli/command_parts.h"
#include "tools/cli/command_words.h"
#include "tools/formats/check.h"
#include "tools/formats/format_words.h"
#include "tools/formats/tsv.h"
#include "tools/io/file_io.h"

using namespace data;

namespace cli {

int Import(ToolRun& run, const QStringList& args) {
    Command c(run, "import", "TSV",
              QT_TRANSLATE_NOOP(
                  "ToolWords",
                  "Turns a UTF-8 tab-separated file (one verb a line, 53 fields, real accented\n"
                  "letters; a header line as export writes it is skipped) into records.\n"
                  "UTF-16 with a byte order mark (Excel's \"Unicode text\") and comma-separated\n"
                  "text (CSV) are read as well."));
    QCommandLineParser& p = c.Parser();
    p.addOption(OutputOption(OutputDefault::NewVerbFile));
    p.addPositionalArgument(QStringLiteral("TSV"), CommandWords::TsvHelp());
    int exit = OK;
    if (!c.Parse(args, 1, 1, &exit))
        return exit;
    const QString path = p.positionalArguments().constFirst();
    // Before any message: even "fra_verb.dat already exists" could land in the input.
    QString output = OptionValue(p, QStringLiteral("output"), QString());
    Existing existing = Existing::Replaced;
    if (!Apart(c, output, {path}, &exit) || !OutputPath(c, p, &output, &existing, &exit))
        return exit;
    c.WorksOn(path);
    QByteArray text, records;
    QString error;
    if (!ReadWhole(path, DATA_LIMIT, &text, &error) || !ImportTsv(text, path, &records, &error))
        return Fail(CommandWords::FailedNothingWritten(QStringLiteral("import"), error));
    // The write's message tells what became of the file.
    if (!WriteWhole(output, records, &error, existing))
        return Fail(CommandWords::Failed(QStringLiteral("import"), error));
    // Import keeps what it was given; what check would fault (a spreadsheet's
    // ’ in a form) is said now, not found later.
    for (const Fault& f : CheckFile(records, CHECK_LISTED).listed)
        if (!f.IsWarning())
            Say(CommandWords::Failed(
                    QStringLiteral("import"),
                    CommandWords::FindingLine(FileShown(output, true), f.message)) +
                u'\n');
    return Written(records.size() / RECORD_BYTES, output);
}

int Export(ToolRun& run, const QStringList& args) {
    Command c(run, "export", "FILE",
              QT_TRANSLATE_NOOP(
                  "ToolWords",
                  "Writes the records as UTF-8 tab-separated text, a header line of column\n"
                  "labels, then one verb a line, real accented letters, for a spreadsheet; import\n"
                  "reads it back."));
    QCommandLineParser& p = c.Parser();
    // The header line is written unless asked not to: without it a dataframe
    // library takes the first verb for the column names (--header is kept
    // for the scripts that name it).
    const QCommandLineOption header(QStringLiteral("header"), CommandWords::HeaderHelp());
    const QCommandLineOption noHeader(QStringLiteral("no-header"), CommandWords::NoHeaderHelp());
    p.addOptions({header, noHeader, OutputOption(OutputDefault::StandardOutput)});
    c.FileArgument();
    int exit = OK;
    if (!c.Parse(args, 1, 1, &exit))
        return exit;
    const QString output = OptionValue(p, QStringLiteral("output"), QStringLiteral("-"));
    QByteArray bytes;
    const QString path = p.positionalArguments().constFirst();
    if (!Apart(c, output, p.positionalArguments(), &exit) || !ReadData(c, path, &bytes, &exit) ||
        !NotEmpty(c, path, bytes, &exit))
        return exit;
    // check reports such a file; the TSV form has no way to say a record is cut.
    if (const qint64 held = bytes.size() % RECORD_BYTES; held != 0)
        Say(CommandWords::ExportPadded(
                FileShown(path), FormatWords::PartialRecord(bytes.size(), RECORD_BYTES, held)) +
            u'\n');
    QString error;
    QByteArray tsv;
    if (!ExportTsv(bytes, !p.isSet(noHeader), &tsv, &error))
        return Fail(CommandWords::ExportFailed(FileShown(path), error));
    if (!WriteWhole(output, tsv, &error))
        return Fail(CommandWords::Failed(QStringLiteral("export"), error));
    return Written(RecordCount(bytes.size()), output);
}

}  // namespace cli
