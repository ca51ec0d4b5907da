// SPDX-License-Identifier: GPL-2.0-or-later
// The French the drills say: each form with its subject as a French speaker
// reads it, and what espeak-ng (the voice speech-dispatcher's module speaks
// with) makes of it on its default data: every form the drills can say, and
// the phonemes of the hard cases, checked against the dictionaries.
#include "support.h"

#include "app/program.h"
#include "data/verb_record.h"
#include "drill/spoken_french.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace data;

namespace {

// espeak-ng, with a home and runtime folder of its own: its sound library
// makes a folder there even when nothing is played.
void Prepare(QProcess& espeak) {
    static QTemporaryDir own;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", own.path());
    env.insert("XDG_RUNTIME_DIR", own.path());
    espeak.setProcessEnvironment(env);
}

// espeak-ng's French phonemes for `text`, its lines joined by a space.
QString Phonemes(const QString& text, QString* errors = nullptr) {
    QProcess espeak;
    Prepare(espeak);
    espeak.start("espeak-ng", {"-v", "fr", "-q", "-x", text});
    if (!espeak.waitForFinished(30000) || espeak.exitStatus() != QProcess::NormalExit ||
        espeak.exitCode() != 0)
        return "espeak-ng failed: " + espeak.errorString();
    if (errors)
        *errors = QString::fromUtf8(espeak.readAllStandardError());
    QStringList lines = QString::fromUtf8(espeak.readAllStandardOutput()).split('\n');
    for (QString& l : lines) l = l.trimmed();
    lines.removeAll(QString());
    return lines.join(' ');
}

// The rows of a fixture: text, then phonemes; '#' lines are comments.
QList<std::pair<QString, QString>> Fixture(const QString& name) {
    QFile f(QStringLiteral(RBK_SPEECH_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    QList<std::pair<QString, QString>> rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        rows.append({line.section('\t', 0, 0), line.section('\t', 1)});
    }
    return rows;
}

QByteArray DefaultData() {
    QFile f(QStringLiteral(RBK_DEFAULT_DATA));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return f.readAll();
}

// What the verb drill says for person p of tense t of a record.
QString Said(const RecordView& rec, int t, int p) {
    return drill::SpokenWithSubject(rec.Conj(t, p).Text(), t, p, rec.Field(NAME_FIELD).Text());
}

}  // namespace

class TestSpokenFrench : public QObject, ProgramOnData {
    Q_OBJECT

private slots:
    void withSubject_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("je") << "suis" << int(IND_PRESENT) << int(JE) << "e^tre である"
                            << "je suis";
        QTest::newRow("j' before a vowel") << "ai" << int(IND_PRESENT) << int(JE) << "avoir"
                                           << "j'ai";
        QTest::newRow("j' before an accent") << "e'tais" << int(IND_IMPERFECT) << int(JE) << "e^tre"
                                             << "j'étais";
        QTest::newRow("j' before a mute h")
            << "habite" << int(IND_PRESENT) << int(JE) << "habiter 住む"
            << "j'habite";
        QTest::newRow("je before an aspirate h")
            << "hais" << int(IND_PRESENT) << int(JE) << "hai:r 憎む"
            << "je hais";
        QTest::newRow("padding goes") << Padded("parle") << int(IND_PRESENT) << int(IL) << "parler"
                                      << "il parle";
        QTest::newRow("que nous") << "finissions" << int(SUBJ_PRESENT) << int(NOUS) << "finir"
                                  << "que nous finissions";
        QTest::newRow("que j'") << "aie" << int(SUBJ_PRESENT) << int(JE) << "avoir"
                                << "que j'aie";
        QTest::newRow("qu'il") << "fu^t" << int(SUBJ_IMPERFECT) << int(IL) << "e^tre"
                               << "qu'il fût";
        QTest::newRow("qu'ils") << "aient" << int(SUBJ_PRESENT) << int(ILS) << "avoir"
                                << "qu'ils aient";
        QTest::newRow("pronominal") << "me le`ve" << int(IND_PRESENT) << int(JE) << "se lever"
                                    << "je me lève";
        QTest::newRow("pronominal, elided pronoun")
            << "m'appelle" << int(IND_PRESENT) << int(JE) << "s'appeler"
            << "je m'appelle";
        QTest::newRow("pronominal subjunctive")
            << "nous levions" << int(SUBJ_PRESENT) << int(NOUS) << "se lever"
            << "que nous nous levions";
        QTest::newRow("imperative") << "aimons" << int(IMPERATIVE) << int(NOUS) << "aimer"
                                    << "aimons";
        QTest::newRow("pronominal imperative")
            << "le`ve-toi" << int(IMPERATIVE) << int(TU) << "se lever"
            << "lève-toi";
        QTest::newRow("blank imperative") << Padded("") << int(IMPERATIVE) << int(JE) << "aimer"
                                          << "";
        QTest::newRow("not loaded") << QString(20, QChar(0)) << int(IND_PRESENT) << int(JE) << ""
                                    << "";
        QTest::newRow("two forms, each with its subject")
            << "paie,paye" << int(IND_PRESENT) << int(JE) << "payer"
            << "je paie, je paye";
    }
    void withSubject() {
        QFETCH(QString, stored);
        QFETCH(int, tense);
        QFETCH(int, person);
        QFETCH(QString, name);
        QFETCH(QString, said);
        QCOMPARE(drill::SpokenWithSubject(stored, tense, person, Padded(name)), said);
    }

    void formAlone_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("said");
        QTest::newRow("participle") << "e'te'"
                                    << "été";
        QTest::newRow("gerund") << Padded("en e'tant") << "en étant";
        QTest::newRow("il,elle") << "il,elle"
                                 << "il, elle";
        QTest::newRow("ce,cet") << "ce,cet"
                                << "ce, cet";
        QTest::newRow("circumflex") << "no^tre"
                                    << "nôtre";
        QTest::newRow("blank") << Padded("") << "";
    }
    void formAlone() {
        QFETCH(QString, stored);
        QFETCH(QString, said);
        QCOMPARE(drill::SpokenForm(stored), said);
    }

    // The hard cases, the table among them, as espeak-ng says them.
    void hardCases() {
        for (const auto& [text, phonemes] : Fixture("hard_cases.tsv"))
            QCOMPARE(Phonemes(text), phonemes);
    }

    // être, avoir and aller in every tense of the default data: the drill's
    // text (subject, elision, « que ») and its liaisons as espeak-ng says them.
    void etreAvoirAller() {
        data::VerbStore& store = StartOnDefaultData();
        QList<std::pair<QString, QString>> said;
        for (const char* verb : {"e^tre ", "avoir ", "aller "})
            for (qint64 n = 1; n <= store.REC_COUNT(); ++n) {
                const RecordView rec = store.ReadVerbRec(n);
                if (!rec.Field(NAME_FIELD).Text().startsWith(QString::fromLatin1(verb)))
                    continue;
                for (int t = 0; t < TENSE_COUNT; ++t)
                    for (int p = 0; p < PERSON_COUNT; ++p)
                        if (const QString text = Said(rec, t, p); !text.isEmpty())
                            said.append({text, Phonemes(text)});
                break;
            }
        QCOMPARE(said, Fixture("etre_avoir_aller.tsv"));
    }

    // Every form the four drills can say goes through espeak-ng's French
    // without a word on its standard error, and none keeps a mark of our
    // notation (an apostrophe only as French elides: j', qu', l', m'…).
    void everyFormThroughEspeak() {
        data::VerbStore& store = StartOnDefaultData();
        QStringList texts;
        for (qint64 n = 1; n <= store.REC_COUNT(); ++n) {
            const RecordView rec = store.ReadVerbRec(n);
            for (int k = PAST_PART_FIELD; k <= GERUND_FIELD; ++k)
                texts << drill::SpokenForm(rec.Field(k).Text());
            for (int t = 0; t < TENSE_COUNT; ++t)
                for (int p = 0; p < PERSON_COUNT; ++p) texts << Said(rec, t, p);
        }
        ShowAlone(*program, ScreenId::Noun);
        ShowAlone(*program, ScreenId::Othr);
        for (int i = 0; i < 42; ++i)
            texts << drill::SpokenForm(program->state.PRON_TBL[static_cast<size_t>(i)].Text());
        for (int i = 0; i < 20; ++i)
            texts << drill::SpokenForm(program->state.OTHR_TBL[static_cast<size_t>(i)].Text());
        texts.removeAll(QString());
        QVERIFY(texts.size() > 20000);
        static const QRegularExpression notation("[`^:\"]|(?<!\\b[jmtslnd])(?<!\\bqu)'");
        QVERIFY(notation.isValid());
        for (const QString& t : texts) QVERIFY2(!notation.match(t).hasMatch(), qPrintable(t));

        QProcess espeak;
        Prepare(espeak);
        espeak.start("espeak-ng", {"-v", "fr", "-q", "-x"});
        QVERIFY(espeak.waitForStarted());
        espeak.write((texts.join(".\n") + ".\n").toUtf8());
        espeak.closeWriteChannel();
        QVERIFY(espeak.waitForFinished(120000));
        QCOMPARE(espeak.exitStatus(), QProcess::NormalExit);
        QCOMPARE(espeak.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(espeak.readAllStandardError()), QString());
        QVERIFY(espeak.readAllStandardOutput().count('\n') >= texts.size());
    }

    void cleanup() { Stop(); }

private:
    data::VerbStore& StartOnDefaultData() {
        Start(DefaultData());
        return program->state.VERB;
    }
};

// Every form through espeak-ng takes seconds: CTest runs that function as an
// entry of its own (tests/CMakeLists.txt).
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestSpokenFrench test;
    QTEST_SET_MAIN_SOURCE_PATH
    return RunTestsAllBut(&test, argc, argv);
}
#include "test_spoken_french.moc"
