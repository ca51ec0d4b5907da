// SPDX-License-Identifier: GPL-2.0-or-later
// The teacher's window driven as a teacher drives it, with keys and the mouse
// on an X server of its own: five verbs found by typing (one by its gloss,
// one without accents) into a lesson, two tenses and the passé composé, a
// title, a worksheet with its key, printed to PDF through the print dialog,
// and the lesson saved. The PDF's text and the saved file's bytes are then
// what the teacher asked for.
#include "data/verb_record.h"
#include "teacher/teacher_window.h"
#include "tests/helpers.h"
#include "tests/xvfb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `drive` on the next modal dialog once it shows (a dialog's exec()
// returns only when it closes, so its keys come from the event loop).
void WhenDialogShows(const std::function<void(QDialog*)>& drive) {
    auto* timer = new QTimer;
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, drive] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        drive(dialog);
    });
    timer->start();
}

QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestTeacher : public QObject {
    Q_OBJECT

private slots:
    void aLessonFromSearchToPaper();
};

void TestTeacher::aLessonFromSearchToPaper() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray data;
    {
        QFile f(QStringLiteral(RBK_DATA_FILE));
        QVERIFY(f.open(QIODevice::ReadOnly));
        data = f.readAll();
    }
    teacher::TeacherWindow window(QStringLiteral(RBK_PROJECT_DATA));
    window.resize(1100, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // No window manager gives it the focus: it takes it, as one would.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.OpenFile(QStringLiteral(RBK_DATA_FILE)));

    auto* search = window.findChild<QLineEdit*>(QStringLiteral("search"));
    auto* lesson = window.findChild<QListView*>(QStringLiteral("lesson"));
    QVERIFY(search && lesson);
    QTest::mouseClick(search, Qt::LeftButton);
    // In real letters, without accents, by gloss, and in the notation.
    const QStringList typed{QStringLiteral("faire"), QStringLiteral("etre"), QStringLiteral("行く"),
                            QStringLiteral("fini"), QStringLiteral("pre'f")};
    for (const QString& text : typed) {
        TypeText(search, text);
        QTest::keyClick(search, Qt::Key_Return);
    }
    const QStringList expected{QStringLiteral("faire"), QStringLiteral("être"),
                               QStringLiteral("aller"), QStringLiteral("finir"),
                               QStringLiteral("préférer")};
    QCOMPARE(lesson->model()->rowCount(), 5);
    QList<qint64> records;
    for (int i = 0; i < 5; ++i) {
        const QModelIndex index = lesson->model()->index(i, 0);
        QVERIFY2(index.data().toString().contains(expected[i]),
                 qPrintable(index.data().toString()));
        records << index.data(Qt::UserRole + 1).toLongLong();
    }

    // The page: two tenses and the passé composé, a title, a worksheet.
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    for (const char* key : {"tense_pres", "tense_fut", "tense_pc"}) {
        auto* box = window.findChild<QCheckBox*>(QString::fromLatin1(key));
        QVERIFY2(box, key);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY2(box->isChecked(), key);
    }
    auto* title = window.findChild<QLineEdit*>(QStringLiteral("title"));
    QTest::mouseClick(title, Qt::LeftButton);
    // The title box keeps the input method a Japanese title is typed with.
    QVERIFY(title->inputMethodQuery(Qt::ImEnabled).toBool());
    TypeText(title, QStringLiteral("第3課 動詞"));
    auto* worksheet = window.findChild<QRadioButton*>(QStringLiteral("worksheet"));
    QTest::mouseClick(worksheet, Qt::LeftButton, {}, QPoint(8, worksheet->height() / 2));
    QVERIFY(worksheet->isChecked());

    // Printed to a PDF file through the print dialog: to a file, its name
    // typed, then "Print".
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(window.PageReady(), 20000);
    bool printed = false;
    WhenDialogShows([&](QDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(printers && fileName);
        const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
        QVERIFY(toFile >= 0);
        QTest::mouseClick(printers, Qt::LeftButton);
        while (printers->currentIndex() != toFile) QTest::keyClick(printers, Qt::Key_Down);
        QTest::keyClick(printers, Qt::Key_Return);
        QTest::mouseClick(fileName, Qt::LeftButton);
        QTest::keyClick(fileName, Qt::Key_A, Qt::ControlModifier);
        TypeText(fileName, pdf);
        QPushButton* print = nullptr;
        for (auto* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Print"))
                print = b;
        QVERIFY(print);
        QTest::mouseClick(print, Qt::LeftButton);
        printed = true;
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(printed);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pdf), 60000);
    const QString text = PdfText(pdf);
    const qsizetype key = text.indexOf(QStringLiteral("第3課 動詞 解答"));
    QVERIFY2(text.startsWith(QStringLiteral("第3課 動詞")) ||
                 text.contains(QStringLiteral("第3課 動詞")),
             qPrintable(text.left(400)));
    QVERIFY2(key > 0, qPrintable(text));
    const QString sheet = text.left(key);
    const QString answers = text.mid(key);
    // The worksheet keeps the subjects and leaves the forms blank; the key has them.
    for (const char* form :
         {"ferai", "irai", "suis allé(e)", "finissons", "préfère", "avons fait"}) {
        QVERIFY2(!sheet.contains(QString::fromUtf8(form)), form);
        QVERIFY2(answers.contains(QString::fromUtf8(form)), form);
    }
    for (const char* subject : {"je", "nous", "ils"})
        QVERIFY2(sheet.contains(QString::fromUtf8(subject)), subject);
    QVERIFY(sheet.contains(QStringLiteral("複合過去")));

    // Saved as the students' file, its name typed in the file dialog. (The
    // window takes the focus back from the closed dialog, as a window
    // manager would give it.)
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString saved = dir.filePath(QStringLiteral("lesson3"));
    WhenDialogShows([&](QDialog* dialog) {
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(fileName);
        TypeText(fileName, saved);
        QTest::keyClick(fileName, Qt::Key_Return);
    });
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QFile file(saved + QStringLiteral(".ronberika"));
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(window.findChild<QLabel*>(QStringLiteral("status"))->text() +
                        QDir(dir.path()).entryList().join(u' ')));
    QByteArray wanted;
    for (qint64 n : records) wanted += data.mid((n - 1) * data::RECORD_BYTES, data::RECORD_BYTES);
    QCOMPARE(file.readAll(), wanted);
}

RBK_TEST_ON_OWN_DISPLAY(TestTeacher)
#include "test_teacher.moc"
