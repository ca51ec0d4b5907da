// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/verb_file.h"

#include "data/cp932.h"
#include "data/notation.h"
#include "data/verb_record.h"
#include "data/verb_store.h"
#include "tools/message.h"
#include "tools/near_names.h"
#include "tools/verb_builder.h"

#include <QStringDecoder>

#include <algorithm>
#include <functional>
#include <limits>

using namespace data;

namespace {

// The record count of the format is a signed 16-bit number.
constexpr qint64 MAX_RECORDS = 32767;
// The index is a person's place within a tense, 0 to 5, the same number that (k - HEAD_FIELDS) %
// PERSON_COUNT gives. The tab-separated column keys and ShowRecord both read it, so a change of
// order or spelling also changes which header lines ImportTsv accepts.
constexpr const char* PERSONS[PERSON_COUNT] = {"je", "tu", "il", "nous", "vous", "ils"};

// Record n's bytes, filled out with spaces where the file ends first.
QByteArray RecordBytes(const QByteArray& bytes, qint64 n) {
    // Records count from 1, so with 53 fields of 20 bytes, 1060 in all, record 2 starts at byte
    // 1060. mid() stops at the end of the file, and a number past the last record gives no bytes
    // at all.
    QByteArray rec = bytes.mid((n - 1) * RECORD_BYTES, RECORD_BYTES);
    // The decoder and the field pointers k * FIELD_BYTES read a full record from the raw pointer,
    // so a short one must be filled out before it is handed on.
    if (rec.size() < RECORD_BYTES)
        rec.append(RECORD_BYTES - rec.size(), ' ');
    return rec;
}

// Drops only the padding at the end. Leading spaces stay, because SpaceWarnings has to see them.
QString Trimmed(const FIX20& f) {
    QString s = f.Text();
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// Needs FIELD_BYTES readable bytes at `field`, which has no terminator of its own. Cutting by
// bytes cannot split a character: the second byte of a CP932 pair is 0x40 or higher, so it is not
// a space.
QByteArray TrimmedBytes(const char* field) {
    int n = FIELD_BYTES;
    while (n > 0 && field[n - 1] == ' ') --n;
    return QByteArray(field, n);
}

// Whether record field k must hold a form. The imperative has no je, il or
// ils, and some verbs (pouvoir, falloir) have none at all. An impersonal verb
// (falloir, pleuvoir) has only il forms and may lack a present participle.
bool Expected(int k, bool impersonal, bool imperative) {
    // Fields 2 and 4 are the present participle and the gerund, and only an impersonal verb is let
    // off them. The name, the past participle and the auxiliary are expected of every record.
    if (k < HEAD_FIELDS)
        return !(impersonal && (k == 2 || k == 4));
    // Undoes the record's layout, five head fields and then six persons a tense: k = 48 gives 43,
    // which is tense 7, person 1, the tu of the imperative.
    const int tense = (k - HEAD_FIELDS) / PERSON_COUNT;
    const int person = (k - HEAD_FIELDS) % PERSON_COUNT;
    // Tested before the impersonal rule, since the imperative has its own set of persons: tu, nous
    // and vous. One filled form makes all three expected, so a record with only the tu form has
    // two empty slots reported.
    if (tense == 7)
        return imperative && (person == 1 || person == 3 || person == 4);
    // An impersonal verb must have its il form in each of the other tenses. An ils form is allowed
    // by Impersonal() but not asked for.
    return !impersonal || person == 2;
}

// Only spaces count as blank. A field of NUL bytes is not blank, so it is reported for its NULs
// and not as an empty slot.
bool Blank(const char* field) {
    for (int i = 0; i < FIELD_BYTES; ++i)
        if (field[i] != ' ')
            return false;
    return true;
}

// Judged from the record alone, with no list of verbs: any je, tu, nous or vous form, in the
// imperative too, makes the verb personal. Forms for ils do not.
bool Impersonal(const char* rec) {
    for (int k = HEAD_FIELDS; k < FIELD_COUNT; ++k) {
        const int person = (k - HEAD_FIELDS) % PERSON_COUNT;
        if (person != 2 && person != 5 && !Blank(rec + k * FIELD_BYTES))
            return false;
    }
    // Field 7, the il form of the first tense, must be filled. Without this test a record with no
    // forms at all would pass as impersonal, and most of its empty slots would go unreported.
    return !Blank(rec + (HEAD_FIELDS + 2) * FIELD_BYTES);
}

// Looks at fields 48, 50 and 51, the tu, nous and vous of tense 7. Expected() uses the answer to
// tell a verb without an imperative from one with a gap in it.
bool HasImperative(const char* rec) {
    for (int p : {1, 3, 4})
        if (!Blank(rec + (HEAD_FIELDS + 7 * PERSON_COUNT + p) * FIELD_BYTES))
            return true;
    return false;
}

// The cast matters where char is signed: bytes from 0x80 up, the first halves of kanji among them,
// would be negative and pass as below 0x20.
bool ControlByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

// Display columns of text in a terminal: East Asian wide characters take two.
int Columns(const QString& text) {
    int n = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // The range up to U+FF60 stops just short of the half-width katakana, which take one
        // column. "aller 行く" is 6 columns and then 2 for each kanji, 10 in all.
        const bool wide = (u >= 0x1100 && u <= 0x115f) || (u >= 0x2e80 && u <= 0xa4cf) ||
                          (u >= 0xac00 && u <= 0xd7a3) || (u >= 0xf900 && u <= 0xfaff) ||
                          (u >= 0xfe30 && u <= 0xfe4f) || (u >= 0xff00 && u <= 0xff60) ||
                          (u >= 0xffe0 && u <= 0xffe6);
        n += wide ? 2 : 1;
    }
    return n;
}

// Pads by display columns and not by characters, so that names with a Japanese gloss still line
// up: "aller 行く" has 8 characters but gets 10 spaces for a width of 20. Wider text is left whole.
QString Pad(const QString& text, int width) {
    return text + QString(std::max(0, width - Columns(text)), u' ');
}

// A character as a message names it: "’ (U+2019)".
QString CharShown(char32_t c) {
    return Shown(QString::fromUcs4(&c, 1)) + QStringLiteral(" (U+") +
           QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u')';
}

// The first character of `text` outside ASCII, or 0 when it is all ASCII.
char32_t FirstNotAscii(const QString& text) {
    // Most forms are plain ASCII, and this test spares them the UCS-4 copy below. The 0 cannot be
    // mistaken for a find, since what the loop returns is 0x80 or higher.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return 0;
    // Goes by code points, so that a character stored as a surrogate pair is named whole in the
    // message.
    for (char32_t c : text.toUcs4())
        if (c >= 0x80)
            return c;
    return 0;
}

// Numbers start at 0 with the name, so the tu of the first tense reads "field 6 (indicative
// present tu)".
QString FieldShown(int k) {
    return QStringLiteral("field ") + QString::number(k) + QStringLiteral(" (") + FieldName(k) +
           u')';
}

// The warnings for a form's spaces, which a learner would have to type exactly.
void SpaceWarnings(const QString& text, const std::function<void(Fault::Kind, QString)>& add) {
    // The text must come with its padding already trimmed, or the spaces that fill the field would
    // count as doubled ones. Each kind is added at most once a form: "a , b" gives one comma
    // warning, not two.
    if (text.startsWith(u' '))
        add(Fault::LeadingSpace, QStringLiteral("starts with a space"));
    if (text.contains(QStringLiteral("  ")))
        add(Fault::DoubledSpace, QStringLiteral("holds two spaces in a row"));
    if (text.contains(QStringLiteral(" ,")) || text.contains(QStringLiteral(", ")))
        add(Fault::SpaceByComma, QStringLiteral("has a space next to a comma; alternatives are "
                                                "written \"a,b\""));
}

// Checks the file's length first and then each record, field by field, so faults come out in file
// order. A wrong length or too many records does not stop the scan; only an empty file does.
void Scan(const QByteArray& bytes, qsizetype limit, CheckReport* report) {
    // Every fault is counted, but only the first `limit` are stored, so the two totals stay right
    // for a file with far more faults than anyone would list. IsWarning() has to be asked before
    // the fault is moved away.
    const auto keep = [&](Fault f) {
        if (f.IsWarning())
            ++report->warnings;
        else
            ++report->faults;
        if (report->listed.size() < limit)
            report->listed.append(std::move(f));
    };
    const qint64 size = bytes.size();
    if (size == 0) {
        keep({Fault::NoRecords, 0, -1, QStringLiteral("the file is empty: no verbs")});
        return;
    }
    // The record number is that of the short one at the end: 2130 bytes are two whole records of
    // 1060, and record 3 holds only 10 bytes.
    if (size % RECORD_BYTES != 0) {
        keep({Fault::PartialRecord, size / RECORD_BYTES + 1, -1,
              QString::number(size) + QStringLiteral(" bytes is not a whole number of ") +
                  QString::number(RECORD_BYTES) +
                  QStringLiteral("-byte records: the last holds only ") +
                  QString::number(size % RECORD_BYTES) + QStringLiteral(" bytes")});
    }
    // Rounds up so that a last record held in part is scanned too: 2130 bytes give 3.
    const qint64 count = (size + RECORD_BYTES - 1) / RECORD_BYTES;
    // Two limits meet here under one name: the plain MAX_RECORDS is the format's 32,767, while
    // VerbStore::MAX_RECORDS is the program's own, named in the message only when the file passes
    // that as well.
    if (count > MAX_RECORDS) {
        keep({Fault::TooManyRecords, 0, -1,
              QString::number(count) + QStringLiteral(" records: more than ") +
                  QString::number(MAX_RECORDS) +
                  QStringLiteral(", the most a 16-bit record count holds, as the format's "
                                 "readers keep it") +
                  (count > VerbStore::MAX_RECORDS
                       ? QStringLiteral("; ロンベリカ refuses a file of more than ") +
                             QString::number(VerbStore::MAX_RECORDS)
                       : QString())});
    }
    for (qint64 n = 1; n <= count; ++n) {
        const QByteArray rec = RecordBytes(bytes, n);
        VerbRecord decoded;
        DecodeRecord(rec.constData(), &decoded);
        const QString verb = VerbOfName(Trimmed(decoded.NAME));
        // Both are worked out once from the whole record, since what one slot must hold depends on
        // which others are filled.
        const bool impersonal = Impersonal(rec.constData());
        const bool imperative = HasImperative(rec.constData());
        // True only for a last record cut short: with 2130 bytes, 3 * 1060 is past the end and 2 *
        // 1060 is not.
        const bool partial = n * RECORD_BYTES > size;
        // Declared outside the field loop because `add` captures it by reference and names the
        // field it holds at that moment. The check of the name's width runs before the loop and
        // relies on the 0 set here.
        int k = 0;
        const auto add = [&](Fault::Kind kind, const QString& what) {
            // Building the message costs more than the scan: only for the kept ones.
            QString message;
            if (report->listed.size() < limit)
                message = QStringLiteral("record ") + QString::number(n) + QStringLiteral(" (") +
                          (verb.isEmpty() ? QStringLiteral("no name") : Shown(verb)) +
                          QStringLiteral(") ") + FieldShown(k) + QStringLiteral(": ") + what;
            keep({kind, n, k, message});
        };
        // The verb lists show LIST_COLUMNS columns of a name; the rest is cut
        // off. The name's text ends at its first control character (a NUL).
        QString name = decoded.NAME.Text();
        // With no control character the search ends at cend(), and truncate() then keeps the whole
        // name.
        const auto control = std::find_if(name.cbegin(), name.cend(), [](QChar c) {
            return c.unicode() < 0x20 || c.unicode() == 0x7f;
        });
        name.truncate(control - name.cbegin());
        while (name.endsWith(u' ')) name.chop(1);
        if (Columns(name) > LIST_COLUMNS)
            add(Fault::NameCut, QStringLiteral("\"") + Shown(name) + QStringLiteral("\" is ") +
                                    QString::number(Columns(name)) +
                                    QStringLiteral(" columns wide: the verb lists show ") +
                                    QString::number(LIST_COLUMNS) +
                                    QStringLiteral(", the rest is cut off"));
        for (k = 0; k < FIELD_COUNT; ++k) {
            const char* f = rec.constData() + k * FIELD_BYTES;
            const QByteArray raw(f, FIELD_BYTES);
            if (raw.contains('\0'))
                add(Fault::NulBytes, QStringLiteral("holds NUL bytes"));
            // CP932 has no U+FFFD of its own: every one marks a byte that did not decode.
            const QString text = decoded.Field(k).Text();
            // One bad byte should give one fault. The flag holds back the second-code and ASCII
            // checks below, which would otherwise trip over the U+FFFD that stands in for it.
            const bool undecodable = text.contains(QChar(QChar::ReplacementCharacter));
            if (undecodable)
                add(Fault::Undecodable, QStringLiteral("holds bytes that are not CP932"));
            // The text ends at the first control byte; what follows must be spaces.
            int end = 0;
            while (end < FIELD_BYTES && !ControlByte(f[end])) ++end;
            // A tail of NULs or spaces is let through here, the NULs having been reported above.
            // "va", NUL, "x" is stray, and so is "va" followed by a tab, since the control byte
            // itself counts unless it is a NUL.
            bool stray = false;
            for (int i = end; i < FIELD_BYTES; ++i)
                if (f[i] != ' ' && f[i] != '\0')
                    stray = true;
            if (stray)
                add(Fault::NotSpaceAfter,
                    QStringLiteral("bytes after the text are not spaces: \"") +
                        QString::fromLatin1(raw.toHex(' ')) +
                        QStringLiteral("\" can never be typed"));
            // A character with two CP932 codes comes back from the TSV form
            // with its usual one; only text outside ASCII can have them.
            if (!undecodable && end == FIELD_BYTES &&
                std::any_of(raw.begin(), raw.end(), [](char c) { return c & 0x80; })) {
                // The padding is dropped on both sides, from the bytes here and from the text
                // before it is encoded again, so that a difference can only come from the
                // characters' codes.
                const QByteArray own = TrimmedBytes(f);
                QByteArray again;
                if (EncodeCp932(Trimmed(decoded.Field(k)), &again) && again != own)
                    add(Fault::SecondCode,
                        QStringLiteral("holds a character's second CP932 code (\"") +
                            QString::fromLatin1(own.toHex(' ')) +
                            QStringLiteral("\"), which import and export turn into its usual one "
                                           "(\"") +
                            QString::fromLatin1(again.toHex(' ')) + QStringLiteral("\")"));
            }
            // A record the file holds in part is reported once, above.
            if (!partial && Blank(f) && Expected(k, impersonal, imperative))
                add(Fault::EmptySlot, QStringLiteral("empty, but a form is expected"));
            // The name is only listed, never typed.
            if (k > 0) {
                const QString form = Trimmed(decoded.Field(k));
                SpaceWarnings(form, add);
                // Only the first such character is named, so a form with several gives one
                // warning.
                const char32_t wide = FirstNotAscii(form);
                if (!undecodable && wide)
                    add(Fault::NotAscii, QStringLiteral("holds ") + CharShown(wide) +
                                             QStringLiteral(", which a learner cannot type: "
                                                            "forms are written in ASCII (e' "
                                                            "for é)"));
            }
        }
    }
}

// The tab-separated form's column keys after the Japanese label.
QString ColumnKey(int k) {
    // The order must follow the record's head fields, as k indexes it directly. The person keys
    // repeat in every tense, so a key is unique only together with its Japanese label.
    static constexpr const char* head[HEAD_FIELDS] = {"name", "pp", "ppr", "aux", "gerund"};
    if (k < HEAD_FIELDS)
        return QString::fromLatin1(head[k]);
    return QString::fromLatin1(PERSONS[(k - HEAD_FIELDS) % PERSON_COUNT]);
}

// Gives a column's full heading, label, space and key. The gerund's is seven kana of two bytes, a
// space and six letters, 21 bytes, one more than a field holds; ImportTsv knows a header by that,
// so shortening this label would break its test.
QString ColumnLabel(int k) {
    static const QString head[HEAD_FIELDS] = {QStringLiteral("名前"), QStringLiteral("過去分詞"),
                                              QStringLiteral("現在分詞"), QStringLiteral("助動詞"),
                                              QStringLiteral("ジェロンディフ")};
    const QString label =
        k < HEAD_FIELDS ? head[k]
                        : TenseLabels()[static_cast<size_t>((k - HEAD_FIELDS) / PERSON_COUNT)];
    return label + u' ' + ColumnKey(k);
}

// Goes by Unicode code points, where 0x80 to 0x9f are controls as well. ControlByte() cannot test
// for those, because in CP932 bytes of that range begin two-byte characters.
bool ControlChar(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

}  // namespace

// `limit` caps only the stored faults. The totals cover the whole file, and a limit of 0 gives the
// totals alone.
CheckReport CheckFile(const QByteArray& bytes, qsizetype limit) {
    CheckReport report;
    Scan(bytes, limit, &report);
    return report;
}

QList<Fault> CheckFile(const QByteArray& bytes) {
    return CheckFile(bytes, std::numeric_limits<qsizetype>::max()).listed;
}

bool LooksLikeText(const QByteArray& bytes, QString* why) {
    // One record's length is enough to judge by, and left() copes with a shorter file. Neither
    // byte can be half of a CP932 character, so a tab or line feed found here really is one.
    const QByteArray first = bytes.left(RECORD_BYTES);
    const qsizetype tab = first.indexOf('\t');
    const qsizetype line = first.indexOf('\n');
    // Leaves *why untouched when the answer is false. When both are present, the message names the
    // tabs.
    if (tab < 0 && line < 0)
        return false;
    *why = QStringLiteral("not verb data: it holds ") +
           (tab >= 0 ? QStringLiteral("tabs") : QStringLiteral("line breaks")) +
           QStringLiteral(
               " where a record's fields would be, as text has (a tab-separated file "
               "is for import; check tells what is wrong with a damaged data file)");
    return true;
}

QString ListTable(const QByteArray& bytes) {
    const qint64 count = RecordCount(bytes.size());
    QString out;
    // Takes exactly six columns. The width of 20 suits any field, because 20 bytes of CP932 fill
    // at most 20 columns; the gerund comes last and goes without padding.
    const auto row = [&](const QStringList& cols) {
        out += cols[0].rightJustified(5) + QStringLiteral("  ") + Pad(cols[1], 20) +
               QStringLiteral("  ") + Pad(cols[2], 20) + QStringLiteral("  ") + Pad(cols[3], 20) +
               QStringLiteral("  ") + Pad(cols[4], 6) + QStringLiteral("  ") + cols[5] + u'\n';
    };
    row({QStringLiteral("#"), QStringLiteral("name"), QStringLiteral("past participle"),
         QStringLiteral("present participle"), QStringLiteral("aux"), QStringLiteral("gerund")});
    for (qint64 n = 1; n <= count; ++n) {
        VerbRecord rec;
        DecodeRecord(RecordBytes(bytes, n).constData(), &rec);
        row({QString::number(n), Trimmed(rec.NAME), Trimmed(rec.PAST_PART), Trimmed(rec.PRES_PART),
             Trimmed(rec.AUX), Trimmed(rec.GERUND)});
    }
    return out;
}

// `n` is not checked against the file: past the last record everything reads as spaces and an
// empty table comes out, so the caller has to settle the range first.
QString ShowRecord(const QByteArray& bytes, qint64 n) {
    VerbRecord rec;
    DecodeRecord(RecordBytes(bytes, n).constData(), &rec);
    QString out = QStringLiteral("record ") + QString::number(n) + QStringLiteral(": ") +
                  Trimmed(rec.NAME) + u'\n';
    for (int k = 1; k < HEAD_FIELDS; ++k)
        out += QStringLiteral("  ") + FieldName(k).leftJustified(20) + QStringLiteral("  ") +
               Trimmed(rec.Field(k)) + u'\n';
    // CONJ starts after the head fields, so its index has no HEAD_FIELDS in it: tense 1, person 2
    // is CONJ[8], which is record field 13.
    for (int t = 0; t < TENSE_COUNT; ++t) {
        out += QStringLiteral("  ") + TenseLabels()[static_cast<size_t>(t)] + u'\n';
        for (int p = 0; p < PERSON_COUNT; ++p) {
            out += QStringLiteral("    ") + QString::fromLatin1(PERSONS[p]).leftJustified(4) +
                   QStringLiteral("  ") +
                   Trimmed(rec.CONJ[static_cast<size_t>(t * PERSON_COUNT + p)]) + u'\n';
        }
    }
    return out;
}

// "se lever 起きる" gives "se lever". A name whose first word already has such a letter gives an
// empty string, which the messages show as "no name". Runs of spaces come back as one.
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

// Both sides are compared in real letters. All matches are returned, numbered from 1, since a file
// may hold a verb twice; an empty list means there is none.
QList<qint64> FindVerb(const QByteArray& bytes, const QString& verb) {
    QList<qint64> found;
    const QString wanted = RealLetters(verb);
    const qint64 count = RecordCount(bytes.size());
    for (qint64 n = 1; n <= count; ++n) {
        // The name is the first field, so the record's start can be decoded alone without the
        // other 52 fields.
        const FIX20 name = DecodeField(RecordBytes(bytes, n).constData());
        if (FromNotation(VerbOfName(Trimmed(name))) == wanted)
            found << n;
    }
    return found;
}

// Gives one entry for each record, empty names included, so entry i belongs to record i + 1.
QStringList VerbNames(const QByteArray& bytes) {
    QStringList names;
    const qint64 count = RecordCount(bytes.size());
    for (qint64 n = 1; n <= count; ++n)
        names << FromNotation(VerbOfName(Trimmed(DecodeField(RecordBytes(bytes, n).constData()))));
    return names;
}

// ExportTsv writes these labels and ImportTsv compares a header with them column by column, so a
// file exported under other labels is refused on import.
QStringList TsvHeader() {
    QStringList labels;
    for (int k = 0; k < FIELD_COUNT; ++k) labels << ColumnLabel(k);
    return labels;
}

// Refuses a whole file rather than write a field that would not come back the same. *tsv is filled
// only after the last record, so on failure it is empty and *error names the record and field.
bool ExportTsv(const QByteArray& bytes, bool header, QByteArray* tsv, QString* error) {
    tsv->clear();
    const qint64 count = RecordCount(bytes.size());
    QString out;
    if (header)
        out += TsvHeader().join(u'\t') + u'\n';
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
            // The test is made on the raw bytes, before the decoded text is used: a tab or line
            // feed inside a field would add a column or a line and shift everything after it.
            const QByteArray text = TrimmedBytes(raw.constData() + k * FIELD_BYTES);
            const auto bad = std::find_if(text.begin(), text.end(), ControlByte);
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
        out += cols.join(u'\t') + u'\n';
    }
    *tsv = out.toUtf8();
    return true;
}

// Works line by line, checking every field before its record is kept. On success *records holds
// whole records only; on failure it is empty, whatever lines had passed before.
bool ImportTsv(const QByteArray& tsv, const QString& fileName, QByteArray* records,
               QString* error) {
    records->clear();
    QByteArray text = tsv;
    if (text.startsWith("\xEF\xBB\xBF"))  // a spreadsheet's byte order mark
        text.remove(0, 3);
    // Splitting before decoding is sound, because no multi-byte UTF-8 character contains a line
    // feed byte. Blank lines stay in the list, so i + 1 is the line number an editor shows.
    const QList<QByteArray> lines = text.split('\n');
    const QStringList header = TsvHeader();
    bool first = true;
    qint64 headers = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray bytes = lines[i];
        while (bytes.endsWith('\r'))  // a CRLF file, or one converted twice
            bytes.chop(1);
        // Empty lines, and the rows of tabs a spreadsheet writes where it has no verb.
        if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return c == '\t'; }))
            continue;
        const QString where =
            NameShown(fileName) + u':' + QString::number(i + 1) + QStringLiteral(": ");
        // Earlier verbs are already in *records when a later line fails, so they are cleared here;
        // each error inside the loop must leave through this.
        const auto fail = [&](const QString& what) {
            *error = where + what;
            records->clear();
            return false;
        };
        // A fresh decoder for each line keeps an error in one line from being blamed on another.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString line = utf8(bytes);
        if (utf8.hasError())
            return fail(QStringLiteral("not UTF-8 text"));
        const QStringList cols = line.split(u'\t');
        // The count must be exact: 52 tabs make 53 columns, and a verb whose last columns are
        // blank still needs their tabs.
        if (cols.size() != FIELD_COUNT)
            return fail(Counted(cols.size(), "field", "fields") +
                        QStringLiteral(" where a verb has 53, one a column, separated by tabs"));
        // The gerund's label takes 21 bytes of CP932: no record can hold it,
        // so a line that has it is a header, never a verb.
        if (cols[4] == header[4]) {
            if (!first)
                return fail(QStringLiteral("a header line, which belongs only at the top"));
            first = false;
            // The one label has marked the line as a header; the other 52 must match too, or
            // columns that were moved or renamed would put forms into the wrong fields unnoticed.
            for (int k = 0; k < FIELD_COUNT; ++k) {
                if (cols[k] != header[k])
                    return fail(QStringLiteral("a header line, but column ") +
                                QString::number(k + 1) + QStringLiteral(" reads \"") +
                                Shown(cols[k]) + QStringLiteral("\" where \"") + header[k] +
                                QStringLiteral("\" belongs"));
            }
            ++headers;
            continue;
        }
        first = false;
        // Tested before the new verb is added, so 32,767 verbs pass and the next one fails. Header
        // and blank lines have been skipped by now and do not count.
        if (records->size() / RECORD_BYTES == MAX_RECORDS)
            return fail(QStringLiteral("verb ") + QString::number(MAX_RECORDS + 1) +
                        QStringLiteral(", one past the ") + QString::number(MAX_RECORDS) +
                        QStringLiteral(" that the format's 16-bit record count holds"));
        // Starting from spaces gives blank columns and short forms their padding without a further
        // step.
        QByteArray rec(RECORD_BYTES, ' ');
        for (int k = 0; k < FIELD_COUNT; ++k) {
            const QString& col = cols[k];
            for (char32_t c : col.toUcs4()) {
                if (ControlChar(c))
                    return fail(FieldShown(k) + QStringLiteral(" holds the control character ") +
                                Shown(QString::fromUcs4(&c, 1)));
            }
            // A spreadsheet writes ' as ’, which the program reads as ' in an entry.
            const QString typed = ToNotation(PlainApostrophes(col));
            QByteArray encoded;
            if (!EncodeCp932(typed, &encoded))
                return fail(FieldShown(k) + QStringLiteral(" \"") + Shown(typed) +
                            QStringLiteral("\" has a character CP932 lacks"));
            // Measured after conversion, because the limit is in bytes: é becomes e' and takes
            // two, so a form of 19 letters with two é comes to 21 bytes and is refused.
            if (encoded.size() > FIELD_BYTES)
                return fail(FieldShown(k) + QStringLiteral(" \"") + Shown(typed) +
                            QStringLiteral("\" is longer than 20 bytes"));
            // Some characters share a code with a look-alike and come back as it.
            if (std::any_of(encoded.cbegin(), encoded.cend(), [](char c) { return c & 0x80; }) &&
                DecodeCp932(encoded.constData(), encoded.size()) != typed) {
                // The text as a whole has failed to come back; each character is now tried alone,
                // only to find the one the message should name.
                for (char32_t c : typed.toUcs4()) {
                    const QString one = QString::fromUcs4(&c, 1);
                    QByteArray code;
                    EncodeCp932(one, &code);
                    const QString back = DecodeCp932(code.constData(), code.size());
                    if (back != one)
                        return fail(FieldShown(k) + QStringLiteral(" \"") + Shown(typed) +
                                    QStringLiteral("\": ") + CharShown(c) +
                                    QStringLiteral(" comes back from CP932 as ") +
                                    CharShown(back.toUcs4().value(0)));
                }
                // Reached when every character survives by itself and only the text as a whole
                // does not.
                return fail(FieldShown(k) + QStringLiteral(" \"") + Shown(typed) +
                            QStringLiteral("\" does not come back from CP932 as it is"));
            }
            // Replaces as many bytes as it puts in, so the record keeps its length and the later
            // fields their places: field 5 starts at byte 100 whatever came before. The 20-byte
            // check keeps it out of the next field.
            rec.replace(k * FIELD_BYTES, encoded.size(), encoded);
        }
        records->append(rec);
    }
    // Blank lines and a header add no record, so a file of nothing else fails here; `headers`
    // decides which of the two messages fits.
    if (records->isEmpty()) {
        *error = NameShown(fileName) + (headers ? QStringLiteral(": only a header line, no verbs")
                                                : QStringLiteral(": no verbs (an empty file?)"));
        return false;
    }
    return true;
}
