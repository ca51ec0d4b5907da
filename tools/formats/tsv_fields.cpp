// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/tsv_fields.h"

#include "data/cp932.h"
#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/formats/format_words.h"
#include "tools/formats/records.h"
#include "tools/words/message.h"
#include "tools/words/tool_words.h"
#include "tools/words/vocabulary.h"

#include <algorithm>

using namespace data;
using namespace field_text;

namespace tsv_form {

namespace {

// The characters a message must name, since they show as nothing or as a
// plain space: spreadsheets and word processors leave them in text.
const char* InvisibleName(char32_t c) {
    switch (c) {
        case 0x00A0:
            return "NO-BREAK SPACE";
        case 0x00AD:
            return "SOFT HYPHEN";
        case 0x034F:
            return "COMBINING GRAPHEME JOINER";
        case 0x061C:
            return "ARABIC LETTER MARK";
        case 0x180E:
            return "MONGOLIAN VOWEL SEPARATOR";
        case 0x2000:
        case 0x2001:
        case 0x2002:
        case 0x2003:
        case 0x2004:
        case 0x2005:
        case 0x2006:
        case 0x2007:
        case 0x2008:
        case 0x2009:
        case 0x200A:
            return "a width of space";
        case 0x200B:
            return "ZERO WIDTH SPACE";
        case 0x200C:
            return "ZERO WIDTH NON-JOINER";
        case 0x200D:
            return "ZERO WIDTH JOINER";
        case 0x200E:
            return "LEFT-TO-RIGHT MARK";
        case 0x200F:
            return "RIGHT-TO-LEFT MARK";
        case 0x202A:
            return "LEFT-TO-RIGHT EMBEDDING";
        case 0x202B:
            return "RIGHT-TO-LEFT EMBEDDING";
        case 0x202C:
            return "POP DIRECTIONAL FORMATTING";
        case 0x202D:
            return "LEFT-TO-RIGHT OVERRIDE";
        case 0x202E:
            return "RIGHT-TO-LEFT OVERRIDE";
        case 0x202F:
            return "NARROW NO-BREAK SPACE";
        case 0x205F:
            return "MEDIUM MATHEMATICAL SPACE";
        case 0x2060:
            return "WORD JOINER";
        case 0x2061:
        case 0x2062:
        case 0x2063:
        case 0x2064:
            return "an invisible operator";
        case 0x2066:
            return "LEFT-TO-RIGHT ISOLATE";
        case 0x2067:
            return "RIGHT-TO-LEFT ISOLATE";
        case 0x2068:
            return "FIRST STRONG ISOLATE";
        case 0x2069:
            return "POP DIRECTIONAL ISOLATE";
        case 0x3164:
            return "HANGUL FILLER";
        case 0xFEFF:
            return "ZERO WIDTH NO-BREAK SPACE";
        default:
            return nullptr;
    }
}

QString CodeOf(char32_t c) {
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

bool IsMark(QChar c) {
    const QChar::Category kind = c.category();
    return kind == QChar::Mark_NonSpacing || kind == QChar::Mark_SpacingCombining ||
           kind == QChar::Mark_Enclosing;
}

// Why a text that CP932 encodes does not come back as it is: the character
// that comes back as another (〜 as ～).
QString ComesBackAs(const QString& typed) {
    for (char32_t c : typed.toUcs4()) {
        const QString one = OneChar(c);
        QByteArray code;
        EncodeCp932(one, &code);
        const QString back = DecodeCp932(code.constData(), code.size());
        if (back != one)
            return ToolWords::ComesBackAs(CharShown(c), CharShown(back.toUcs4().value(0)));
    }
    return QString();
}

// The first character of a text that CP932 has no code for, by its code
// point, and by its name too where it would show as nothing.
QString LackedNamed(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        // After a letter: at a text's start U+FEFF would be taken for a byte order mark.
        QByteArray code;
        if (EncodeCp932(u'a' + OneChar(c), &code))
            continue;
        if (InvisibleName(c))
            return c == 0xFEFF ? FormatWords::InvisibleMarkLacked(
                                     CodeOf(c), QString::fromLatin1(InvisibleName(c)))
                               : FormatWords::InvisibleLacked(
                                     CodeOf(c), QString::fromLatin1(InvisibleName(c)));
        return CharShown(c);
    }
    return FormatWords::SomeCharacter();
}

// One column of the tab-separated form as field k's bytes: our notation in
// CP932, at most 20 bytes, coming back from CP932 as it is.
bool EncodeField(const TsvLine& cols, int k, QByteArray* encoded, QString* what) {
    const auto i = static_cast<size_t>(k);
    const auto refuse = [&](const QString& why) {
        *what = why;
        return false;
    };
    if (cols.bytes[i].size() > COLUMN_BYTES_MAX)
        return refuse(FormatWords::TooLong(FieldShown(k), ShownColumn(cols, i)));
    const QString& col = cols.text[i];
    for (char32_t c : col.toUcs4()) {
        if (IsControl(c))
            return refuse(ToolWords::HoldsControl(FieldShown(k), Shown(OneChar(c))));
    }
    // A ’ is kept as given, so that every file check passes comes back
    // whole (a gloss may hold one; in a form check reports it). ʼ, which
    // CP932 lacks, is read as the ' it stands for.
    const QString typed = ToNotation(Composed(col).replace(u'\u02bc', u'\''));
    const QString shown = Shown(typed);
    if (!EncodeCp932(typed, encoded))
        return refuse(ToolWords::Cp932Lacks(FieldShown(k), Visibly(shown), LackedNamed(typed)));
    if (encoded->size() > FIELD_BYTES)
        return refuse(FormatWords::TooLong(FieldShown(k), shown));
    // Some characters share a code with a look-alike and come back as it.
    if (std::any_of(encoded->cbegin(), encoded->cend(), [](char c) { return c & 0x80; }) &&
        DecodeCp932(encoded->constData(), encoded->size()) != typed) {
        const QString why = ComesBackAs(typed);
        return refuse(why.isEmpty() ? FormatWords::DoesNotComeBack(FieldShown(k), shown)
                                    : ToolWords::ComesBack(FieldShown(k), shown, why));
    }
    return true;
}

}  // namespace

QString Visibly(const QString& text) {
    QString out;
    for (char32_t c : text.toUcs4()) out += InvisibleName(c) ? u'<' + CodeOf(c) + u'>' : OneChar(c);
    return out;
}

QString InvisibleNamed(const QString& text) {
    QStringList named;
    for (char32_t c : text.toUcs4())
        if (const char* name = InvisibleName(c)) {
            const QString one = FormatWords::InvisibleNamed(CodeOf(c), QString::fromLatin1(name));
            if (!named.contains(one))
                named << one;
        }
    QString out = named.join(FormatWords::NamesJoined());
    // Gnumeric's UTF-16 export scatters them through the text.
    if (text.contains(QChar(0xFEFF)))
        out += FormatWords::ByteOrderMarkInside();
    return out;
}

QString Composed(const QString& text) {
    if (std::none_of(text.cbegin(), text.cend(), IsMark))
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i + (text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
        while (end < text.size() && IsMark(text[end])) ++end;
        const QString letter = text.mid(i, end - i);
        out += letter.size() > 1 ? letter.normalized(QString::NormalizationForm_C) : letter;
        i = end;
    }
    return out;
}

bool RecordOfLine(const TsvLine& cols, QByteArray* rec, QString* what) {
    rec->fill(' ', RECORD_BYTES);
    for (int k = 0; k < cols.given; ++k) {
        QByteArray encoded;
        if (!EncodeField(cols, k, &encoded, what))
            return false;
        rec->replace(k * FIELD_BYTES, encoded.size(), encoded);
    }
    const bool impersonal = Impersonal(rec->constData());
    const bool imperative = HasImperative(rec->constData());
    for (int k = cols.given; k < FIELD_COUNT; ++k)
        if (Expected(k, impersonal, imperative)) {
            *what = FormatWords::FieldsMissing(ToolWords::Fields(cols.given), FieldShown(k));
            return false;
        }
    return true;
}

}  // namespace tsv_form
