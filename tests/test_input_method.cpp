// SPDX-License-Identifier: GPL-2.0-or-later
// A learner whose Japanese input method is on, in hiragana: keys typed on the
// X server (xdotool, through XTest) reach the verb drill's answer box as the
// letters typed, while another line edit still gets kana. Run by
// input_method_session.sh on a desktop of its own, with ibus and mozc, and
// again with fcitx5 and mozc. Where the teacher's window is built, its title
// box keeps the input method: a Japanese title is typed with mozc.
#include "support.h"

#include "data/verb_record.h"
#include "screens/rbk_verb.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#if RBK_HAS_TEACHER
#include "teacher/teacher_window.h"
#endif

#include <memory>

namespace {

// One record: être with its present tense; the other fields blank.
QByteArray Etre() {
    QStringList fields{"e^tre いる・ある", "e'te'", "e'tant", "avoir", "en e'tant"};
    fields += QStringList{"suis", "es", "est", "sommes", "e^tes", "sont"};
    fields += QStringList{"e'tais", "e'tais", "e'tait", "e'tions", "e'tiez", "e'taient"};
    return Record(fields);
}

// Keys as the X server gets them from a keyboard. xdotool picks each letter's
// key in the layout in force.
void Xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        QFAIL(qPrintable("xdotool " + args.join(' ') +
                         " failed: " + QString::fromLocal8Bit(p.readAllStandardError())));
}
void TypeKeys(const QString& text) {
    Xdotool({"type", "--delay", "60", text});
}
void PressKey(const QString& keysym) {
    Xdotool({"key", "--delay", "60", keysym});
}

// The last composition an input method showed in a widget, not yet confirmed.
class Preedit : public QObject {
public:
    explicit Preedit(QWidget* w) { w->installEventFilter(this); }
    QString shown;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::InputMethod)
            shown = static_cast<QInputMethodEvent*>(e)->preeditString();
        return false;
    }
};

bool HasKana(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x3041 && c.unicode() <= 0x30FF)
            return true;
    return false;
}

}  // namespace

class TestInputMethod : public QObject, ProgramOnData {
    Q_OBJECT

    QLineEdit control;

    RBK_VERB* OpenDrill(int tense = 0) {
        auto* s = static_cast<RBK_VERB*>(ShowAlone(*program, ScreenId::Verb));
        s->activateWindow();
        if (!QTest::qWaitForWindowActive(s))
            return nullptr;
        // The tense, then être; leaving the verb list starts the drill.
        QTest::mouseClick(s->List2->viewport(), Qt::LeftButton, {},
                          s->List2->RowRect(tense).center());
        QTest::mouseClick(s->List1->viewport(), Qt::LeftButton, {}, s->List1->RowRect(0).center());
        QTest::keyClick(s->List1, Qt::Key_Tab);
        Settle();
        return s;
    }

    // "suis" typed into a line edit with the input method on: kana, or the
    // input method was not reached (and nothing typed elsewhere would mean
    // anything). Empty when reached. fcitx5's Qt plug-in gives a window its
    // input context a moment after the focus (the keys before it pass as
    // typed), so while the letters come as typed they are typed again, a few
    // times, until kana come.
    static QString KanaIn(QLineEdit& edit) {
        edit.show();
        edit.activateWindow();
        if (!QTest::qWaitForWindowActive(edit.window()))
            return "the window of " + edit.objectName() + " was not activated";
        edit.setFocus();
        for (int tries = 0; tries < 5; ++tries) {
            edit.clear();
            TypeKeys("suis");
            PressKey("Return");
            if (QTest::qWaitFor([&] { return HasKana(edit.text()) || edit.text() == "suis"; },
                                10000) &&
                HasKana(edit.text()))
                return {};
            QTest::qWait(500);
        }
        return "the input method was not reached: " + edit.objectName() + " got [" + edit.text() +
               "]";
    }
    QString KanaInTheControl() { return KanaIn(control); }
    // A line edit of the drill's own window gets kana: the input context the
    // answer boxes share is live, so letters in a box are the box's doing.
    static QString KanaInTheDrillWindow(RBK_VERB* s) {
        // Owned here, and gone before the answer box is typed into.
        const std::unique_ptr<QLineEdit> edit = std::make_unique<QLineEdit>(s);
        edit->setObjectName("a line edit of the drill's window");
        edit->setGeometry(0, 0, 120, 30);
        return KanaIn(*edit);
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        control.setWindowTitle("control");
        control.setObjectName("the control line edit");
        control.resize(300, 40);
    }
    void init() { Start(Etre()); }
    void cleanup() {
        control.hide();
        Stop();
    }

    void answerBoxGetsTheLettersTyped() {
        if (const QString why = KanaInTheControl(); !why.isEmpty())
            RBK_SKIP(why);
        RBK_VERB* s = OpenDrill();
        QVERIFY(s);
        QCOMPARE(program->state.ANSWER[0], data::FIX20("suis"));
        QCOMPARE(KanaInTheDrillWindow(s), QString());
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), s->V_CONJ[0]->Widget());
        TypeKeys("suis");
        QTRY_COMPARE(s->V_CONJ[0]->Text(), "suis");
        PressKey("Return");
        QTRY_COMPARE(s->V_MSG->Text(), "Vrai ");
        QCOMPARE(s->V_CONJ[0]->Text(), "suis");
        QCOMPARE(QApplication::focusWidget(), s->V_CONJ[1]->Widget());
        // Another window keeps the learner's input method as it was.
        QCOMPARE(KanaInTheControl(), QString());
    }

#if RBK_HAS_TEACHER
    // The teacher's title box is a line edit of the desktop's ordinary kind:
    // "suis" typed with mozc on comes as kana.
    void teachersTitleGetsKana() {
        teacher::TeacherWindow window{QString()};
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* title = window.findChild<QLineEdit*>("title");
        QVERIFY(title);
        QCOMPARE(KanaIn(*title), QString());
    }
#endif

    // A composition left unfinished in the verdict box (mozc shows す, not
    // yet confirmed) does not land in the answer box clicked next: the
    // answer typed there is judged as typed.
    void compositionElsewhere() {
        if (const QString why = KanaInTheControl(); !why.isEmpty())
            QFAIL(qPrintable(why));
        RBK_VERB* s = OpenDrill();
        QVERIFY(s);
        QCOMPARE(KanaInTheDrillWindow(s), QString());
        const Preedit preedit(s->V_MSG->Widget());
        QTest::mouseClick(s->V_MSG->Widget(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), s->V_MSG->Widget());
        TypeKeys("su");
        QTRY_COMPARE(preedit.shown, "す");
        QCOMPARE(s->V_MSG->Text(), QString());
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), s->V_CONJ[0]->Widget());
        TypeKeys("suis");
        QTRY_VERIFY(s->V_CONJ[0]->Text().endsWith("suis"));
        QCOMPARE(s->V_CONJ[0]->Text(), "suis");
        PressKey("Return");
        QTRY_COMPARE(s->V_MSG->Text(), "Vrai ");
        QCOMPARE(QApplication::focusWidget(), s->V_CONJ[1]->Widget());
    }

    // Accented letters still come, with mozc on, from the keys of a French
    // layout (xkb), its dead keys and a compose key.
    void accentedLettersStillCome_data() {
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("keys");  // xdotool key names
        QTest::addColumn<QString>("typed");     // what the box shows before Enter
        const QStringList tais{"t", "a", "i", "s"};
        QTest::newRow("é, a key of its own") << 1 << 0 << (QStringList{"eacute"} + tais) << "étais";
        QTest::newRow("ê, the dead circumflex")
            << 0 << 4 << QStringList{"dead_circumflex", "e", "t", "e", "s"} << "êtes";
        QTest::newRow("é, the compose key")
            << 1 << 0 << (QStringList{"Multi_key", "apostrophe", "e"} + tais) << "étais";
    }
    void accentedLettersStillCome() {
        QFETCH(int, tense);
        QFETCH(int, box);
        QFETCH(QStringList, keys);
        QFETCH(QString, typed);
        if (const QString why = KanaInTheControl(); !why.isEmpty())
            QFAIL(qPrintable(why));
        QProcess layout;
        layout.start("setxkbmap", {"-layout", "fr", "-option", "compose:ralt"});
        QVERIFY(layout.waitForFinished(10000) && layout.exitCode() == 0);
        RBK_VERB* s = OpenDrill(tense);
        QVERIFY(s);
        QCOMPARE(KanaInTheDrillWindow(s), QString());
        QTest::mouseClick(s->V_CONJ[box]->Widget(), Qt::LeftButton);
        Xdotool(QStringList{"key", "--delay", "60"} + keys);
        QTRY_COMPARE(s->V_CONJ[box]->Text(), typed);
        PressKey("Return");
        QTRY_COMPARE(s->V_MSG->Text(), "Vrai ");
    }
};

QTEST_MAIN(TestInputMethod)
#include "test_input_method.moc"
