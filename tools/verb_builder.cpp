// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/verb_builder.h"

#include "data/cp932.h"
#include "data/notation.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>

using namespace data;

namespace {

constexpr const char* TENSE_KEYS[TENSE_COUNT] = {"pres",    "imparf", "fut", "subj",
                                                 "subjimp", "cond",   "ps",  "imper"};
constexpr const char* TENSE_NAMES[TENSE_COUNT] = {
    "indicative present",    "indicative imperfect", "indicative future", "subjunctive present",
    "subjunctive imperfect", "conditional present",  "simple past",       "imperative"};
constexpr const char* PERSONS[PERSON_COUNT] = {"je", "tu", "il", "nous", "vous", "ils"};

// Reads a UTF-8 text file's lines; "#" comments and blank lines are dropped.
// Each line comes with its number.
bool ReadLines(const QString& path, QList<std::pair<int, QString>>* lines, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    // Read whole, not through QTextStream, so that a pipe is read to its end.
    const QStringList text = QString::fromUtf8(f.readAll()).split(u'\n');
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString line = text[i];
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0)
            line.truncate(hash);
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
    if (cols->size() != n) {
        *error = QStringLiteral("%1:%2: expected %3 tab-separated columns, found %4")
                     .arg(path)
                     .arg(line.first)
                     .arg(n)
                     .arg(cols->size());
        return false;
    }
    return true;
}

}  // namespace

bool ReadNameList(const QString& path, QStringList* names, QString* error) {
    QList<std::pair<int, QString>> lines;
    if (!ReadLines(path, &lines, error))
        return false;
    for (const auto& line : lines) *names << line.second.trimmed();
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
        if (!Columns(glossPath, line, 2, &cols, error))
            return false;
        data->glosses.insert(cols[0], cols[1]);
    }

    lines.clear();
    const QString fixPath = d.filePath(QString::fromLatin1(CORRECTIONS_FILE));
    if (!ReadLines(fixPath, &lines, error))
        return false;
    for (const auto& line : lines) {
        if (!Columns(fixPath, line, 3, &cols, error))
            return false;
        if (cols[1] == u"template") {
            data->templateFixes.insert(cols[0], cols[2]);
            continue;
        }
        const auto field = FieldByKey(cols[1]);
        if (!field) {
            *error = QStringLiteral("%1:%2: no such form \"%3\"")
                         .arg(fixPath)
                         .arg(line.first)
                         .arg(cols[1]);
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
    return QStringLiteral("%1 %2").arg(QLatin1String(TENSE_NAMES[c / PERSON_COUNT]),
                                       QLatin1String(PERSONS[c % PERSON_COUNT]));
}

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

QByteArray NameField(const QString& infinitive, const QString& gloss) {
    const QByteArray bare = ToNotation(infinitive).toLatin1();
    QByteArray glossed;
    if (gloss.isEmpty() || !EncodeCp932(gloss, &glossed))
        return bare;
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
        *error = QStringLiteral("%1: not in the verb tables").arg(infinitive);
        return false;
    }
    const auto templ = tables.templates.constFind(templateName);
    if (templ == tables.templates.cend()) {
        *error = QStringLiteral("%1: template \"%2\" not in the conjugation tables")
                     .arg(infinitive, templateName);
        return false;
    }
    if (!infinitive.endsWith(templ->ending)) {
        *error = QStringLiteral("%1: does not end in \"%2\" as its template \"%3\" does")
                     .arg(infinitive, templ->ending, templateName);
        return false;
    }
    const QByteArray radical =
        ToNotation(infinitive.left(infinitive.size() - templ->ending.size())).toUtf8();

    // Our corrections, typed, by field.
    std::array<std::optional<QByteArray>, FIELD_COUNT> fixes;
    for (const ProjectData::Fix& fix : project.fixes.value(infinitive))
        fixes[static_cast<size_t>(fix.field)] = ToNotation(fix.form).toUtf8();

    record->fill(' ', RECORD_BYTES);
    char* out = record->data();
    const auto fail = [&](int k, const QString& text, const char* why) {
        *error = QStringLiteral("%1: field %2 (%3) \"%4\" %5")
                     .arg(infinitive)
                     .arg(k)
                     .arg(FieldName(k), text, QLatin1String(why));
        return false;
    };
    // Field k holds a + b; a form that does not fit rejects the verb.
    const auto put = [&](int k, const QByteArray& a, const QByteArray& b) {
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
    for (int k = 1; k < FIELD_COUNT; ++k) {
        const auto i = static_cast<size_t>(k);
        if (k == 3) {
            if (!put(k, project.etre.contains(infinitive) ? "e^tre" : "avoir", QByteArray()))
                return false;
        } else if (k == 4) {
            const QByteArray present = QByteArray(out + 2 * FIELD_BYTES, FIELD_BYTES).trimmed();
            if (!present.isEmpty() && !put(k, "en ", present))
                return false;
        } else if (fixes[i]) {
            if (!put(k, *fixes[i], QByteArray()))
                return false;
        } else if (!templ->forms[i].isEmpty()) {
            if (!put(k, radical, templ->typed[i]))
                return false;
        }
        for (int b = 0; b < FIELD_BYTES; ++b) {
            if (static_cast<unsigned char>(out[k * FIELD_BYTES + b]) >= 0x80)
                return fail(k, QString::fromUtf8(out + k * FIELD_BYTES, FIELD_BYTES).trimmed(),
                            "has a letter outside our notation");
        }
    }
    return true;
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

bool BuildFile(const BuildRequest& request, BuildReport* report, QString* error) {
    VerbTables tables;
    ProjectData project;
    if (!LoadVerbTables(request.tablesDir, &tables, error) ||
        !LoadProjectData(request.projectDir, &project, error))
        return false;
    const QStringList& verbs = request.all ? tables.infinitives : request.verbs;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(verbs.size()) * RECORD_BYTES);
    QByteArray record(RECORD_BYTES, ' ');
    QString why;
    for (const QString& verb : verbs) {
        if (BuildRecord(tables, project, verb, request.withGloss, &record, &why)) {
            out += record;
            ++report->written;
        } else {
            report->rejected << why;
        }
    }
    if (!request.all && !report->rejected.isEmpty()) {
        *error = report->rejected.join(u'\n');
        return false;
    }
    if (out.isEmpty()) {
        *error = QStringLiteral("no verb to write");
        return false;
    }
    return WriteWhole(request.output, out, error);
}
