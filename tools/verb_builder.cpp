// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/verb_builder.h"

#include "data/cp932.h"
#include "data/notation.h"
#include "tools/file_io.h"
#include "tools/message.h"
#include "tools/near_names.h"

#include <QDir>
#include <QStringDecoder>

#include <cstring>

using namespace data;

namespace {

// A key's position is the tense's part of the field number, so TENSE_NAMES and the Tense enum in
// tools/second_opinion.cpp must keep the same order.
constexpr const char* TENSE_KEYS[TENSE_COUNT] = {"pres",    "imparf", "fut", "subj",
                                                 "subjimp", "cond",   "ps",  "imper"};
constexpr const char* TENSE_NAMES[TENSE_COUNT] = {
    "indicative present",    "indicative imperfect", "indicative future", "subjunctive present",
    "subjunctive imperfect", "conditional present",  "simple past",       "imperative"};
constexpr const char* PERSONS[PERSON_COUNT] = {"je", "tu", "il", "nous", "vous", "ils"};

// Reads a UTF-8 text file's lines; "#" comments and blank lines are dropped.
// Each line comes with its number.
bool ReadLines(const QString& path, QList<std::pair<int, QString>>* lines, QString* error) {
    QByteArray bytes;
    if (!ReadWhole(path, LIST_LIMIT, &bytes, error))
        return false;
    // Stateless, so a character cut off at the end of a line is an error there and does not run on
    // into the next.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QList<QByteArray> raw = bytes.split('\n');
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // Decoding happens in this conversion to QString, so hasError() tells about this line only
        // after it.
        QString line = utf8(raw[i]);
        if (utf8.hasError()) {
            *error =
                Shown(path) + u':' + QString::number(i + 1) + QStringLiteral(": not UTF-8 text");
            return false;
        }
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0)
            line.truncate(hash);
        // The line is kept untrimmed because Columns() still needs its tabs. Its number counts the
        // dropped lines too, so messages point at the right place in the file.
        if (!line.trimmed().isEmpty())
            lines->append({static_cast<int>(i + 1), line});
    }
    return true;
}

// Splits "a<TAB>b<TAB>c" into exactly `n` trimmed columns, or reports the line.
bool Columns(const QString& path, const std::pair<int, QString>& line, int n, QStringList* cols,
             QString* error) {
    *cols = line.second.split(u'\t');
    for (QString& c : *cols) c = c.trimmed();
    // Empty columns count: two columns followed by a tab and a "# note" lose the note but keep the
    // tab, which makes three.
    if (cols->size() != n) {
        *error = Shown(path) + u':' + QString::number(line.first) + QStringLiteral(": expected ") +
                 QString::number(n) + QStringLiteral(" tab-separated columns, found ") +
                 QString::number(cols->size());
        return false;
    }
    return true;
}

// The verb a pronominal infinitive is built from: "se lever", "s'en aller"
// -> "lever", "aller".
QString BaseVerb(const QString& infinitive) {
    QString v = infinitive;
    if (v.startsWith(QStringLiteral("se ")))
        v.remove(0, 3);
    else if (v.startsWith(QStringLiteral("s'")) || v.startsWith(QStringLiteral("s’")))
        v.remove(0, 2);
    else
        return v;
    // Reached only once a pronoun is gone: "s'en aller" is "en aller" by now, and a name without a
    // pronoun has already been returned whole.
    if (v.startsWith(QStringLiteral("en ")))
        v.remove(0, 3);
    return v;
}

}  // namespace

bool ReadNameList(const QString& path, QStringList* names, QString* error) {
    QList<std::pair<int, QString>> lines;
    if (!ReadLines(path, &lines, error))
        return false;
    // Our notation or real letters: the names are kept in real letters, as the tables have them.
    for (const auto& line : lines) *names << FromNotation(line.second.simplified());
    return true;
}

// Reads three files and stops at the first fault. *data may then hold the rows read before it, so
// it is fit for use only after true.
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
        if (!Columns(glossPath, line, 2, &cols, error))
            return false;
        data->glosses.insert(FromNotation(cols[0]), cols[1]);
    }

    // ReadLines() appends, so without this the gloss rows would be read again as corrections.
    lines.clear();
    const QString fixPath = d.filePath(QString::fromLatin1(CORRECTIONS_FILE));
    if (!ReadLines(fixPath, &lines, error))
        return false;
    for (const auto& line : lines) {
        if (!Columns(fixPath, line, 3, &cols, error))
            return false;
        cols[0] = FromNotation(cols[0].simplified());
        // Taken out before FieldByKey(), which would refuse the word: such a row picks the verb's
        // whole conjugation, not one form.
        if (cols[1] == u"template") {
            data->templateFixes.insert(cols[0], cols[2]);
            continue;
        }
        const auto field = FieldByKey(cols[1]);
        if (!field) {
            *error = Shown(fixPath) + u':' + QString::number(line.first) +
                     QStringLiteral(": no such form \"") + Shown(cols[1]) + u'"';
            return false;
        }
        // "-" marks a form that does not exist.
        data->fixes[cols[0]].append({*field, cols[2] == u"-" ? QString() : cols[2]});
    }
    return true;
}

QString FieldName(int k) {
    switch (k) {
        case 0:
            return QStringLiteral("name");
        case 1:
            return QStringLiteral("past participle");
        case 2:
            return QStringLiteral("present participle");
        case 3:
            return QStringLiteral("auxiliary");
        case 4:
            return QStringLiteral("gerund");
        default:
            break;
    }
    const int c = k - HEAD_FIELDS;
    return QLatin1String(TENSE_NAMES[c / PERSON_COUNT]) + u' ' +
           QLatin1String(PERSONS[c % PERSON_COUNT]);
}

// Keys match exactly: "fut.nous" is tense 2 and person 3, so HEAD_FIELDS + 2 * PERSON_COUNT + 3.
// The name, the auxiliary and the gerund have no key, so a correction cannot set them;
// BuildRecord() works them out itself.
std::optional<int> FieldByKey(const QString& key) {
    if (key == u"pp")
        return 1;
    if (key == u"ppr")
        return 2;
    const QStringList parts = key.split(u'.');
    if (parts.size() != 2)
        return std::nullopt;
    for (int t = 0; t < TENSE_COUNT; ++t) {
        if (parts[0] != QLatin1String(TENSE_KEYS[t]))
            continue;
        for (int p = 0; p < PERSON_COUNT; ++p) {
            if (parts[1] == QLatin1String(PERSONS[p]))
                return HEAD_FIELDS + t * PERSON_COUNT + p;
        }
    }
    return std::nullopt;
}

// The gloss is an extra: if it is empty, cannot be encoded or does not fit, the name goes out
// alone and no error is raised. A bare name that is too long is returned as it is, for put() in
// BuildRecord() to reject.
QByteArray NameField(const QString& infinitive, const QString& gloss) {
    const QByteArray bare = ToNotation(infinitive).toLatin1();
    QByteArray glossed;
    if (gloss.isEmpty() || !EncodeCp932(gloss, &glossed))
        return bare;
    // The 1 is the space between: in a field of 20 bytes, a name of 5 leaves 14 for the gloss. A
    // gloss that is too long is dropped whole, since a cut could fall inside a two-byte character.
    if (bare.size() + 1 + glossed.size() > FIELD_BYTES)
        return bare;
    return bare + ' ' + glossed;
}

bool BuildRecord(const VerbTables& tables, const ProjectData& project, const QString& infinitive,
                 bool withGloss, QByteArray* record, QString* error) {
    // Our own choice of template, for a verb verbiste lacks or conjugates wrongly, wins.
    QString templateName = project.templateFixes.value(infinitive);
    if (templateName.isEmpty())
        templateName = tables.templateOf.value(infinitive);
    if (templateName.isEmpty()) {
        *error = Shown(infinitive) + QStringLiteral(": not in the verb tables");
        return false;
    }
    const auto templ = tables.templates.constFind(templateName);
    if (templ == tables.templates.cend()) {
        *error = Shown(infinitive) + QStringLiteral(": template \"") + Shown(templateName) +
                 QStringLiteral("\" not in the conjugation tables");
        return false;
    }
    if (!infinitive.endsWith(templ->ending)) {
        *error = Shown(infinitive) + QStringLiteral(": does not end in \"") + Shown(templ->ending) +
                 QStringLiteral("\" as its template \"") + Shown(templateName) +
                 QStringLiteral("\" does");
        return false;
    }
    // With the ending "er", "donner" leaves "donn". The check above makes sure that the letters
    // cut off really are the ending.
    const QByteArray radical =
        ToNotation(infinitive.left(infinitive.size() - templ->ending.size())).toUtf8();

    // Our corrections, typed, by field.
    std::array<std::optional<QByteArray>, FIELD_COUNT> fixes;
    // A later row for the same field replaces an earlier one. The optional tells a field without a
    // correction from one corrected to nothing.
    for (const ProjectData::Fix& fix : project.fixes.value(infinitive))
        fixes[static_cast<size_t>(fix.field)] = ToNotation(fix.form).toUtf8();

    // Filling with spaces first pads short fields on the right, leaves fields skipped below blank,
    // and clears the previous verb when the caller reuses the buffer.
    record->fill(' ', RECORD_BYTES);
    char* out = record->data();
    const auto fail = [&](int k, const QString& text, const char* why) {
        *error = Shown(infinitive) + QStringLiteral(": field ") + QString::number(k) +
                 QStringLiteral(" (") + FieldName(k) + QStringLiteral(") \"") + Shown(text) +
                 QStringLiteral("\" ") + QLatin1String(why);
        return false;
    };
    // Field k holds a + b; a form that does not fit rejects the verb.
    const auto put = [&](int k, const QByteArray& a, const QByteArray& b) {
        // Must come before the copies: a longer form would run into the next field, or past the
        // record's end from the last one.
        if (a.size() + b.size() > FIELD_BYTES)
            return fail(k, QString::fromUtf8(a + b), "is longer than 20 characters");
        std::memcpy(out + k * FIELD_BYTES, a.constData(), static_cast<size_t>(a.size()));
        std::memcpy(out + k * FIELD_BYTES + a.size(), b.constData(), static_cast<size_t>(b.size()));
        return true;
    };

    const QByteArray name =
        NameField(infinitive, withGloss ? project.glosses.value(infinitive) : QString());
    if (!put(0, name, QByteArray()))
        return false;
    // Ascending order matters, as field 4 is made from field 2. The name stays out of the loop
    // because the byte check at its end would refuse a cp932 gloss.
    for (int k = 1; k < FIELD_COUNT; ++k) {
        const auto i = static_cast<size_t>(k);
        if (k == 3) {
            if (!put(k, project.etre.contains(infinitive) ? "e^tre" : "avoir", QByteArray()))
                return false;
        } else if (k == 4) {
            // Read back from the record, so a corrected participle carries over: "levant" gives
            // "en levant", and a blank one leaves the gerund blank. The prefix takes 3 bytes, so a
            // participle of 18 fits its own field of 20 but fails the verb here.
            const QByteArray present = QByteArray(out + 2 * FIELD_BYTES, FIELD_BYTES).trimmed();
            if (!present.isEmpty() && !put(k, "en ", present))
                return false;
        } else if (fixes[i]) {
            // A correction is the whole form, so no radical is added. An empty one copies nothing
            // and leaves the field blank instead of falling back on the template.
            if (!put(k, *fixes[i], QByteArray()))
                return false;
        } else if (!templ->forms[i].isEmpty()) {
            if (!put(k, radical, templ->typed[i]))
                return false;
        }
        // UTF-8 writes letters outside ASCII in bytes from 0x80 up, so one that ToNotation() left
        // alone shows here, whether it came from the radical, the template or a correction.
        for (int b = 0; b < FIELD_BYTES; ++b) {
            if (static_cast<unsigned char>(out[k * FIELD_BYTES + b]) >= 0x80)
                return fail(k, QString::fromUtf8(out + k * FIELD_BYTES, FIELD_BYTES).trimmed(),
                            "has a letter outside our notation");
        }
    }
    return true;
}

// With request.all, a verb that cannot be built is noted in the report and the others are still
// written; with a list, one rejected verb stops the whole file. The report is only added to, so
// pass an empty one: old rejections would fail a listed build.
bool BuildFile(const BuildRequest& request, BuildReport* report, QString* error) {
    VerbTables tables;
    ProjectData project;
    if (!LoadVerbTables(request.tablesDir, &tables, error) ||
        !LoadProjectData(request.projectDir, &project, error))
        return false;
    QStringList listed;
    for (const QString& v : request.verbs) listed << FromNotation(v.simplified());
    const QStringList& verbs = request.all ? tables.infinitives : listed;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(verbs.size()) * RECORD_BYTES);
    QByteArray record(RECORD_BYTES, ' ');
    QString why;
    for (const QString& verb : verbs) {
        const QString base = BaseVerb(verb);
        if (!request.all && !tables.templateOf.contains(base) &&
            !project.templateFixes.contains(base)) {
            report->rejected << Shown(verb) + QStringLiteral(": not in the verb tables") +
                                    DidYouMean(NearNames(verb, tables.infinitives));
            continue;
        }
        if (BuildRecord(tables, project, verb, request.withGloss, &record, &why)) {
            out += record;
            ++report->written;
        } else {
            report->rejected << why;
        }
    }
    // Tested after the loop, so the message names all the rejected verbs at once, one to a line.
    if (!request.all && !report->rejected.isEmpty()) {
        *error = report->rejected.join(u'\n');
        return false;
    }
    // Happens with an empty list, or with request.all when no verb could be built.
    if (out.isEmpty()) {
        *error = QStringLiteral("no verb to write");
        return false;
    }
    // The output is first touched here, so the failures above leave an existing file as it was.
    return WriteWhole(request.output, out, error);
}
