// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/verb_file.h"

#include "data/cp932.h"
#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/verb_builder.h"

#include <QStringList>

#include <algorithm>

using namespace data;

namespace {

constexpr qint64 MAX_RECORDS = 32767;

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

// The verb a record names: field 0 up to the first space.
QString VerbOf(const VerbRecord& rec) {
    return Trimmed(rec.NAME).section(u' ', 0, 0);
}

// Whether record field k must hold a form. The imperative has no je, il or
// ils, and some verbs (pouvoir, falloir) have none at all. An impersonal verb
// (falloir, pleuvoir) has only il forms and may lack a present participle.
bool Expected(int k, bool impersonal, bool imperative) {
    if (k < HEAD_FIELDS)
        return !(impersonal && (k == 2 || k == 4));
    const int tense = (k - HEAD_FIELDS) / PERSON_COUNT;
    const int person = (k - HEAD_FIELDS) % PERSON_COUNT;
    if (tense == 7)
        return imperative && (person == 1 || person == 3 || person == 4);
    return !impersonal || person == 2;
}

bool Blank(const char* field) {
    for (int i = 0; i < FIELD_BYTES; ++i)
        if (field[i] != ' ')
            return false;
    return true;
}

bool Impersonal(const char* rec) {
    for (int k = HEAD_FIELDS; k < FIELD_COUNT; ++k) {
        const int person = (k - HEAD_FIELDS) % PERSON_COUNT;
        if (person != 2 && person != 5 && !Blank(rec + k * FIELD_BYTES))
            return false;
    }
    return !Blank(rec + (HEAD_FIELDS + 2) * FIELD_BYTES);
}

bool HasImperative(const char* rec) {
    for (int p : {1, 3, 4})
        if (!Blank(rec + (HEAD_FIELDS + 7 * PERSON_COUNT + p) * FIELD_BYTES))
            return true;
    return false;
}

// Display columns of text in a terminal: East Asian wide characters take two.
int Columns(const QString& text) {
    int n = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115f) || (u >= 0x2e80 && u <= 0xa4cf) ||
                          (u >= 0xac00 && u <= 0xd7a3) || (u >= 0xf900 && u <= 0xfaff) ||
                          (u >= 0xfe30 && u <= 0xfe4f) || (u >= 0xff00 && u <= 0xff60) ||
                          (u >= 0xffe0 && u <= 0xffe6);
        n += wide ? 2 : 1;
    }
    return n;
}

QString Pad(const QString& text, int width) {
    return text + QString(std::max(0, width - Columns(text)), u' ');
}

}  // namespace

QList<Fault> CheckFile(const QByteArray& bytes) {
    QList<Fault> faults;
    const qint64 size = bytes.size();
    if (size == 0) {
        faults.append({Fault::NoRecords, 0, -1, QStringLiteral("the file is empty: no verbs")});
        return faults;
    }
    if (size % RECORD_BYTES != 0) {
        faults.append({Fault::PartialRecord, size / RECORD_BYTES + 1, -1,
                       QStringLiteral("%1 bytes is not a whole number of %2-byte records: the last "
                                      "holds only %3 bytes")
                           .arg(size)
                           .arg(RECORD_BYTES)
                           .arg(size % RECORD_BYTES)});
    }
    const qint64 count = (size + RECORD_BYTES - 1) / RECORD_BYTES;
    if (count > MAX_RECORDS) {
        faults.append({Fault::TooManyRecords, 0, -1,
                       QStringLiteral("%1 records: more than %2, the most the program can count")
                           .arg(count)
                           .arg(MAX_RECORDS)});
    }
    for (qint64 n = 1; n <= count; ++n) {
        const QByteArray rec = RecordBytes(bytes, n);
        VerbRecord decoded;
        DecodeRecord(rec.constData(), &decoded);
        const QString verb = VerbOf(decoded);
        const bool impersonal = Impersonal(rec.constData());
        const bool imperative = HasImperative(rec.constData());
        const bool partial = n * RECORD_BYTES > size;
        const auto add = [&](Fault::Kind kind, int k, const QString& what) {
            faults.append({kind, n, k,
                           QStringLiteral("record %1 (%2) field %3 (%4): %5")
                               .arg(n)
                               .arg(verb.isEmpty() ? QStringLiteral("no name") : verb)
                               .arg(k)
                               .arg(FieldName(k), what)});
        };
        for (int k = 0; k < FIELD_COUNT; ++k) {
            const char* f = rec.constData() + k * FIELD_BYTES;
            const QByteArray raw(f, FIELD_BYTES);
            if (raw.contains('\0'))
                add(Fault::NulBytes, k, QStringLiteral("holds NUL bytes"));
            // CP932 has no U+FFFD of its own: every one marks a byte that did not decode.
            if (decoded.Field(k).Text().contains(QChar(QChar::ReplacementCharacter)))
                add(Fault::Undecodable, k, QStringLiteral("holds bytes that are not CP932"));
            // The text ends at the first control byte; what follows must be spaces.
            int end = 0;
            while (end < FIELD_BYTES && static_cast<unsigned char>(f[end]) >= 0x20 &&
                   f[end] != 0x7f)
                ++end;
            bool stray = false;
            for (int i = end; i < FIELD_BYTES; ++i)
                if (f[i] != ' ' && f[i] != '\0')
                    stray = true;
            if (stray)
                add(Fault::NotSpaceAfter, k,
                    QStringLiteral("bytes after the text are not spaces: \"%1\" can never be "
                                   "typed")
                        .arg(QString::fromLatin1(raw.toHex(' '))));
            // A record the file holds in part is reported once, above.
            if (!partial && Blank(f) && Expected(k, impersonal, imperative))
                add(Fault::EmptySlot, k, QStringLiteral("empty, but a form is expected"));
        }
    }
    return faults;
}

QString ListTable(const QByteArray& bytes) {
    const qint64 count = RecordCount(bytes.size());
    QString out;
    const auto row = [&](const QStringList& cols) {
        out += QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(cols[0], 5)
                   .arg(Pad(cols[1], 20), Pad(cols[2], 20), Pad(cols[3], 20), Pad(cols[4], 6),
                        cols[5]);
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

QString ShowRecord(const QByteArray& bytes, qint64 n) {
    VerbRecord rec;
    DecodeRecord(RecordBytes(bytes, n).constData(), &rec);
    QString out = QStringLiteral("record %1: %2\n").arg(n).arg(Trimmed(rec.NAME));
    for (int k = 1; k < HEAD_FIELDS; ++k)
        out += QStringLiteral("  %1  %2\n").arg(FieldName(k), -20).arg(Trimmed(rec.Field(k)));
    static constexpr const char* persons[PERSON_COUNT] = {"je", "tu", "il", "nous", "vous", "ils"};
    for (int t = 0; t < TENSE_COUNT; ++t) {
        out += QStringLiteral("  %1\n").arg(TenseLabels()[static_cast<size_t>(t)]);
        for (int p = 0; p < PERSON_COUNT; ++p) {
            out += QStringLiteral("    %1  %2\n")
                       .arg(QLatin1String(persons[p]), -4)
                       .arg(Trimmed(rec.CONJ[static_cast<size_t>(t * PERSON_COUNT + p)]));
        }
    }
    return out;
}

QList<qint64> FindVerb(const QByteArray& bytes, const QString& verb) {
    QList<qint64> found;
    const qint64 count = RecordCount(bytes.size());
    for (qint64 n = 1; n <= count; ++n) {
        const FIX20 name = DecodeField(RecordBytes(bytes, n).constData());
        const QString v = Trimmed(name).section(u' ', 0, 0);
        if (v == verb || FromNotation(v) == verb)
            found << n;
    }
    return found;
}

QString ExportTsv(const QByteArray& bytes) {
    const qint64 count = RecordCount(bytes.size());
    QString out;
    for (qint64 n = 1; n <= count; ++n) {
        VerbRecord rec;
        DecodeRecord(RecordBytes(bytes, n).constData(), &rec);
        QStringList cols;
        for (int k = 0; k < FIELD_COUNT; ++k) cols << FromNotation(Trimmed(rec.Field(k)));
        out += cols.join(u'\t') + u'\n';
    }
    return out;
}

bool ImportTsv(const QString& tsv, const QString& fileName, QByteArray* records, QString* error) {
    records->clear();
    const QStringList lines = tsv.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        while (line.endsWith(u'\r'))  // a CRLF file, or one converted twice
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList cols = line.split(u'\t');
        const auto where = QStringLiteral("%1:%2: ").arg(fileName).arg(i + 1);
        if (cols.size() > FIELD_COUNT) {
            *error =
                where + QStringLiteral("%1 fields, at most %2").arg(cols.size()).arg(FIELD_COUNT);
            return false;
        }
        QByteArray rec(RECORD_BYTES, ' ');
        for (int k = 0; k < cols.size(); ++k) {
            const QString text = ToNotation(cols[k]);
            QByteArray encoded;
            if (!EncodeCp932(text, &encoded)) {
                *error = where + QStringLiteral("field %1 (%2) \"%3\" has a character CP932 lacks")
                                     .arg(k)
                                     .arg(FieldName(k), text);
                return false;
            }
            if (encoded.size() > FIELD_BYTES) {
                *error = where + QStringLiteral("field %1 (%2) \"%3\" is longer than 20 bytes")
                                     .arg(k)
                                     .arg(FieldName(k), text);
                return false;
            }
            rec.replace(k * FIELD_BYTES, encoded.size(), encoded);
        }
        records->append(rec);
    }
    return true;
}
