// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/verb_file.h"

#include "data/cp932.h"
#include "data/notation.h"
#include "data/verb_record.h"
#include "data/verb_store.h"
#include "tools/io/text_lines.h"
#include "tools/words/message.h"
#include "tools/words/near_names.h"
#include "tools/words/vocabulary.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <limits>

using namespace data;

namespace {

// Record n's bytes, filled out with spaces where the file ends first.
QByteArray RecordBytes(const QByteArray& bytes, qint64 n) {
    QByteArray rec = bytes.mid((n - 1) * RECORD_BYTES, RECORD_BYTES);
    if (rec.size() < RECORD_BYTES)
        rec.append(RECORD_BYTES - rec.size(), ' ');
    return rec;
}

QString Trimmed(const FIX20& f) {
    QString s = f.Text();
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// A field as list and show print it: trimmed, its control characters shown
// as check shows them (<U+001B>), so that no byte of a file can drive the
// terminal. 20 characters are never shortened.
QString Visible(const FIX20& f) {
    static_assert(FIX20::LEN <= SHOWN_MAX);
    return Shown(Trimmed(f));
}

QByteArray TrimmedBytes(const char* field) {
    int n = FIELD_BYTES;
    while (n > 0 && field[n - 1] == ' ') --n;
    return QByteArray(field, n);
}

const char* FieldBytes(const char* rec, int k) {
    return rec + k * FIELD_BYTES;
}

bool Blank(const char* field) {
    for (int i = 0; i < FIELD_BYTES; ++i)
        if (field[i] != ' ')
            return false;
    return true;
}

// An impersonal verb (falloir, pleuvoir) has only il forms (ils may be there
// too: ils pleuvent).
bool Impersonal(const char* rec) {
    for (int k = HEAD_FIELDS; k < FIELD_COUNT; ++k) {
        const int person = PersonOf(k);
        if (person != IL && person != ILS && !Blank(FieldBytes(rec, k)))
            return false;
    }
    return !Blank(FieldBytes(rec, ConjField(IND_PRESENT, IL)));
}

// Some verbs (pouvoir, falloir) have no imperative at all.
bool HasImperative(const char* rec) {
    for (int p = 0; p < PERSON_COUNT; ++p)
        if (HasImperativeForm(p) && !Blank(FieldBytes(rec, ConjField(IMPERATIVE, p))))
            return true;
    return false;
}

// Whether record field k must hold a form. The imperative has no je, il or
// ils; an impersonal verb may lack a present participle (and so a gerund).
bool Expected(int k, bool impersonal, bool imperative) {
    if (!IsConjField(k))
        return !(impersonal && (k == PRES_PART_FIELD || k == GERUND_FIELD));
    if (TenseOf(k) == IMPERATIVE)
        return imperative && HasImperativeForm(PersonOf(k));
    return !impersonal || PersonOf(k) == IL;
}

// Text padded to `width` columns of a terminal, by the one width rule.
QString Pad(const QString& text, int width) {
    return text + QString(std::max(0, width - ListWidth(text)), u' ');
}

// One character as text (QString::fromUcs4 would drop a U+FEFF as a byte order mark).
QString OneChar(char32_t c) {
    return QStringView(QChar::fromUcs4(c)).toString();
}

// A character as a message names it: "’ (U+2019)".
QString CharShown(char32_t c) {
    return Shown(OneChar(c)) + QStringLiteral(" (U+") +
           QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u')';
}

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

// Text with each invisible character as <U+FEFF>, so that two texts that
// differ by one no longer look the same.
QString Visibly(const QString& text) {
    QString out;
    for (char32_t c : text.toUcs4()) out += InvisibleName(c) ? u'<' + CodeOf(c) + u'>' : OneChar(c);
    return out;
}

// The invisible characters of a text named: "<U+FEFF> is ZERO WIDTH NO-BREAK
// SPACE, invisible", or empty.
QString InvisibleNamed(const QString& text) {
    QStringList named;
    for (char32_t c : text.toUcs4())
        if (const char* name = InvisibleName(c)) {
            const QString one = u'<' + CodeOf(c) + QStringLiteral("> is ") +
                                QString::fromLatin1(name) + QStringLiteral(", invisible");
            if (!named.contains(one))
                named << one;
        }
    QString out = named.join(QStringLiteral("; "));
    // Gnumeric's UTF-16 export scatters them through the text.
    if (text.contains(QChar(0xFEFF)))
        out += QStringLiteral(" (a program's byte order mark inside the text: save it as UTF-8)");
    return out;
}

// The first character of `text` outside ASCII, or 0 when it is all ASCII.
char32_t FirstNotAscii(const QString& text) {
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return 0;
    for (char32_t c : text.toUcs4())
        if (c >= 0x80)
            return c;
    return 0;
}

QString FieldShown(int k) {
    return QStringLiteral("field ") + QString::number(k) + QStringLiteral(" (") + FieldName(k) +
           u')';
}

// check's findings as they come: every one counted, the first `limit` kept
// with their message.
class Findings {
public:
    Findings(qsizetype limit, CheckReport* report) : limit_(limit), report_(report) {}
    // Building a message costs more than the scan: only for the kept ones.
    bool Listing() const { return report_->listed.size() < limit_; }
    void Keep(Fault f) {
        if (f.IsWarning())
            ++report_->warnings;
        else
            ++report_->faults;
        if (Listing())
            report_->listed.append(std::move(f));
    }

private:
    qsizetype limit_;
    CheckReport* report_;
};

// One record as check reads it, and its findings named "record n (verb) field k".
class RecordScan {
public:
    RecordScan(const QByteArray& file, qint64 n, Findings& findings)
        : n_(n),
          bytes_(RecordBytes(file, n)),
          partial_(n * RECORD_BYTES > file.size()),
          findings_(findings) {
        DecodeRecord(bytes_.constData(), &decoded_);
        verb_ = VerbOfName(Trimmed(decoded_.NAME));
        impersonal_ = Impersonal(bytes_.constData());
        imperative_ = HasImperative(bytes_.constData());
    }

    void Add(int k, Fault::Kind kind, const QString& what) {
        QString message;
        if (findings_.Listing())
            message = QStringLiteral("record ") + QString::number(n_) + QStringLiteral(" (") +
                      (verb_.isEmpty() ? QStringLiteral("no name") : Shown(verb_)) +
                      QStringLiteral(") ") + FieldShown(k) + QStringLiteral(": ") + what;
        findings_.Keep({kind, n_, k, message});
    }

    // The verb lists show LIST_COLUMNS columns of a name; a gloss past them
    // is elided, but the verb itself must show whole.
    void NameWidth() {
        // The name's text ends at its first control character (a NUL).
        QString name = decoded_.NAME.Text();
        name.truncate(std::find_if(name.cbegin(), name.cend(),
                                   [](QChar c) { return IsControl(c.unicode()); }) -
                      name.cbegin());
        // A name of no ASCII word is measured whole.
        if (const QString verb = VerbOfName(name); !verb.isEmpty())
            name = verb;
        while (name.endsWith(u' ')) name.chop(1);
        const int width = ListWidth(name);
        if (width > LIST_COLUMNS)
            Add(NAME_FIELD, Fault::NameCut,
                QStringLiteral("\"") + Shown(name) + QStringLiteral("\" is ") +
                    QString::number(width) + QStringLiteral(" columns wide: the verb lists show ") +
                    QString::number(LIST_COLUMNS) + QStringLiteral(", the rest is cut off"));
    }

    // What is wrong with field k's bytes, then what is missing or hard to type.
    void Field(int k) {
        const char* f = FieldBytes(bytes_.constData(), k);
        const QString text = decoded_.Field(k).Text();
        // CP932 has no U+FFFD of its own: every one marks a byte that did not decode.
        const bool undecodable = text.contains(QChar(QChar::ReplacementCharacter));
        ByteFaults(k, f, undecodable);
        // A record the file holds in part is reported once, for the file.
        if (!partial_ && Blank(f) && Expected(k, impersonal_, imperative_))
            Add(k, Fault::EmptySlot, QStringLiteral("empty, but a form is expected"));
        // The name is only listed, never typed.
        if (k != NAME_FIELD)
            FormWarnings(k, undecodable);
        SheetWarning(k);
    }

private:
    void ByteFaults(int k, const char* f, bool undecodable) {
        const QByteArray raw(f, FIELD_BYTES);
        if (raw.contains('\0'))
            Add(k, Fault::NulBytes, QStringLiteral("holds NUL bytes"));
        if (undecodable)
            Add(k, Fault::Undecodable, QStringLiteral("holds bytes that are not CP932"));
        // The text ends at the first control byte; what follows must be spaces.
        const int end = static_cast<int>(std::find_if(f, f + FIELD_BYTES, IsControlByte) - f);
        if (std::any_of(f + end, f + FIELD_BYTES, [](char c) { return c != ' ' && c != '\0'; }))
            Add(k, Fault::NotSpaceAfter,
                QStringLiteral("bytes after the text are not spaces: \"") +
                    QString::fromLatin1(raw.toHex(' ')) + QStringLiteral("\" can never be typed"));
        // A character with two CP932 codes comes back from the TSV form
        // with its usual one; only text outside ASCII can have them.
        if (!undecodable && end == FIELD_BYTES &&
            std::any_of(raw.begin(), raw.end(), [](char c) { return c & 0x80; })) {
            const QByteArray own = TrimmedBytes(f);
            QByteArray again;
            if (EncodeCp932(Trimmed(decoded_.Field(k)), &again) && again != own)
                Add(k, Fault::SecondCode,
                    QStringLiteral("holds a character's second CP932 code (\"") +
                        QString::fromLatin1(own.toHex(' ')) +
                        QStringLiteral("\"), which import and export turn into its usual one "
                                       "(\"") +
                        QString::fromLatin1(again.toHex(' ')) + QStringLiteral("\")"));
        }
    }

    // The spaces a learner would have to type exactly so, and letters no
    // learner can type.
    void FormWarnings(int k, bool undecodable) {
        const QString form = Trimmed(decoded_.Field(k));
        if (form.startsWith(u' '))
            Add(k, Fault::LeadingSpace, QStringLiteral("starts with a space"));
        if (form.contains(QStringLiteral("  ")))
            Add(k, Fault::DoubledSpace, QStringLiteral("holds two spaces in a row"));
        if (form.contains(QStringLiteral(" ,")) || form.contains(QStringLiteral(", ")))
            Add(k, Fault::SpaceByComma,
                QStringLiteral("has a space next to a comma; alternatives are written \"a,b\""));
        const char32_t wide = FirstNotAscii(form);
        if (!undecodable && wide)
            Add(k, Fault::NotAscii,
                QStringLiteral("holds ") + CharShown(wide) +
                    QStringLiteral(", which a learner cannot type: forms are written in ASCII (e' "
                                   "for é)"));
        // The build stores a longer form's first 20 characters.
        const char* f = FieldBytes(bytes_.constData(), k);
        if (f[FIELD_BYTES - 1] != ' ' && std::none_of(f, f + FIELD_BYTES, IsControlByte))
            Add(k, Fault::FullForm,
                QStringLiteral("\"") + Shown(form) +
                    QStringLiteral("\" fills all 20 characters, as a longer form stored cut does "
                                   "(typed whole it is judged right; the hint shows the first "
                                   "20)"));
    }

    // What a spreadsheet makes of a column not formatted as text: "01" as 1,
    // "1/2" as a date, "=1+1" as 2; and a quoted field taken as text with its
    // quotes. No French form holds a digit or a double quote.
    void SheetWarning(int k) {
        const QString form = Trimmed(decoded_.Field(k)).trimmed();
        static const QRegularExpression date(
            QStringLiteral(R"(^\d{1,4}[/.-]\d{1,2}([/.-]\d{1,4})?$)"));
        static const QRegularExpression time(
            QStringLiteral(R"(^\d{1,2}:\d{2}(:\d{2})?( ?[AaPp][Mm])?$)"));
        const auto warn = [&](const QString& what) {
            Add(k, Fault::SheetText,
                QStringLiteral("\"") + Shown(form) + QStringLiteral("\" ") + what +
                    QStringLiteral(": a spreadsheet's doing? (format its columns as text)"));
        };
        if (form.contains(u'"'))
            warn(
                QStringLiteral("holds a double quote, which no verb has, as a quoted field read "
                               "as text does"));
        else if (k == NAME_FIELD)
            return;  // a gloss may hold anything else
        else if (form.startsWith(u'=') || form.startsWith(u'+') || form.startsWith(u'@'))
            warn(QStringLiteral("starts as a formula does"));
        else if (date.match(form).hasMatch())
            warn(QStringLiteral("looks like a date, not a form"));
        else if (time.match(form).hasMatch())
            warn(QStringLiteral("looks like a time, not a form"));
        else if (std::any_of(form.cbegin(), form.cend(),
                             [](QChar c) { return c >= u'0' && c <= u'9'; }))
            warn(QStringLiteral("holds a digit, which no French form has"));
    }

    qint64 n_;
    QByteArray bytes_;
    bool partial_;
    Findings& findings_;
    VerbRecord decoded_;
    QString verb_;
    bool impersonal_ = false;
    bool imperative_ = false;
};

// The faults of the file as a whole: empty, a last record held in part, more
// records than the format counts. Returns how many records to scan.
qint64 FileFaults(qint64 size, Findings& findings) {
    if (size == 0) {
        findings.Keep({Fault::NoRecords, 0, -1, QStringLiteral("the file is empty: no verbs")});
        return 0;
    }
    if (size % RECORD_BYTES != 0) {
        findings.Keep({Fault::PartialRecord, size / RECORD_BYTES + 1, -1,
                       QString::number(size) + QStringLiteral(" bytes is not a whole number of ") +
                           QString::number(RECORD_BYTES) +
                           QStringLiteral("-byte records: the last holds only ") +
                           QString::number(size % RECORD_BYTES) + QStringLiteral(" bytes")});
    }
    const qint64 count = (size + RECORD_BYTES - 1) / RECORD_BYTES;
    if (count > FORMAT_RECORD_LIMIT) {
        findings.Keep({Fault::TooManyRecords, 0, -1,
                       QString::number(count) + QStringLiteral(" records: more than ") +
                           QString::number(FORMAT_RECORD_LIMIT) +
                           QStringLiteral(", the most a 16-bit record count holds, as the format's "
                                          "readers keep it") +
                           (count > PROGRAM_RECORD_LIMIT
                                ? QStringLiteral("; ロンベリカ refuses a file of more than ") +
                                      QString::number(PROGRAM_RECORD_LIMIT)
                                : QString())});
    }
    return count;
}

void ScanRecord(const QByteArray& bytes, qint64 n, Findings& findings) {
    RecordScan record(bytes, n, findings);
    record.NameWidth();
    for (int k = 0; k < FIELD_COUNT; ++k) record.Field(k);
}

void Scan(const QByteArray& bytes, qsizetype limit, CheckReport* report) {
    Findings findings(limit, report);
    const qint64 count = FileFaults(bytes.size(), findings);
    for (qint64 n = 1; n <= count; ++n) ScanRecord(bytes, n, findings);
}

// No column longer than this can fit a field's 20 bytes, however it is
// written (a letter and its combining accent are 3 bytes of UTF-8 for the 2
// of "e'", ’ 3 bytes for '). A longer one is refused before it is decoded or
// normalised, so that its length costs neither memory nor time.
constexpr qsizetype COLUMN_BYTES_MAX = 1024;

// One line of the tab-separated form: each column's bytes and, for a column
// not over COLUMN_BYTES_MAX, its text.
struct TsvLine {
    std::array<QByteArrayView, FIELD_COUNT> bytes;
    std::array<QString, FIELD_COUNT> text;
    std::array<QByteArray, FIELD_COUNT> unquoted;  // a quoted column's text with "" as "
    int given = FIELD_COUNT;  // columns on the line; those past them are read empty
};

// One column of a line as a spreadsheet writes it: as it stands, or wholly in
// double quotes with "" for a quote inside (RFC 4180, as Gnumeric and
// Python's csv module write a field with a space). Sets *end past the column
// (at its tab or the line's end); false with *what when its quotes are not
// closed or text follows them.
bool NextColumn(QByteArrayView line, qsizetype start, QByteArrayView* bytes, QByteArray* unquoted,
                qsizetype* end, QString* what) {
    if (start >= line.size() || line[start] != '"') {
        qsizetype tab = line.indexOf('\t', start);
        *end = tab < 0 ? line.size() : tab;
        *bytes = line.sliced(start, *end - start);
        return true;
    }
    qsizetype i = start + 1;
    for (;;) {
        const qsizetype quote = line.indexOf('"', i);
        if (quote < 0) {
            *what = QStringLiteral(
                "a column opens a double quote that the line does not close (a form holds no "
                "quote and no line break)");
            return false;
        }
        unquoted->append(line.sliced(i, quote - i));
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            unquoted->append('"');
            i = quote + 2;
            continue;
        }
        *end = quote + 1;
        if (*end < line.size() && line[*end] != '\t') {
            *what = QStringLiteral(
                "a column has text after its closing double quote; a quoted column is quoted "
                "whole, with \"\" for a quote inside");
            return false;
        }
        *bytes = *unquoted;
        return true;
    }
}

// A column as a message shows it; an over-long one by its start and end.
QString ShownColumn(const TsvLine& cols, size_t k) {
    const QByteArrayView bytes = cols.bytes[k];
    if (bytes.size() <= COLUMN_BYTES_MAX)
        return Shown(cols.text[k]);
    // Cut at character starts: UTF-8 continuation bytes are 10xxxxxx.
    qsizetype head = 120, tail = bytes.size() - 90;
    while ((bytes[head] & 0xc0) == 0x80) --head;
    while ((bytes[tail] & 0xc0) == 0x80) ++tail;
    return Shown(QString::fromUtf8(bytes.first(head))).left(SHOWN_MAX / 2) + QStringLiteral("…") +
           Shown(QString::fromUtf8(bytes.sliced(tail))).right(SHOWN_MAX / 2 - 10) +
           QStringLiteral(" (") + QString::number(bytes.size()) + QStringLiteral(" bytes)");
}

// A column as text, with a U+FEFF at its start kept: Qt's UTF-8 decoding
// takes one there for a byte order mark and drops it, and the form would be
// stored without it.
QString ColumnText(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    return utf8(bytes);
}

// The tab-separated form line by line, each line in bounded pieces: views
// into the file's bytes, decoded column by column.
class TsvReader {
public:
    // `marked`: the text came after a UTF-16 mark, and a UTF-8 one now is a
    // second. Lines end in LF or CRLF; a text with CRs and no LF at all ends
    // them in CR alone, as old Mac spreadsheets write.
    TsvReader(QByteArrayView tsv, bool marked)
        : lines_(marked ? tsv : TextAfterBom(tsv),
                 !tsv.contains('\n') && tsv.contains('\r') ? '\r' : '\n') {}
    bool NextLine() {
        if (!lines_.Next(&line_))
            return false;
        while (line_.endsWith('\r'))  // a CRLF file, or one converted twice
            line_.chop(1);
        return true;
    }
    qint64 LineNumber() const { return lines_.Number(); }
    // Empty lines, and the rows of tabs a spreadsheet writes where it has no verb.
    bool Blank() const {
        return std::all_of(line_.cbegin(), line_.cend(), [](char c) { return c == '\t'; });
    }
    // The line's columns, or why it is not a line of 53 columns of UTF-8.
    bool Columns(TsvLine* cols, QString* what) const {
        if (!IsUtf8(line_)) {
            *what = QStringLiteral("not UTF-8 text");
            return false;
        }
        qsizetype count = 0;
        bool extraFilled = false;  // a column past the 53rd that holds something
        for (qsizetype at = 0;; ++count) {
            QByteArrayView bytes;
            QByteArray unquoted;
            qsizetype end = 0;
            if (!NextColumn(line_, at, &bytes, &unquoted, &end, what)) {
                *what = QStringLiteral("column ") + QString::number(count + 1) +
                        QStringLiteral(": ") + *what;
                return false;
            }
            if (count < FIELD_COUNT) {
                const auto k = static_cast<size_t>(count);
                const bool quoted = at < line_.size() && line_[at] == '"';
                cols->unquoted[k] = std::move(unquoted);
                cols->bytes[k] = quoted ? QByteArrayView(cols->unquoted[k]) : bytes;
                cols->text[k] = cols->bytes[k].size() > COLUMN_BYTES_MAX
                                    ? QString()
                                    : ColumnText(cols->bytes[k]);
            } else if (!bytes.isEmpty()) {
                extraFilled = true;
            }
            if (end >= line_.size()) {
                ++count;
                break;
            }
            at = end + 1;
        }
        // A spreadsheet drops the empty columns at a line's end, and may
        // write empty ones past the last; RecordOfLine checks that the ones
        // dropped may be empty.
        if (extraFilled) {
            *what = Counted(count, "field", "fields") +
                    QStringLiteral(" where a verb has 53, one a column, separated by tabs");
            return false;
        }
        cols->given = static_cast<int>(std::min<qsizetype>(count, FIELD_COUNT));
        return true;
    }

private:
    static QByteArrayView TextAfterBom(QByteArrayView text) {
        if (text.startsWith("\xEF\xBB\xBF"))  // a spreadsheet's byte order mark
            text = text.sliced(3);
        return text;
    }

    TextLines lines_;
    QByteArrayView line_;
};

bool IsMark(QChar c) {
    const QChar::Category kind = c.category();
    return kind == QChar::Mark_NonSpacing || kind == QChar::Mark_SpacingCombining ||
           kind == QChar::Mark_Enclosing;
}

// Decomposed letters (a letter, then its combining accent, as some editors
// save) as the composed ones, each letter with its marks on its own (Qt's
// normalisation costs the square of the text's length). The rest stays as it
// is: normalising the whole would also turn characters CP932 has (Å U+212B,
// its compatibility kanji) into others.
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

// Whether text without a byte order mark is UTF-16: NUL bytes, which no text
// file has, at every other byte of the start (the high byte of each ASCII
// letter, the tabs and the line ends) on one side, seldom on the other.
bool LooksLikeUtf16(QByteArrayView tsv) {
    const QByteArrayView start = tsv.first(std::min<qsizetype>(tsv.size(), 4096) & ~1);
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < start.size(); ++i)
        if (start[i] == '\0')
            ++(i % 2 ? odd : even);
    // A kana or kanji may have a NUL byte too (U+4E00), on the other side.
    const qsizetype most = std::max(even, odd), fewest = std::min(even, odd);
    return start.size() >= 4 && most * 4 >= start.size() / 2 && fewest * 8 <= most;
}

// The gerund's label takes 21 bytes of CP932: no record can hold it, so a
// line that has it is a header, never a verb.
bool IsHeader(const TsvLine& cols, const QStringList& header) {
    // Composed: an editor may save the labels' kana decomposed (ジ as シ and U+3099).
    return Composed(cols.text[GERUND_FIELD]) == header[GERUND_FIELD];
}

// Whether a header line is export's whole, or which column differs.
bool HeaderWhole(const TsvLine& cols, const QStringList& header, QString* what) {
    for (int k = 0; k < FIELD_COUNT; ++k) {
        const auto i = static_cast<size_t>(k);
        if (Composed(cols.text[i]) != header[k] || cols.bytes[i].size() > COLUMN_BYTES_MAX) {
            const QString invisible = InvisibleNamed(cols.text[i]);
            *what = QStringLiteral("a header line, but column ") + QString::number(k + 1) +
                    QStringLiteral(" reads \"") + Visibly(ShownColumn(cols, i)) +
                    QStringLiteral("\" where \"") + header[k] + QStringLiteral("\" belongs") +
                    (invisible.isEmpty() ? QString() : QStringLiteral(": ") + invisible);
            return false;
        }
    }
    return true;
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
            return CharShown(c) + QStringLiteral(" comes back from CP932 as ") +
                   CharShown(back.toUcs4().value(0));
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
            return CodeOf(c) + u' ' + QString::fromLatin1(InvisibleName(c)) +
                   QStringLiteral(" (invisible") +
                   (c == 0xFEFF
                        ? QStringLiteral("; a program's byte order mark inside the text: save it "
                                         "as UTF-8)")
                        : QStringLiteral(")"));
        return CharShown(c);
    }
    return QStringLiteral("a character");
}

// One column of the tab-separated form as field k's bytes: our notation in
// CP932, at most 20 bytes, coming back from CP932 as it is.
bool EncodeField(const TsvLine& cols, int k, QByteArray* encoded, QString* what) {
    const auto i = static_cast<size_t>(k);
    const auto refuse = [&](const QString& why) {
        *what = FieldShown(k) + why;
        return false;
    };
    if (cols.bytes[i].size() > COLUMN_BYTES_MAX)
        return refuse(QStringLiteral(" \"") + ShownColumn(cols, i) +
                      QStringLiteral("\" is longer than 20 bytes"));
    const QString& col = cols.text[i];
    for (char32_t c : col.toUcs4()) {
        if (IsControl(c))
            return refuse(QStringLiteral(" holds the control character ") + Shown(OneChar(c)));
    }
    // A spreadsheet writes ' as ’, which the program reads as ' in an entry.
    const QString typed = ToNotation(PlainApostrophes(Composed(col)));
    const QString quoted = QStringLiteral(" \"") + Shown(typed) + u'"';
    if (!EncodeCp932(typed, encoded))
        return refuse(QStringLiteral(" \"") + Visibly(Shown(typed)) + QStringLiteral("\" has ") +
                      LackedNamed(typed) + QStringLiteral(", which CP932 lacks"));
    if (encoded->size() > FIELD_BYTES)
        return refuse(quoted + QStringLiteral(" is longer than 20 bytes"));
    // Some characters share a code with a look-alike and come back as it.
    if (std::any_of(encoded->cbegin(), encoded->cend(), [](char c) { return c & 0x80; }) &&
        DecodeCp932(encoded->constData(), encoded->size()) != typed) {
        const QString why = ComesBackAs(typed);
        return refuse(why.isEmpty()
                          ? quoted + QStringLiteral(" does not come back from CP932 as it is")
                          : quoted + QStringLiteral(": ") + why);
    }
    return true;
}

// A line's columns as one record, each field filled out with spaces. The
// columns a short line lacks are read empty where a verb may have none (the
// imperative's ils, an impersonal verb's other persons); a form missing
// there means the line was cut.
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
            *what = Counted(cols.given, "field", "fields") +
                    QStringLiteral(" where a verb has 53, one a column, separated by tabs: ") +
                    FieldShown(k) +
                    QStringLiteral(
                        " and those after it are missing, and a verb has a form there (a "
                        "spreadsheet leaves out only the empty columns at a line's end)");
            return false;
        }
    return true;
}

}  // namespace

CheckReport CheckFile(const QByteArray& bytes, qsizetype limit) {
    CheckReport report;
    Scan(bytes, limit, &report);
    return report;
}

QList<Fault> CheckFile(const QByteArray& bytes) {
    return CheckFile(bytes, std::numeric_limits<qsizetype>::max()).listed;
}

CheckReport CheckRecord(const QByteArray& bytes, qint64 n, qsizetype limit) {
    CheckReport report;
    Findings findings(limit, &report);
    ScanRecord(bytes, n, findings);
    return report;
}

bool LooksLikeText(const QByteArray& bytes, QString* why) {
    const QByteArray first = bytes.left(RECORD_BYTES);
    const qsizetype tab = first.indexOf('\t');
    const qsizetype line = first.indexOf('\n');
    if (tab < 0 && line < 0)
        return false;
    *why = QStringLiteral("not verb data: it holds ") +
           (tab >= 0 ? QStringLiteral("tabs") : QStringLiteral("line breaks")) +
           QStringLiteral(
               " where a record's fields would be, as text has (a tab-separated file "
               "is for import; check tells what is wrong with a damaged data file)");
    return true;
}

namespace {

QString ListRow(const QStringList& cols) {
    return cols[0].rightJustified(5) + QStringLiteral("  ") + Pad(cols[1], 20) +
           QStringLiteral("  ") + Pad(cols[2], 20) + QStringLiteral("  ") + Pad(cols[3], 20) +
           QStringLiteral("  ") + Pad(cols[4], 6) + QStringLiteral("  ") + cols[5] + u'\n';
}

}  // namespace

QString ListHeading() {
    return ListRow({QStringLiteral("#"), QStringLiteral("name"), QStringLiteral("past participle"),
                    QStringLiteral("present participle"), QStringLiteral("aux"),
                    QStringLiteral("gerund")});
}

QString ListRows(const QByteArray& bytes, qint64 first, qint64 last) {
    QString out;
    for (qint64 n = first; n <= last; ++n) {
        VerbRecord rec;
        DecodeRecord(RecordBytes(bytes, n).constData(), &rec);
        out += ListRow({QString::number(n), Visible(rec.NAME), Visible(rec.PAST_PART),
                        Visible(rec.PRES_PART), Visible(rec.AUX), Visible(rec.GERUND)});
    }
    return out;
}

QString ListTable(const QByteArray& bytes) {
    return ListHeading() + ListRows(bytes, 1, RecordCount(bytes.size()));
}

QString ShowRecord(const QByteArray& bytes, qint64 n) {
    VerbRecord rec;
    DecodeRecord(RecordBytes(bytes, n).constData(), &rec);
    QString out = QStringLiteral("record ") + QString::number(n) + QStringLiteral(": ") +
                  Visible(rec.NAME) + u'\n';
    for (int k = PAST_PART_FIELD; k < HEAD_FIELDS; ++k)
        out += QStringLiteral("  ") + FieldName(k).leftJustified(20) + QStringLiteral("  ") +
               Visible(rec.Field(k)) + u'\n';
    for (int t = 0; t < TENSE_COUNT; ++t) {
        out += QStringLiteral("  ") + TenseLabels()[static_cast<size_t>(t)] + u'\n';
        for (int p = 0; p < PERSON_COUNT; ++p) {
            out += QStringLiteral("    ") + QString::fromLatin1(PERSONS[p]).leftJustified(4) +
                   QStringLiteral("  ") + Visible(rec.CONJ[static_cast<size_t>(ConjEntry(t, p))]) +
                   u'\n';
        }
    }
    return out;
}

QString VerbOfName(const QString& nameField) {
    // Our notation is ASCII and a gloss is not: the verb is the words before
    // the first word with a letter outside ASCII.
    const QStringList words = nameField.split(u' ', Qt::SkipEmptyParts);
    QStringList verb;
    for (const QString& w : words) {
        if (std::any_of(w.begin(), w.end(), [](QChar c) { return c.unicode() >= 0x80; }))
            break;
        verb << w;
    }
    return verb.join(u' ');
}

QList<qint64> FindVerb(const QByteArray& bytes, const QString& verb) {
    QList<qint64> found;
    if (verb.size() > NAME_CHARS_MAX)  // no name field holds it
        return found;
    const QString wanted = RealLetters(verb);
    const qint64 count = RecordCount(bytes.size());
    for (qint64 n = 1; n <= count; ++n) {
        const FIX20 name = DecodeField(RecordBytes(bytes, n).constData());
        if (FromNotation(VerbOfName(Trimmed(name))) == wanted)
            found << n;
    }
    return found;
}

QStringList VerbNames(const QByteArray& bytes) {
    QStringList names;
    const qint64 count = RecordCount(bytes.size());
    for (qint64 n = 1; n <= count; ++n)
        names << FromNotation(VerbOfName(Trimmed(DecodeField(RecordBytes(bytes, n).constData()))));
    return names;
}

QStringList TsvHeader() {
    QStringList labels;
    for (int k = 0; k < FIELD_COUNT; ++k) labels << ColumnLabel(k);
    return labels;
}

bool ExportTsv(const QByteArray& bytes, bool header, QByteArray* tsv, QString* error) {
    tsv->clear();
    const qint64 count = RecordCount(bytes.size());
    // UTF-8 a line at a time: the whole text is never held as a string too.
    // Room for the most a record can become (a CP932 character of 2 bytes is
    // 3 in UTF-8), so that the text never moves as it grows; the pages not
    // written to are never used.
    QByteArray out;
    out.reserve(static_cast<qsizetype>(count) * (RECORD_BYTES * 3 / 2 + FIELD_COUNT) + (1 << 12));
    if (header)
        out += (TsvHeader().join(u'\t') + u'\n').toUtf8();
    for (qint64 n = 1; n <= count; ++n) {
        const QByteArray raw = RecordBytes(bytes, n);
        VerbRecord rec;
        DecodeRecord(raw.constData(), &rec);
        QStringList cols;
        for (int k = 0; k < FIELD_COUNT; ++k) {
            const auto refuse = [&](const QString& what) {
                *error = QStringLiteral("record ") + QString::number(n) + QStringLiteral(" (") +
                         Shown(VerbOfName(Trimmed(rec.NAME))) + QStringLiteral(") ") +
                         FieldShown(k) + QStringLiteral(": holds ") + what +
                         QStringLiteral(
                             ", which the tab-separated form cannot hold (check lists "
                             "such faults)");
                return false;
            };
            const QByteArray text = TrimmedBytes(raw.constData() + k * FIELD_BYTES);
            const auto bad = std::find_if(text.begin(), text.end(), IsControlByte);
            if (bad != text.end())
                return refuse(QStringLiteral("the control byte ") +
                              Shown(QString(QChar(char16_t(static_cast<unsigned char>(*bad))))));
            const QString form = Trimmed(rec.Field(k));
            // Written as U+FFFD, the text would come back as a character CP932 lacks.
            if (form.contains(QChar(QChar::ReplacementCharacter)))
                return refuse(QStringLiteral("bytes that are not CP932 (\"") +
                              QString::fromLatin1(text.toHex(' ')) + QStringLiteral("\")"));
            cols << FromNotation(form);
        }
        out += (cols.join(u'\t') + u'\n').toUtf8();
    }
    *tsv = std::move(out);
    return true;
}

bool ImportTsv(const QByteArray& tsv, const QString& fileName, QByteArray* records,
               QString* error) {
    records->clear();
    // Excel's "Unicode text" is UTF-16: read as the same text in UTF-8.
    QByteArray utf8;
    qint64 badLine = 0;
    if (HasUtf16Bom(tsv) && !Utf16ToUtf8(tsv, &utf8, &badLine)) {
        *error = NameShown(fileName) + u':' + QString::number(badLine) +
                 QStringLiteral(": not UTF-16 text, though it starts as UTF-16 does");
        return false;
    }
    const bool utf16 = HasUtf16Bom(tsv);
    if (!utf16 && LooksLikeUtf16(tsv)) {
        *error = NameShown(fileName) +
                 QStringLiteral(
                     ":1: UTF-16 text without a byte order mark (a NUL byte beside each letter), "
                     "which cannot be read for sure: save it again as UTF-8 text, or as UTF-16 "
                     "(\"Unicode text\") with its byte order mark");
        return false;
    }
    TsvReader reader(utf16 ? QByteArrayView(utf8) : QByteArrayView(tsv), utf16);
    const QStringList header = TsvHeader();
    bool first = true;
    qint64 headers = 0;
    while (reader.NextLine()) {
        if (reader.Blank())
            continue;
        const auto fail = [&](const QString& what) {
            *error = NameShown(fileName) + u':' + QString::number(reader.LineNumber()) +
                     QStringLiteral(": ") + what;
            records->clear();
            return false;
        };
        TsvLine cols;
        QString what;
        if (!reader.Columns(&cols, &what))
            return fail(what);
        if (IsHeader(cols, header)) {
            if (!first)
                return fail(QStringLiteral("a header line, which belongs only at the top"));
            if (!HeaderWhole(cols, header, &what))
                return fail(what);
            first = false;
            ++headers;
            continue;
        }
        first = false;
        if (records->size() / RECORD_BYTES == FORMAT_RECORD_LIMIT)
            return fail(QStringLiteral("verb ") + QString::number(FORMAT_RECORD_LIMIT + 1) +
                        QStringLiteral(", one past the ") + QString::number(FORMAT_RECORD_LIMIT) +
                        QStringLiteral(" that the format's 16-bit record count holds"));
        QByteArray rec;
        if (!RecordOfLine(cols, &rec, &what))
            return fail(what);
        records->append(rec);
    }
    if (records->isEmpty()) {
        *error = NameShown(fileName) + (headers ? QStringLiteral(": only a header line, no verbs")
                                                : QStringLiteral(": no verbs (an empty file?)"));
        return false;
    }
    return true;
}
