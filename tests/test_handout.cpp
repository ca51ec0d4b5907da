// SPDX-License-Identifier: GPL-2.0-or-later
// The handout page of `print`, read back as a browser would: parsed as XML,
// so that a field left unescaped breaks the parse, then each verb's name,
// head fields, tenses and subject labels as printed. (test_handout_print
// prints it in Chromium.)
#include "support.h"

#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/formats/handout.h"
#include "tools/formats/records.h"
#include "tools/verbiste/verb_builder.h"
#include "tools/verbiste/verbiste_tables.h"

#include <QFile>

#include <QTest>
#include <QXmlStreamReader>

using namespace data;

namespace {

// What a verb of the page shows.
struct Printed {
    QString id;
    QString name;
    QString gloss;
    QStringList head;      // the four head fields
    QStringList rows;      // "je suis", 48 of them in tense order; "lève-toi" in the imperative
    QStringList notes;     // check's findings beside it
    QStringList faulty;    // the fields marked at fault, as printed
    QStringList captions;  // the tenses' labels
};

struct Page {
    QString title;
    QStringList fileNotes;
    QList<Printed> verbs;
    QString error;  // the parser's, if the page is not well formed
};

Page Parse(const QByteArray& html) {
    Page page;
    QXmlStreamReader xml(html);
    Printed* verb = nullptr;
    QString th;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString tag = xml.name().toString();
        const QString cls = xml.attributes().value(QStringLiteral("class")).toString();
        if (tag == u"article") {
            page.verbs.append(Printed());
            verb = &page.verbs.last();
            verb->id = xml.attributes().value(QStringLiteral("id")).toString();
            continue;
        }
        const bool fault = cls.split(u' ').contains(u"fault");
        if (tag == u"title") {
            page.title = xml.readElementText();
        } else if (tag == u"p" && xml.attributes().value(QStringLiteral("class")).isEmpty()) {
            (verb ? verb->notes : page.fileNotes) << xml.readElementText();
        } else if (!verb) {  // NOLINT(bugprone-branch-clone): nothing of a verb outside one
            continue;
        } else if (tag == u"h2") {
            verb->name = xml.readElementText();
        } else if (cls == u"gloss") {
            verb->gloss = xml.readElementText();
        } else if (tag == u"caption") {
            verb->captions << xml.readElementText();
            continue;
        } else if (tag == u"dd") {
            verb->head << xml.readElementText();
        } else if (tag == u"th") {
            th = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            continue;
        } else if (tag == u"td") {
            const QString td = xml.readElementText();
            verb->rows << (th.isEmpty() ? td : th.endsWith(u'\'') ? th + td : th + u' ' + td);
        } else {
            continue;
        }
        if (fault && (tag == u"td" || tag == u"dd" || tag == u"h2"))
            verb->faulty << (tag == u"td"   ? verb->rows.last()
                             : tag == u"dd" ? verb->head.last()
                                            : verb->name);
    }
    if (xml.hasError())
        page.error =
            xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    return page;
}

// être as the default data has it, and a few more verbs of every kind.
// être's present and imperative, other tenses as placeholders: a clean record.
QByteArray Etre() {
    QStringList f{"e^tre いる", "e'te'", "e'tant", "avoir", "en e'tant", "suis",
                  "es",         "est",   "sommes", "e^tes", "sont"};
    while (f.size() < HEAD_FIELDS + 7 * PERSON_COUNT) f << QStringLiteral("x");
    f << ""
      << "sois"
      << ""
      << "soyons"
      << "soyez"
      << "";
    return Record(f);
}
// An impersonal verb: il only, no present participle or gerund.
QByteArray Falloir() {
    return Record({"falloir 必要だ", "fallu", "", "avoir", "", "", "", "faut"});
}
QByteArray SeLever() {
    QStringList f{"se lever 起床", "leve'",      "se levant", "e^tre",
                  "en se levant",  "me le`ve",   "te le`ves", "se le`ve",
                  "nous levons",   "vous levez", "se le`vent"};
    while (f.size() < HEAD_FIELDS + 7 * PERSON_COUNT) f << QStringLiteral("x");
    f << ""
      << "le`ve-toi"
      << ""
      << "levons-nous"
      << "levez-vous"
      << "";
    return Record(f);
}
// A verb of être in the present, a participle in -s, and its lesson's rows.
QByteArray Aller() {
    return Record({"aller 行く", "alle'", "allant", "e^tre", "en allant", "vais", "vas", "va",
                   "allons", "allez", "vont"});
}
QByteArray WithJe(const QString& name, const QString& je) {
    return Record({name, "pp", "ppr", "avoir", "en ppr", je, "tu", "il", "nous", "vous", "ils"});
}

HandoutRequest Request(const QList<qint64>& records, bool notation = false, bool notes = false) {
    HandoutRequest r;
    r.notes = notes;
    r.fileName = QStringLiteral("cours.dat");
    r.records = records;
    r.notation = notation;
    r.aspirateH = {QStringLiteral("haïr")};
    return r;
}

}  // namespace

class TestHandout : public QObject {
    Q_OBJECT

private slots:
    void verbInRealLettersAndAsTyped() {
        const QByteArray bytes = Etre() + SeLever() + Falloir();
        const Page real = Parse(HandoutPage(bytes, Request({1, 2, 3})));
        QVERIFY2(real.error.isEmpty(), qPrintable(real.error));
        QCOMPARE(real.title, "活用表 cours.dat");
        QCOMPARE(real.verbs.size(), 3);
        const Printed& etre = real.verbs[0];
        QCOMPARE(etre.name, "être");
        QCOMPARE(etre.gloss, "いる");
        QCOMPARE(etre.head, QStringList({"été", "étant", "avoir", "en étant"}));
        QCOMPARE(etre.rows.mid(0, 6), QStringList({"je suis", "tu es", "il est", "nous sommes",
                                                   "vous êtes", "ils sont"}));
        QCOMPARE(etre.rows[6], "je x");
        // The imperative's persons are labelled as textbooks do; those it
        // lacks show as a dash.
        QCOMPARE(etre.rows.mid(42),
                 QStringList({"–", "(tu) sois", "–", "(nous) soyons", "(vous) soyez", "–"}));
        QCOMPARE(etre.notes.join(u"\n"), QString());
        QCOMPARE(etre.faulty, QStringList());
        const Printed& lever = real.verbs[1];
        QCOMPARE(lever.name, "se lever");
        QCOMPARE(lever.rows.mid(0, 6),
                 QStringList({"je me lève", "tu te lèves", "il se lève", "nous nous levons",
                              "vous vous levez", "ils se lèvent"}));
        QCOMPARE(lever.rows.mid(42), QStringList({"–", "(tu) lève-toi", "–", "(nous) levons-nous",
                                                  "(vous) levez-vous", "–"}));
        QCOMPARE(lever.id, "r2");
        const Printed& falloir = real.verbs[2];
        QCOMPARE(falloir.head, QStringList({"fallu", "–", "avoir", "–"}));
        // An impersonal verb prints its il row alone, in every tense.
        QCOMPARE(falloir.rows.size(), TENSE_COUNT);
        QCOMPARE(falloir.rows.mid(0, 2), QStringList({"il faut", "il –"}));
        QCOMPARE(falloir.rows.last(), "–");

        const Page typed = Parse(HandoutPage(bytes, Request({2, 1}, true)));
        QVERIFY2(typed.error.isEmpty(), qPrintable(typed.error));
        QCOMPARE(typed.verbs[0].name, "se lever");
        QCOMPARE(typed.verbs[0].rows[0], "je me le`ve");
        QCOMPARE(typed.verbs[1].name, "e^tre");
        QCOMPARE(typed.verbs[1].head, QStringList({"e'te'", "e'tant", "avoir", "en e'tant"}));
    }

    // The subject beside the form: j' before a vowel or a mute h; a
    // pronominal verb's form starts with its pronoun.
    void subjects_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("je");
        QTest::addColumn<QString>("printed");
        QTest::newRow("a vowel") << "aimer"
                                 << "aime"
                                 << "j'aime";
        QTest::newRow("an accented vowel") << "e'couter"
                                           << "e'coute"
                                           << "j'écoute";
        QTest::newRow("a capital") << "Aimer"
                                   << "Aime"
                                   << "j'Aime";
        QTest::newRow("a mute h") << "habiter 住む"
                                  << "habite"
                                  << "j'habite";
        QTest::newRow("an aspirate h") << "hai:r 憎む"
                                       << "hais"
                                       << "je hais";
        QTest::newRow("y is not elided") << "yodler"
                                         << "yodle"
                                         << "je yodle";
        QTest::newRow("a consonant") << "venir"
                                     << "viens"
                                     << "je viens";
        QTest::newRow("pronominal, elided pronoun") << "s'appeler"
                                                    << "m'appelle"
                                                    << "je m'appelle";
        QTest::newRow("pronominal, a mute h") << "s'habiller"
                                              << "m'habille"
                                              << "je m'habille";
        QTest::newRow("œ where French writes it") << "manoeuvrer"
                                                  << "manoeuvre"
                                                  << "je manœuvre";
        QTest::newRow("every mark") << "x"
                                    << "pre'fe`re^c;u:i:"
                                    << "je préfèrêçüï";
    }
    void subjects() {
        QFETCH(QString, name);
        QFETCH(QString, je);
        QFETCH(QString, printed);
        const Page page = Parse(HandoutPage(WithJe(name, je), Request({1})));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.verbs[0].rows[0], printed);
        QCOMPARE(page.verbs[0].rows[1], "tu tu");
    }

    // « que » before the subjunctive's subjects, qu' before il and ils; the
    // compound tenses elide je before their auxiliary.
    void subjectsWithQue_data() {
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("subject");
        QTest::newRow("que je") << int(SUBJ_PRESENT) << int(JE) << "sois"
                                << "que je";
        QTest::newRow("que j'") << int(SUBJ_PRESENT) << int(JE) << "aime"
                                << "que j'";
        QTest::newRow("qu'il") << int(SUBJ_PRESENT) << int(IL) << "aime"
                               << "qu'il";
        QTest::newRow("qu'ils, imperfect") << int(SUBJ_IMPERFECT) << int(ILS) << "aimassent"
                                           << "qu'ils";
        QTest::newRow("que nous") << int(SUBJ_IMPERFECT) << int(NOUS) << "aimassions"
                                  << "que nous";
        QTest::newRow("que j', past") << int(SUBJ_PASSE) << int(JE) << "aie aime'"
                                      << "que j'";
        QTest::newRow("qu'il, past") << int(SUBJ_PASSE) << int(IL) << "soit venu"
                                     << "qu'il";
        QTest::newRow("no que in the indicative") << int(IND_PRESENT) << int(IL) << "aime"
                                                  << "il";
        QTest::newRow("j'ai") << int(PASSE_COMPOSE) << int(JE) << "ai aime'"
                              << "j'";
        QTest::newRow("je suis") << int(PASSE_COMPOSE) << int(JE) << "suis alle'(e)"
                                 << "je";
        QTest::newRow("je me suis") << int(PASSE_COMPOSE) << int(JE) << "me suis leve'(e)"
                                    << "je";
        QTest::newRow("j'étais") << int(PLUS_QUE_PARFAIT) << int(JE) << "e'tais venu(e)"
                                 << "j'";
    }
    void subjectsWithQue() {
        QFETCH(int, tense);
        QFETCH(int, person);
        QFETCH(QString, typed);
        QFETCH(QString, subject);
        QCOMPARE(SubjectLabel(tense, person, typed, false), subject);
    }

    // The compound tenses: the reflexive pronoun, the auxiliary, the
    // participle with its agreement after être as textbooks print it.
    void compoundForms_data() {
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("aux");
        QTest::addColumn<QString>("pastPart");
        QTest::addColumn<QString>("form");
        const int pc = PASSE_COMPOSE;
        QTest::newRow("avoir, no agreement") << pc << int(NOUS) << "aimer"
                                             << "avoir"
                                             << "aime'"
                                             << "avons aime'";
        QTest::newRow("je suis allé(e)") << pc << int(JE) << "aller"
                                         << "e^tre"
                                         << "alle'"
                                         << "suis alle'(e)";
        QTest::newRow("il est allé") << pc << int(IL) << "aller"
                                     << "e^tre"
                                     << "alle'"
                                     << "est alle'";
        QTest::newRow("nous sommes allé(e)s") << pc << int(NOUS) << "aller"
                                              << "e^tre"
                                              << "alle'"
                                              << "sommes alle'(e)s";
        QTest::newRow("vous êtes allé(e)(s)") << pc << int(VOUS) << "aller"
                                              << "e^tre"
                                              << "alle'"
                                              << "e^tes alle'(e)(s)";
        QTest::newRow("ils sont allés") << pc << int(ILS) << "aller"
                                        << "e^tre"
                                        << "alle'"
                                        << "sont alle's";
        QTest::newRow("nous nous sommes levé(e)s") << pc << int(NOUS) << "se lever"
                                                   << "e^tre"
                                                   << "leve'"
                                                   << "nous sommes leve'(e)s";
        QTest::newRow("je me suis levé(e)") << pc << int(JE) << "se lever"
                                            << "e^tre"
                                            << "leve'"
                                            << "me suis leve'(e)";
        QTest::newRow("tu t'es levé(e)") << pc << int(TU) << "se lever"
                                         << "e^tre"
                                         << "leve'"
                                         << "t'es leve'(e)";
        QTest::newRow("ils se sont levés") << pc << int(ILS) << "se lever"
                                           << "e^tre"
                                           << "leve'"
                                           << "se sont leve's";
        QTest::newRow("je m'en suis allé(e)") << pc << int(JE) << "s'en aller"
                                              << "e^tre"
                                              << "alle'"
                                              << "m'en suis alle'(e)";
        QTest::newRow("nous nous en sommes allé(e)s") << pc << int(NOUS) << "s'en aller"
                                                      << "e^tre"
                                                      << "alle'"
                                                      << "nous en sommes alle'(e)s";
        QTest::newRow("a participle in -s") << pc << int(NOUS) << "s'asseoir"
                                            << "e^tre"
                                            << "assis"
                                            << "nous sommes assis(es)";
        // vous may be one person: the same two marks for every verb.
        QTest::newRow("vous vous êtes assis(e)(s)") << pc << int(VOUS) << "s'asseoir"
                                                    << "e^tre"
                                                    << "assis"
                                                    << "vous e^tes assis(e)(s)";
        QTest::newRow("ils se sont assis") << pc << int(ILS) << "s'asseoir"
                                           << "e^tre"
                                           << "assis"
                                           << "se sont assis";
        QTest::newRow("an indirect pronoun: no agreement") << pc << int(NOUS) << "se demander"
                                                           << "e^tre"
                                                           << "demande'"
                                                           << "nous sommes demande'";
        QTest::newRow("plus-que-parfait, elided pronoun")
            << int(PLUS_QUE_PARFAIT) << int(JE) << "se lever"
            << "e^tre"
            << "leve'"
            << "m'e'tais leve'(e)";
        QTest::newRow("futur antérieur") << int(FUTUR_ANTERIEUR) << int(TU) << "finir"
                                         << "avoir"
                                         << "fini"
                                         << "auras fini";
        QTest::newRow("conditionnel passé") << int(COND_PASSE) << int(ILS) << "venir"
                                            << "e^tre"
                                            << "venu"
                                            << "seraient venus";
        QTest::newRow("subjonctif passé") << int(SUBJ_PASSE) << int(VOUS) << "avoir"
                                          << "avoir"
                                          << "eu"
                                          << "ayez eu";
    }
    void compoundForms() {
        QFETCH(int, tense);
        QFETCH(int, person);
        QFETCH(QString, verb);
        QFETCH(QString, aux);
        QFETCH(QString, pastPart);
        QFETCH(QString, form);
        QCOMPARE(CompoundForm(tense, person, verb, aux, pastPart), form);
    }

    // A lesson: the teacher's title, the tenses chosen in their order, the
    // compound ones built; an impersonal verb has il alone.
    void lesson() {
        HandoutRequest r = Request({1, 2, 3});
        r.title = QStringLiteral("第3課 <aller>");
        r.tenses = {PASSE_COMPOSE, IND_PRESENT, SUBJ_PRESENT};
        const Page page = Parse(HandoutPage(Aller() + SeLever() + Falloir(), r));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.title, "第3課 <aller>");
        QCOMPARE(page.verbs.size(), 3);
        const Printed& aller = page.verbs[0];
        QCOMPARE(aller.captions, QStringList({"複合過去", "直説法現在", "接続法現在"}));
        QCOMPARE(aller.rows.size(), 18);
        QCOMPARE(aller.rows.mid(0, 6),
                 QStringList({"je suis allé(e)", "tu es allé(e)", "il est allé",
                              "nous sommes allé(e)s", "vous êtes allé(e)(s)", "ils sont allés"}));
        QCOMPARE(aller.rows[6], "je vais");
        const Printed& lever = page.verbs[1];
        QCOMPARE(lever.rows.mid(0, 6),
                 QStringList({"je me suis levé(e)", "tu t'es levé(e)", "il s'est levé",
                              "nous nous sommes levé(e)s", "vous vous êtes levé(e)(s)",
                              "ils se sont levés"}));
        QCOMPARE(lever.rows.mid(12, 3), QStringList({"que je x", "que tu x", "qu'il x"}));
        QCOMPARE(page.verbs[2].rows, QStringList({"il a fallu", "il faut", "qu'il –"}));
        // Labels and keys name the tenses; a name of neither names none.
        QCOMPARE(PrintedTenseNamed(" 複合過去"), std::optional<int>(PASSE_COMPOSE));
        QCOMPARE(PrintedTenseNamed("subjimp"), std::optional<int>(SUBJ_IMPERFECT));
        QCOMPARE(PrintedTenseNamed("接続法過去"), std::optional<int>(SUBJ_PASSE));
        QCOMPARE(PrintedTenseNamed("passé"), std::nullopt);
    }

    // A worksheet: the verbs with their subjects and blank forms, then the
    // key, the same verbs with their forms under the same numbers.
    void worksheetAndKey() {
        HandoutRequest r = Request({2, 1});
        r.exercise = true;
        r.tenses = {IND_PRESENT, PASSE_COMPOSE};
        const QByteArray html = HandoutPage(Aller() + SeLever(), r);
        const Page page = Parse(html);
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.verbs.size(), 4);
        QStringList ids;
        for (const Printed& v : page.verbs) ids << v.id;
        QCOMPARE(ids, QStringList({"w2", "w1", "r2", "r1"}));
        QCOMPARE(page.verbs[0].name, "se lever");
        QCOMPARE(page.verbs[0].rows.mid(0, 3), QStringList({"je ", "tu ", "il "}));
        QCOMPARE(page.verbs[0].rows[6], "je ");
        QCOMPARE(page.verbs[2].rows[6], "je me suis levé(e)");
        QCOMPARE(page.verbs[3].rows[0], "je vais");
        // The auxiliary is the compound tense's answer: not in the
        // worksheet's head line, and no j' that would tell avoir; the key
        // has both.
        QCOMPARE(page.verbs[0].head, QStringList({"levé", "se levant", "en se levant"}));
        QCOMPARE(page.verbs[2].head, QStringList({"levé", "se levant", "être", "en se levant"}));
        // No record number on a student's page; the key has them.
        QVERIFY(!html.left(html.indexOf("<section class=\"key\">")).contains("No. "));
        QVERIFY(html.mid(html.indexOf("<section class=\"key\">")).contains("No. 2"));
        HandoutRequest avoir = Request({1});
        avoir.exercise = true;
        avoir.tenses = {PASSE_COMPOSE, SUBJ_PASSE};
        const Page avoirPage =
            Parse(HandoutPage(WithJe(QStringLiteral("avoir 持つ"), "ai"), avoir));
        QCOMPARE(avoirPage.verbs[0].rows[0], "je ");
        QCOMPARE(avoirPage.verbs[0].rows[6], "que je ");
        QCOMPARE(avoirPage.verbs[1].rows[0], "j'ai pp");
        QCOMPARE(avoirPage.verbs[1].rows[6], "que j'aie pp");
        // The key starts a page of its own.
        QCOMPARE(html.count("<section class=\"key\">"), 1);
        QVERIFY(html.indexOf("<section class=\"key\">") < html.indexOf("id=\"r2\""));
        QVERIFY(html.indexOf("id=\"w1\"") < html.indexOf("<section class=\"key\">"));
    }

    // The auxiliaries' forms are verbiste's own; every default verb's
    // participle is verbiste's and its auxiliary our être list's, so that its
    // compound tenses are built from the forms the tables give.
    void compoundTensesAgainstVerbiste() {
        VerbTables tables;
        ProjectData project;
        QString error;
        QVERIFY2(LoadVerbTables(QString::fromLatin1(VERBISTE_DIR), &tables, &error, true),
                 qPrintable(error));
        QVERIFY2(LoadProjectData(RBK_PROJECT_DATA, &project, &error), qPrintable(error));
        // A field of a verb as verbiste's tables conjugate it, in our notation.
        const auto verbiste = [&](const QString& infinitive, int k) {
            const QString name =
                project.templateFixes.value(infinitive, tables.templateOf.value(infinitive));
            const VerbTemplate& t = tables.templates[name];
            return ToNotation(infinitive.left(infinitive.size() - t.ending.size()) +
                              t.forms[static_cast<size_t>(k)].value(0));
        };
        const int auxTense[] = {IND_PRESENT, IND_IMPERFECT, IND_FUTURE, COND_PRESENT, SUBJ_PRESENT};
        for (int t = PASSE_COMPOSE; t < PRINTED_TENSES; ++t)
            for (int p = 0; p < PERSON_COUNT; ++p) {
                const int k = ConjField(auxTense[t - PASSE_COMPOSE], p);
                QCOMPARE(CompoundForm(t, p, "aimer", "avoir", "aime'"),
                         verbiste("avoir", k) + " aime'");
                QVERIFY(CompoundForm(t, p, "venir", "e^tre", "venu")
                            .startsWith(verbiste("être", k) + " venu"));
            }

        QFile file(RBK_DEFAULT_DATA);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() >= 100 * RECORD_BYTES);
        for (qint64 n = 0; n < bytes.size() / RECORD_BYTES; ++n) {
            VerbRecord rec;
            DecodeRecord(bytes.constData() + n * RECORD_BYTES, &rec);
            const QString verb = VerbOfName(rec.NAME.Text());
            const ListedVerb listed = ParseListedVerb(verb, tables);
            const QString base = FromNotation(listed.base);
            QString pastPart = verbiste(base, PAST_PART_FIELD);
            for (const ProjectData::Fix& fix : project.fixes.value(base))
                if (fix.field == PAST_PART_FIELD)
                    pastPart = ToNotation(fix.form);  // our correction, named in corrections.tsv
            QCOMPARE(rec.PAST_PART.Text().trimmed(), pastPart);
            const bool etre = listed.pronominal || project.etre.contains(FromNotation(verb));
            QCOMPARE(rec.AUX.Text().trimmed(), etre ? "e^tre" : "avoir");
            // The compound form ends in that participle, agreeing only after être.
            const QString il = CompoundForm(PASSE_COMPOSE, IL, verb, rec.AUX.Text(), pastPart);
            QVERIFY2(il.endsWith(u' ' + pastPart), qPrintable(il));
            const QString je = CompoundForm(PASSE_COMPOSE, JE, verb, rec.AUX.Text(), pastPart);
            // The default list's two verbs whose pronoun is an indirect object agree with nothing.
            const bool indirect = verb == "se demander" || verb == "se rappeler";
            QVERIFY2(je.endsWith("(e)") == (etre && !indirect), qPrintable(verb + ": " + je));
        }
    }

    void ligatures() {
        QCOMPARE(PrintedLetters("coeur"), "cœur");
        QCOMPARE(PrintedLetters("Oeuvre oeil"), "Œuvre œil");
        // The pair stays where French writes it so: coexister, goéland, poème.
        QCOMPARE(PrintedLetters("coexiste goe'land poe`me"), "coexiste goéland poème");
        QCOMPARE(PrintedLetters("rec;u^mes"), "reçûmes");
    }

    // A field from a teacher's spreadsheet may hold anything markup means.
    void everyFieldEscaped() {
        const QString markup = QStringLiteral("<b>&amp;\"'");
        QStringList fields{markup + QStringLiteral(" 試し"), markup, "a<&", "b>\"", "c'&"};
        for (int k = 0; k < CONJ_COUNT; ++k) fields << QStringLiteral("<i>%1&").arg(k);
        const QByteArray html = HandoutPage(Record(fields), [] {
            HandoutRequest r = Request({1});
            r.fileName = QStringLiteral("<script>&\"x\".dat");
            return r;
        }());
        QVERIFY(!html.contains("<b>"));
        QVERIFY(!html.contains("<i>"));
        QVERIFY(!html.contains("<script>"));
        const Page page = Parse(html);
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.title, "活用表 <script>&\"x\".dat");
        QCOMPARE(page.verbs.size(), 1);
        QCOMPARE(page.verbs[0].name, markup);
        QCOMPARE(page.verbs[0].gloss, "試し");
        QCOMPARE(page.verbs[0].head, QStringList({markup, "a<&", "b>\"", "c'&"}));
        QCOMPARE(page.verbs[0].rows[0], "je <i>0&");
        QCOMPARE(page.verbs[0].rows[47], "<i>47&");
        // The file's name in the page's own margin (a CSS string) cannot end the style.
        const QByteArray style = html.mid(html.indexOf("<style>"));
        QVERIFY(style.left(style.indexOf("</style>")).contains("\\3c script\\3e "));
    }

    // A damaged record is printed as it is, in its place, with check's
    // findings beside it and the faulty fields marked.
    void faultyRecordNoted() {
        QByteArray bad = SeLever();
        bad.replace(HEAD_FIELDS * FIELD_BYTES, 4, QByteArray("me\0l", 4));  // a NUL in je
        bad.replace((HEAD_FIELDS + 1) * FIELD_BYTES, FIELD_BYTES, QByteArray(FIELD_BYTES, ' '));
        const QByteArray bytes = Etre() + bad + Etre().left(500);  // and a partial last record
        const Page page = Parse(HandoutPage(bytes, Request({1, 2, 3}, false, true)));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.verbs.size(), 3);
        const Printed& lever = page.verbs[1];
        QCOMPARE(lever.name, "se lever");
        QCOMPARE(lever.rows[0], "je me<U+0000>lève");  // a control shown as check shows it
        QCOMPARE(lever.rows[1], "tu –");
        QCOMPARE(lever.faulty.join(u"\n"), QString("je me<U+0000>lève\ntu –"));
        // In Japanese, by the field's label.
        QCOMPARE(
            lever.notes,
            QStringList({"直説法現在 je: NUL バイトが入っています",
                         "直説法現在 je: 形のあとに空白でない文字があり、学習者には入力できません",
                         "直説法現在 tu: 形があるはずの欄が空です"}));
        // The partial record is printed too, with the finding about it.
        QCOMPARE(page.verbs[2].name, "être");
        QCOMPARE(page.verbs[2].notes.value(0),
                 "No. 3: ファイルの最後のレコードが途中で切れています");
        QCOMPARE(page.verbs[0].notes, QStringList());
        QCOMPARE(page.fileNotes, QStringList());

        // Unasked, the page shows the data alone: no notes, no marks.
        const Page plain = Parse(HandoutPage(bytes, Request({1, 2, 3})));
        QVERIFY2(plain.error.isEmpty(), qPrintable(plain.error));
        QCOMPARE(plain.verbs[1].rows[0], "je me<U+0000>lève");
        QCOMPARE(plain.verbs[1].notes, QStringList());
        QCOMPARE(plain.verbs[1].faulty, QStringList());
        QCOMPARE(plain.verbs[2].notes, QStringList());
    }

    // A record of NUL bytes has a finding in every field: all of them marked,
    // the first listed and the rest counted, so that it still fits a page.
    void manyFindingsCounted() {
        const Page page =
            Parse(HandoutPage(Etre() + QByteArray(RECORD_BYTES, '\0'), Request({2}, false, true)));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        const Printed& zeros = page.verbs[0];
        QCOMPARE(zeros.faulty.size(), 1 + 4 + CONJ_COUNT);
        QCOMPARE(zeros.notes.size(), 7);
        QCOMPARE(zeros.notes[0], "名前: NUL バイトが入っています");
        QCOMPARE(zeros.notes[6], "ほかに 47 件（ronberika-verbs check ですべて表示されます）");
    }

    void emptyFileNoted() {
        const Page page = Parse(HandoutPage(QByteArray(), Request({}, false, true)));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.verbs.size(), 0);
        QCOMPARE(page.fileNotes, QStringList({"ファイルが空で、動詞がありません"}));
    }
};

QTEST_GUILESS_MAIN(TestHandout)
#include "test_handout.moc"
