// SPDX-License-Identifier: GPL-2.0-or-later
// import and export: records to and from UTF-8 tab-separated text.
#include "tools/cli/commands.h"

#include "data/verb_record.h"
#include "tools/cli/command_parts.h"
#include "tools/formats/tsv.h"
#include "tools/io/file_io.h"
#include "tools/words/tool_words.h"

using namespace data;

namespace cli {

int Import(const QStringList& args) {
    Command c("import", "TSV",
              QT_TRANSLATE_NOOP(
                  "ToolWords",
                  "Turns a UTF-8 tab-separated file (one verb a line, 53 fields, real accented\n"
                  "letters; a header line as export --header writes it is skipped) into records.\n"
                  "UTF-16 with a byte order mark (Excel's \"Unicode text\") is read as well."));
    QCommandLineParser& p = c.Parser();
    p.addOption(OutputOption(OutputDefault::NewVerbFile));
    p.addPositionalArgument(QStringLiteral("TSV"), ToolWords::TsvHelp());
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
        return Fail(ToolWords::FailedNothingWritten(QStringLiteral("import"), error));
    // The write's message tells what became of the file.
    if (!WriteWhole(output, records, &error, existing))
        return Fail(ToolWords::Failed(QStringLiteral("import"), error));
    return Written(records.size() / RECORD_BYTES, output);
}

int Export(const QStringList& args) {
    Command c("export", "FILE",
              QT_TRANSLATE_NOOP(
                  "ToolWords",
                  "Writes the records as UTF-8 tab-separated text, one verb a line, real accented\n"
                  "letters, for a spreadsheet; import reads it back."));
    QCommandLineParser& p = c.Parser();
    const QCommandLineOption header(QStringLiteral("header"), ToolWords::HeaderHelp());
    p.addOptions({header, OutputOption(OutputDefault::StandardOutput)});
    c.FileArgument();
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
        return Fail(
            ToolWords::ExportFailed(FileShown(p.positionalArguments().constFirst()), error));
    if (!WriteWhole(output, tsv, &error))
        return Fail(ToolWords::Failed(QStringLiteral("export"), error));
    return Written(RecordCount(bytes.size()), output);
}

}  // namespace cli
