// Writes a small "fra_verb.dat" of six common verbs, complete in all eight
// tenses, into the folder given: sample data for trying the program and
// taking screenshots where the default data is not built.
// Usage: rbk_sample_data <folder>
#include "support.h"

#include "verb_record.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Flattens a table of conjugations into fixed-size records and writes them out as one data file.
// main turns each table entry into a single list of fields, in the order name, head, tenses, and
// checks its length before Record encodes and pads it. Records gather in memory, and the output
// file is opened only after each entry has passed, so a miscounted table leaves an existing file
// untouched. The table keeps accents as marks typed after the letter, and they go into the file in
// that form.
struct Verb {
    const char* name;
    // Exactly four strings, in this order, because they become fields 1 to 4 of the record.
    QStringList head;           // past participle, present participle, auxiliary, gerund
    // The persons run from first singular to third plural. A form that does not exist, such as the
    // first person of the imperative, is an empty string and not left out: it holds its slot so
    // that the forms after it keep theirs.
    QList<QStringList> tenses;  // in tense order, six persons each
};

// Built on the first call and shared afterwards. The order of the list is the order of the records
// in the file.
const QList<Verb>& Verbs() {
    static const QList<Verb> verbs{
        {"aimer 愛する",
         {"aime'", "aimant", "avoir", "en aimant"},
         {{"aime", "aimes", "aime", "aimons", "aimez", "aiment"},
          {"aimais", "aimais", "aimait", "aimions", "aimiez", "aimaient"},
          {"aimerai", "aimeras", "aimera", "aimerons", "aimerez", "aimeront"},
          {"aime", "aimes", "aime", "aimions", "aimiez", "aiment"},
          {"aimasse", "aimasses", "aima^t", "aimassions", "aimassiez", "aimassent"},
          {"aimerais", "aimerais", "aimerait", "aimerions", "aimeriez", "aimeraient"},
          {"aimai", "aimas", "aima", "aima^mes", "aima^tes", "aime`rent"},
          {"", "aime", "", "aimons", "aimez", ""}}},
        {"finir 終える",
         {"fini", "finissant", "avoir", "en finissant"},
         {{"finis", "finis", "finit", "finissons", "finissez", "finissent"},
          {"finissais", "finissais", "finissait", "finissions", "finissiez", "finissaient"},
          {"finirai", "finiras", "finira", "finirons", "finirez", "finiront"},
          {"finisse", "finisses", "finisse", "finissions", "finissiez", "finissent"},
          {"finisse", "finisses", "fini^t", "finissions", "finissiez", "finissent"},
          {"finirais", "finirais", "finirait", "finirions", "finiriez", "finiraient"},
          {"finis", "finis", "finit", "fini^mes", "fini^tes", "finirent"},
          {"", "finis", "", "finissons", "finissez", ""}}},
        {"avoir 持つ",
         {"eu", "ayant", "avoir", "en ayant"},
         {{"ai", "as", "a", "avons", "avez", "ont"},
          {"avais", "avais", "avait", "avions", "aviez", "avaient"},
          {"aurai", "auras", "aura", "aurons", "aurez", "auront"},
          {"aie", "aies", "ait", "ayons", "ayez", "aient"},
          {"eusse", "eusses", "eu^t", "eussions", "eussiez", "eussent"},
          {"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"},
          {"eus", "eus", "eut", "eu^mes", "eu^tes", "eurent"},
          {"", "aie", "", "ayons", "ayez", ""}}},
        {"e^tre である",
         {"e'te'", "e'tant", "avoir", "en e'tant"},
         {{"suis", "es", "est", "sommes", "e^tes", "sont"},
          {"e'tais", "e'tais", "e'tait", "e'tions", "e'tiez", "e'taient"},
          {"serai", "seras", "sera", "serons", "serez", "seront"},
          {"sois", "sois", "soit", "soyons", "soyez", "soient"},
          {"fusse", "fusses", "fu^t", "fussions", "fussiez", "fussent"},
          {"serais", "serais", "serait", "serions", "seriez", "seraient"},
          {"fus", "fus", "fut", "fu^mes", "fu^tes", "furent"},
          {"", "sois", "", "soyons", "soyez", ""}}},
        {"aller 行く",
         {"alle'", "allant", "e^tre", "en allant"},
         {{"vais", "vas", "va", "allons", "allez", "vont"},
          {"allais", "allais", "allait", "allions", "alliez", "allaient"},
          {"irai", "iras", "ira", "irons", "irez", "iront"},
          {"aille", "ailles", "aille", "allions", "alliez", "aillent"},
          {"allasse", "allasses", "alla^t", "allassions", "allassiez", "allassent"},
          {"irais", "irais", "irait", "irions", "iriez", "iraient"},
          {"allai", "allas", "alla", "alla^mes", "alla^tes", "alle`rent"},
          {"", "va", "", "allons", "allez", ""}}},
        {"venir 来る",
         {"venu", "venant", "e^tre", "en venant"},
         {{"viens", "viens", "vient", "venons", "venez", "viennent"},
          {"venais", "venais", "venait", "venions", "veniez", "venaient"},
          {"viendrai", "viendras", "viendra", "viendrons", "viendrez", "viendront"},
          {"vienne", "viennes", "vienne", "venions", "veniez", "viennent"},
          {"vinsse", "vinsses", "vi^nt", "vinssions", "vinssiez", "vinssent"},
          {"viendrais", "viendrais", "viendrait", "viendrions", "viendriez", "viendraient"},
          {"vins", "vins", "vint", "vi^nmes", "vi^ntes", "vinrent"},
          {"", "viens", "", "venons", "venez", ""}}},
    };
    return verbs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return EXIT_FAILURE;
    }
    QByteArray bytes;
    for (const Verb& v : Verbs()) {
        // The position in this list decides the slot in the record. For "aimer", field 0 is the
        // name, 1 to 4 the head, 5 to 10 the first tense and 47 to 52 the last, so the imperative
        // "aimons" lands in field 50.
        QStringList fields{QString::fromUtf8(v.name)};
        fields += v.head;
        for (const QStringList& persons : v.tenses) fields += persons;
        // A full entry has 1 + 4 + 8 * 6 = 53 fields. Record would accept any other number without
        // complaint, blanking missing fields and ignoring extra ones, so a tense with five persons
        // would shift each later form by one slot.
        if (fields.size() != FIELD_COUNT) {
            std::fprintf(stderr, "%s: %lld fields\n", v.name,
                         static_cast<long long>(fields.size()));
            return EXIT_FAILURE;
        }
        // Records follow each other with no separator, so record n starts at n * RECORD_BYTES.
        bytes += Record(fields);
    }
    // The folder must exist already: opening a file does not create the folders on its path.
    QFile f(QDir(QString::fromLocal8Bit(argv[1])).filePath(QString::fromLatin1(VERB_FILE_NAME)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
