// SPDX-License-Identifier: GPL-2.0-or-later
// French speech in the drills, heard by a speech server of the test's own: it
// speaks speech-dispatcher's protocol on a socket of its own (SPEECHD_ADDRESS)
// and keeps what each message said and in which language. Driven as a learner
// does: F2, typing, Enter, "？".
#include "support.h"

#include "screens/rbk_main.h"
#include "screens/rbk_noun.h"
#include "screens/rbk_othr.h"
#include "screens/rbk_part.h"
#include "screens/rbk_verb.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWaitCondition>

#include <optional>

using namespace data;

namespace {

// speech-dispatcher as a client meets it, on its own thread (the program
// waits on its thread for the list of voices). It keeps "PRIORITY message",
// "CANCEL" and "fr: je suis" for each command as it comes.
class SpeechServer : public QThread {
public:
    SpeechServer(QString path, QStringList languages)
        : path_(std::move(path)), languages_(std::move(languages)) {
        start();
        QMutexLocker lock(&mutex_);
        while (!listening_) ready_.wait(&mutex_);
    }
    ~SpeechServer() override {
        quit();
        wait();
    }
    SpeechServer(const SpeechServer&) = delete;
    SpeechServer& operator=(const SpeechServer&) = delete;

    QStringList Heard() {
        QMutexLocker lock(&mutex_);
        return heard_;
    }
    // What was said, without the commands around it.
    QStringList Said() {
        QStringList said;
        for (const QString& h : Heard())
            if (h.contains(": "))
                said << h;
        return said;
    }

protected:
    void run() override {
        QLocalServer server;
        QObject::connect(&server, &QLocalServer::newConnection, &server, [&] {
            QLocalSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QLocalSocket::readyRead, client,
                             [this, client] { Serve(client); });
        });
        {
            QMutexLocker lock(&mutex_);
            listening_ = server.listen(path_);
            if (!listening_)
                qFatal("the test's speech server cannot listen");
            ready_.wakeAll();
        }
        exec();
    }

private:
    void Keep(const QString& what) {
        QMutexLocker lock(&mutex_);
        heard_ << what;
    }
    void Serve(QLocalSocket* client) {
        while (client->canReadLine()) {
            const QString line = QString::fromUtf8(client->readLine()).chopped(2);
            if (inText_) {
                if (line == u".") {
                    inText_ = false;
                    Keep(language_ + ": " + text_.join('\n'));
                    client->write("225-1\r\n225 OK MESSAGE QUEUED\r\n");
                } else {
                    text_ << (line.startsWith(u"..") ? line.mid(1) : line);
                }
            } else if (line.startsWith(u"SET SELF CLIENT_NAME ")) {
                client->write("208 OK CLIENT NAME SET\r\n");
            } else if (line.startsWith(u"SET SELF PRIORITY ")) {
                Keep("PRIORITY " + line.mid(18));
                client->write("202 OK PRIORITY SET\r\n");
            } else if (line.startsWith(u"SET SELF LANGUAGE ")) {
                language_ = line.mid(18);
                client->write("201 OK LANGUAGE SET\r\n");
            } else if (line == u"LIST SYNTHESIS_VOICES") {
                for (const QString& l : languages_)
                    client->write(("249-voice " + l + "\t" + l + "\tnone\r\n").toUtf8());
                client->write("249 OK VOICE LIST SENT\r\n");
            } else if (line == u"CANCEL SELF") {
                Keep(QStringLiteral("CANCEL"));
                client->write("210 OK CANCELED\r\n");
            } else if (line == u"SPEAK") {
                inText_ = true;
                text_.clear();
                client->write("230 OK RECEIVING DATA\r\n");
            } else {
                client->write("300 ERR UNKNOWN COMMAND\r\n");
            }
        }
    }

    QString path_;
    QStringList languages_;
    QMutex mutex_;
    QWaitCondition ready_;
    bool listening_ = false;
    QStringList heard_;
    // The connection's state, touched on the server's thread only.
    bool inText_ = false;
    QStringList text_;
    QString language_;
};

// A record: name, the four participle fields, then the given tenses (the
// others "x").
QByteArray Verb(const QString& name, const QStringList& head,
                const QList<std::pair<int, QStringList>>& tenses) {
    QList<QStringList> block(TENSE_COUNT, QStringList(PERSON_COUNT, QStringLiteral("x")));
    for (const auto& [t, forms] : tenses) block[t] = forms;
    QStringList fields{name};
    fields += head;
    for (const QStringList& t : block) fields += t;
    return Record(fields);
}

QByteArray Verbs() {
    return Verb("aimer 愛する", {"aime'", "aimant", "avoir", "en aimant"},
                {{IND_PRESENT, {"aime", "aimes", "aime", "aimons", "aimez", "aiment"}},
                 {SUBJ_PRESENT, {"aime", "aimes", "aime", "aimions", "aimiez", "aiment"}},
                 {IMPERATIVE, {"", "aime", "", "aimons", "aimez", ""}}}) +
           Verb("finir", {"fini", "finissant", "avoir", "en finissant"},
                {{SUBJ_PRESENT,
                  {"finisse", "finisses", "finisse", "finissions", "finissiez", "finissent"}},
                 {SUBJ_IMPERFECT,
                  {"finisse", "finisses", "fi^t", "finissions", "finissiez", "finissent"}}}) +
           Verb("se lever 起きる", {"leve'", "se levant", "e^tre", "en se levant"},
                {{IND_PRESENT,
                  {"me le`ve", "te le`ves", "se le`ve", "nous levons", "vous levez", "se le`vent"}},
                 {IMPERATIVE, {"", "le`ve-toi", "", "levons-nous", "levez-vous", ""}}}) +
           Verb("hai:r 憎む", {"hai:", "haissant", "avoir", "en haissant"},
                {{IND_PRESENT, {"hais", "hais", "hait", "hai:ssons", "hai:ssez", "hai:ssent"}}}) +
           Verb(
               "habiter 住む", {"habite'", "habitant", "avoir", "en habitant"},
               {{IND_PRESENT, {"habite", "habites", "habite", "habitons", "habitez", "habitent"}}});
}

}  // namespace

class TestSpeech : public QObject, ProgramOnData {
    Q_OBJECT

    RBK_MAIN* Main() { return static_cast<RBK_MAIN*>(program->Find(ScreenId::Main)); }
    QWidget* Focus() { return QApplication::focusWidget(); }

    DrillScreen* Open(ScreenId id) {
        tk::CommandButton* button = id == ScreenId::Verb   ? Main()->Command1
                                    : id == ScreenId::Part ? Main()->Command5
                                    : id == ScreenId::Noun ? Main()->Command2
                                                           : Main()->Command4;
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        auto* screen = static_cast<DrillScreen*>(program->Find(id));
        if (!screen || !QTest::qWaitForWindowActive(screen))
            qFatal("the drill did not show");
        return screen;
    }
    static void ClickRow(tk::ListBox* list, int row) {
        list->scrollTo(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
        Settle();
    }
    // A drill with its item chosen: the verb and tense, or the series.
    DrillScreen* StartDrill(ScreenId id, int item, int tense = 0) {
        DrillScreen* s = Open(id);
        ClickRow(s->List1, item);
        if (id == ScreenId::Verb)
            ClickRow(static_cast<RBK_VERB*>(s)->List2, tense);
        else
            QTest::mouseClick(s->Command1, Qt::LeftButton);
        Settle();
        return s;
    }
    void Key(Qt::Key key) {
        QTest::keyClick(Focus(), key);
        Settle();
    }
    // Types into box `box` and presses Enter there.
    void Answer(DrillScreen* s, int box, const QString& typed) {
        QTest::mouseClick(s->V_CONJ[static_cast<size_t>(box)]->Widget(), Qt::LeftButton);
        Settle();
        TypeText(Focus(), typed);
        Key(Qt::Key_Return);
    }

    std::unique_ptr<QTemporaryDir> socketDir_;
    QString socket_;

private slots:
    void init() {
        socketDir_ = std::make_unique<QTemporaryDir>();
        socket_ = socketDir_->filePath("speechd.sock");
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket_).toUtf8());
        Start(Verbs());
        QVERIFY(QTest::qWaitForWindowActive(Main()));
    }
    void cleanup() {
        Stop();
        qunsetenv("SPEECHD_ADDRESS");
        socketDir_.reset();
    }

    // Each drill says a right answer in French, the verb drill with its
    // subject; every message cuts what was being said, and waits for what a
    // screen reader says meanwhile (the same priority, spoken in turn).
    void rightAnswerSaid_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("je elided") << int(ScreenId::Verb) << 0 << int(IND_PRESENT) << 0 << "aime"
                                   << "fr: j'aime";
        QTest::newRow("ils") << int(ScreenId::Verb) << 0 << int(IND_PRESENT) << 5 << "aiment"
                             << "fr: ils aiment";
        QTest::newRow("subjunctive, nous")
            << int(ScreenId::Verb) << 1 << int(SUBJ_PRESENT) << 3 << "finissions"
            << "fr: que nous finissions";
        QTest::newRow("subjunctive, que j'")
            << int(ScreenId::Verb) << 0 << int(SUBJ_PRESENT) << 0 << "aime"
            << "fr: que j'aime";
        QTest::newRow("subjunctive, qu'il")
            << int(ScreenId::Verb) << 1 << int(SUBJ_IMPERFECT) << 2 << "fi^t"
            << "fr: qu'il fît";
        QTest::newRow("pronominal")
            << int(ScreenId::Verb) << 2 << int(IND_PRESENT) << 0 << "me le`ve"
            << "fr: je me lève";
        QTest::newRow("pronominal, nous")
            << int(ScreenId::Verb) << 2 << int(IND_PRESENT) << 3 << "nous levons"
            << "fr: nous nous levons";
        QTest::newRow("imperative, pronominal")
            << int(ScreenId::Verb) << 2 << int(IMPERATIVE) << 1 << "le`ve-toi"
            << "fr: lève-toi";
        QTest::newRow("aspirate h") << int(ScreenId::Verb) << 3 << int(IND_PRESENT) << 0 << "hais"
                                    << "fr: je hais";
        QTest::newRow("mute h") << int(ScreenId::Verb) << 4 << int(IND_PRESENT) << 0 << "habite"
                                << "fr: j'habite";
        QTest::newRow("past participle") << int(ScreenId::Part) << 0 << 0 << 0 << "aime'"
                                         << "fr: aimé";
        QTest::newRow("gerund") << int(ScreenId::Part) << 0 << 0 << 3 << "en aimant"
                                << "fr: en aimant";
        QTest::newRow("il,elle") << int(ScreenId::Noun) << 0 << 0 << 2 << "il,elle"
                                 << "fr: il, elle";
        QTest::newRow("possessive") << int(ScreenId::Noun) << 1 << 0 << 3 << "no^tre"
                                    << "fr: nôtre";
        QTest::newRow("ce,cet") << int(ScreenId::Othr) << 3 << 0 << 0 << "ce,cet"
                                << "fr: ce, cet";
        QTest::newRow("article") << int(ScreenId::Othr) << 1 << 0 << 1 << "la"
                                 << "fr: la";
    }
    void rightAnswerSaid() {
        QFETCH(int, screen);
        QFETCH(int, item);
        QFETCH(int, tense);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        SpeechServer server(socket_, {"en", "fr-FR"});
        DrillScreen* s = StartDrill(ScreenId(screen), item, tense);
        Key(Qt::Key_F2);
        QVERIFY(rec->messages.isEmpty());
        // A wrong answer is not said.
        Answer(s, box, "zz");
        QCOMPARE(s->V_MSG->Text(), "Faux ");
        Answer(s, box, typed);
        // The last box right clears the sheet, the verdict too.
        QCOMPARE(s->V_MSG->Text(), box == s->Sheet().N() - 1 ? "" : "Vrai ");
        QTRY_COMPARE(server.Said(), QStringList{said});
        QCOMPARE(server.Heard(), (QStringList{"PRIORITY message", "CANCEL", said}));
    }

    // Speech is off at the start of every run and after F2 again; F2 types
    // nothing and moves no focus.
    void keyTurnsSpeechOnAndOff() {
        SpeechServer server(socket_, {"fr"});
        DrillScreen* s = StartDrill(ScreenId::Verb, 0, IND_PRESENT);
        Answer(s, 0, "aime");
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        QWidget* focus = Focus();
        Key(Qt::Key_F2);
        QCOMPARE(Focus(), focus);
        QCOMPARE(s->V_CONJ[1]->Text(), QString());
        Answer(s, 1, "aimes");
        QTRY_COMPARE(server.Said(), QStringList{"fr: tu aimes"});
        // Off: what is being said stops, nothing more is said.
        Key(Qt::Key_F2);
        QTRY_COMPARE(server.Heard().constLast(), "CANCEL");
        Answer(s, 2, "aime");
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        // On again, in another drill: one switch for every drill.
        Key(Qt::Key_F2);
        QTest::mouseClick(s->Command2, Qt::LeftButton);
        Settle();
        DrillScreen* n = StartDrill(ScreenId::Noun, 0);
        Answer(n, 2, "il,elle");
        QTRY_COMPARE(server.Said(), (QStringList{"fr: tu aimes", "fr: il, elle"}));
    }

    // A hint says its form while it shows, before the pause ends; a new form
    // cuts the one still being said.
    void hintSaidAndNewFormCutsTheLast() {
        SpeechServer server(socket_, {"fr"});
        DrillScreen* s = StartDrill(ScreenId::Verb, 1, SUBJ_PRESENT);
        Key(Qt::Key_F2);
        QTest::mouseClick(s->V_CONJ[3]->Widget(), Qt::LeftButton);
        Settle();
        ScriptedClock clock;
        QString shown;
        QStringList saidWhileShown;
        clock.onWait = [&] {
            shown = s->V_CONJ[3]->Text();
            // Handed to the server before the wait, not after it: no event
            // of ours need run for it to arrive.
            QDeadlineTimer patience(5000);
            while (server.Said().isEmpty() && !patience.hasExpired()) QThread::msleep(5);
            saidWhileShown = server.Said();
        };
        s->Sheet().clock = &clock;
        Key(Qt::Key_F1);
        s->Sheet().clock = &drill::SystemClock();
        QCOMPARE(shown, Padded("finissions"));
        QCOMPARE(saidWhileShown, QStringList{"fr: que nous finissions"});
        QCOMPARE(s->V_CONJ[3]->Text(), QString());
        QTRY_COMPARE(server.Said(), QStringList{"fr: que nous finissions"});
        Answer(s, 3, "finissions");
        Answer(s, 4, "finissiez");
        QTRY_COMPARE(server.Said().size(), 3);
        QCOMPARE(server.Heard(),
                 (QStringList{"PRIORITY message", "CANCEL", "fr: que nous finissions", "CANCEL",
                              "fr: que nous finissions", "CANCEL", "fr: que vous finissiez"}));
    }

    // With speech on, the screen reader leaves out what the French says: a
    // right answer's verdict, a hint's form (the box is still named).
    void screenReaderLeavesOutWhatFrenchSays() {
        QAccessible::setActive(true);
        SpeechServer server(socket_, {"fr"});
        DrillScreen* s = StartDrill(ScreenId::Verb, 0, IND_PRESENT);
        const auto notes = [s] {
            QStringList said;
            for (QWidget* w : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (QAccessible::queryAccessibleInterface(w)->role() == QAccessible::Notification)
                    said << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            return said;
        };
        Key(Qt::Key_F2);
        QCOMPARE(notes().constLast(), "フランス語の読み上げ オン");
        Answer(s, 0, "aime");
        QCOMPARE(notes().constLast(), "フランス語の読み上げ オン");
        ScriptedClock clock;
        s->Sheet().clock = &clock;
        Key(Qt::Key_F1);
        s->Sheet().clock = &drill::SystemClock();
        QCOMPARE(notes().constLast(), "２人称 単数");
        Key(Qt::Key_F2);
        QCOMPARE(notes().constLast(), "フランス語の読み上げ オフ");
        Answer(s, 1, "aimes");
        QCOMPARE(notes().constLast(), "正解 Vrai");
        QTRY_COMPARE(server.Said(), (QStringList{"fr: j'aime", "fr: tu aimes"}));
        QAccessible::setActive(false);
    }

    // No speech server, or one without French: F2 says so once, in a box
    // naming the package; the drill goes on as without speech.
    void noServerNoFrench_data() {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("message");
        QTest::newRow("no server") << false
                                   << "フランス語を読み上げるには speech-dispatcher のパッケージを"
                                      "インストールしてください。";
        QTest::newRow("no French voice")
            << true
            << "フランス語の音声が見つかりません。speech-dispatcher-espeak-ng のパッケージを"
               "インストールしてください。";
    }
    void noServerNoFrench() {
        QFETCH(bool, server);
        QFETCH(QString, message);
        // Nothing to start a server with, either.
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toUtf8());
        std::optional<SpeechServer> english;
        if (server)
            english.emplace(socket_, QStringList{"en", "de"});
        DrillScreen* s = StartDrill(ScreenId::Verb, 0, IND_PRESENT);
        Key(Qt::Key_F2);
        qputenv("PATH", path);
        QCOMPARE(rec->messages, QStringList{message});
        Key(Qt::Key_F2);
        QCOMPARE(rec->messages, QStringList{message});
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        Answer(s, 0, "aime");
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        QCOMPARE(Focus(), s->V_CONJ[1]->Widget());
        if (english)
            QCOMPARE(english->Said(), QStringList());
    }
};

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
