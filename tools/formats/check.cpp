// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/check.h"

#include "data/cp932.h"
#include "data/verb_record.h"
#include "tools/formats/format_words.h"
#include "tools/formats/records.h"
#include "tools/words/message.h"
#include "tools/words/vocabulary.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

using namespace data;
using namespace field_text;

namespace {

// The first character of `text` outside ASCII, or 0 when it is all ASCII.
char32_t FirstNotAscii(const QString& text) {
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return 0;
    for (char32_t c : text.toUcs4())
        if (c >= 0x80)
            return c;
    return 0;
}

// Whether `text` starts with an ASCII character that is not a digit, so that
// no pattern opening with \d can match it (\d takes Unicode's digits too).
bool StartsOffDigit(const QString& text) {
    if (text.isEmpty())
        return true;
    const char16_t c = text.front().unicode();
    return c < 0x80 && (c < u'0' || c > u'9');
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
            message = FormatWords::Finding(
                n_, verb_.isEmpty() ? FormatWords::NoName() : Shown(verb_), FieldShown(k), what);
        findings_.Keep({kind, n_, k, message});
    }

    // A header made into a verb (pandas' "Unnamed: 47", "sois.1"): each such
    // field a fault, told as what it is rather than as a spreadsheet's digit.
    void ColumnNameFaults() {
        // Only a record with a dot, a colon or a digit, or a character
        // outside ASCII in a form (a label's Japanese), can hold one.
        const char* rec = bytes_.constData();
        if (std::none_of(rec, rec + RECORD_BYTES,
                         [](char c) { return c == '.' || c == ':' || (c >= '0' && c <= '9'); }) &&
            std::none_of(rec + FIELD_BYTES, rec + RECORD_BYTES, [](char c) { return c & 0x80; }) &&
            !ColumnLabelName())
            return;
        QStringList fields;
        for (int k = 0; k < FIELD_COUNT; ++k) fields << Trimmed(decoded_.Field(k));
        for (const auto& [k, what] : ColumnNames(fields)) {
            Add(k, Fault::ColumnName, what);
            columnNames_.insert(k);
        }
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
                FormatWords::NameTooWide(Shown(name), width, LIST_COLUMNS));
    }

    // What is wrong with field k's bytes, then what is missing or hard to type.
    void Field(int k) {
        const char* f = FieldBytes(bytes_.constData(), k);
        const FIX20& field = decoded_.Field(k);
        // CP932 has no U+FFFD of its own: every one marks a byte that did not
        // decode. A field of ASCII characters has none and is not converted.
        bool ascii = true;
        for (int i = 0; i < FIX20::LEN && ascii; ++i) ascii = field.At(i) < 0x80;
        const bool undecodable =
            !ascii && field.Text().contains(QChar(QChar::ReplacementCharacter));
        // Each check below reads the same trimmed text: made once.
        const QString form = Trimmed(field);
        ByteFaults(k, f, form, undecodable);
        // A record the file holds in part is reported once, for the file.
        if (!partial_ && Blank(f) && Expected(k, impersonal_, imperative_))
            Add(k, Fault::EmptySlot, FormatWords::EmptySlot());
        // The name is only listed, never typed.
        if (k != NAME_FIELD)
            FormWarnings(k, form, undecodable);
        if (!columnNames_.contains(k))
            SheetWarning(k, form);
    }

private:
    // Whether the name field is the header's first label.
    bool ColumnLabelName() const { return Trimmed(decoded_.NAME) == ColumnLabel(NAME_FIELD); }

    void ByteFaults(int k, const char* f, const QString& form, bool undecodable) {
        const QByteArrayView raw(f, FIELD_BYTES);
        if (raw.contains('\0'))
            Add(k, Fault::NulBytes, FormatWords::NulBytes());
        if (undecodable)
            Add(k, Fault::Undecodable, FormatWords::NotCp932());
        // The text ends at the first control byte; what follows must be spaces.
        const int end = static_cast<int>(std::find_if(f, f + FIELD_BYTES, IsControlByte) - f);
        if (std::any_of(f + end, f + FIELD_BYTES, [](char c) { return c != ' ' && c != '\0'; }))
            Add(k, Fault::NotSpaceAfter,
                FormatWords::NotSpacesAfter(QString::fromLatin1(raw.toByteArray().toHex(' '))));
        // A character with two CP932 codes comes back from the TSV form
        // with its usual one; only text outside ASCII can have them.
        if (!undecodable && end == FIELD_BYTES &&
            std::any_of(raw.begin(), raw.end(), [](char c) { return c & 0x80; })) {
            const QByteArray own = TrimmedBytes(f);
            QByteArray again;
            if (EncodeCp932(form, &again) && again != own)
                Add(k, Fault::SecondCode,
                    FormatWords::SecondCode(QString::fromLatin1(own.toHex(' ')),
                                            QString::fromLatin1(again.toHex(' '))));
        }
    }

    // The spaces a learner would have to type exactly so, and letters no
    // learner can type.
    void FormWarnings(int k, const QString& form, bool undecodable) {
        if (form.startsWith(u' '))
            Add(k, Fault::LeadingSpace, FormatWords::LeadingSpace());
        // Both look for a space: most forms have none.
        const bool spaced = form.contains(u' ');
        if (spaced && form.contains(QStringLiteral("  ")))
            Add(k, Fault::DoubledSpace, FormatWords::DoubledSpace());
        if (spaced && (form.contains(QStringLiteral(" ,")) || form.contains(QStringLiteral(", "))))
            Add(k, Fault::SpaceByComma, FormatWords::SpaceByComma());
        // The drill reads a typed ’ as ': stored, it can never be matched.
        if (form.contains(u'\u2019'))
            Add(k, Fault::Apostrophe, FormatWords::TypedApostrophe());
        const char32_t wide = FirstNotAscii(form);
        if (!undecodable && wide && wide != U'\u2019')
            Add(k, Fault::NotAscii, FormatWords::NotAscii(CharShown(wide)));
        // The build stores a longer form's first 20 characters.
        const char* f = FieldBytes(bytes_.constData(), k);
        if (f[FIELD_BYTES - 1] != ' ' && std::none_of(f, f + FIELD_BYTES, IsControlByte))
            Add(k, Fault::FullForm, FormatWords::FullForm(Shown(form)));
    }

    // What a spreadsheet makes of a column not formatted as text: "01" as 1,
    // "1/2" as a date, "=1+1" as 2; and a quoted field taken as text with its
    // quotes. No French form holds a digit or a double quote.
    void SheetWarning(int k, const QString& trimmedForm) {
        const QString form = trimmedForm.trimmed();
        static const QRegularExpression date(
            QStringLiteral(R"(^\d{1,4}[/.-]\d{1,2}([/.-]\d{1,4})?$)"));
        static const QRegularExpression time(
            QStringLiteral(R"(^\d{1,2}:\d{2}(:\d{2})?( ?[AaPp][Mm])?$)"));
        const auto warn = [&](const QString& what) {
            Add(k, Fault::SheetText, FormatWords::SheetText(Shown(form), what));
        };
        if (form.contains(u'"'))
            warn(FormatWords::HasDoubleQuote());
        else if (k == NAME_FIELD)
            return;  // a gloss may hold anything else
        else if (form.startsWith(u'=') || form.startsWith(u'+') || form.startsWith(u'@'))
            warn(FormatWords::LooksLikeFormula());
        // Both patterns start with a digit; a form that starts with an ASCII
        // character of another kind (nearly all) needs neither match.
        else if (!StartsOffDigit(form) && date.match(form).hasMatch())
            warn(FormatWords::LooksLikeDate());
        else if (!StartsOffDigit(form) && time.match(form).hasMatch())
            warn(FormatWords::LooksLikeTime());
        else if (std::any_of(form.cbegin(), form.cend(),
                             [](QChar c) { return c >= u'0' && c <= u'9'; }))
            warn(FormatWords::HasDigit());
    }

    qint64 n_;
    QByteArray bytes_;
    bool partial_;
    Findings& findings_;
    VerbRecord decoded_;
    QString verb_;
    bool impersonal_ = false;
    bool imperative_ = false;
    QSet<int> columnNames_;  // fields that hold a column's name
};

// The faults of the file as a whole: empty, a last record held in part, more
// records than the format counts. Returns how many records to scan.
qint64 FileFaults(qint64 size, Findings& findings) {
    if (size == 0) {
        findings.Keep({Fault::NoRecords, 0, -1, FormatWords::EmptyFile()});
        return 0;
    }
    if (size % RECORD_BYTES != 0) {
        findings.Keep({Fault::PartialRecord, size / RECORD_BYTES + 1, -1,
                       FormatWords::PartialRecord(size, RECORD_BYTES, size % RECORD_BYTES)});
    }
    const qint64 count = (size + RECORD_BYTES - 1) / RECORD_BYTES;
    if (count > FORMAT_RECORD_LIMIT) {
        findings.Keep(
            {Fault::TooManyRecords, 0, -1,
             FormatWords::TooManyRecords(count, FORMAT_RECORD_LIMIT) +
                 (count > PROGRAM_RECORD_LIMIT ? FormatWords::ProgramRefuses(PROGRAM_RECORD_LIMIT)
                                               : QString())});
    }
    return count;
}

void ScanRecord(const QByteArray& bytes, qint64 n, Findings& findings) {
    RecordScan record(bytes, n, findings);
    record.NameWidth();
    record.ColumnNameFaults();
    for (int k = 0; k < FIELD_COUNT; ++k) record.Field(k);
}

void Scan(const QByteArray& bytes, qsizetype limit, CheckReport* report) {
    Findings findings(limit, report);
    const qint64 count = FileFaults(bytes.size(), findings);
    for (qint64 n = 1; n <= count; ++n) ScanRecord(bytes, n, findings);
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
    *why = FormatWords::NotVerbData(tab >= 0);
    return true;
}
