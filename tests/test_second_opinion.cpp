// SPDX-License-Identifier: GPL-2.0-or-later
// The second opinion: our rules of the first and second groups, the group a
// verb is put in, the traditional spelling the tables are rewritten to, and
// a review that finds a verb on the wrong table and tells what became of it.
#include "helpers.h"

#include "data/notation.h"
#include "second_opinion_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace data;

namespace {

// Verbiste's real templates with a filing of our own ("verb template" pairs)
// and project files with the given corrections.
struct Fixture {
    // Members are initialised in the order they are declared, so dir must stay above the two paths
    // built from it. The folder is deleted with the fixture, which therefore has to outlive every
    // review that reads it.
    QTemporaryDir dir;
    QString tables = dir.filePath(QStringLiteral("tables"));
    QString project = dir.filePath(QStringLiteral("project"));

    // Lays out the two folders a review reads: tables, with the real templates and a small
    // verbs-fr.xml, and project, with its three files. Verb and template go into the XML as they
    // are, so they must not hold characters such as & or <.
    Fixture(const QList<std::pair<QString, QString>>& filing, const QByteArray& corrections) {
        QDir(dir.path()).mkpath(QStringLiteral("tables"));
        QDir(dir.path()).mkpath(QStringLiteral("project"));
        // The copy needs the folder to exist, so mkpath comes first. A failure ends the whole run
        // with qFatal, since a constructor has no result by which the test could notice it.
        if (!QFile::copy(QString::fromLatin1(VERBISTE_DIR) + "/conjugation-fr.xml",
                         tables + "/conjugation-fr.xml"))
            qFatal("cannot copy verbiste's conjugation-fr.xml");
        QByteArray xml = "<?xml version=\"1.0\"?>\n<verbs-fr>\n";
        for (const auto& [verb, templ] : filing)
            xml += "<v><i>" + verb.toUtf8() + "</i><t>" + templ.toUtf8() + "</t></v>\n";
        WriteFile(tables + "/verbs-fr.xml", xml + "</verbs-fr>\n");
        WriteFile(project + "/etre.txt", "# none\n");
        WriteFile(project + "/glosses.tsv", "# none\n");
        WriteFile(project + "/corrections.tsv", "# none\n" + corrections);
    }
};

}  // namespace

// The tests climb from the parts to the whole. rules() tries ConjugateByRule with no tables at
// all; groups() and traditionalSpelling() load verbiste's own tables; the last three run
// ReviewVerbs on a Fixture, where a handful of verbs is filed on chosen templates so that the
// disagreements are known beforehand.
class TestSecondOpinion : public QObject {
    Q_OBJECT

private slots:
    // The rules alone, on verbs of every spelling change. "|" separates the
    // spellings accepted; an empty one means the rules give no form.
    void rules_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // The group travels through the data table as an int, a type Qt knows without
        // registration, and rules() casts it back. Verbs and forms are read as UTF-8 for their
        // accents; the keys are plain ASCII.
        const auto row = [](const char* name, const char* verb, Group g, bool doubles,
                            const char* key, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(verb) << static_cast<int>(g) << doubles
                                << QString::fromLatin1(key) << QString::fromUtf8(expected);
        };
        const Group I = Group::First, II = Group::Second;
        row("aimer pp", "aimer", I, false, "pp", "aimé");
        // The imperative has no first person singular. The key is still a valid field, but its
        // list of forms is empty, and an empty list joins to an empty string.
        row("aimer imper.je", "aimer", I, false, "imper.je", "");
        // The c takes its cedilla only before a, o and their accented forms: plaçons and plaçât,
        // but placèrent. In the same places manger keeps an e after its g, as in mangeant.
        row("placer nous", "placer", I, false, "pres.nous", "plaçons");
        row("placer ps.ils", "placer", I, false, "ps.ils", "placèrent");
        row("placer subjimp", "placer", I, false, "subjimp.il", "plaçât");
        row("manger ppr", "manger", I, false, "ppr", "mangeant");
        row("manger imparf", "manger", I, false, "imparf.ils", "mangeaient");
        row("léguer: gu is no soft g", "léguer", I, false, "pres.nous", "léguons");
        // The y turns to i before a mute e, in the present and all through the future, and stays
        // before a sounded ending. Verbs in -ayer accept both spellings, with the i first; those
        // in -eyer keep the y.
        row("nettoyer je", "nettoyer", I, false, "pres.je", "nettoie");
        row("nettoyer fut", "nettoyer", I, false, "fut.je", "nettoierai");
        row("nettoyer nous", "nettoyer", I, false, "pres.nous", "nettoyons");
        row("essuyer ils", "essuyer", I, false, "pres.ils", "essuient");
        row("payer both", "payer", I, false, "pres.je", "paie|paye");
        row("grasseyer keeps y", "grasseyer", I, false, "pres.je", "grasseye");
        // Spelling alone does not tell appeler, which doubles its consonant, from geler, which
        // takes è, so the caller says which by the flag. Either change happens only before a mute
        // e: appelle and appellerons, but appelons.
        row("appeler je", "appeler", I, true, "pres.je", "appelle");
        row("appeler fut", "appeler", I, true, "fut.nous", "appellerons");
        row("appeler nous", "appeler", I, true, "pres.nous", "appelons");
        row("jeter subj", "jeter", I, true, "subj.ils", "jettent");
        row("acheter je", "acheter", I, false, "pres.je", "achète");
        row("geler fut", "geler", I, false, "cond.il", "gèlerait");
        row("lever imper", "lever", I, false, "imper.tu", "lève");
        row("lever nous", "lever", I, false, "pres.nous", "levons");
        row("sevrer", "sevrer", I, false, "pres.je", "sèvre");
        // Two changes meet in one verb: è before a mute e, and ç before o. The present with nous
        // shows the second without the first.
        row("dépecer je", "dépecer", I, false, "pres.je", "dépèce");
        row("dépecer nous", "dépecer", I, false, "pres.nous", "dépeçons");
        row("dépecer fut", "dépecer", I, false, "fut.je", "dépècerai");
        // An é becomes è in the present but stays in the future, the traditional spelling: cède,
        // céderai. A mute e as in geler changes in both, hence gèlerait above.
        row("céder je", "céder", I, false, "pres.je", "cède");
        row("céder fut", "céder", I, false, "fut.je", "céderai");
        row("léguer fut", "léguer", I, false, "fut.je", "léguerai");
        // The qu counts as one consonant, as gu does in léguer, and so does br in célébrer; the é
        // before them still changes. In créer no consonant follows the é, and it stays.
        row("disséquer je", "disséquer", I, false, "pres.je", "dissèque");
        row("célébrer je", "célébrer", I, false, "subj.tu", "célèbres");
        row("aérer je", "aérer", I, false, "pres.je", "aère");
        row("créer", "créer", I, false, "pres.je", "crée");
        row("fermer: two consonants", "fermer", I, false, "pres.je", "ferme");
        row("vexer: x is two", "vexer", I, false, "pres.je", "vexe");
        // Here the u is a vowel of its own, not part of a gu, so the é is not in the last syllable
        // of the stem and must not change.
        row("déguster: u before st", "déguster", I, false, "pres.je", "déguste");
        row("peupler: eu", "peupler", I, false, "pres.je", "peuple");
        // The i of the stem and the i of the ending both stay, so the doubled i is right.
        row("étudier nous", "étudier", I, false, "imparf.nous", "étudiions");
        row("finir pp", "finir", II, false, "pp", "fini");
        row("finir nous", "finir", II, false, "pres.nous", "finissons");
        row("finir subjimp", "finir", II, false, "subjimp.il", "finît");
        row("finir ps", "finir", II, false, "ps.nous", "finîmes");
        row("finir imper", "finir", II, false, "imper.vous", "finissez");
        // The ï holds throughout these forms and takes the place of the circumflex: haïmes and
        // haït, where finir has finîmes and finît.
        row("haïr nous", "haïr", II, false, "pres.nous", "haïssons");
        row("haïr ps", "haïr", II, false, "ps.nous", "haïmes");
        row("haïr subjimp", "haïr", II, false, "subjimp.il", "haït");
        row("other group: nothing", "finir", Group::Other, false, "pres.je", "");
    }
    void rules() {
        QFETCH(QString, verb);
        QFETCH(int, group);
        QFETCH(bool, doubles);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const RuleForms forms = ConjugateByRule(verb, static_cast<Group>(group), doubles);
        const auto field = FieldByKey(key);
        // An unknown key gives no field; stopping here keeps the next line from reading an empty
        // optional.
        QVERIFY(field);
        // Joining compares the order too: paye|paie would fail where paie|paye is expected.
        QCOMPARE(forms[static_cast<size_t>(*field)].join(u'|'), expected);
    }

    // The group a verb is put in, on verbiste's own filing.
    void groups_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<int>("group");
        QTest::newRow("aimer") << "aimer" << static_cast<int>(Group::First);
        QTest::newRow("envoyer") << "envoyer" << static_cast<int>(Group::First);
        // The ending alone does not decide: aller is in -er but not of the first group, while
        // envoyer stays in it despite its irregular future.
        QTest::newRow("aller") << "aller" << static_cast<int>(Group::Other);
        QTest::newRow("finir") << "finir" << static_cast<int>(Group::Second);
        QTest::newRow("haïr") << "haïr" << static_cast<int>(Group::Second);
        QTest::newRow("the model partir") << "partir" << static_cast<int>(Group::Other);
        QTest::newRow("a compound") << "ressentir" << static_cast<int>(Group::Other);
        QTest::newRow("a base") << "sortir" << static_cast<int>(Group::Other);
        // Ends in -tir like partir and sortir, but belongs to no family of theirs, so it falls to
        // the second group.
        QTest::newRow("no family") << "matir" << static_cast<int>(Group::Second);
        QTest::newRow("voir") << "voir" << static_cast<int>(Group::Other);
        QTest::newRow("rendre") << "rendre" << static_cast<int>(Group::Other);
    }
    void groups() {
        QFETCH(QString, verb);
        QFETCH(int, group);
        VerbTables tables;
        QString error;
        QVERIFY2(LoadVerbTables(QString::fromLatin1(VERBISTE_DIR), &tables, &error),
                 qPrintable(error));
        // Empty project data, so that no correction can sway the group.
        const ProjectData none;
        QCOMPARE(static_cast<int>(SecondOpinion(tables, none).GroupOf(verb)), group);
    }

    // Verbiste's tables give the 1990 future of léguer and dépecer's mute e
    // first; ours the traditional spelling, the other kept behind it.
    void traditionalSpelling_data() {
        // A template name splits at the colon into stem and ending, and the tables hold only
        // endings: for l:éguer the entry èguerai stands for lèguerai.
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("verbiste");
        QTest::addColumn<QString>("ours");
        QTest::newRow("léguer") << "l:éguer"
                                << "fut.je"
                                << "èguerai|"
                                << "éguerai|èguerai";
        QTest::newRow("abréger") << "abr:éger"
                                 << "cond.ils"
                                 << "ègeraient|"
                                 << "égeraient|ègeraient";
        QTest::newRow("dépecer") << "dép:ecer"
                                 << "pres.je"
                                 << "ece|èce"
                                 << "èce|ece";
        QTest::newRow("receper") << "rec:eper"
                                 << "fut.nous"
                                 << "eperons|èperons"
                                 << "èperons|eperons";
        // These last two rows must come through untouched: céder already has the traditional form
        // first, and the è of lever is itself traditional.
        QTest::newRow("céder, both already") << "c:éder"
                                             << "fut.je"
                                             << "éderai|èderai"
                                             << "éderai|èderai";
        QTest::newRow("lever, è by rule") << "l:ever"
                                          << "fut.je"
                                          << "èverai|"
                                          << "èverai|";
    }
    void traditionalSpelling() {
        QFETCH(QString, templ);
        QFETCH(QString, key);
        QFETCH(QString, verbiste);
        QFETCH(QString, ours);
        VerbTables raw, tables;
        QString error;
        // The last argument asks for the tables as verbiste spells them; without it, as in the
        // next load, they are rewritten to the traditional spelling.
        QVERIFY2(LoadVerbTables(QString::fromLatin1(VERBISTE_DIR), &raw, &error, true),
                 qPrintable(error));
        QVERIFY(LoadVerbTables(QString::fromLatin1(VERBISTE_DIR), &tables, &error));
        const auto k = static_cast<size_t>(*FieldByKey(key));
        const auto joined = [](const QStringList& forms) {
            // A lone form gets a bar behind it, so a row such as "èguerai|" says that there is
            // exactly one form and no second spelling.
            return forms.size() == 1 ? forms.front() + u'|' : forms.join(u'|');
        };
        QCOMPARE(joined(raw.templates.value(templ).forms[k]), verbiste);
        QCOMPARE(joined(tables.templates.value(templ).forms[k]), ours);
        // What the build writes is the first.
        QCOMPARE(QString::fromUtf8(tables.templates.value(templ).typed[k]),
                 ToNotation(ours.section(u'|', 0, 0)));
        // A template is listed as respelled exactly when the rewriting changed it: l:éguer is for
        // fut.je, c:éder is not.
        QCOMPARE(tables.respelled.contains(templ), verbiste != ours);
    }

    // A review over a filing with faults: placer on aimer's table (no ç), matir
    // on mentir's (je mas), protéger on abréger's (the 1990 future). Each
    // disagreement is open until corrected or recorded; a "kept" row that
    // records nothing is stale.
    void review_data() {
        QTest::addColumn<QByteArray>("corrections");
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("corrected");
        QTest::addColumn<QStringList>("stale");
        const QStringList none;
        // The protéger entry counts as corrected with nothing recorded, because loading the tables
        // already replaced its 1990 future. It therefore appears under corrected in every row.
        QTest::newRow("nothing recorded") << QByteArray() << QStringList{"placer", "matir"} << none
                                          << QStringList{"protéger"} << none;
        QTest::newRow("placer kept, matir corrected")
            << QByteArray("placer\tkept\tall\nmatir\ttemplate\tfin:ir\n") << none
            << QStringList{"placer"} << QStringList{"protéger", "matir"} << none;
        // One verb can stand in two lists: plaçons is now right, but other forms, such as the
        // present participle, still lack their ç.
        QTest::newRow("one form of placer corrected, the rest open")
            << QByteArray("placer\tpres.nous\tplaçons\nmatir\tkept\tall\n") << QStringList{"placer"}
            << QStringList{"matir"} << QStringList{"placer", "protéger"} << none;
        QTest::newRow("a kept row for a verb that agrees")
            << QByteArray("placer\tkept\tall\nmatir\tkept\tall\naimer\tkept\tpres.je\n") << none
            << QStringList{"placer", "matir"} << QStringList{"protéger"} << QStringList{"aimer"};
        // The form pres.je is "place" on either table, so the row records no disagreement and is
        // stale, while the real ones stay open.
        QTest::newRow("a kept row for another form")
            << QByteArray("placer\tkept\tpres.je\nmatir\tkept\tall\n") << QStringList{"placer"}
            << QStringList{"matir"} << QStringList{"protéger"} << QStringList{"placer"};
    }
    void review() {
        QFETCH(QByteArray, corrections);
        QFETCH(QStringList, open);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, corrected);
        QFETCH(QStringList, stale);
        // The order of this filing is the order of the expected lists, so moving a pair means
        // changing them as well.
        const Fixture fx({{"aimer", "aim:er"},
                          {"placer", "aim:er"},
                          {"protéger", "abr:éger"},
                          {"matir", "men:tir"},
                          {"mentir", "men:tir"},
                          {"finir", "fin:ir"}},
                         corrections);
        Review review;
        QString error;
        QVERIFY2(ReviewVerbs(fx.tables, fx.project, {}, true, &review, &error), qPrintable(error));
        // The verb mentir is filed but not checked: it is of neither the first nor the second
        // group, and the rules give no forms to compare.
        QCOMPARE(review.checked, QStringList({"aimer", "placer", "protéger", "matir", "finir"}));
        QCOMPARE(review.Verbs(Finding::Open), open);
        QCOMPARE(review.Verbs(Finding::Kept), kept);
        QCOMPARE(review.Verbs(Finding::Corrected), corrected);
        QCOMPARE(review.Verbs(Finding::Stale), stale);
    }

    // What a finding tells: verbiste's form, ours and the rules', in our
    // notation; over a list, its pronominal verbs as their base verbs.
    void findingOverAList() {
        const Fixture fx({{"placer", "aim:er"}, {"lever", "l:ever"}}, {});
        Review review;
        QString error;
        // With false the review takes the verbs of the list. "se lever" becomes lever, and the
        // later lever adds nothing, so two verbs are checked, in the order of first mention.
        QVERIFY2(ReviewVerbs(fx.tables, fx.project, {"se lever", "placer", "lever"}, false, &review,
                             &error),
                 qPrintable(error));
        QCOMPARE(review.checked, QStringList({"lever", "placer"}));
        // Lever comes first in the list but agrees with the rules, so the first finding is
        // placer's. Its present participle is the first form to differ.
        const Finding& f = review.findings.front();
        QCOMPARE(f.verb, "placer");
        QCOMPARE(f.field, PRES_PART_FIELD);
        QCOMPARE(f.verbiste, "placant");
        QCOMPARE(f.ours, "placant");
        // In the notation the cedilla is a semicolon after its letter: plac;ant is plaçant. No
        // correction was given, so ours above still equals verbiste's form.
        QCOMPARE(f.rule, QList<QByteArray>{"plac;ant"});
        QCOMPARE(f.status, Finding::Open);
    }

    void unreadableProjectFails() {
        const Fixture fx({{"aimer", "aim:er"}}, "aimer\tkept\tpres.moi\n");
        Review review;
        QString error;
        // A bad key must fail the whole review, not be skipped, and the error has to name the
        // file, the line and the key.
        QVERIFY(!ReviewVerbs(fx.tables, fx.project, {}, true, &review, &error));
        QVERIFY2(error.contains("corrections.tsv:2: no such form \"pres.moi\""), qPrintable(error));
    }
};

// No window is opened here, so a plain core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestSecondOpinion)
#include "test_second_opinion.moc"
