// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/records.h"

#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/formats/format_words.h"
#include "tools/words/message.h"
#include "tools/words/near_names.h"
#include "tools/words/tool_words.h"
#include "tools/words/vocabulary.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace data;

namespace field_text {

QByteArray RecordBytes(const QByteArray& bytes, qint64 n) {
    QByteArray rec = bytes.mid((n - 1) * RECORD_BYTES, RECORD_BYTES);
    if (rec.size() < RECORD_BYTES)
        rec.append(RECORD_BYTES - rec.size(), ' ');
    return rec;
}

QString Trimmed(const FIX20& f) {
    int n = FIX20::LEN;
    while (n > 0 && f.At(n - 1) == U' ') --n;
    // Nearly every field is ASCII: its UTF-16 text is its characters, made
    // without FIX20::Text()'s 32-bit conversion and the chopping after it.
    bool ascii = true;
    for (int i = 0; i < n && ascii; ++i) ascii = f.At(i) < 0x80;
    if (ascii) {
        if (n == 0)
            return QStringLiteral("");  // empty, not null, as the chopped text is
        QString s(n, Qt::Uninitialized);
        QChar* out = s.data();
        for (int i = 0; i < n; ++i) out[i] = QChar(static_cast<char16_t>(f.At(i)));
        return s;
    }
    QString s = f.Text();
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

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

bool Impersonal(const char* rec) {
    for (int k = HEAD_FIELDS; k < FIELD_COUNT; ++k) {
        const int person = PersonOf(k);
        if (person != IL && person != ILS && !Blank(FieldBytes(rec, k)))
            return false;
    }
    return !Blank(FieldBytes(rec, ConjField(IND_PRESENT, IL)));
}

bool HasImperative(const char* rec) {
    for (int p = 0; p < PERSON_COUNT; ++p)
        if (HasImperativeForm(p) && !Blank(FieldBytes(rec, ConjField(IMPERATIVE, p))))
            return true;
    return false;
}

bool Expected(int k, bool impersonal, bool imperative) {
    if (!IsConjField(k))
        return !(impersonal && (k == PRES_PART_FIELD || k == GERUND_FIELD));
    if (TenseOf(k) == IMPERATIVE)
        return imperative && HasImperativeForm(PersonOf(k));
    return !impersonal || PersonOf(k) == IL;
}

QList<std::pair<int, QString>> ColumnNames(const QStringList& fields) {
    QList<std::pair<int, QString>> found;
    // pandas writes a header=None frame's columns as their numbers.
    if (fields.size() > 2 && fields[0] == u"0" && fields[1] == u"1" && fields[2] == u"2") {
        for (int k = 0; k < fields.size(); ++k)
            if (fields[k] == QString::number(k))
                found.append({k, FormatWords::ColumnNumbers()});
        return found;
    }
    static const QRegularExpression unnamed(QStringLiteral(R"(^Unnamed: \d+(_level_\d+)?$)"));
    static const QRegularExpression repeated(QStringLiteral(R"(^(.+)\.\d+$)"));
    static const QSet<QString> labels = [] {
        QSet<QString> all;
        for (int k = 0; k < FIELD_COUNT; ++k) all.insert(ColumnLabel(k));
        return all;
    }();
    // The forms by text, made at the first field that needs them.
    QHash<QString, int> forms;
    for (int k = 0; k < fields.size(); ++k) {
        const QString& f = fields[k];
        // A label has a space, pandas' names a colon or a dot, which no form
        // has: most fields are done without a pattern.
        if (f.contains(u' ') && labels.contains(f)) {
            found.append({k, FormatWords::ColumnLabelInRecord(Shown(f))});
        } else if (f.startsWith(u"Unnamed: ") && unnamed.match(f).hasMatch()) {
            found.append({k, FormatWords::DataframeName(Shown(f))});
        } else if (const QRegularExpressionMatch m =
                       f.contains(u'.') ? repeated.match(f) : QRegularExpressionMatch();
                   m.hasMatch()) {
            // The name field, which carries its gloss, is never a form's
            // name repeated.
            if (forms.isEmpty())
                for (int j = fields.size() - 1; j > NAME_FIELD; --j) forms.insert(fields[j], j);
            const QString base = m.captured(1);
            if (const auto j = forms.constFind(base); j != forms.cend() && *j != k)
                found.append(
                    {k, FormatWords::DataframeRepeated(Shown(f), Shown(base), FieldShown(*j))});
        }
    }
    return found;
}

QString OneChar(char32_t c) {
    return QStringView(QChar::fromUcs4(c)).toString();
}

QString CharShown(char32_t c) {
    return ToolWords::CharacterNamed(
        Shown(OneChar(c)), QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
}

QString FieldShown(int k) {
    return FormatWords::FieldNamed(k, FieldName(k));
}

}  // namespace field_text

using namespace field_text;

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

VerbIndex::VerbIndex(const QByteArray& bytes) : names_(VerbNames(bytes)) {
    for (qsizetype i = 0; i < names_.size(); ++i) records_[names_[i]] << i + 1;
}

QList<qint64> VerbIndex::Find(const QString& verb) const {
    if (verb.size() > NAME_CHARS_MAX)  // no name field holds it
        return {};
    return records_.value(RealLetters(verb));
}

QStringList VerbNames(const QByteArray& bytes) {
    QStringList names;
    const qint64 count = RecordCount(bytes.size());
    for (qint64 n = 1; n <= count; ++n)
        names << FromNotation(VerbOfName(Trimmed(DecodeField(RecordBytes(bytes, n).constData()))));
    return names;
}
