// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/verbiste/project_data.h"

#include "data/cp932.h"
#include "data/verb_record.h"
#include "tools/io/file_io.h"
#include "tools/io/text_lines.h"
#include "tools/verbiste/verbiste_words.h"
#include "tools/words/message.h"
#include "tools/words/near_names.h"
#include "tools/words/tool_words.h"
#include "tools/words/vocabulary.h"

#include <QDir>

#include <algorithm>

using namespace data;

namespace {

// The most lines with text a list or one of our files may have: far more
// than any list of verbs (verbiste knows 6,984), so that what is kept of a
// file stays within a bound however short its lines.
constexpr qsizetype TEXT_LINES_MAX = 100000;

// Reads a UTF-8 text file's lines; "#" comments and blank lines are dropped.
// Each line comes with its number.
bool ReadLines(const QString& path, QList<std::pair<int, QString>>* lines, QString* error) {
    QByteArray bytes;
    if (!ReadWhole(path, LIST_LIMIT, &bytes, error))
        return false;
    TextLines raw(bytes);
    QByteArrayView line;
    while (raw.Next(&line)) {
        const auto fail = [&](const QString& what) {
            *error = ToolWords::At(NameShown(path), raw.Number(), what);
            lines->clear();
            return false;
        };
        if (!IsUtf8(line))
            return fail(VerbisteWords::NotUtf8());
        const qsizetype hash = line.indexOf('#');
        const QString text = QString::fromUtf8(hash >= 0 ? line.first(hash) : line);
        if (text.trimmed().isEmpty())
            continue;
        if (lines->size() == TEXT_LINES_MAX)
            return fail(VerbisteWords::TooManyListLines(TEXT_LINES_MAX));
        lines->append({static_cast<int>(raw.Number()), text});
    }
    return true;
}

// A verb's name as a list or one of our files gives it, in real letters.
bool ListedName(const QString& path, int line, const QString& text, QString* name, QString* error) {
    if (text.trimmed().size() > NAME_CHARS_MAX) {
        *error = ToolWords::At(NameShown(path), line,
                               VerbisteWords::NameTooLong(Shown(text.trimmed()), NAME_CHARS_MAX));
        return false;
    }
    // Our notation or real letters: the names are kept in real letters, as the tables have them.
    *name = RealLetters(text);
    return true;
}

// Splits "a<TAB>b<TAB>c" into exactly `n` trimmed columns, or reports the line.
bool SplitColumns(const QString& path, const std::pair<int, QString>& line, int n,
                  QStringList* cols, QString* error) {
    *cols = line.second.split(u'\t');
    for (QString& c : *cols) c = c.trimmed();
    if (cols->size() != n) {
        *error = ToolWords::At(NameShown(path), line.first,
                               VerbisteWords::WrongColumns(n, cols->size()));
        return false;
    }
    return true;
}

// Why a gloss cannot go into a record as it is, or empty: build writes only
// what check passes and what export and import bring back, so a control
// character, one CP932 lacks (U+202E) or one it gives back as another (〜
// as ～) is refused by its line rather than written, dropped or changed.
QString GlossFault(const QString& verb, const QString& gloss) {
    const QString field = VerbisteWords::GlossOf(Shown(verb));
    const auto named = [](char32_t c) {
        return ToolWords::CharacterNamed(
            Shown(QString::fromUcs4(&c, 1)),
            QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    };
    for (char32_t c : gloss.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (IsControl(c))
            return ToolWords::HoldsControl(field, Shown(one));
        QByteArray code;
        // After a letter: at a text's start U+FEFF would be taken for a byte order mark.
        if (!EncodeCp932(u'a' + one, &code))
            return ToolWords::Cp932Lacks(field, Shown(gloss), named(c));
        const QString back = DecodeCp932(code.constData() + 1, code.size() - 1);
        if (back != one)
            return ToolWords::ComesBack(
                field, Shown(gloss),
                ToolWords::ComesBackAs(named(c), named(back.toUcs4().value(0))));
    }
    return QString();
}

}  // namespace

bool ReadNameList(const QString& path, QStringList* names, QString* error) {
    QList<std::pair<int, QString>> lines;
    if (!ReadLines(path, &lines, error))
        return false;
    for (const auto& line : lines) {
        QString name;
        if (!ListedName(path, line.first, line.second, &name, error))
            return false;
        *names << name;
    }
    return true;
}

bool LoadProjectData(const QString& dir, ProjectData* data, QString* error) {
    const QDir d(dir);
    QStringList etre;
    if (!ReadNameList(d.filePath(QString::fromLatin1(ETRE_FILE)), &etre, error))
        return false;
    data->etre = QSet<QString>(etre.begin(), etre.end());

    QList<std::pair<int, QString>> lines;
    const QString glossPath = d.filePath(QString::fromLatin1(GLOSS_FILE));
    if (!ReadLines(glossPath, &lines, error))
        return false;
    QStringList cols;
    for (const auto& line : lines) {
        QString verb;
        if (!SplitColumns(glossPath, line, 2, &cols, error) ||
            !ListedName(glossPath, line.first, cols[0], &verb, error))
            return false;
        if (const QString fault = GlossFault(cols[0], cols[1]); !fault.isEmpty()) {
            *error = ToolWords::At(NameShown(glossPath), line.first, fault);
            return false;
        }
        data->glosses.insert(verb, cols[1]);
    }

    lines.clear();
    const QString fixPath = d.filePath(QString::fromLatin1(CORRECTIONS_FILE));
    if (!ReadLines(fixPath, &lines, error))
        return false;
    for (const auto& line : lines) {
        if (!SplitColumns(fixPath, line, 3, &cols, error) ||
            !ListedName(fixPath, line.first, cols[0], &cols[0], error))
            return false;
        if (cols[1] == u"template") {
            data->templateFixes.insert(cols[0], cols[2]);
            continue;
        }
        if (cols[1] == u"persons") {
            QSet<int>& kept = data->persons[cols[0]];
            for (const QString& p : cols[2].split(u',')) {
                const auto* found =
                    std::find_if(std::begin(PERSONS), std::end(PERSONS),
                                 [&](const char* q) { return p.trimmed() == QLatin1String(q); });
                if (found == std::end(PERSONS)) {
                    *error = ToolWords::At(NameShown(fixPath), line.first,
                                           VerbisteWords::NoSuchPerson(Shown(p)));
                    return false;
                }
                kept.insert(static_cast<int>(found - std::begin(PERSONS)));
            }
            continue;
        }
        if (cols[1] == u"kept") {
            for (const QString& key : cols[2].split(u',')) {
                const QList<int> fields = FieldsByKey(key.trimmed());
                if (fields.isEmpty()) {
                    *error = ToolWords::At(Shown(fixPath), line.first,
                                           VerbisteWords::NoSuchForm(Shown(key)));
                    return false;
                }
                data->kept[cols[0]].append({key.trimmed(), fields});
            }
            continue;
        }
        const auto field = FieldByKey(cols[1]);
        if (!field) {
            *error = ToolWords::At(NameShown(fixPath), line.first,
                                   VerbisteWords::NoSuchForm(Shown(cols[1])));
            return false;
        }
        // "-" marks a form that does not exist.
        data->fixes[cols[0]].append({*field, cols[2] == u"-" ? QString() : cols[2]});
    }
    return true;
}

QList<int> FieldsByKey(const QString& key) {
    QList<int> fields;
    if (const auto field = FieldByKey(key)) {
        fields << *field;
    } else if (key == u"all") {
        fields << PAST_PART_FIELD << PRES_PART_FIELD;
        for (int k = HEAD_FIELDS; k < FIELD_COUNT; ++k) fields << k;
    } else {
        for (int t = 0; t < TENSE_COUNT; ++t) {
            if (key == QLatin1String(TENSE_KEYS[t])) {
                for (int p = 0; p < PERSON_COUNT; ++p) fields << ConjField(t, p);
            }
        }
    }
    return fields;
}
