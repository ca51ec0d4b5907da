// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up, the main menu and the end of the program, driven as a learner does.
#include "support.h"

#include "screens/rbk_main.h"

#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

// The cast is unchecked: it holds only while ScreenId::Main stands for an RBK_MAIN. The tests call
// this after a start, and the result is used without a null check.
RBK_MAIN* MainOf(Program& p) {
    return static_cast<RBK_MAIN*>(p.Find(ScreenId::Main));
}

}  // namespace

// Most tests start the program inside the test process and read what rec noted: the messages and
// the end codes. The two wholeProgram tests go through RunDriver instead and judge the exit code
// and the text written to the output streams.
class TestMainScreen : public QObject, ProgramOnData {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also when a check has failed
    // and returned early. The wholeProgram tests never call Start, so Stop has to work with
    // nothing started.
    void cleanup() { Stop(); }

    void noDataSaysSoAndEnds() {
        StartWithoutFile();
        QCOMPARE(rec->messages, QStringList{"活用表データがありません"});
        QCOMPARE(rec->endCodes, QList<int>{0});
        // The main screen must exist even when the start ends at once; it is just not shown.
        QVERIFY(!MainOf(*program)->isVisible());
        QVERIFY(!program->state.VERB.IsOpen());
        // The start leaves an empty file behind, so the next start meets the case of
        // emptyFileSaysSoToo.
        QFileInfo data(dir->FilePath("fra_verb.dat"));
        QVERIFY(data.exists());
        QCOMPARE(data.size(), 0);
    }

    void emptyFileSaysSoToo() {
        Start(QByteArray());
        QCOMPARE(rec->messages, QStringList{"活用表データがありません"});
        QCOMPARE(rec->endCodes, QList<int>{0});
    }

    void showsTheMenu() {
        Start(NumberedRecord("aimer"));
        RBK_MAIN* main = MainOf(*program);
        QVERIFY(QTest::qWaitForWindowActive(main));
        QVERIFY(rec->messages.isEmpty());
        QCOMPARE(main->windowTitle(), "ロンベリカ");
        QCOMPARE(main->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(main->size(), QSize(531, 353));
        // For a window, pos() counts the frame in, while size() above leaves it out.
        QCOMPARE(main->pos(), QPoint(83, 153));
        QVERIFY(!main->windowIcon().isNull());
        QCOMPARE(main->Command1->text(), "動詞");
        QCOMPARE(main->Command5->text(), "分詞");
        QCOMPARE(main->Command2->text(), "代名詞");
        QCOMPARE(main->Command4->text(), "その他");
        QCOMPARE(main->Command3->text(), "終了");
        QCOMPARE(main->Label1->text(), "ロンベリカソフト");
        QCOMPARE(main->Label2[0]->text(), "V1.0.0");
        QCOMPARE(main->Label1->palette().color(QPalette::Window), QColor(255, 255, 128));
        // QFontInfo tells the font really found, not the one asked for, so these two lines fail
        // where the IPA fonts are not available.
        QCOMPARE(QFontInfo(main->Label1->font()).family(), "IPAGothic");
        QCOMPARE(QFontInfo(main->Command2->font()).family(), "IPAPGothic");
        // The five buttons stand in one row, left to right.
        QList<QWidget*> row{main->Command1, main->Command5, main->Command2, main->Command4,
                            main->Command3};
        for (int i = 0; i + 1 < row.size(); ++i) {
            QCOMPARE(row[i]->y(), 240);
            // right() is x + width - 1, so touching buttons pass: one at x 10 and 20 wide has
            // right 29, and the next may begin at 30.
            QVERIFY(row[i]->geometry().right() < row[i + 1]->x());
        }
    }

    void tabCyclesTheMenu() {
        Start(NumberedRecord("aimer"));
        RBK_MAIN* main = MainOf(*program);
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(QApplication::focusWidget(), main->Command1);
        // Tab order is not the order on the screen, and Picture1 takes a stop too. The list starts
        // after Command1, which has the focus first, and ends on it to close the circle.
        const QList<QWidget*> order{main->Command2, main->Command3, main->Command4,
                                    main->Picture1, main->Command5, main->Command1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Focus is on the last entry, Command1, so the way back starts one before it, at index 4
        // (Command5), and ends on Command2.
        for (int i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    void exitEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click 終了") << "click";
        QTest::newRow("Enter on 終了") << "enter";
        QTest::newRow("Space on 終了") << "space";
        QTest::newRow("close box") << "close";
    }
    void exitEnds() {
        QFETCH(QString, how);
        Start(NumberedRecord("aimer"));
        RBK_MAIN* main = MainOf(*program);
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Seen open here, so that finding it closed after the end proves something.
        QVERIFY(program->state.VERB.IsOpen());
        if (how == "click")
            QTest::mouseClick(main->Command3, Qt::LeftButton);
        if (how == "enter" || how == "space") {
            main->Command3->SetFocus();
            QTest::keyClick(main->Command3, how == "enter" ? Qt::Key_Return : Qt::Key_Space);
        }
        if (how == "close")
            main->close();
        // Comparing the whole list also catches a second end, which would give {0, 0}.
        QCOMPARE(rec->endCodes, QList<int>{0});
        QVERIFY(!program->state.VERB.IsOpen());
        QVERIFY(rec->messages.isEmpty());
    }

    void wholeProgramNoData() {
        WorkDir dir;
        DriverRun run = RunDriver(dir.Path());
        QVERIFY(run.finished);
        QCOMPARE(run.out, "MSG 活用表データがありません\n");
        QCOMPARE(run.exitCode, 0);
        QFileInfo data(dir.FilePath("fra_verb.dat"));
        QVERIFY(data.exists());
        QCOMPARE(data.size(), 0);
    }

    void wholeProgramBadFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a directory") << "dir";
        QTest::newRow("a FIFO") << "fifo";
    }
    void wholeProgramBadFile() {
        QFETCH(QString, kind);
        WorkDir dir;
        if (kind == "dir")
            QVERIFY(QDir(dir.Path()).mkdir("fra_verb.dat"));
        // Opening a FIFO can block until the other end is opened, hence the check for a hang
        // below. The path is relative, so the FIFO lands in the current directory, which has to be
        // dir's.
        if (kind == "fifo")
            QCOMPARE(::mkfifo("fra_verb.dat", 0644), 0);
        dir.Snapshot();
        DriverRun run = RunDriver(dir.Path());
        QVERIFY2(run.finished, "the program hung");
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.err.contains("fra_verb.dat"), qPrintable(run.err));
        // The same line in the box as on standard error (after whatever Qt said).
        QCOMPARE(run.out.trimmed(), "MSG " + run.err.trimmed().split('\n').last());
        // QDir::System is needed to list a FIFO; AllEntries alone leaves it out.
        QCOMPARE(QDir(dir.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 QStringList{"fra_verb.dat"});
    }
};

QTEST_MAIN(TestMainScreen)
#include "test_main_screen.moc"
