// SPDX-License-Identifier: GPL-2.0-or-later
// The handout page of `print`, read back as a browser would: parsed as XML,
// so that a field left unescaped breaks the parse, then each verb's name,
// head fields, tenses and subject labels as printed. (test_handout_print
// prints it in Chromium.)
#include "support.h"

#include "data/verb_record.h"
#include "tools/formats/handout.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace data;

namespace {

// What a verb of the page shows.
struct Printed {
    QString id;
    QString name;
    QString gloss;
    QStringList head;    // the four head fields
    QStringList rows;    // "je suis", 48 of them in tense order; "lève-toi" in the imperative
    QStringList notes;   // check's findings beside it
    QStringList faulty;  // the fields marked at fault, as printed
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
        const bool fault = cls == u"fault";
        if (tag == u"title") {
            page.title = xml.readElementText();
        } else if (tag == u"p" && xml.attributes().value(QStringLiteral("class")).isEmpty()) {
            (verb ? verb->notes : page.fileNotes) << xml.readElementText();
        } else if (!verb) {
            continue;
        } else if (tag == u"h2") {
            verb->name = xml.readElementText();
        } else if (cls == u"gloss") {
            verb->gloss = xml.readElementText();
        } else if (tag == u"dd") {
            verb->head << xml.readElementText();
        } else if (tag == u"th") {
            th = xml.readElementText();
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
QByteArray WithJe(const QString& name, const QString& je) {
    return Record({name, "pp", "ppr", "avoir", "en ppr", je, "tu", "il", "nous", "vous", "ils"});
}

HandoutRequest Request(const QList<qint64>& records, bool notation = false) {
    HandoutRequest r;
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
        // The imperative has no subject; its empty persons show as a dash.
        QCOMPARE(etre.rows.mid(42), QStringList({"–", "sois", "–", "soyons", "soyez", "–"}));
        QCOMPARE(etre.notes.join(u"\n"), QString());
        QCOMPARE(etre.faulty, QStringList());
        const Printed& lever = real.verbs[1];
        QCOMPARE(lever.name, "se lever");
        QCOMPARE(lever.rows.mid(0, 6),
                 QStringList({"je me lève", "tu te lèves", "il se lève", "nous nous levons",
                              "vous vous levez", "ils se lèvent"}));
        QCOMPARE(lever.rows.mid(42),
                 QStringList({"–", "lève-toi", "–", "levons-nous", "levez-vous", "–"}));
        QCOMPARE(lever.id, "r2");
        const Printed& falloir = real.verbs[2];
        QCOMPARE(falloir.head, QStringList({"fallu", "–", "avoir", "–"}));
        QCOMPARE(falloir.rows.mid(0, 6),
                 QStringList({"je –", "tu –", "il faut", "nous –", "vous –", "ils –"}));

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
        const Page page = Parse(HandoutPage(bytes, Request({1, 2, 3})));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.verbs.size(), 3);
        const Printed& lever = page.verbs[1];
        QCOMPARE(lever.name, "se lever");
        QCOMPARE(lever.rows[0], "je me<U+0000>lève");  // a control shown as check shows it
        QCOMPARE(lever.rows[1], "tu –");
        QCOMPARE(lever.faulty.join(u"\n"), QString("je me<U+0000>lève\ntu –"));
        const QString notes = lever.notes.join(u'\n');
        QVERIFY2(notes.contains("record 2 (se lever) field 5 (indicative present je): holds NUL") &&
                     notes.contains("field 6 (indicative present tu): empty, but a form is "
                                    "expected"),
                 qPrintable(notes));
        // The partial record is printed too, with the finding about it.
        QCOMPARE(page.verbs[2].name, "être");
        QVERIFY(page.verbs[2].notes.join(u'\n').contains("not a whole number"));
        QCOMPARE(page.verbs[0].notes, QStringList());
        QCOMPARE(page.fileNotes, QStringList());
    }

    // A record of NUL bytes has a finding in every field: all of them marked,
    // the first listed and the rest counted, so that it still fits a page.
    void manyFindingsCounted() {
        const Page page = Parse(HandoutPage(Etre() + QByteArray(RECORD_BYTES, '\0'), Request({2})));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        const Printed& zeros = page.verbs[0];
        QCOMPARE(zeros.faulty.size(), 1 + 4 + CONJ_COUNT);
        QCOMPARE(zeros.notes.size(), 7);
        // NULs only read as an empty name; the finding is still the NULs.
        QCOMPARE(zeros.notes[0], "record 2 (no name) field 0 (name): holds NUL bytes");
        QCOMPARE(zeros.notes[6], "… and 47 more (ronberika-verbs check lists them all)");
    }

    void emptyFileNoted() {
        const Page page = Parse(HandoutPage(QByteArray(), Request({})));
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.verbs.size(), 0);
        QCOMPARE(page.fileNotes, QStringList({"the file is empty: no verbs"}));
    }
};

QTEST_GUILESS_MAIN(TestHandout)
#include "test_handout.moc"
