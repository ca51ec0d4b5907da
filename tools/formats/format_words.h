// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the record formats (formats/): check's findings, list and show,
// the tab-separated form's fields, lines, export and import.
// Each is a tr() source text, read as it stands while no translation is
// loaded, in the one context of the tool's words ("ToolWords", which the
// .ts holds). Text from outside goes in already made safe (Shown(),
// NameShown() in tools/words/message.h) and through one arg() with all the
// parts, which reads a "%1" inside such text as text, never as a place.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class FormatWords {
    Q_DECLARE_TR_FUNCTIONS(ToolWords)

public:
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
    static QString InvisibleLacked(const QString& code, const QString& name);
    static QString InvisibleMarkLacked(const QString& code, const QString& name);
    static QString SomeCharacter();
    static QString TooLong(const QString& field, const QString& text);
    static QString DoesNotComeBack(const QString& field, const QString& form);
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
    static QString FieldNamed(qint64 field, const QString& name);
};
