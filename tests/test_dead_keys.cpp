// SPDX-License-Identifier: GPL-2.0-or-later
// Dead keys and the compose key that make no letter, typed on an X server
// of the test's own (xdotool, through XTest) with a French layout and a
// compose key: an answer box, which composes for itself, passes the keys on
// as Qt's own composing does in the verdict box of the same window, the
// oracle. The letters typed arrive, Enter judges, BackSpace deletes.
#include "support.h"
#include "xvfb.h"

#include "screens/rbk_noun.h"

#include <QProcess>
#include <QTest>

namespace {

// Keys as the X server gets them from a keyboard, by their keysym names in
// the layout in force. Handled as they come, as a learner's are: keys piled
// up unhandled would reach Qt's composing out of order (its letter is sent
// at once, the keys before it are queued).
QString Keys(const QStringList& keysyms) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keysyms);
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000) ||
        p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "xdotool failed: " + QString::fromLocal8Bit(p.readAllStandardError());
    return {};
}

}  // namespace

class TestDeadKeys : public QObject, ProgramOnData {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        QCOMPARE(qgetenv("QT_IM_MODULE"), "compose");
        QProcess layout;
        layout.start("setxkbmap", {"-layout", "fr", "-option", "compose:ralt"});
        QVERIFY2(layout.waitForFinished(10000) && layout.exitCode() == 0,
                 qPrintable("setxkbmap: " + QString::fromLocal8Bit(layout.readAllStandardError())));
    }
    void init() { Start(Record({"aimer"})); }
    void cleanup() { Stop(); }

    void keysThatMakeNoLetter_data() {
        QTest::addColumn<QStringList>("keys");  // after "tien"
        QTest::newRow("dead ^, then letters") << QStringList{"dead_circumflex", "x", "y"};
        QTest::newRow("dead ^, then Enter") << QStringList{"dead_circumflex", "Return"};
        QTest::newRow("dead ^, then BackSpace") << QStringList{"n", "dead_circumflex", "BackSpace"};
        QTest::newRow("dead ¨, then Enter") << QStringList{"dead_diaeresis", "Return"};
        QTest::newRow("compose, then letters") << QStringList{"Multi_key", "x", "y"};
        QTest::newRow("compose, then Enter") << QStringList{"Multi_key", "Return"};
        QTest::newRow("compose ', then BackSpace")
            << QStringList{"n", "Multi_key", "apostrophe", "BackSpace"};
        // What still composes, for the contrast: ^ then e is ê.
        QTest::newRow("dead ^, then e") << QStringList{"dead_circumflex", "e"};
    }
    void keysThatMakeNoLetter() {
        QFETCH(QStringList, keys);
        keys = QStringList{"t", "i", "e", "n"} + keys;
        auto* s = static_cast<RBK_NOUN*>(ShowAlone(*program, ScreenId::Noun));
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        // The second series: box 1 expects "tien".
        QTest::mouseClick(s->List1->viewport(), Qt::LeftButton, {}, s->List1->RowRect(1).center());
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        Settle();
        QCOMPARE(program->state.ANSWER[1], data::FIX20("tien"));

        // The oracle: the verdict box, composed by Qt's compose input context.
        QTest::mouseClick(s->V_MSG->Widget(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), s->V_MSG->Widget());
        QCOMPARE(Keys(keys), QString());
        QVERIFY2(QTest::qWaitFor([&] { return s->V_MSG->Text().startsWith("tie"); }, 10000),
                 qPrintable(s->V_MSG->Text()));
        Settle();
        const QString oracle = s->V_MSG->Text();
        QVERIFY2(!oracle.contains(u'^') && oracle.size() >= 3, qPrintable(oracle));

        tk::TextBox* box = s->V_CONJ[1];
        QTest::mouseClick(box->Widget(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box->Widget());
        const bool enter = keys.last() == "Return";
        QCOMPARE(Keys(keys), QString());
        if (!enter)
            QCOMPARE(Keys({"Return"}), QString());
        // One Enter, one verdict: the Enter after the dead key judges.
        const QString verdict = oracle == "tien" ? "Vrai " : "Faux ";
        QTRY_COMPARE(s->V_MSG->Text(), verdict);
        Settle();
        QCOMPARE(box->Text(), oracle == "tien" ? oracle : QString());
        if (verdict == "Faux ") {
            // The letters the box had before Enter: typed again, with no Enter.
            QCOMPARE(Keys(keys), QString());
            QTRY_COMPARE(box->Text(), oracle);
        }
    }
};

// Qt's own composing for the verdict box, whatever input method the user runs.
int main(int argc, char** argv) {
    QString why;
    if (!StartOwnDisplay(&why))
        return NoOwnDisplay(why);
    qputenv("QT_IM_MODULE", "compose");
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestDeadKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dead_keys.moc"
