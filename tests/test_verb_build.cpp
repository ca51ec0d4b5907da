// SPDX-License-Identifier: GPL-2.0-or-later
// The verb-data tool's build: verbiste's tables to records, our notation,
// glosses, and the failures that must leave no file behind.
#include "support.h"

#include "data/notation.h"
#include "data/verb_store.h"
#include "tools/formats/check.h"
#include "tools/verbiste/verb_builder.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace data;

namespace {

// A small verbs-fr.xml in verbiste's shape.
QByteArray VerbsXml(const QStringList& verbs, const QString& templ = QStringLiteral("aim:er")) {
    // Names and template go in as plain text with no XML escaping, so a caller must pass none that
    // hold & or <. One template serves the whole list, which lets one conjugation table cover each
    // fixture verb: "aim:er" marks "er" as the ending to replace, so créer keeps cré and takes the
    // endings of aimer.
    QByteArray xml = "<?xml version=\"1.0\"?>\n<verbs-fr>\n";
    for (const QString& v : verbs)
        xml += "<v><i>" + v.toUtf8() + "</i><t>" + templ.toUtf8() + "</t></v>\n";
    return xml + "</verbs-fr>\n";
}

// A conjugation-fr.xml with the one template "aim:er", regular -er endings.
QByteArray ConjugationXml() {
    // Builds one tense element. The persons carry no label: a form's place among the <p> elements
    // says whose it is, so the order of the endings matters.
    const auto table = [](const char* tag, const QStringList& endings) {
        QByteArray t = QByteArray("<") + tag + ">";
        for (const QString& e : endings) t += "<p><i>" + e.toUtf8() + "</i></p>";
        return t + "</" + tag + ">\n";
    };
    // Six persons in the order je, tu, il, nous, vous, ils. Taking six separate arguments makes a
    // forgotten person a compile error, where a list one short would shift the later persons by
    // one.
    const auto six = [](const QString& a, const QString& b, const QString& c, const QString& d,
                        const QString& e,
                        const QString& f) { return QStringList{a, b, c, d, e, f}; };
    QByteArray x = "<?xml version=\"1.0\"?>\n<conjugation-fr>\n<template name=\"aim:er\">\n";
    x += "<infinitive>" + table("infinitive-present", {"er"}) + "</infinitive>\n<indicative>\n";
    x += table("present", six("e", "es", "e", "ons", "ez", "ent"));
    x += table("imperfect", six("ais", "ais", "ait", "ions", "iez", "aient"));
    x += table("future", six("erai", "eras", "era", "erons", "erez", "eront"));
    x += table("simple-past", six("ai", "as", "a", "âmes", "âtes", "èrent"));
    x += "</indicative>\n<conditional>";
    x += table("present", six("erais", "erais", "erait", "erions", "eriez", "eraient"));
    x += "</conditional>\n<subjunctive>";
    x += table("present", six("e", "es", "e", "ions", "iez", "ent"));
    x += table("imperfect", six("asse", "asses", "ât", "assions", "assiez", "assent"));
    // The imperative has three entries only, for tu, nous and vous. They end up in fields 48, 50
    // and 51 of a record, not in three adjoining ones.
    x += "</subjunctive>\n<imperative>" + table("imperative-present", {"e", "ons", "ez"});
    x += "</imperative>\n<participle>" + table("present-participle", {"ant"});
    // Four agreement forms of the participle, masculine singular first. A record has a single
    // field for it, number 1, and the mapping rows expect the masculine singular there.
    x += table("past-participle", {"é", "és", "ée", "ées"}) + "</participle>\n";
    return x + "</template>\n</conjugation-fr>\n";
}

// A folder with fixture tables and project files, and a separate output folder.
struct Fixture {
    // Must stay the first member: the three paths below are initialised from it, and members are
    // initialised in the order they are declared. The folder is deleted with the fixture, so files
    // must be read while the fixture is alive.
    QTemporaryDir dir;
    QString tables = dir.filePath(QStringLiteral("tables"));
    QString project = dir.filePath(QStringLiteral("project"));
    // Kept apart from the inputs so that OutFiles() lists just what a build left behind, or what
    // the test itself put there beforehand.
    QString out = dir.filePath(QStringLiteral("out"));

    // These are the verbs the tables know, not the ones to build; Request() takes those
    // separately. Tests for an unknown name depend on the two lists being different.
    explicit Fixture(const QStringList& verbs) {
        QDir(dir.path()).mkpath(QStringLiteral("tables"));
        QDir(dir.path()).mkpath(QStringLiteral("project"));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        WriteFile(tables + "/verbs-fr.xml", VerbsXml(verbs));
        WriteFile(tables + "/conjugation-fr.xml", ConjugationXml());
        // Rester is the one verb here that takes être, which programListsTheGlossedName reads back
        // from the auxiliary field. A line starting with # is a comment.
        WriteFile(project + "/etre.txt", "# none\nrester\n");
        // Tab-separated verb and gloss. Rester and créer have none on purpose, so their name
        // fields are expected to hold the infinitive alone.
        WriteFile(project + "/glosses.tsv", "aimer\t愛する\ndésapprovisionner\t在庫を減らす\n");
        WriteFile(project + "/corrections.tsv", "# none\n");
    }
    // Sets only the paths and the list. A test that wants --all or no glosses changes those
    // members on its own copy afterwards.
    BuildRequest Request(const QStringList& verbs) const {
        BuildRequest r;
        r.tablesDir = tables;
        r.projectDir = project;
        r.output = out + "/fra_verb.dat";
        r.verbs = verbs;
        return r;
    }
    // Hidden files are included because a plain file listing would skip a leftover temporary file
    // whose name starts with a dot.
    QStringList OutFiles() const { return QDir(out).entryList(QDir::Files | QDir::Hidden); }
};

// Stands in for the list widget the store fills. It appends rather than assigns, so a list handed
// over in several calls still comes out whole.
struct Names : ListSink {
    QStringList items;
    void AddItems(const QStringList& more) override { items += more; }
};

}  // namespace

// Qt Test calls the private slots in the order they are declared, after initTestCase(), and runs
// each test once for every row its _data() partner adds. Two styles of test share the class:
// mapping() and corrections() call BuildRecord() on tables loaded once, while the others go
// through files, either with BuildFile() and a folder of their own, by loading tables, or by
// running the tool as a process. As the class has Q_OBJECT and lives in a .cpp file, the moc
// include at the end is needed.
class TestVerbBuild : public QObject {
    Q_OBJECT

    VerbTables tables_;
    // Loaded together with tables_ in initTestCase() and only read afterwards, by mapping() and
    // corrections(). A test that changed either would alter the input of the rows after it.
    ProjectData project_;
    // The file of pronominal(), built at its first row: every row reads
    // one field of the same build.
    QByteArray pronominalFile_;

private slots:
    // A failure here makes Qt Test skip the remaining tests, so mapping() and corrections() do not
    // run on half-loaded data.
    void initTestCase() {
        QString error;
        QVERIFY2(LoadVerbTables(QString::fromLatin1(VERBISTE_DIR), &tables_, &error),
                 qPrintable(error));
        // QStringLiteral glues a u prefix to its argument, so RBK_PROJECT_DATA has to be defined
        // as a quoted string literal and cannot be a variable.
        QVERIFY2(LoadProjectData(QStringLiteral(RBK_PROJECT_DATA), &project_, &error),
                 qPrintable(error));
    }

    // On verbiste's real tables and our own project files.
    void mapping_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("expected");
        // The verb and field make up the row's name, so a failing row reads "aimer 31". Texts are
        // decoded as UTF-8 because the rows hold accents and Japanese.
        const auto row = [](const char* verb, int field, const char* expected) {
            QTest::addRow("%s %d", verb, field)
                << QString::fromUtf8(verb) << field << QString::fromUtf8(expected);
        };
        // Field 0 is the infinitive, a space and the gloss; the next four are past participle,
        // present participle, auxiliary and gerund.
        row("aimer", 0, "aimer 好きだ");
        row("aimer", 1, "aime'");
        row("aimer", 2, "aimant");
        row("aimer", 3, "avoir");
        row("aimer", 4, "en aimant");
        // From field 5 on, each tense takes six fields in the order je, tu, il, nous, vous, ils.
        // The tenses start at 5 present, 11 imperfect, 17 future, 23 present subjunctive, 29
        // imperfect subjunctive, 35 conditional, 41 simple past and 47 imperative. So field 44 is
        // 41 + 3, nous in the simple past, and field 31 is 29 + 2, il in the imperfect
        // subjunctive.
        row("aimer", 5, "aime");
        row("aimer", 10, "aiment");
        row("aimer", 17, "aimerai");
        row("aimer", 31, "aima^t");
        row("aimer", 46, "aime`rent");
        // The imperative keeps six fields like the other tenses, so the same sum finds a person in
        // it. Those with no imperative form, 47, 49 and 52, stay blank.
        row("aimer", 47, "");  // imperative je
        row("aimer", 48, "aime");
        row("aimer", 49, "");  // imperative il
        row("aimer", 50, "aimons");
        row("aimer", 51, "aimez");
        row("aimer", 52, "");  // imperative ils
        row("finir", 0, "finir 終える");
        row("finir", 8, "finissons");
        row("finir", 16, "finissaient");
        row("finir", 31, "fini^t");
        row("finir", 44, "fini^mes");
        // Aller draws on several stems (vais, irai, aille), so these rows would catch a build that
        // stuck endings on one stem. It also takes être as its auxiliary.
        row("aller", 0, "aller 行く");
        row("aller", 1, "alle'");
        row("aller", 3, "e^tre");
        row("aller", 5, "vais");
        row("aller", 17, "irai");
        row("aller", 23, "aille");
        row("aller", 48, "va");
        // An accent on the first letter changes the name field too: être is stored as "e^tre", and
        // the gloss follows it after one space.
        row("être", 0, "e^tre である");
        row("être", 1, "e'te'");
        row("être", 2, "e'tant");
        row("être", 3, "avoir");
        row("être", 4, "en e'tant");
        row("être", 9, "e^tes");
        row("être", 11, "e'tais");
        row("être", 26, "soyons");
        row("être", 31, "fu^t");
        row("être", 35, "serais");
        row("être", 44, "fu^mes");
        row("être", 48, "sois");
        row("avoir", 1, "eu");
        row("avoir", 2, "ayant");
        row("avoir", 7, "a");
        row("avoir", 23, "aie");
        row("avoir", 43, "eut");
        row("avoir", 50, "ayons");
        row("venir", 1, "venu");
        row("venir", 3, "e^tre");
        row("venir", 10, "viennent");
        row("venir", 19, "viendra");
        row("venir", 31, "vi^nt");
        row("venir", 44, "vi^nmes");
        row("venir", 46, "vinrent");
        row("prendre", 1, "pris");
        row("prendre", 9, "prenez");
        row("prendre", 10, "prennent");
        row("prendre", 29, "prisse");
        row("prendre", 42, "pris");
        row("prendre", 51, "prenez");
        // Where verbiste gives two forms, the first one.
        row("payer", 0, "payer 払う");
        row("payer", 1, "paye'");
        row("payer", 5, "paie");
        row("payer", 10, "paient");
        row("payer", 17, "paierai");
        row("payer", 41, "payai");
        row("payer", 48, "paie");
        // Falloir exists only with il, so fields 7, 19, 25 and 31 are filled and the other persons
        // blank. It has no present participle either, and then the gerund must be blank as well,
        // not a lone "en".
        row("falloir", 1, "fallu");
        row("falloir", 2, "");
        row("falloir", 4, "");
        row("falloir", 5, "");
        row("falloir", 7, "faut");
        row("falloir", 8, "");
        row("falloir", 19, "faudra");
        row("falloir", 25, "faille");
        row("falloir", 31, "fallu^t");
        row("falloir", 50, "");
    }
    // Builds one record in memory, without a file, and compares a single field of it, so each row
    // repeats the build.
    void mapping() {
        QFETCH(QString, verb);
        QFETCH(int, field);
        QFETCH(QString, expected);
        QByteArray record;
        QString error;
        // With true the record carries the gloss, as the field 0 rows expect.
        QVERIFY2(BuildRecord(tables_, project_, verb, true, &record, &error), qPrintable(error));
        // Checked before the decoding, as the pointer below is only inside the buffer if the
        // record is complete.
        QCOMPARE(record.size(), RECORD_BYTES);
        // A field is stored at its full width, filled up with blanks. The expected text is padded
        // to match, so an expected "" means a field of blanks.
        QCOMPARE(DecodeField(record.constData() + field * FIELD_BYTES).Text(), Padded(expected));
    }

    // Pronominal verbs built from their base verbs on verbiste's tables: the
    // reflexive pronoun in every form, elided before a vowel or mute h but not
    // an aspirate one, "en" kept whole, the imperative with hyphens.
    void pronominal_data() {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("expected");
        // The record number counts from 1 and must match the place of the verb in the list that
        // pronominal() builds. The verb itself only labels the row and is not compared.
        const auto row = [](int record, const char* verb, int field, const char* expected) {
            QTest::addRow("%s %d", verb, field) << record << field << QString::fromUtf8(expected);
        };
        // 1 lever, plain, beside 2 se lever.
        row(1, "lever", 0, "lever 上げる");
        // The plain verb stands right before its pronominal partner in the file, so a pronoun or
        // an être leaking from one to the other would show in these rows.
        row(1, "lever", 3, "avoir");
        row(1, "lever", 5, "le`ve");
        row(1, "lever", 48, "le`ve");
        // The whole record, field by field, laid out as in mapping_data(). The past participle
        // takes no pronoun, the auxiliary is être, and the gerund puts "en" before the present
        // participle with its pronoun. In the imperative the pronoun moves behind the verb, and te
        // becomes toi.
        const char* const seLever[FIELD_COUNT] = {"se lever 起きる",
                                                  "leve'",
                                                  "se levant",
                                                  "e^tre",
                                                  "en se levant",
                                                  "me le`ve",
                                                  "te le`ves",
                                                  "se le`ve",
                                                  "nous levons",
                                                  "vous levez",
                                                  "se le`vent",
                                                  "me levais",
                                                  "te levais",
                                                  "se levait",
                                                  "nous levions",
                                                  "vous leviez",
                                                  "se levaient",
                                                  "me le`verai",
                                                  "te le`veras",
                                                  "se le`vera",
                                                  "nous le`verons",
                                                  "vous le`verez",
                                                  "se le`veront",
                                                  "me le`ve",
                                                  "te le`ves",
                                                  "se le`ve",
                                                  "nous levions",
                                                  "vous leviez",
                                                  "se le`vent",
                                                  "me levasse",
                                                  "te levasses",
                                                  "se leva^t",
                                                  "nous levassions",
                                                  "vous levassiez",
                                                  "se levassent",
                                                  "me le`verais",
                                                  "te le`verais",
                                                  "se le`verait",
                                                  "nous le`verions",
                                                  "vous le`veriez",
                                                  "se le`veraient",
                                                  "me levai",
                                                  "te levas",
                                                  "se leva",
                                                  "nous leva^mes",
                                                  "vous leva^tes",
                                                  "se leve`rent",
                                                  "",
                                                  "le`ve-toi",
                                                  "",
                                                  "levons-nous",
                                                  "levez-vous",
                                                  ""};
        for (int k = 0; k < FIELD_COUNT; ++k) row(2, "se lever", k, seLever[k]);
        // Elided before a vowel: s'appeler.
        row(3, "s'appeler", 0, "s'appeler 名前だ");
        // Only me, te and se lose their vowel. Nous and vous stay whole in front of appelons, and
        // toi after a hyphen is not shortened either.
        row(3, "s'appeler", 1, "appele'");
        row(3, "s'appeler", 2, "s'appelant");
        row(3, "s'appeler", 3, "e^tre");
        row(3, "s'appeler", 4, "en s'appelant");
        row(3, "s'appeler", 5, "m'appelle");
        row(3, "s'appeler", 6, "t'appelles");
        row(3, "s'appeler", 7, "s'appelle");
        row(3, "s'appeler", 8, "nous appelons");
        row(3, "s'appeler", 10, "s'appellent");
        row(3, "s'appeler", 38, "nous appellerions");
        row(3, "s'appeler", 48, "appelle-toi");
        row(3, "s'appeler", 51, "appelez-vous");
        // Elided before a mute h, listed in our notation: s'habiller.
        row(4, "s'habiller", 0, "s'habiller 着る");
        // French spelling does not tell a mute h from an aspirate one, so the build needs a list
        // of verbs. This verb and se hâter below check both answers.
        row(4, "s'habiller", 2, "s'habillant");
        row(4, "s'habiller", 6, "t'habilles");
        row(4, "s'habiller", 46, "s'habille`rent");
        row(4, "s'habiller", 50, "habillons-nous");
        // Not before an aspirate h: se hâter.
        row(5, "se ha^ter", 0, "se ha^ter");
        // The circumflex is two characters in the notation, so the letter after the h is still a
        // plain a. Elision turns on the h being aspirate, not on the accent.
        row(5, "se ha^ter", 2, "se ha^tant");
        row(5, "se ha^ter", 4, "en se ha^tant");
        row(5, "se ha^ter", 5, "me ha^te");
        row(5, "se ha^ter", 6, "te ha^tes");
        row(5, "se ha^ter", 10, "se ha^tent");
        row(5, "se ha^ter", 48, "ha^te-toi");
        // s'en aller: "en" after the pronoun, and in the imperative.
        const char* const sEnAller[FIELD_COUNT] = {"s'en aller 去る",
                                                   "alle'",
                                                   "s'en allant",
                                                   "e^tre",
                                                   "en s'en allant",
                                                   "m'en vais",
                                                   "t'en vas",
                                                   "s'en va",
                                                   "nous en allons",
                                                   "vous en allez",
                                                   "s'en vont",
                                                   "m'en allais",
                                                   "t'en allais",
                                                   "s'en allait",
                                                   "nous en allions",
                                                   "vous en alliez",
                                                   "s'en allaient",
                                                   "m'en irai",
                                                   "t'en iras",
                                                   "s'en ira",
                                                   "nous en irons",
                                                   "vous en irez",
                                                   "s'en iront",
                                                   "m'en aille",
                                                   "t'en ailles",
                                                   "s'en aille",
                                                   "nous en allions",
                                                   "vous en alliez",
                                                   "s'en aillent",
                                                   "m'en allasse",
                                                   "t'en allasses",
                                                   "s'en alla^t",
                                                   "nous en allassions",
                                                   "vous en allassiez",
                                                   "s'en allassent",
                                                   "m'en irais",
                                                   "t'en irais",
                                                   "s'en irait",
                                                   "nous en irions",
                                                   "vous en iriez",
                                                   "s'en iraient",
                                                   "m'en allai",
                                                   "t'en allas",
                                                   "s'en alla",
                                                   "nous en alla^mes",
                                                   "vous en alla^tes",
                                                   "s'en alle`rent",
                                                   "",
                                                   "va-t'en",
                                                   "",
                                                   "allons-nous-en",
                                                   "allez-vous-en",
                                                   ""};
        // Here the elision depends on "en", not on the verb: "m'en vais" is elided although vais
        // starts with a consonant. The gerund has "en" twice, once as its own and once as part of
        // the verb. In the imperative toi shrinks to t' before "en" (va-t'en), while nous and vous
        // take a second hyphen.
        for (int k = 0; k < FIELD_COUNT; ++k) row(6, "s'en aller", k, sEnAller[k]);
        // An irregular base verb, and a gloss that fits: s'asseoir 座る.
        row(7, "s'asseoir", 0, "s'asseoir 座る");
        row(7, "s'asseoir", 1, "assis");
        row(7, "s'asseoir", 2, "s'asseyant");
        // S'asseoir has two sets of present forms, assieds and assois. The rows expect the first
        // set throughout, including the imperative.
        row(7, "s'asseoir", 5, "m'assieds");
        row(7, "s'asseoir", 8, "nous asseyons");
        row(7, "s'asseoir", 48, "assieds-toi");
        row(7, "s'asseoir", 50, "asseyons-nous");
    }
    void pronominal() {
        QFETCH(int, record);
        QFETCH(int, field);
        QFETCH(QString, expected);
        // The first row builds the file and later ones reuse it. If a check in this block fails,
        // the function returns with the buffer still empty, so the next row tries the build again
        // and fails too, rather than comparing against nothing.
        if (pronominalFile_.isEmpty()) {
            QTemporaryDir out;
            BuildRequest request;
            // The tables folder is not set, so this build takes the request's own default for it.
            request.projectDir = QStringLiteral(RBK_PROJECT_DATA);
            request.output = out.filePath(QStringLiteral("fra_verb.dat"));
            // As a teacher may type them: extra spaces, our notation, a curly apostrophe.
            request.verbs = QStringList{"lever",      "se lever",   "s'appeler", "s’habiller",
                                        "se  ha^ter", "s'en aller", "s'asseoir"};
            // The stored names are the tidied ones: "se  ha^ter" with two spaces comes back as "se
            // ha^ter", and the curly apostrophe of s’habiller as a straight one.
            BuildReport report;
            QString error;
            QVERIFY2(BuildFile(request, &report, &error), qPrintable(error));
            QFile f(request.output);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The bytes must be copied out here, since the temporary folder and the file in it are
            // deleted at the end of this block.
            pronominalFile_ = f.readAll();
        }
        const QByteArray& bytes = pronominalFile_;
        // One record for each name in the list above; adding a name there means changing the 7 and
        // the record numbers in the rows.
        QCOMPARE(bytes.size(), 7 * RECORD_BYTES);
        // Records and fields lie end to end with no header. With 20-byte fields, record 2, field 5
        // ("me le`ve") starts 100 bytes after the end of record 1.
        const int at = (record - 1) * RECORD_BYTES + field * FIELD_BYTES;
        QCOMPARE(DecodeField(bytes.constData() + at).Text(), Padded(expected));
    }

    // A pronominal verb whose base verb is not in the tables fails the build,
    // naming it, with the near pronominal names.
    void pronominalFails_data() {
        QTest::addColumn<QStringList>("verbs");
        QTest::addColumn<QString>("message");
        // The tables list lever, laver and lécher without a pronoun, so the suggestions have to be
        // found among base verbs and given "se" again. Lever is one letter away from levver, and
        // laver two.
        QTest::newRow("base verb misspelt")
            << QStringList{"se levver"}
            << "se levver: not in the verb tables; did you mean se lever, se laver or se lécher?";
    }
    void pronominalFails() {
        QFETCH(QStringList, verbs);
        QFETCH(QString, message);
        QTemporaryDir out;
        BuildRequest request;
        request.projectDir = QStringLiteral(RBK_PROJECT_DATA);
        request.output = out.filePath(QStringLiteral("fra_verb.dat"));
        request.verbs = verbs;
        BuildReport report;
        QString error;
        QVERIFY(!BuildFile(request, &report, &error));
        QCOMPARE(error, message);
        // The request names a fresh folder, so a file at this path could only come from the failed
        // build.
        QVERIFY(!QFileInfo::exists(request.output));
    }

    void projectLists_data() {
        QTest::addColumn<QString>("list");
        // The verb lists shipped with the project. Each has to build in full on the real tables,
        // so a name the tables and project files do not cover shows up here.
        for (const char* name : {"default_verbs.txt", "first100.txt", "etre_verbs.txt",
                                 "pronominal.txt", "irregular.txt"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void projectLists() {
        QFETCH(QString, list);
        QTemporaryDir out;
        BuildRequest request;
        request.projectDir = QStringLiteral(RBK_PROJECT_DATA);
        request.output = out.filePath(QStringLiteral("fra_verb.dat"));
        QString error;
        QVERIFY2(ReadNameList(request.projectDir + u'/' + list, &request.verbs, &error),
                 qPrintable(error));
        // An empty list would satisfy the duplicate check below without testing anything.
        QVERIFY(!request.verbs.isEmpty());
        // This compares the names as they are spelt, so créer and cre'er would pass as two. The
        // count of written records catches that case, because the build merges both spellings into
        // one record.
        QCOMPARE(QSet<QString>(request.verbs.begin(), request.verbs.end()).size(),
                 request.verbs.size());
        BuildReport report;
        QVERIFY2(BuildFile(request, &report, &error), qPrintable(error));
        QCOMPARE(report.written, qint64(request.verbs.size()));
        QFile f(request.output);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A form of all 20 characters, whole or cut, is only listed.
        QStringList faults;
        // All other kinds of fault are collected, warnings included, and reported together, so one
        // run shows the full set of problems in a list.
        for (const Fault& fault : CheckFile(f.readAll()))
            if (fault.kind != Fault::FullForm)
                faults << fault.message;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void corrections_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("expected");
        // Field 9 is 5 + 4, vous in the present. Prédire is conjugated like dire elsewhere, but
        // has prédisez where dire has dites.
        QTest::newRow("prédire: vous prédisez") << "prédire" << 9 << "pre'disez";
        QTest::newRow("accroître: j'accrois") << "accroître" << 5 << "accrois";
        QTest::newRow("mouvoir: mû") << "mouvoir" << 1 << "mu^";
        QTest::newRow("refaire, absent from verbiste") << "refaire" << 10 << "refont";
        QTest::newRow("télécharger, absent from verbiste")
            << "télécharger" << 8 << "te'le'chargeons";
        // neiger keeps only its il forms.
        QTest::newRow("neiger: il neige") << "neiger" << 7 << "neige";
        // Each blank is checked in a different place: je in the present, ils in the simple past,
        // tu in the imperative. A rule that emptied only one tense would fail at least one of the
        // rows.
        QTest::newRow("neiger: no je") << "neiger" << 5 << "";
        QTest::newRow("neiger: no ils") << "neiger" << 46 << "";
        QTest::newRow("neiger: no imperative") << "neiger" << 48 << "";
        QTest::newRow("neiger: a present participle") << "neiger" << 2 << "neigeant";
        // s'agir: the il forms of agir with the pronoun; agir keeps every person.
        QTest::newRow("s'agir: il s'agit") << "s'agir" << 7 << "s'agit";
        QTest::newRow("s'agir: il s'agirait") << "s'agir" << 37 << "s'agirait";
        QTest::newRow("s'agir: no nous") << "s'agir" << 8 << "";
        QTest::newRow("s'agir: s'agissant") << "s'agir" << 2 << "s'agissant";
        // Field 2 is filled and field 4 blank, so the gerund does not simply follow from there
        // being a present participle. Compare falloir in mapping_data(), where both are blank.
        QTest::newRow("s'agir: no gerund") << "s'agir" << 4 << "";
        // pleuvoir: il only, as neiger.
        QTest::newRow("pleuvoir: il pleut") << "pleuvoir" << 7 << "pleut";
        QTest::newRow("pleuvoir: no ils") << "pleuvoir" << 10 << "";
        QTest::newRow("pleuvoir: no ils in the simple past") << "pleuvoir" << 46 << "";
        // Guards against the limits on s'agir reaching the base verb it is built from.
        QTest::newRow("agir: nous agissons") << "agir" << 8 << "agissons";
    }
    // Works as mapping() does, on the shared tables and project files; the rows differ in that
    // they depend on the project's own data, not on verbiste's tables alone.
    void corrections() {
        QFETCH(QString, verb);
        QFETCH(int, field);
        QFETCH(QString, expected);
        QByteArray record;
        QString error;
        QVERIFY2(BuildRecord(tables_, project_, verb, true, &record, &error), qPrintable(error));
        QCOMPARE(DecodeField(record.constData() + field * FIELD_BYTES).Text(), Padded(expected));
    }

    // The sign comes after its letter: ^ circumflex, : diaeresis, ' acute, ` grave and ; cedilla.
    // An accented letter therefore counts as two characters when a form is measured against the
    // width of a field.
    void notation_data() {
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("bothWays");
        QTest::newRow("circumflexes") << "â ê î ô û"
                                      << "a^ e^ i^ o^ u^" << true;
        QTest::newRow("diaereses") << "ë ï ü ÿ"
                                   << "e: i: u: y:" << true;
        QTest::newRow("acute and cedilla") << "é ç"
                                           << "e' c;" << true;
        QTest::newRow("graves") << "à è ù"
                                << "a` e` u`" << true;
        QTest::newRow("capitals keep their case") << "Â É È Ç Ï Ÿ"
                                                  << "A^ E' E` C; I: Y:" << true;
        QTest::newRow("in words") << "être prédîtes reçûmes haïssons"
                                  << "e^tre pre'di^tes rec;u^mes hai:ssons" << true;
        // An apostrophe means an acute accent only after an e. Here it follows an r, so it has to
        // survive in both directions as an elision.
        QTest::newRow("apostrophe after a consonant stays") << "entr'ouvrir"
                                                            << "entr'ouvrir" << true;
        QTest::newRow("Japanese passes through") << "aimer 愛する"
                                                 << "aimer 愛する" << true;
        QTest::newRow("ligatures, one way only") << "œuvrer Æ"
                                                 << "oeuvrer Ae" << false;
    }
    void notation() {
        QFETCH(QString, french);
        QFETCH(QString, typed);
        QFETCH(bool, bothWays);
        QCOMPARE(ToNotation(french), typed);
        // Ligatures are the exception to the round trip: œ becomes oe, but oe is left as two
        // letters on the way back.
        if (bothWays)
            QCOMPARE(FromNotation(typed), french);
        else
            QCOMPARE(FromNotation(typed), typed);  // "oe" is far more often plain o + e
    }

    void glossedName_data() {
        QTest::addColumn<QString>("infinitive");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QByteArray>("expected");
        // The expected bytes are CP932, two for each kana or kanji: 5 for aimer, 1 for the space
        // and 6 for the gloss make 12.
        QTest::newRow("fits") << "aimer"
                              << "愛する" << QByteArray("aimer \x88\xa4\x82\xb7\x82\xe9");
        // The field holds 20 bytes; a kana or kanji takes two. Past the list's
        // 14 columns the list elides the gloss, which the field still carries.
        QTest::newRow("past the list's width, within the field")
            << "se lever"
            << "起きる" << QByteArray("se lever \x8b\x4e\x82\xab\x82\xe9");
        // The notation turns réveiller into re'veiller, so the name takes 13 bytes; with the space
        // and a 6-byte gloss that is exactly 20. A limit test that was off by one would drop this
        // gloss.
        QTest::newRow("exactly the field")
            << "se réveiller"
            << "起きる" << QByteArray("se re'veiller \x8b\x4e\x82\xab\x82\xe9");
        // Senses are separated by ・ and dropped from the end as wholes. Voler and the space take 6
        // bytes, the first two senses with their separator 10, which gives 16; the third would add
        // 12 and pass 20. No separator is left dangling after the last sense kept.
        QTest::newRow("later senses give way")
            << "voler"
            << "飛ぶ・盗む・取り上げる"
            << QByteArray("voler \x94\xf2\x82\xd4\x81\x45\x93\x90\x82\xde");
        // The name alone takes 18 bytes, so after the space a single byte is left. As the gloss
        // has no separator to shorten it at, all of it goes, along with the space.
        QTest::newRow("too long: left out") << "désapprovisionner"
                                            << "在庫を減らす" << QByteArray("de'sapprovisionner");
        // Cut at 20 bytes, the last kana would lose half of itself.
        QTest::newRow("never cut inside a character") << "reconnaître"
                                                      << "見分ける" << QByteArray("reconnai^tre");
        // A gloss that cannot be encoded leaves the bare name, with no space or question mark in
        // its place.
        QTest::newRow("no CP932 form: left out") << "aimer"
                                                 << "😀" << QByteArray("aimer");
        QTest::newRow("no gloss") << "aimer"
                                  << "" << QByteArray("aimer");
    }
    void glossedName() {
        QFETCH(QString, infinitive);
        QFETCH(QString, gloss);
        QFETCH(QByteArray, expected);
        // NameField() returns the text without padding; filling the field with blanks happens
        // later, when the record is made.
        QCOMPARE(NameField(infinitive, gloss), expected);
    }

    // Built by the tool, read by the program's own verb store.
    void programListsTheGlossedName_data() {
        QTest::addColumn<bool>("withGloss");
        QTest::addColumn<QStringList>("listed");
        // Rester has no gloss in the fixture, so its entry is the same in both rows and only aimer
        // can differ.
        QTest::newRow("glossed") << true << QStringList{Padded("aimer 愛する"), Padded("rester")};
        QTest::newRow("--no-gloss") << false << QStringList{Padded("aimer"), Padded("rester")};
    }
    void programListsTheGlossedName() {
        QFETCH(bool, withGloss);
        QFETCH(QStringList, listed);
        Fixture fx({"aimer", "rester"});
        WorkDir work;
        BuildRequest request = fx.Request({"aimer", "rester"});
        // OpenVerbFile() is given no path, so the build has to write the file into the work folder
        // under the store's own name for it.
        request.output = work.FilePath(QString::fromLatin1(VERB_FILE_NAME));
        request.withGloss = withGloss;
        BuildReport report;
        QString error;
        QVERIFY2(BuildFile(request, &report, &error), qPrintable(error));
        QCOMPARE(report.written, qint64(2));

        VerbStore store;
        // Set before the file is opened, so that an error while opening is reported too. QFAIL
        // marks the test as failed but returns only from this lambda, so the checks below still
        // run.
        store.onFatal = [](const QString& r) { QFAIL(qPrintable(r)); };
        store.OpenVerbFile();
        QCOMPARE(store.REC_COUNT(), qint64(2));
        Names names;
        store.FillVerbList(names);
        QCOMPARE(names.items, listed);
        // Records count from 1 here as well, so this is rester, the second name of the request.
        const RecordView second = store.ReadVerbRec(2);
        // The fixture tables say nothing about auxiliaries; this value comes from etre.txt.
        QCOMPARE(second.Field(AUX_FIELD).Text(), Padded("e^tre"));
        // The last of the three imperative endings, read through the store's own tense and person
        // constants. It checks that the tool and the program agree on where a form lies.
        QCOMPARE(second.Conj(IMPERATIVE, VOUS).Text(), Padded("restez"));
    }

    // The list, the corrections file and the être list name a verb in real
    // letters or in our notation alike.
    void eitherSpelling_data() {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QString>("etre");
        // The three columns are the three places a verb can be named. The tables hold créer in
        // real letters, so the notation has to be converted before each lookup; the mixed rows
        // would catch one place that was left out.
        QTest::newRow("real letters everywhere") << "créer"
                                                 << "créer"
                                                 << "créer";
        QTest::newRow("our notation everywhere") << "cre'er"
                                                 << "cre'er"
                                                 << "cre'er";
        QTest::newRow("mixed") << "cre'er"
                               << "créer"
                               << "cre'er";
        QTest::newRow("mixed, the other way") << "créer"
                                              << "cre'er"
                                              << "créer";
    }
    void eitherSpelling() {
        QFETCH(QString, listed);
        QFETCH(QString, corrected);
        QFETCH(QString, etre);
        Fixture fx({"aimer", "créer"});
        // Replaces the fixture's empty corrections. The columns are verb, form and new text.
        // "Crée-je" is chosen because the regular ending gives "crée", so the result shows whether
        // the correction was applied.
        WriteFile(fx.project + "/corrections.tsv", (corrected + "\tpres.je\tcrée-je\n").toUtf8());
        // Rester is no longer on the être list after this; créer is the only entry.
        WriteFile(fx.project + "/etre.txt", etre.toUtf8() + "\n");
        BuildReport report;
        QString error;
        const BuildRequest request = fx.Request({listed});
        QVERIFY2(BuildFile(request, &report, &error), qPrintable(error));
        QFile f(request.output);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray record = f.readAll();
        QCOMPARE(record.size(), RECORD_BYTES);
        QCOMPARE(DecodeField(record.constData()).Text(), Padded("cre'er"));
        QCOMPARE(DecodeField(record.constData() + 3 * FIELD_BYTES).Text(), Padded("e^tre"));
        QCOMPARE(DecodeField(record.constData() + 5 * FIELD_BYTES).Text(), Padded("cre'e-je"));
        // The neighbouring tu form must still be the regular cré + es: a correction replaces the
        // one form it names.
        QCOMPARE(DecodeField(record.constData() + 6 * FIELD_BYTES).Text(), Padded("cre'es"));
    }

    // A verb named twice, in either spelling or decomposed, is written once, with a word.
    void verbNamedTwiceWrittenOnce() {
        // The tables hold créer once. The list below names it in the notation, in real letters and
        // with a combining acute accent after the e, which is a different string until it is
        // normalised.
        Fixture fx({"aimer", "créer"});
        BuildReport report;
        QString error;
        const BuildRequest request =
            fx.Request({"aimer", "cre'er", "créer", "aimer", "cre\u0301er"});
        QVERIFY2(BuildFile(request, &report, &error), qPrintable(error));
        QCOMPARE(report.written, 2);
        // Names are reported in real letters although créer is first listed as cre'er. The
        // messages follow the order in which the verbs first appear, and so do the records in the
        // file.
        QCOMPARE(report.twice, QStringList({"aimer: named 2 times in the list; written once",
                                            "créer: named 3 times in the list; written once"}));
        QFile f(request.output);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray records = f.readAll();
        QCOMPARE(records.size(), 2 * RECORD_BYTES);
        QCOMPARE(DecodeField(records.constData()).Text(), Padded("aimer 愛する"));
        QCOMPARE(DecodeField(records.constData() + RECORD_BYTES).Text(), Padded("cre'er"));
    }

    void unknownNameSuggestsTheNearest_data() {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("message");
        // An unknown name is shown in real letters even if it was typed in the notation, so this
        // row and the next expect the same message.
        QTest::newRow("accents") << "crèer"
                                 << "crèer: not in the verb tables; did you mean créer?";
        QTest::newRow("our notation") << "cre`er"
                                      << "crèer: not in the verb tables; did you mean créer?";
        QTest::newRow("a letter off") << "aimir"
                                      << "aimir: not in the verb tables; did you mean aimer?";
        // With no verb close enough the question is left out, rather than offering a poor match.
        QTest::newRow("nothing near") << "zzzzzz"
                                      << "zzzzzz: not in the verb tables";
    }
    void unknownNameSuggestsTheNearest() {
        QFETCH(QString, listed);
        QFETCH(QString, message);
        Fixture fx({"aimer", "créer"});
        BuildReport report;
        QString error;
        QVERIFY(!BuildFile(fx.Request({listed}), &report, &error));
        QCOMPARE(error, message);
        QVERIFY(fx.OutFiles().isEmpty());
    }

    // A form longer than 20 characters is stored as its first 20, each such
    // slot reported; the verb is built, from a list and with --all alike.
    // The gerund is cut from the whole present participle, not from its cut.
    void overlongFormStoredCut_data() {
        QTest::addColumn<bool>("all");
        // Both rows must give the same file: the tables hold just these two verbs, in the order
        // the list has them.
        QTest::newRow("list") << false;
        QTest::newRow("--all") << true;
    }
    void overlongFormStoredCut() {
        QFETCH(bool, all);
        Fixture fx({"aimer", "désapprovisionner"});
        BuildRequest request =
            fx.Request(all ? QStringList{} : QStringList{"aimer", "désapprovisionner"});
        request.all = all;
        BuildReport report;
        QString error;
        QVERIFY2(BuildFile(request, &report, &error), qPrintable(error));
        QCOMPARE(report.written, qint64(2));
        // A verb with a form cut short counts as built. Rejecting it would lose its other forms
        // too.
        QVERIFY(report.rejected.isEmpty());
        // The gerund first, then longer tense forms ("de'sapprovisionnerons").
        QVERIFY(report.cut.size() > 1);
        // The participle has 19 characters, and "en " makes it 22. The first 20 are kept, which
        // drops the final "nt". The message names the field and gives both texts, so the loss can
        // be judged without opening the file.
        QCOMPARE(report.cut.first(),
                 "désapprovisionner: field 4 (gerund) \"en de'sapprovisionnant\" is longer than "
                 "20 characters; stored as \"en de'sapprovisionna\"");
        QFile f(request.output);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.size(), 2 * RECORD_BYTES);
        const char* record = bytes.constData() + RECORD_BYTES;
        // One character short of the limit: the participle is stored whole, with one blank after
        // it, and is not reported.
        QCOMPARE(QByteArray(record + 2 * FIELD_BYTES, FIELD_BYTES),
                 QByteArray("de'sapprovisionnant "));
        QCOMPARE(QByteArray(record + 4 * FIELD_BYTES, FIELD_BYTES),
                 QByteArray("en de'sapprovisionna"));
        // check lists every full slot (a cut one among them), as warnings only.
        const QList<Fault> found = CheckFile(bytes);
        QList<int> full;
        for (const Fault& fault : found) {
            QVERIFY(fault.IsWarning());
            if (fault.kind == Fault::FullForm) {
                // Aimer's forms are far below 20 characters, and its name with the gloss takes 12
                // bytes, so only the second record can be listed.
                QCOMPARE(fault.record, qint64(2));
                full << fault.field;
            }
        }
        // A file cannot tell a cut form from one that just fits, so check may list more than the
        // build cut. "De'sapprovisionnerai" has exactly 20 characters and is full but whole; the
        // nous form in -erons has 21 and is cut.
        QVERIFY(full.size() >= report.cut.size());
        // The fields before the gerund are not full: the name and past participle take 18
        // characters and the present participle 19.
        QCOMPARE(full.first(), 4);
    }

    void failedBuildLeavesNoFile_data() {
        QTest::addColumn<QStringList>("verbs");
        QTest::addColumn<QByteArray>("conjugationXml");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("oldFile");
        // Aimer is valid and comes first, so the build fails after a record it could have written.
        // Even that one must not reach the output.
        QTest::newRow("name not in the tables")
            << QStringList{"aimer", "chanter"} << ConjugationXml()
            << "chanter: not in the verb tables" << false;
        QTest::newRow("an old file stays as it was")
            << QStringList{"aimer", "chanter"} << ConjugationXml()
            << "chanter: not in the verb tables" << true;
        // One closing tag is misspelt, so the element opened as indicative does not match. The row
        // looks only for the file name; the line number in such errors is tested by
        // malformedXml().
        QTest::newRow("malformed tables")
            << QStringList{"aimer"} << ConjugationXml().replace("</indicative>", "</indicativ>")
            << "conjugation-fr.xml:" << true;
    }
    void failedBuildLeavesNoFile() {
        QFETCH(QStringList, verbs);
        QFETCH(QByteArray, conjugationXml);
        QFETCH(QString, message);
        QFETCH(bool, oldFile);
        Fixture fx({"aimer", "désapprovisionner"});
        // Overwrites the fixture's table. In the first two rows the content is the same as before,
        // so there only the unknown name can fail.
        WriteFile(fx.tables + "/conjugation-fr.xml", conjugationXml);
        const BuildRequest request = fx.Request(verbs);
        if (oldFile)
            WriteFile(request.output, "old");
        BuildReport report;
        QString error;
        QVERIFY(!BuildFile(request, &report, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        if (oldFile) {
            // The old file must be the only entry, hidden ones included, so a temporary file left
            // beside it fails the test too.
            QCOMPARE(fx.OutFiles(), QStringList{"fra_verb.dat"});
            QFile f(request.output);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("old"));
        } else {
            QVERIFY(fx.OutFiles().isEmpty());
        }
    }

    // A gloss build cannot write as check and import allow is refused by its
    // line, the build with it; a ’ is written as it is and comes back.
    void glossRefused_data() {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("message");  // empty: built
        const QString at = "/glosses.tsv:2: the gloss of aimer ";
        // The escape \x1b ends before つ, which is not a hexadecimal digit, so the gloss is three
        // characters. Control characters appear in the message as a code, not raw.
        QTest::newRow("ESC") << "持\x1bつ" << at + "holds the control character <U+001B>";
        QTest::newRow("CR") << "持\rつ" << at + "holds the control character <U+000D>";
        // This character changes the direction of the text after it, so the message writes it as a
        // code; printed raw it would scramble the line.
        QTest::newRow("U+202E") << "持\u202eつ"
                                << at + "\"持<U+202E>つ\" has <U+202E> (U+202E), which CP932 lacks";
        // Encoding works here, but decoding gives a different character. A gloss has to survive
        // the trip both ways, so being encodable is not enough.
        QTest::newRow("〜") << "持〜つ"
                            << at + "\"持〜つ\": 〜 (U+301C) comes back from CP932 as ～ (U+FF5E)";
        QTest::newRow("’") << "持’つ" << QString();
    }
    void glossRefused() {
        QFETCH(QString, gloss);
        QFETCH(QString, message);
        Fixture fx({"aimer"});
        WriteFile(fx.project + "/glosses.tsv", ("# glosses\naimer\t" + gloss + "\n").toUtf8());
        BuildReport report;
        QString error;
        // The result is kept instead of being checked at once, because the last row expects
        // success and the others a refusal.
        const bool built = BuildFile(fx.Request({"aimer"}), &report, &error);
        if (!message.isEmpty()) {
            QVERIFY(!built);
            QCOMPARE(error, fx.project + message);
            QVERIFY(fx.OutFiles().isEmpty());
            return;
        }
        QVERIFY2(built, qPrintable(error));
        QFile f(fx.out + "/fra_verb.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        // The ’ takes two bytes, like the characters around it: 5 + 1 + 6 is 12, and blanks fill
        // the other 8.
        QCOMPARE(file.left(FIELD_BYTES),
                 QByteArray("aimer \x8e\x9d\x81\x66\x82\xc2").leftJustified(FIELD_BYTES, ' '));
        QCOMPARE(CheckFile(file, 100).faults, 0);
    }

    void malformedXml_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("line");
        QTest::newRow("mismatched tag") << "verbs-fr.xml"
                                        << QByteArray(
                                               "<?xml version=\"1.0\"?>\n<verbs-fr>\n"
                                               "<v><i>aimer</i><t>aim:er</t></v>\n"
                                               "<v><i>finir</i><t>fin:ir</x></v>\n</verbs-fr>\n")
                                        << 4;
        QTest::newRow("cut short") << "verbs-fr.xml"
                                   << QByteArray(
                                          "<?xml version=\"1.0\"?>\n<verbs-fr>\n"
                                          "<v><i>aimer</i><t>aim:er</t></v>\n")
                                   << 4;
        QTest::newRow("undeclared entity")
            << "conjugation-fr.xml"
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<conjugation-fr>\n<template name=\"aim:er\">\n"
                   "<indicative><present><p><i>&e;</i></p></present></indicative>\n"
                   "</template>\n</conjugation-fr>\n")
            << 4;
        // An external entity is never fetched: its use is an error.
        QTest::newRow("external entity")
            << "verbs-fr.xml"
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE verbs-fr [\n"
                   "<!ENTITY secret SYSTEM \"file:///etc/hostname\">\n]>\n<verbs-fr>\n"
                   "<v><i>&secret;</i><t>aim:er</t></v>\n</verbs-fr>\n")
            << 6;
    }
    void malformedXml() {
        QFETCH(QString, file);
        QFETCH(QByteArray, xml);
        QFETCH(int, line);
        Fixture fx({"aimer"});
        // Only one of the two table files is replaced and the other stays valid, so an error has
        // to come from the file the row names.
        WriteFile(fx.tables + "/" + file, xml);
        VerbTables tables;
        QString error;
        QVERIFY(!LoadVerbTables(fx.tables, &tables, &error));
        const QString where = QStringLiteral("%1/%2:%3: ").arg(fx.tables, file).arg(line);
        // Only the path and line are compared, for example "verbs-fr.xml:4: ". The words after
        // them depend on the XML parser.
        QVERIFY2(error.startsWith(where), qPrintable(error));
    }

    // The command line: exit status, messages, and no output on failure.
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("written");
        // Exit status 0 means the command did its work, 1 that check found faults, and 2 that the
        // command line was wrong or the work could not be done. The capitalised words LIST, BROKEN
        // and OLD in the rows are replaced with real paths by commandLine().
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Commands:" << false;
        QTest::newRow("build --help")
            << QStringList{"build", "--help"} << 0 << "--no-gloss" << false;
        QTest::newRow("no command") << QStringList{} << 2 << "Usage:" << false;
        QTest::newRow("unknown command")
            << QStringList{"bake"} << 2 << "no command \"bake\"" << false;
        // An option cut short must be refused, not taken as --all.
        QTest::newRow("unknown option")
            << QStringList{"build", "--al"} << 2 << "Unknown option 'al'" << false;
        QTest::newRow("both a list and --all")
            << QStringList{"build", "--all", "LIST"} << 2 << "either a LIST or --all" << false;
        QTest::newRow("build") << QStringList{"build", "LIST"} << 0
                               << "1 verb written to " + QDir::tempPath() << true;
        QTest::newRow("build, malformed XML") << QStringList{"build", "LIST", "--tables", "BROKEN"}
                                              << 2 << "verbs-fr.xml:3:" << false;
        QTest::newRow("show an unknown verb")
            << QStringList{"show", "OLD", "finir"} << 2 << "no verb \"finir\"" << false;
        // The old file is one whole record plus one extra byte, which is the single fault
        // expected.
        QTest::newRow("check a bad file") << QStringList{"check", "OLD"} << 1 << "1 fault" << false;
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(bool, written);
        Fixture fx({"aimer"});
        QDir(fx.dir.path()).mkpath(QStringLiteral("broken"));
        WriteFile(fx.dir.filePath("broken/verbs-fr.xml"),
                  "<verbs-fr>\n<v><i>aimer</i>\n</verbs-fr>\n");
        WriteFile(fx.dir.filePath("broken/conjugation-fr.xml"), ConjugationXml());
        WriteFile(fx.dir.filePath("list.txt"), "# one verb\naimer\n");
        WriteFile(fx.dir.filePath("old.dat"), NumberedRecord("aimer") + "x");
        // The rows are made before the fixture and its temporary folder exist, so they hold
        // placeholder words that are swapped for paths here.
        for (QString& a : args) {
            if (a == u"LIST")
                a = fx.dir.filePath("list.txt");
            else if (a == u"BROKEN")
                a = fx.dir.filePath("broken");
            else if (a == u"OLD")
                a = fx.dir.filePath("old.dat");
        }
        // value(0) gives an empty string when there are no arguments, where at(0) would be out of
        // range in the "no command" row. Without -o and --project the tool would fall back on
        // places outside the fixture.
        if (args.value(0) == u"build" && !args.contains(u"--help"))
            args << "--project" << fx.project << "-o" << fx.out + "/fra_verb.dat";
        // The malformed XML row brings its own folder of tables, which must not be overridden by a
        // second --tables.
        if (args.value(0) == u"build" && !args.contains(u"--tables"))
            args << "--tables" << fx.tables;

        QProcess tool;
        // The test runner has to set RBK_VERBTOOL to the tool's path. If it is unset the process
        // does not start, and the wait below reports the failure.
        tool.start(QString::fromLocal8Bit(qgetenv("RBK_VERBTOOL")), args);
        QVERIFY(tool.waitForFinished(30000));
        // The rows do not say which stream a message belongs to, so both are joined.
        const QString output =
            QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        // Comes before the exit code check, since exitCode() has a meaning only if the process
        // ended normally.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        // Checked before the exit code so that a failing row prints what the tool said, which
        // explains more than a wrong number.
        QVERIFY2(output.contains(said), qPrintable(output));
        QCOMPARE(tool.exitCode(), exitCode);
        // Works in both directions: a successful build must leave the file, and the other commands
        // and failures must not create it.
        QCOMPARE(QFileInfo::exists(fx.out + "/fra_verb.dat"), written);
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestVerbBuild)
#include "test_verb_build.moc"
