// SPDX-License-Identifier: GPL-2.0-or-later
// The verb-data tool's messages, in one place for a translator and a
// reviewer, room by room. Each is a tr() source text, read as it stands while
// no translation is loaded. Text from outside goes in already made safe
// (Shown(), NameShown() in message.h) and through one arg() with all the
// parts, which reads a "%1" inside such text as text, never as a place.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ToolWords {
    Q_DECLARE_TR_FUNCTIONS(ToolWords)

public:
    // "file:line: what", the place of a fault in a text file.
    static QString At(const QString& file, qint64 line, const QString& what);
    // A text cut by Shown(): its start, "…", its end and its whole length.
    static QString CutText(const QString& head, const QString& tail, qint64 length);
    // "; did you mean a?", "; did you mean a, b or c?".
    static QString DidYouMean(const QString& name);
    static QString DidYouMean(const QString& names, const QString& last);
    static QString NamesSeparator();

    // Verbiste's tables and our project files (verbiste/).
    static QString TablesNotFound(const QString& path);
    static QString TemplateWithoutInfinitive();
    static QString TemplateWithoutColon(const QString& name);
    static QString NotUtf8();
    static QString TooManyListLines(qint64 most);
    static QString NameTooLong(const QString& name, qint64 most);
    static QString WrongColumns(qint64 expected, qint64 found);
    static QString NoSuchPerson(const QString& person);
    static QString NoSuchForm(const QString& form);

    // The build (verbiste/verb_builder).
    static QString NotInTables(const QString& verb);
    static QString TemplateNotInTables(const QString& verb, const QString& templ);
    static QString WrongEnding(const QString& verb, const QString& ending, const QString& templ);
    static QString BadField(const QString& verb, qint64 field, const QString& fieldName,
                            const QString& text, const QString& why);
    static QString OutsideNotation();
    static QString StoredCut(const QString& verb, qint64 field, const QString& fieldName,
                             const QString& form, const QString& stored);
    static QString NamedTwice(const QString& verb, qint64 times);
    static QString NoVerbToWrite();

    // check's findings (formats/check).
    static QString Finding(qint64 record, const QString& verb, const QString& field,
                           const QString& what);
    static QString NoName();
    static QString NameTooWide(const QString& name, qint64 width, qint64 columns);
    static QString EmptySlot();
    static QString NulBytes();
    static QString NotCp932();
    static QString NotSpacesAfter(const QString& hex);
    static QString SecondCode(const QString& own, const QString& usual);
    static QString LeadingSpace();
    static QString DoubledSpace();
    static QString SpaceByComma();
    static QString NotAscii(const QString& character);
    static QString TypedApostrophe();
    static QString FullForm(const QString& form);
    static QString SheetText(const QString& form, const QString& what);
    static QString HasDoubleQuote();
    static QString LooksLikeFormula();
    static QString LooksLikeDate();
    static QString LooksLikeTime();
    static QString HasDigit();
    static QString EmptyFile();
    static QString PartialRecord(qint64 size, qint64 recordBytes, qint64 lastBytes);
    static QString TooManyRecords(qint64 count, qint64 formatMost);
    static QString ProgramRefuses(qint64 programMost);
    static QString NotVerbData(bool tabs);

    // list and show (formats/tables).
    static QStringList ListColumns();  // "#", name, the participles, aux, gerund
    static QString ShowHeading(qint64 record, const QString& name);

    // The tab-separated form's fields (formats/tsv_fields).
    static QString ComesBackAs(const QString& character, const QString& back);
    static QString InvisibleLacked(const QString& code, const QString& name);
    static QString InvisibleMarkLacked(const QString& code, const QString& name);
    static QString SomeCharacter();
    static QString TooLong(const QString& field, const QString& text);
    static QString HoldsControl(const QString& field, const QString& character);
    static QString Cp932Lacks(const QString& field, const QString& text, const QString& lacked);
    static QString DoesNotComeBack(const QString& field, const QString& form);
    static QString ComesBack(const QString& field, const QString& form, const QString& why);
    static QString InvisibleNamed(const QString& code, const QString& name);
    static QString NamesJoined();
    static QString ByteOrderMarkInside();
    static QString FieldsMissing(const QString& given, const QString& field);

    // The tab-separated form, export and import (formats/tsv).
    static QString HeaderColumnWrong(qint64 column, const QString& read, const QString& header);
    static QString HeaderColumnWrong(qint64 column, const QString& read, const QString& header,
                                     const QString& invisible);
    static QString CannotExport(qint64 record, const QString& verb, const QString& field,
                                const QString& what);
    static QString ControlByte(const QString& byte);
    static QString NotCp932Bytes(const QString& hex);
    static QString NotUtf16();
    static QString Utf16WithoutMark(const QString& file);
    static QString HeaderNotAtTop();
    static QString CsvWidth(qint64 columns, qint64 first);
    static QString ColumnNumbers();
    static QString ColumnLabelInRecord(const QString& label);
    static QString DataframeName(const QString& name);
    static QString DataframeRepeated(const QString& name, const QString& base,
                                     const QString& field);
    static QString PastRecordLimit(qint64 most);
    static QString OnlyHeader(const QString& file);
    static QString NoVerbs(const QString& file);

    // A line of the tab-separated form (formats/tsv_lines) and the names of
    // what a message points at (formats/records).
    static QString QuoteNotClosed();
    static QString TextAfterQuote();
    static QString CutBytes(const QString& head, const QString& tail, qint64 bytes);
    static QString NotUtf8Line();
    static QString InColumn(qint64 column, const QString& what);
    static QString TooManyFields(const QString& given);
    static QString GlossOf(const QString& verb);
    static QString CharacterNamed(const QString& character, const QString& code);
    static QString FieldNamed(qint64 field, const QString& name);

    // The commands (cli/): what each says when it fails or warns, and its help.
    static QString Failed(const QString& command, const QString& error);
    static QString FailedNothingWritten(const QString& command, const QString& error);
    static QString ListFailedNothingWritten(const QString& command, const QString& error);
    static QString Warning(const QString& what);
    static QString LeftOut(const QString& what);
    static QString LeftOutCount(qint64 n);
    static QString FindingLine(const QString& file, const QString& finding);
    static QString WarningLine(const QString& file, const QString& finding);
    static QString NotListed(const QString& file, qint64 n);
    static QString CheckSummary(const QString& file, const QString& records, const QString& faults,
                                const QString& warnings);
    static QString ExportPadded(const QString& file, const QString& what);
    static QString ExportFailed(const QString& file, const QString& error);
    static QString ListOrAll();
    static QString AllHelp();
    static QString TablesHelp();
    static QString ProjectHelp();
    static QString NoGlossHelp();
    static QString ListHelp();
    static QString TsvHelp();
    static QString HeaderHelp();
    static QString NoHeaderHelp();

    // Safe reading and writing (io/): what became of a file, and why.
    static QString FileFailed(const QString& file, const QString& why);
    static QString NothingWritten();
    static QString OnlyBytesWritten(qint64 done);
    static QString KeepsOldBytes();
    static QString WithNothingWritten(const QString& why);
    static QString FifoWithoutReader();
    static QString SwappedWhenOpened(const QString& kind);
    static QString RegularFileKind();
    static QString WriteError(const QString& file, const QString& why, const QString& outcome);
    static QString CannotWriteInFolder(const QString& file, const QString& why,
                                       const QString& outcome);
    static QString MadeWhileWriting(const QString& file);
    static QString MadeWhileReading(const QString& file);
    static QString NoExclusiveCreate(const QString& file, const QString& why, const QString& name);
    static QString LinkToNothing(const QString& file, const QString& why);
    static QString NeverReplaced(const QString& file, const QString& kind);
    static QString FolderKind();
    static QString SocketKind();
    static QString BlockDeviceKind();
    static QString NotRegularKind();
    static QString StandardOutputName();
    static QString StandardInputName();
    static QString TheOutput(const QString& name);
    static QString TheInput(const QString& name);
    static QString TheStandardOutput();
    static QString TheStandardError();
    static QString TheStandardInput();
    static QString SameFile(const QString& output, const QString& input);
    static QString NamesClosed(const QString& stream);
    static QString Closed(const QString& file);
    static QString IsAFolder();
    static QString TooLarge(qint64 mebibytes);
    static QString FifoWithoutWriter();
    static QString ReadErrorAfter(qint64 bytes, const QString& why);
    static QString EndedShort(qint64 read, qint64 size);
    static QString StandardOutputClosed();
    static QString StandardOutputWriteError(const QString& why);
    // The C library's words for the errors a teacher meets with files
    // (ENOENT, EACCES, ENOSPC, …), as it writes them in English; empty for
    // another error, which the C library's words tell.
    static QString SystemError(int error);

    // The command line (cli/): its usage, each command's, and what they share.
    static QString Usage();
    // A command's description, marked where the command is made (QT_TRANSLATE_NOOP).
    static QString Described(const char* what);
    static QString CommandUsage(const QString& command, const QString& arguments);
    static QString UsageError(const QString& command, const QString& what, const QString& usage);
    static QString Program(const QString& message);
    static QString NoCommand(const QString& command);
    static QString NotEnoughMemory(const QString& command, const QString& input);
    static QString ItsInput();
    static QString HelpHelp();
    static QString FileHelp();
    static QString VerbHelp();
    static QString NewFileOutputHelp();
    static QString StandardOutputHelp();
    static QString WrongArgumentCount();
    static QString AlreadyExists(const QString& command, const QString& path);
    static QString WrittenTo(const QString& verbs, const QString& file, const QString& more);
    static QString CommandFileFailed(const QString& command, const QString& file,
                                     const QString& why);
    static QString NoRecord(const QString& command, qint64 n, const QString& file,
                            const QString& holds);
    static QString NoVerb(const QString& command, const QString& name, const QString& file,
                          const QString& near);

    // print (cli/command_print): its options' help and its messages.
    static QString NotationHelp();
    static QString AspirateTablesHelp();
    static QString TitleHelp();
    static QString TensesHelp(const QString& choices);
    static QString ExerciseHelp();
    static QString NotesHelp();
    static QString WholeFormsProjectHelp();
    static QString NoTense(const QString& name, const QString& choices);
    static QString TenseTwice(const QString& name);
    static QString NoTenseNamed();
    static QString EmptyOutputName();
    static QString PrintTooManyRecords(const QString& file, const QString& records, qint64 most);
    static QString PrintWithoutTables(const QString& error);
    static QString PrintNotListed(const QString& file, qint64 n);

    // The handout page's Japanese (formats/handout*): its title, its lines
    // about the page, and check's findings as the page tells them.
    static QString HandoutTitle(const QString& file);
    static QString HandoutAlone();
    static QString HandoutKey();
    static QString HandoutWorksheet();
    static QString HandoutNotationAbout();
    static QString HandoutExerciseAbout();
    static QString HandoutFileNotes(qint64 faults, qint64 warnings);
    static QString HandoutVerbNotes();
    static QString HandoutMoreFindings(qint64 n);
    static QString HandoutRecord(qint64 n);
    static QString HandoutFinding(const QString& where, const QString& what);
    // Each kind of check's findings, as the page tells it.
    static QString HandoutNoRecords();
    static QString HandoutPartialRecord();
    static QString HandoutTooManyRecords();
    static QString HandoutNulBytes();
    static QString HandoutUndecodable();
    static QString HandoutNotSpaceAfter();
    static QString HandoutEmptySlot();
    static QString HandoutSecondCode();
    static QString HandoutColumnName();
    static QString HandoutLeadingSpace();
    static QString HandoutDoubledSpace();
    static QString HandoutSpaceByComma();
    static QString HandoutNotAscii();
    static QString HandoutTypedApostrophe();
    static QString HandoutNameCut();
    static QString HandoutFullForm();
    static QString HandoutSheetText();

    // Counts ("1 verb", "12 verbs") and the names of a record's fields in
    // messages and in show ("past participle", "indicative present tu").
    static QString Verbs(qint64 n);
    static QString Records(qint64 n);
    static QString Fields(qint64 n);
    static QString Faults(qint64 n);
    static QString Warnings(qint64 n);
    static QString HeadFieldName(int k);  // k < HEAD_FIELDS
    static QString ConjugationField(int tense, const QString& person);
};
