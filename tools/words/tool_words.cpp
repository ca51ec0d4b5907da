// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/words/tool_words.h"

#include "data/verb_record.h"

namespace {
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

QString ToolWords::At(const QString& file, qint64 line, const QString& what) {
    return tr("%1:%2: %3").arg(file, Number(line), what);
}
QString ToolWords::CutText(const QString& head, const QString& tail, qint64 length) {
    return tr("%1…%2 (%3 characters)").arg(head, tail, Number(length));
}
QString ToolWords::DidYouMean(const QString& name) {
    return tr("; did you mean %1?").arg(name);
}
QString ToolWords::DidYouMean(const QString& names, const QString& last) {
    return tr("; did you mean %1 or %2?").arg(names, last);
}
QString ToolWords::NamesSeparator() {
    return tr(", ");
}

QString ToolWords::TablesNotFound(const QString& path) {
    return tr("%1: not found. Verbiste's French tables come with the Debian package verbiste "
              "(apt install verbiste); --tables names another folder that holds them.")
        .arg(path);
}
QString ToolWords::TemplateWithoutInfinitive() {
    return tr("template without an infinitive");
}
QString ToolWords::TemplateWithoutColon(const QString& name) {
    return tr("template name \"%1\" has no colon").arg(name);
}
QString ToolWords::NotUtf8() {
    return tr("not UTF-8 text");
}
QString ToolWords::TooManyListLines(qint64 most) {
    return tr("more than %1 lines with text, far more than any list of verbs").arg(Number(most));
}
QString ToolWords::NameTooLong(const QString& name, qint64 most) {
    return tr("\"%1\" is longer than any verb's name (%2 characters at most)")
        .arg(name, Number(most));
}
QString ToolWords::WrongColumns(qint64 expected, qint64 found) {
    return tr("expected %1 tab-separated columns, found %2").arg(Number(expected), Number(found));
}
QString ToolWords::NoSuchPerson(const QString& person) {
    return tr("no such person \"%1\"").arg(person);
}
QString ToolWords::NoSuchForm(const QString& form) {
    return tr("no such form \"%1\"").arg(form);
}

QString ToolWords::NotInTables(const QString& verb) {
    return tr("%1: not in the verb tables").arg(verb);
}
QString ToolWords::TemplateNotInTables(const QString& verb, const QString& templ) {
    return tr("%1: template \"%2\" not in the conjugation tables").arg(verb, templ);
}
QString ToolWords::WrongEnding(const QString& verb, const QString& ending, const QString& templ) {
    return tr("%1: does not end in \"%2\" as its template \"%3\" does").arg(verb, ending, templ);
}
QString ToolWords::BadField(const QString& verb, qint64 field, const QString& fieldName,
                            const QString& text, const QString& why) {
    return tr("%1: field %2 (%3) \"%4\" %5").arg(verb, Number(field), fieldName, text, why);
}
QString ToolWords::OutsideNotation() {
    return tr("has a letter outside our notation");
}
QString ToolWords::StoredCut(const QString& verb, qint64 field, const QString& fieldName,
                             const QString& form, const QString& stored) {
    return tr("%1: field %2 (%3) \"%4\" is longer than 20 characters; stored as \"%5\"")
        .arg(verb, Number(field), fieldName, form, stored);
}
QString ToolWords::NamedTwice(const QString& verb, qint64 times) {
    return tr("%1: named %2 times in the list; written once").arg(verb, Number(times));
}
QString ToolWords::NoVerbToWrite() {
    return tr("no verb to write");
}

QString ToolWords::Finding(qint64 record, const QString& verb, const QString& field,
                           const QString& what) {
    return tr("record %1 (%2) %3: %4").arg(Number(record), verb, field, what);
}
QString ToolWords::NoName() {
    return tr("no name");
}
QString ToolWords::NameTooWide(const QString& name, qint64 width, qint64 columns) {
    return tr("\"%1\" is %2 columns wide: the verb lists show %3, the rest is cut off")
        .arg(name, Number(width), Number(columns));
}
QString ToolWords::EmptySlot() {
    return tr("empty, but a form is expected");
}
QString ToolWords::NulBytes() {
    return tr("holds NUL bytes");
}
QString ToolWords::NotCp932() {
    return tr("holds bytes that are not CP932");
}
QString ToolWords::NotSpacesAfter(const QString& hex) {
    return tr("bytes after the text are not spaces: \"%1\" can never be typed").arg(hex);
}
QString ToolWords::SecondCode(const QString& own, const QString& usual) {
    return tr("holds a character's second CP932 code (\"%1\"), which import and export turn "
              "into its usual one (\"%2\")")
        .arg(own, usual);
}
QString ToolWords::LeadingSpace() {
    return tr("starts with a space");
}
QString ToolWords::DoubledSpace() {
    return tr("holds two spaces in a row");
}
QString ToolWords::SpaceByComma() {
    return tr("has a space next to a comma; alternatives are written \"a,b\"");
}
QString ToolWords::NotAscii(const QString& character) {
    return tr("holds %1, which a learner cannot type: forms are written in ASCII (e' for é)")
        .arg(character);
}
QString ToolWords::FullForm(const QString& form) {
    return tr("\"%1\" fills all 20 characters, as a longer form stored cut does (typed whole "
              "it is judged right; the hint shows the first 20)")
        .arg(form);
}
QString ToolWords::SheetText(const QString& form, const QString& what) {
    return tr("\"%1\" %2: a spreadsheet's doing? (format its columns as text)").arg(form, what);
}
QString ToolWords::HasDoubleQuote() {
    return tr("holds a double quote, which no verb has, as a quoted field read as text does");
}
QString ToolWords::LooksLikeFormula() {
    return tr("starts as a formula does");
}
QString ToolWords::LooksLikeDate() {
    return tr("looks like a date, not a form");
}
QString ToolWords::LooksLikeTime() {
    return tr("looks like a time, not a form");
}
QString ToolWords::HasDigit() {
    return tr("holds a digit, which no French form has");
}
QString ToolWords::EmptyFile() {
    return tr("the file is empty: no verbs");
}
QString ToolWords::PartialRecord(qint64 size, qint64 recordBytes, qint64 lastBytes) {
    return tr("%1 bytes is not a whole number of %2-byte records: the last holds only %3 bytes")
        .arg(Number(size), Number(recordBytes), Number(lastBytes));
}
QString ToolWords::TooManyRecords(qint64 count, qint64 formatMost) {
    return tr("%1 records: more than %2, the most a 16-bit record count holds, as the format's "
              "readers keep it")
        .arg(Number(count), Number(formatMost));
}
QString ToolWords::ProgramRefuses(qint64 programMost) {
    return tr("; ロンベリカ refuses a file of more than %1").arg(Number(programMost));
}
QString ToolWords::NotVerbData(bool tabs) {
    return tabs ? tr("not verb data: it holds tabs where a record's fields would be, as text "
                     "has (a tab-separated file is for import; check tells what is wrong with a "
                     "damaged data file)")
                : tr("not verb data: it holds line breaks where a record's fields would be, as "
                     "text has (a tab-separated file is for import; check tells what is wrong "
                     "with a damaged data file)");
}

QStringList ToolWords::ListColumns() {
    return {tr("#"),   tr("name"),  tr("past participle"), tr("present participle"),
            tr("aux"), tr("gerund")};
}
QString ToolWords::ShowHeading(qint64 record, const QString& name) {
    return tr("record %1: %2").arg(Number(record), name);
}

QString ToolWords::ComesBackAs(const QString& character, const QString& back) {
    return tr("%1 comes back from CP932 as %2").arg(character, back);
}
QString ToolWords::InvisibleLacked(const QString& code, const QString& name) {
    return tr("%1 %2 (invisible)").arg(code, name);
}
QString ToolWords::InvisibleMarkLacked(const QString& code, const QString& name) {
    return tr("%1 %2 (invisible; a program's byte order mark inside the text: save it as UTF-8)")
        .arg(code, name);
}
QString ToolWords::SomeCharacter() {
    return tr("a character");
}
QString ToolWords::TooLong(const QString& field, const QString& text) {
    return tr("%1 \"%2\" is longer than 20 bytes").arg(field, text);
}
QString ToolWords::HoldsControl(const QString& field, const QString& character) {
    return tr("%1 holds the control character %2").arg(field, character);
}
QString ToolWords::Cp932Lacks(const QString& field, const QString& text, const QString& lacked) {
    return tr("%1 \"%2\" has %3, which CP932 lacks").arg(field, text, lacked);
}
QString ToolWords::DoesNotComeBack(const QString& field, const QString& form) {
    return tr("%1 \"%2\" does not come back from CP932 as it is").arg(field, form);
}
QString ToolWords::ComesBack(const QString& field, const QString& form, const QString& why) {
    return tr("%1 \"%2\": %3").arg(field, form, why);
}
QString ToolWords::InvisibleNamed(const QString& code, const QString& name) {
    return tr("<%1> is %2, invisible").arg(code, name);
}
QString ToolWords::NamesJoined() {
    return tr("; ");
}
QString ToolWords::ByteOrderMarkInside() {
    return tr(" (a program's byte order mark inside the text: save it as UTF-8)");
}
QString ToolWords::FieldsMissing(const QString& given, const QString& field) {
    return tr("%1 where a verb has 53, one a column, separated by tabs: %2 and those after it "
              "are missing, and a verb has a form there (a spreadsheet leaves out only the "
              "empty columns at a line's end)")
        .arg(given, field);
}

QString ToolWords::HeaderColumnWrong(qint64 column, const QString& read, const QString& header) {
    return tr("a header line, but column %1 reads \"%2\" where \"%3\" belongs")
        .arg(Number(column), read, header);
}
QString ToolWords::HeaderColumnWrong(qint64 column, const QString& read, const QString& header,
                                     const QString& invisible) {
    return tr("a header line, but column %1 reads \"%2\" where \"%3\" belongs: %4")
        .arg(Number(column), read, header, invisible);
}
QString ToolWords::CannotExport(qint64 record, const QString& verb, const QString& field,
                                const QString& what) {
    return tr("record %1 (%2) %3: holds %4, which the tab-separated form cannot hold (check "
              "lists such faults)")
        .arg(Number(record), verb, field, what);
}
QString ToolWords::ControlByte(const QString& byte) {
    return tr("the control byte %1").arg(byte);
}
QString ToolWords::NotCp932Bytes(const QString& hex) {
    return tr("bytes that are not CP932 (\"%1\")").arg(hex);
}
QString ToolWords::NotUtf16() {
    return tr("not UTF-16 text, though it starts as UTF-16 does");
}
QString ToolWords::Utf16WithoutMark(const QString& file) {
    return tr("%1:1: UTF-16 text without a byte order mark (a NUL byte beside each letter), "
              "which cannot be read for sure: save it again as UTF-8 text, or as UTF-16 "
              "(\"Unicode text\") with its byte order mark")
        .arg(file);
}
QString ToolWords::HeaderNotAtTop() {
    return tr("a header line, which belongs only at the top");
}
QString ToolWords::PastRecordLimit(qint64 most) {
    return tr("verb %1, one past the %2 that the format's 16-bit record count holds")
        .arg(Number(most + 1), Number(most));
}
QString ToolWords::OnlyHeader(const QString& file) {
    return tr("%1: only a header line, no verbs").arg(file);
}
QString ToolWords::NoVerbs(const QString& file) {
    return tr("%1: no verbs (an empty file?)").arg(file);
}

QString ToolWords::QuoteNotClosed() {
    return tr(
        "a column opens a double quote that the line does not close (a form holds no quote "
        "and no line break)");
}
QString ToolWords::TextAfterQuote() {
    return tr(
        "a column has text after its closing double quote; a quoted column is quoted "
        "whole, with \"\" for a quote inside");
}
QString ToolWords::CutBytes(const QString& head, const QString& tail, qint64 bytes) {
    return tr("%1…%2 (%3 bytes)").arg(head, tail, Number(bytes));
}
QString ToolWords::NotUtf8Line() {
    return tr("not UTF-8 text: save it again as UTF-8 (or as UTF-16, \"Unicode text\")");
}
QString ToolWords::InColumn(qint64 column, const QString& what) {
    return tr("column %1: %2").arg(Number(column), what);
}
QString ToolWords::TooManyFields(const QString& given) {
    return tr("%1 where a verb has 53, one a column, separated by tabs").arg(given);
}
QString ToolWords::CharacterNamed(const QString& character, const QString& code) {
    return tr("%1 (U+%2)").arg(character, code);
}
QString ToolWords::FieldNamed(qint64 field, const QString& name) {
    return tr("field %1 (%2)").arg(Number(field), name);
}

QString ToolWords::Failed(const QString& command, const QString& error) {
    return tr("%1: %2").arg(command, error);
}
QString ToolWords::FailedNothingWritten(const QString& command, const QString& error) {
    return tr("%1: %2\nnothing written").arg(command, error);
}
QString ToolWords::ListFailedNothingWritten(const QString& command, const QString& error) {
    return tr("%1: %2; nothing written").arg(command, error);
}
QString ToolWords::Warning(const QString& what) {
    return tr("warning: %1").arg(what);
}
QString ToolWords::LeftOut(const QString& what) {
    return tr("left out: %1").arg(what);
}
QString ToolWords::LeftOutCount(qint64 n) {
    return tr(", %1 left out").arg(Number(n));
}
QString ToolWords::FindingLine(const QString& file, const QString& finding) {
    return tr("%1: %2").arg(file, finding);
}
QString ToolWords::WarningLine(const QString& file, const QString& finding) {
    return tr("%1: warning: %2").arg(file, finding);
}
QString ToolWords::NotListed(const QString& file, qint64 n) {
    return tr("%1: … and %2 more not listed").arg(file, Number(n));
}
QString ToolWords::CheckSummary(const QString& file, const QString& records, const QString& faults,
                                const QString& warnings) {
    return tr("%1: %2, %3, %4").arg(file, records, faults, warnings);
}
QString ToolWords::ExportFailed(const QString& file, const QString& error) {
    return tr("export: %1: %2\nnothing written").arg(file, error);
}
QString ToolWords::ListOrAll() {
    return tr("give either a LIST or --all");
}
QString ToolWords::AllHelp() {
    return tr("Every verb of the tables.");
}
QString ToolWords::TablesHelp() {
    return tr("Folder of verbs-fr.xml and conjugation-fr.xml.");
}
QString ToolWords::ProjectHelp() {
    return tr("Folder of our etre.txt, glosses.tsv and corrections.tsv.");
}
QString ToolWords::NoGlossHelp() {
    return tr("Bare infinitives, no Japanese gloss.");
}
QString ToolWords::ListHelp() {
    return tr("Infinitives, one a line, # comments (not with --all).");
}
QString ToolWords::TsvHelp() {
    return tr("UTF-8, one verb a line; - for the standard input.");
}
QString ToolWords::HeaderHelp() {
    return tr("A first line of column labels (名前 name, 過去分詞 pp, …).");
}

QString ToolWords::FileFailed(const QString& file, const QString& why) {
    return tr("%1: %2").arg(file, why);
}
QString ToolWords::NothingWritten() {
    return tr("; nothing written");
}
QString ToolWords::OnlyBytesWritten(qint64 done) {
    return tr("; only %1 bytes written").arg(Number(done));
}
QString ToolWords::KeepsOldBytes() {
    return tr("; the file keeps its old bytes");
}
QString ToolWords::WithNothingWritten(const QString& why) {
    return tr("%1; nothing written").arg(why);
}
QString ToolWords::FifoWithoutReader() {
    return tr("a FIFO, but no program reads from it");
}
QString ToolWords::SwappedWhenOpened(const QString& kind) {
    return tr("%1 when opened, where a device or FIFO was (swapped?); nothing written").arg(kind);
}
QString ToolWords::RegularFileKind() {
    return tr("a regular file");
}
QString ToolWords::WriteError(const QString& file, const QString& why, const QString& outcome) {
    return tr("%1: write error: %2%3").arg(file, why, outcome);
}
QString ToolWords::CannotWriteInFolder(const QString& file, const QString& why,
                                       const QString& outcome) {
    return tr("%1: cannot write in its folder: %2%3").arg(file, why, outcome);
}
QString ToolWords::MadeWhileWriting(const QString& file) {
    return tr("%1: made by another program while this one wrote, and kept; nothing written")
        .arg(file);
}
QString ToolWords::MadeWhileReading(const QString& file) {
    return tr("%1: made by another program while this one read, and kept; nothing written")
        .arg(file);
}
QString ToolWords::NoExclusiveCreate(const QString& file, const QString& why, const QString& name) {
    return tr("%1: this file system cannot make a file only where none is (%2); nothing "
              "written. To write it, name it: -o %3")
        .arg(file, why, name);
}
QString ToolWords::LinkToNothing(const QString& file, const QString& why) {
    return tr("%1: a link to nothing (%2); nothing written").arg(file, why);
}
QString ToolWords::NeverReplaced(const QString& file, const QString& kind) {
    return tr("%1: %2, never replaced; nothing written").arg(file, kind);
}
QString ToolWords::FolderKind() {
    return tr("a folder");
}
QString ToolWords::SocketKind() {
    return tr("a socket");
}
QString ToolWords::BlockDeviceKind() {
    return tr("a block device");
}
QString ToolWords::NotRegularKind() {
    return tr("not a regular file");
}
QString ToolWords::StandardOutputName() {
    return tr("standard output");
}
QString ToolWords::StandardInputName() {
    return tr("standard input");
}
QString ToolWords::TheOutput(const QString& name) {
    return tr("the output %1").arg(name);
}
QString ToolWords::TheInput(const QString& name) {
    return tr("the input %1").arg(name);
}
QString ToolWords::TheStandardOutput() {
    return tr("the standard output");
}
QString ToolWords::TheStandardError() {
    return tr("the standard error");
}
QString ToolWords::TheStandardInput() {
    return tr("the standard input");
}
QString ToolWords::SameFile(const QString& output, const QString& input) {
    return tr("%1 is the same file as %2; nothing read or written").arg(output, input);
}
QString ToolWords::Closed(const QString& file) {
    return tr("%1: closed").arg(file);
}
QString ToolWords::IsAFolder() {
    return tr("is a folder");
}
QString ToolWords::TooLarge(qint64 mebibytes) {
    return tr("larger than %1 MiB, far more than any real data; not read").arg(Number(mebibytes));
}
QString ToolWords::FifoWithoutWriter() {
    return tr("a FIFO, but no program writes to it; not read");
}
QString ToolWords::ReadErrorAfter(qint64 bytes, const QString& why) {
    return tr("read error after %1 bytes: %2").arg(Number(bytes), why);
}
QString ToolWords::EndedShort(qint64 read, qint64 size) {
    return tr("ended after %1 of its %2 bytes (cut short while it was read?)")
        .arg(Number(read), Number(size));
}
QString ToolWords::StandardOutputClosed() {
    return tr("standard output: closed; nothing written");
}
QString ToolWords::StandardOutputWriteError(const QString& why) {
    return tr("standard output: write error: %1").arg(why);
}

QString ToolWords::Usage() {
    return tr(
        "Usage: ronberika-verbs COMMAND [options] ...\n"
        "Makes, examines and converts the verb data file \"fra_verb.dat\" of ロンベリカ.\n"
        "\n"
        "Commands:\n"
        "  build [LIST] [--all]  build a file from verbiste's tables and a list of "
        "infinitives\n"
        "  list FILE             one line a verb: name, participles, auxiliary, gerund\n"
        "  show FILE [VERB...]   every field of the named verbs (or record numbers), or of "
        "all\n"
        "  check FILE            report what would hurt a learner; exit status 1 if "
        "anything\n"
        "  import TSV            a UTF-8 tab-separated file (accented letters) to records\n"
        "  export FILE           records to a UTF-8 tab-separated file (--header: column "
        "labels)\n"
        "  print FILE [VERB...]  a handout to print: an HTML page of the verbs' tables "
        "(A4)\n"
        "\n"
        "build and import write \"fra_verb.dat\" only when it does not exist yet; -o FILE\n"
        "names the file to write (and replaces it), -o - the standard output.\n"
        "Exit status: 0 done, 1 check found faults, 2 an error (no file replaced).\n"
        "\"ronberika-verbs COMMAND --help\" tells a command's options; see also\n"
        "ronberika-verbs(1).\n");
}
QString ToolWords::Described(const char* what) {
    return tr(what);
}
QString ToolWords::CommandUsage(const QString& command, const QString& arguments) {
    return tr("Usage: ronberika-verbs %1 [options] %2\n").arg(command, arguments);
}
QString ToolWords::UsageError(const QString& command, const QString& what, const QString& usage) {
    return tr("%1: %2\n%3(see ronberika-verbs %1 --help)").arg(command, what, usage);
}
QString ToolWords::Program(const QString& message) {
    return tr("ronberika-verbs: %1").arg(message);
}
QString ToolWords::NoCommand(const QString& command) {
    return tr("no command \"%1\" (see ronberika-verbs --help)").arg(command);
}
QString ToolWords::NotEnoughMemory(const QString& command, const QString& input) {
    return tr("%1: not enough memory to read %2").arg(command, input);
}
QString ToolWords::ItsInput() {
    return tr("its input");
}
QString ToolWords::HelpHelp() {
    return tr("Show this help.");
}
QString ToolWords::FileHelp() {
    return tr("A verb data file.");
}
QString ToolWords::VerbHelp() {
    return tr("Infinitives or record numbers; all when none.");
}
QString ToolWords::NewFileOutputHelp() {
    return tr(
        "The file to write, - for the standard output (default: fra_verb.dat, only when "
        "it does not exist).");
}
QString ToolWords::StandardOutputHelp() {
    return tr("The file to write (default: the standard output).");
}
QString ToolWords::WrongArgumentCount() {
    return tr("wrong number of arguments");
}
QString ToolWords::AlreadyExists(const QString& command, const QString& path) {
    return tr("%1: %2 already exists here; nothing written. To replace it, name it: -o %2 (or "
              "-o OTHER.dat for a new file)")
        .arg(command, path);
}
QString ToolWords::WrittenTo(const QString& verbs, const QString& file, const QString& more) {
    return tr("%1 written to %2%3").arg(verbs, file, more);
}
QString ToolWords::CommandFileFailed(const QString& command, const QString& file,
                                     const QString& why) {
    return tr("%1: %2: %3").arg(command, file, why);
}
QString ToolWords::NoRecord(const QString& command, qint64 n, const QString& file,
                            const QString& holds) {
    return tr("%1: no record %2 in %3, which holds %4").arg(command, Number(n), file, holds);
}
QString ToolWords::NoVerb(const QString& command, const QString& name, const QString& file,
                          const QString& near) {
    return tr("%1: no verb \"%2\" in %3%4").arg(command, name, file, near);
}

QString ToolWords::NotationHelp() {
    return tr("Forms as the drill expects them typed (pre'fe`re), a key to the drill.");
}
QString ToolWords::AspirateTablesHelp() {
    return tr("Folder of verbiste's verbs-fr.xml, which tells je hais from j'habite.");
}
QString ToolWords::TitleHelp() {
    return tr("The page's title (default: 活用表 and the file).");
}
QString ToolWords::TensesHelp(const QString& choices) {
    return tr("The tenses to print, in order, by label or key, comma-separated:\n%1\n(default: "
              "the drill's eight, pres to imper).")
        .arg(choices);
}
QString ToolWords::ExerciseHelp() {
    return tr("A worksheet: the forms left blank, the key on pages of their own after.");
}
QString ToolWords::NotesHelp() {
    return tr("check's findings on the page, in Japanese (else on standard error only).");
}
QString ToolWords::WholeFormsProjectHelp() {
    return tr(
        "Folder of our etre.txt, glosses.tsv and corrections.tsv, with which a form "
        "stored cut is built whole again.");
}
QString ToolWords::NoTense(const QString& name, const QString& choices) {
    return tr("no tense \"%1\"; the tenses are %2").arg(name, choices);
}
QString ToolWords::TenseTwice(const QString& name) {
    return tr("the tense \"%1\" is named twice").arg(name);
}
QString ToolWords::NoTenseNamed() {
    return tr("--tenses names no tense");
}
QString ToolWords::PrintTooManyRecords(const QString& file, const QString& records, qint64 most) {
    return tr("print: %1: %2, more than the %3 that the format's 16-bit record count holds; "
              "nothing written")
        .arg(file, records, Number(most));
}
QString ToolWords::PrintWithoutTables() {
    return tr(
        "print: warning: verbiste's tables could not be read: forms stored cut are "
        "printed marked as cut (…)");
}
QString ToolWords::PrintNotListed(const QString& file, qint64 n) {
    return tr("print: %1: … and %2 more (check lists them)").arg(file, Number(n));
}

QString ToolWords::HandoutTitle(const QString& file) {
    return tr("活用表 %1").arg(file);
}
QString ToolWords::HandoutKey() {
    return tr("解答");
}
QString ToolWords::HandoutWorksheet() {
    return tr("練習");
}
QString ToolWords::HandoutVerbCount(qint64 n, bool notation) {
    return notation ? tr("%1語。綴りはドリルで入力するとおり（e' = é）。").arg(Number(n))
                    : tr("%1語。").arg(Number(n));
}
QString ToolWords::HandoutExerciseAbout() {
    return tr("主語に合わせて、点線の上に活用形を書きましょう。解答は後のページにあります。");
}
QString ToolWords::HandoutSubjectsAbout() {
    return tr("主語は活用形の左に添えてあります（代名動詞は je me lève のように）。");
}
QString ToolWords::HandoutFileNotes(qint64 faults, qint64 warnings) {
    return tr("ronberika-verbs check の指摘（ファイル全体）: 不具合 %1、警告 %2")
        .arg(Number(faults), Number(warnings));
}
QString ToolWords::HandoutVerbNotes() {
    return tr("ronberika-verbs check の指摘（＊の欄。この語はデータのまま印刷しています）");
}
QString ToolWords::HandoutMoreFindings(qint64 n) {
    return tr("ほかに %1 件（ronberika-verbs check ですべて表示されます）").arg(Number(n));
}
QString ToolWords::HandoutRecord(qint64 n) {
    return tr("No. %1").arg(Number(n));
}
QString ToolWords::HandoutFinding(const QString& where, const QString& what) {
    return tr("%1: %2").arg(where, what);
}

QString ToolWords::HandoutNoRecords() {
    return tr("ファイルが空で、動詞がありません");
}
QString ToolWords::HandoutPartialRecord() {
    return tr("ファイルの最後のレコードが途中で切れています");
}
QString ToolWords::HandoutTooManyRecords() {
    return tr("レコードが 32,767 件を超えています");
}
QString ToolWords::HandoutNulBytes() {
    return tr("NUL バイトが入っています");
}
QString ToolWords::HandoutUndecodable() {
    return tr("CP932 ではないバイトが入っています");
}
QString ToolWords::HandoutNotSpaceAfter() {
    return tr("形のあとに空白でない文字があり、学習者には入力できません");
}
QString ToolWords::HandoutEmptySlot() {
    return tr("形があるはずの欄が空です");
}
QString ToolWords::HandoutSecondCode() {
    return tr("文字が CP932 の二つ目の符号で書かれています");
}
QString ToolWords::HandoutLeadingSpace() {
    return tr("形が空白で始まっています");
}
QString ToolWords::HandoutDoubledSpace() {
    return tr("空白が二つ続いています");
}
QString ToolWords::HandoutSpaceByComma() {
    return tr("コンマの隣に空白があります（別の形は a,b と書きます）");
}
QString ToolWords::HandoutNotAscii() {
    return tr("学習者が入力できない文字があります（形は e' のような表記で書きます）");
}
QString ToolWords::HandoutNameCut() {
    return tr("名前が動詞リストの幅に収まりません");
}
QString ToolWords::HandoutFullForm() {
    return tr("20 文字いっぱいの形です（もっと長い形が切れているのかもしれません）");
}
QString ToolWords::HandoutSheetText() {
    return tr("数字・日付・数式または引用符が入っています（表計算ソフトで変わった？）");
}

QString ToolWords::Verbs(qint64 n) {
    return (n == 1 ? tr("%1 verb") : tr("%1 verbs")).arg(Number(n));
}
QString ToolWords::Records(qint64 n) {
    return (n == 1 ? tr("%1 record") : tr("%1 records")).arg(Number(n));
}
QString ToolWords::Fields(qint64 n) {
    return (n == 1 ? tr("%1 field") : tr("%1 fields")).arg(Number(n));
}
QString ToolWords::Faults(qint64 n) {
    return (n == 1 ? tr("%1 fault") : tr("%1 faults")).arg(Number(n));
}
QString ToolWords::Warnings(qint64 n) {
    return (n == 1 ? tr("%1 warning") : tr("%1 warnings")).arg(Number(n));
}
QString ToolWords::HeadFieldName(int k) {
    switch (k) {
        case data::NAME_FIELD:
            return tr("name");
        case data::PAST_PART_FIELD:
            return tr("past participle");
        case data::PRES_PART_FIELD:
            return tr("present participle");
        case data::AUX_FIELD:
            return tr("auxiliary");
        default:
            return tr("gerund");
    }
}
QString ToolWords::ConjugationField(int tense, const QString& person) {
    static const char* const tenses[data::TENSE_COUNT] = {
        QT_TR_NOOP("indicative present"),    QT_TR_NOOP("indicative imperfect"),
        QT_TR_NOOP("indicative future"),     QT_TR_NOOP("subjunctive present"),
        QT_TR_NOOP("subjunctive imperfect"), QT_TR_NOOP("conditional present"),
        QT_TR_NOOP("simple past"),           QT_TR_NOOP("imperative")};
    return tr("%1 %2").arg(tr(tenses[tense]), person);
}
