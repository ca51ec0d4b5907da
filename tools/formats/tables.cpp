// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/tables.h"

#include "data/verb_record.h"
#include "tools/formats/format_words.h"
#include "tools/formats/records.h"
#include "tools/words/message.h"
#include "tools/words/vocabulary.h"

#include <QStringList>

#include <algorithm>

using namespace data;
using namespace field_text;

namespace {

// Text padded to `width` columns of a terminal, by the one width rule.
QString Pad(const QString& text, int width) {
    // A text 8 columns wide padded to 20 gets 12 spaces. One wider than `width` gets none and is
    // not cut, so it pushes the rest of its line to the right.
    return text + QString(std::max(0, width - ListWidth(text)), u' ');
}

// Takes exactly six columns, the number first. While each text fits its width, they start at
// terminal columns 0, 7, 29, 51, 73 and 81. The last is not padded, so it adds no trailing spaces.
QString ListRow(const QStringList& cols) {
    return cols[0].rightJustified(5) + QStringLiteral("  ") + Pad(cols[1], 20) +
           QStringLiteral("  ") + Pad(cols[2], 20) + QStringLiteral("  ") + Pad(cols[3], 20) +
           QStringLiteral("  ") + Pad(cols[4], 6) + QStringLiteral("  ") + cols[5] + u'\n';
}

}  // namespace

QString ListHeading() {
    return ListRow(FormatWords::ListColumns());
}

// Both ends are included, and `first` beyond `last` gives an empty text. `last` is not held
// against the file's size: a record past the end would decode from spaces and print as a blank
// row.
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

QString ShowRecord(const QByteArray& bytes, qint64 n) {
    VerbRecord rec;
    DecodeRecord(RecordBytes(bytes, n).constData(), &rec);
    QString out = FormatWords::ShowHeading(n, Visible(rec.NAME)) + u'\n';
    // The name is already in the heading, so the head fields start after it.
    for (int k = PAST_PART_FIELD; k < HEAD_FIELDS; ++k)
        out += QStringLiteral("  ") + Pad(FieldName(k), 20) + QStringLiteral("  ") +
               Visible(rec.Field(k)) + u'\n';
    for (int t = 0; t < TENSE_COUNT; ++t) {
        out += QStringLiteral("  ") + TenseLabels()[static_cast<size_t>(t)] + u'\n';
        // Every person is printed in every tense; a blank field leaves its pronoun with nothing
        // after it.
        for (int p = 0; p < PERSON_COUNT; ++p) {
            out += QStringLiteral("    ") + QString::fromLatin1(PERSONS[p]).leftJustified(4) +
                   QStringLiteral("  ") + Visible(rec.CONJ[static_cast<size_t>(ConjEntry(t, p))]) +
                   u'\n';
        }
    }
    return out;
}
