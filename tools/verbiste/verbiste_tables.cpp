// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/verbiste/verbiste_tables.h"

#include "data/notation.h"
#include "tools/io/file_io.h"
#include "tools/verbiste/verbiste_words.h"
#include "tools/words/message.h"
#include "tools/words/tool_words.h"

#include <QBuffer>
#include <QDir>
#include <QXmlStreamReader>

using namespace data;

namespace {

QString Where(const QString& fileName, const QXmlStreamReader& xml, const QString& what) {
    return ToolWords::At(NameShown(fileName), xml.lineNumber(), what);
}

// Finishes a read: a reader error (malformed XML, a truncated file) wins over
// anything found so far.
bool Finish(const QString& fileName, QXmlStreamReader& xml, QString* error) {
    if (xml.hasError()) {
        *error = Where(fileName, xml, xml.errorString());
        return false;
    }
    return true;
}

// The first field of each table's persons, by mood and tense element name;
// -1 for the infinitive, which only repeats the ending.
int FirstField(QStringView mood, QStringView tense) {
    if (mood == u"indicative") {
        if (tense == u"present")
            return ConjField(IND_PRESENT, JE);
        if (tense == u"imperfect")
            return ConjField(IND_IMPERFECT, JE);
        if (tense == u"future")
            return ConjField(IND_FUTURE, JE);
        if (tense == u"simple-past")
            return ConjField(IND_SIMPLE_PAST, JE);
    } else if (mood == u"subjunctive") {
        if (tense == u"present")
            return ConjField(SUBJ_PRESENT, JE);
        if (tense == u"imperfect")
            return ConjField(SUBJ_IMPERFECT, JE);
    } else if (mood == u"conditional") {
        if (tense == u"present")
            return ConjField(COND_PRESENT, JE);
    } else if (mood == u"imperative") {
        if (tense == u"imperative-present")
            return ConjField(IMPERATIVE, JE);
    } else if (mood == u"participle") {
        if (tense == u"present-participle")
            return PRES_PART_FIELD;
        if (tense == u"past-participle")
            return PAST_PART_FIELD;
    }
    return -1;
}

// Field of the n-th <p> of a table that starts at `first`. The imperative's
// three persons are tu, nous, vous; the past participle's first of four is the
// masculine singular, the only one we keep. -1 drops the entry.
int FieldOf(int first, int n) {
    if (first == ConjField(IMPERATIVE, JE)) {
        static constexpr int persons[] = {TU, NOUS, VOUS};
        return n < 3 ? first + persons[n] : -1;
    }
    if (first == PAST_PART_FIELD || first == PRES_PART_FIELD)
        return n == 0 ? first : -1;
    return n < PERSON_COUNT ? first + n : -1;
}

}  // namespace

bool ReadVerbList(QIODevice& in, const QString& fileName, VerbTables* tables, QString* error) {
    QXmlStreamReader xml(&in);
    QString infinitive, templ;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"v") {
            infinitive.clear();
            templ.clear();
        } else if (name == u"i") {
            infinitive = xml.readElementText().trimmed();
        } else if (name == u"t") {
            templ = xml.readElementText().trimmed();
            if (infinitive.isEmpty()) {
                *error = Where(fileName, xml, VerbisteWords::TemplateWithoutInfinitive());
                return false;
            }
            if (!tables->templateOf.contains(infinitive))
                tables->infinitives << infinitive;
            tables->templateOf.insert(infinitive, templ);
        } else if (name == u"aspirate-h" && !infinitive.isEmpty()) {
            tables->aspirateH.insert(infinitive);
        }
    }
    return Finish(fileName, xml, error);
}

bool ReadTemplates(QIODevice& in, const QString& fileName, VerbTables* tables, QString* error) {
    QXmlStreamReader xml(&in);
    VerbTemplate* current = nullptr;
    QString mood;
    int first = -1;  // first field of the table being read
    int n = 0;       // <p> count in that table
    int depth = 0;   // element depth, 1 = the document element
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const auto name = xml.name();
        if (name == u"template") {
            const QString tname = xml.attributes().value(QLatin1String("name")).toString();
            const qsizetype colon = tname.indexOf(u':');
            if (colon < 0) {
                *error = Where(fileName, xml, VerbisteWords::TemplateWithoutColon(Shown(tname)));
                return false;
            }
            current = &tables->templates[tname];
            *current = VerbTemplate();
            current->ending = tname.mid(colon + 1);
        } else if (depth == 3 && current) {
            mood = name.toString();
            first = -1;
        } else if (depth == 4 && current) {
            first = FirstField(mood, name);
            n = 0;
        } else if (name == u"p" && current) {
            const int field = first < 0 ? -1 : FieldOf(first, n);
            ++n;
            // Read the <i> alternatives of this person up to </p>.
            while (!xml.atEnd()) {
                const auto t = xml.readNext();
                if (t == QXmlStreamReader::EndElement && xml.name() == u"p")
                    break;
                if (t == QXmlStreamReader::StartElement && xml.name() == u"i") {
                    const QString ending = xml.readElementText();
                    if (field < 0)
                        continue;
                    QStringList& forms = current->forms[static_cast<size_t>(field)];
                    if (forms.isEmpty())
                        current->typed[static_cast<size_t>(field)] = ToNotation(ending).toUtf8();
                    forms << ending;
                }
            }
            --depth;
        }
    }
    return Finish(fileName, xml, error);
}

namespace {

bool IsVowel(QChar c) {
    return QStringView(u"aeiouyàâäéèêëîïôöùûüÿœæ").contains(c);
}

// The consonants that follow the first letter of `s`, up to the end or a
// vowel; a u after q or g is part of the consonant (léguer, disséquer).
qsizetype ConsonantsAfterFirst(QStringView s) {
    qsizetype n = 1;
    while (n < s.size() &&
           (!IsVowel(s[n]) || (s[n] == u'u' && (s[n - 1] == u'q' || s[n - 1] == u'g'))))
        ++n;
    return n - 1;
}

}  // namespace

void TraditionalSpelling(VerbTables* tables) {
    for (auto t = tables->templates.begin(); t != tables->templates.end(); ++t) {
        const QString& ending = t->ending;
        // A mute e cannot stand before a mute syllable: where a table of e +
        // consonant + er gives "dépece" and "dépèce", the second comes first.
        if (ending.startsWith(u'e') && ConsonantsAfterFirst(ending) > 0 &&
            ending.mid(1 + ConsonantsAfterFirst(ending)) == u"er") {
            bool changed = false;
            for (int k = HEAD_FIELDS; k < FIELD_COUNT; ++k) {
                QStringList& forms = t->forms[static_cast<size_t>(k)];
                if (forms.size() < 2 || !forms.front().startsWith(u'e'))
                    continue;
                const QString grave = u'è' + forms.front().mid(1);
                if (forms.indexOf(grave) > 0) {
                    forms.removeAll(grave);
                    forms.prepend(grave);
                    t->typed[static_cast<size_t>(k)] = ToNotation(grave).toUtf8();
                    changed = true;
                }
            }
            if (changed)
                tables->respelled << t.key();
            continue;
        }
        if (!ending.startsWith(u'é'))
            continue;
        const qsizetype c = ConsonantsAfterFirst(ending);
        if (c == 0 || ending.mid(1 + c) != u"er")
            continue;
        const QString respelled = u'è' + ending.mid(1, c);
        bool changed = false;
        for (const int tense : {IND_FUTURE, COND_PRESENT}) {
            for (int p = 0; p < PERSON_COUNT; ++p) {
                const auto k = static_cast<size_t>(ConjField(tense, p));
                QStringList& forms = t->forms[k];
                if (forms.isEmpty() || !forms.front().startsWith(respelled))
                    continue;
                const QString traditional = u'é' + forms.front().mid(1);
                forms.removeAll(traditional);
                forms.prepend(traditional);
                t->typed[k] = ToNotation(traditional).toUtf8();
                changed = true;
            }
        }
        if (changed)
            tables->respelled << t.key();
    }
    tables->respelled.sort();
}

bool LoadVerbTables(const QString& dir, VerbTables* tables, QString* error, bool asVerbiste) {
    const auto read = [&](const QString& base, auto reader) {
        const QString path = QDir(dir).filePath(base);
        if (!NameExists(path)) {
            *error = VerbisteWords::TablesNotFound(NameShown(path));
            return false;
        }
        // Read whole first and parsed from memory: a read error is one error,
        // never a reader waiting for the rest of a document.
        QByteArray bytes;
        if (!ReadWhole(path, TABLE_LIMIT, &bytes, error))
            return false;
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        return reader(in, path, tables, error);
    };
    if (!read(QString::fromLatin1(VERBS_TABLE), ReadVerbList) ||
        !read(QString::fromLatin1(CONJUGATION_TABLE), ReadTemplates))
        return false;
    if (!asVerbiste)
        TraditionalSpelling(tables);
    return true;
}
