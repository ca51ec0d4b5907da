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

#include <QAbstractButton>
#include <QAccessible>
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
#include <QMessageBox>
#include <QPointF>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// What a step's dialogs left behind, for cleanup() to fail on: a dialog it
// waited for that never showed (its timer would go on to drive a later
// step's dialog with this step's gone locals), or one its driving left open
// (a failed QVERIFY inside it, a key that went elsewhere), whose exec()
// would otherwise wait for good.
QList<QPointer<QTimer>> g_waitingForDialog;
bool g_dialogLeftOpen = false;

// Runs `drive` on the next modal dialog once it shows (a dialog's exec()
// returns only when it closes, so its keys come from the event loop). A
// dialog still open a minute after its driving is closed, and the test fails.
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
        // Runs only while the dialog still exists (it is the context).
        QTimer::singleShot(60000, dialog, [dialog] {
            if (dialog->isVisible()) {
                g_dialogLeftOpen = true;
                dialog->reject();
            }
        });
    });
    g_waitingForDialog.append(timer);
    timer->start();
}

// The leftmost and topmost a word of the PDF's first page starts at, in points.
QPointF FirstWordCorner(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    double left = 1e9, top = 1e9;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        left = std::min(left, m.captured(1).toDouble());
        top = std::min(top, m.captured(2).toDouble());
    }
    return {left, top};
}

QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// A window on a verb file, shown and active, as the tests drive it.
struct Window {
    explicit Window(const QString& file = QStringLiteral(RBK_DATA_FILE))
        : w(QStringLiteral(RBK_PROJECT_DATA)) {
        w.resize(1100, 720);
        w.show();
        ok = QTest::qWaitForWindowExposed(&w) && w.OpenFile(file);
        w.activateWindow();
        ok = ok && QTest::qWaitForWindowActive(&w);
    }
    template <class T>
    T* Find(const char* name) {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
    // Types into the search box and adds the verb found with Enter.
    void Add(const QString& text) {
        auto* search = Find<QLineEdit>("search");
        QTest::mouseClick(search, Qt::LeftButton);
        QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
        TypeText(search, text);
        QTest::keyClick(search, Qt::Key_Return);
    }
    QStringList Lesson() {
        QStringList names;
        QAbstractItemModel* m = Find<QListView>("lesson")->model();
        for (int i = 0; i < m->rowCount(); ++i)
            names << m->index(i, 0).data().toString().section(u' ', 1, 1).section(u'　', 0, 0);
        return names;
    }
    teacher::TeacherWindow w;
    bool ok = false;
};

// The text of the message box that shows next, which is then closed.
QString NextMessage(const std::function<void()>& action) {
    QString text;
    WhenDialogShows([&text](QDialog* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            text = box->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    action();
    return text;
}

bool Japanese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x3040 && c.unicode() <= 0x9fff)
            return true;
    return false;
}

class TestTeacher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(teacher::InstallJapaneseWords()); }
    void cleanup() {
        bool waiting = false;
        for (const QPointer<QTimer>& t : std::exchange(g_waitingForDialog, {}))
            if (t && t->isActive()) {
                waiting = true;
                delete t;
            }
        QVERIFY2(!waiting, "a dialog the step waited for never showed");
        QVERIFY2(!std::exchange(g_dialogLeftOpen, false), "the step left a dialog open");
    }
    void aLessonFromSearchToPaper();
    void search_data();
    void search();
    void lessonByKeys();
    void saveAsksBeforeReplacing();
    void verbFromVerbiste();
    void findingsLeadToTheRecord();
    void unreadableFileNamed();
    void everyControlNamed();
    void anUnsavedLessonIsNotLost();
    void aSavedLessonOpensAgain();
};

void TestTeacher::search_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::newRow("real letters") << "être"
                                  << "être";
    QTest::newRow("no accents") << "etre"
                                << "être";
    QTest::newRow("notation") << "e^tre"
                              << "être";
    QTest::newRow("upper case") << "ÊTRE"
                                << "être";
    QTest::newRow("gloss") << "行く"
                           << "aller";
    QTest::newRow("beginning") << "préf"
                               << "préférer";
    QTest::newRow("pronominal") << "se lev"
                                << "se lever";
    QTest::newRow("inside a name") << "ouvr"
                                   << "ouvrir";
}

void TestTeacher::search() {
    QFETCH(QString, typed);
    QFETCH(QString, first);
    Window win;
    QVERIFY(win.ok);
    auto* search = win.Find<QLineEdit>("search");
    QTest::mouseClick(search, Qt::LeftButton);
    TypeText(search, typed);
    auto* found = win.Find<QListView>("found");
    QVERIFY(found->model()->rowCount() > 0);
    const QString shown = found->model()->index(0, 0).data().toString();
    QVERIFY2(shown.section(u'　', 0, 0) == first, qPrintable(shown));
    // The first found is the current one, its forms on show.
    QCOMPARE(found->currentIndex().row(), 0);
    QVERIFY(win.Find<QTextBrowser>("forms")->toPlainText().contains(first));
    // Nothing found: nothing listed, and Enter adds nothing.
    TypeText(search, "qqq");
    QCOMPARE(found->model()->rowCount(), 0);
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(win.Lesson(), QStringList());
}

void TestTeacher::lessonByKeys() {
    Window win;
    QVERIFY(win.ok);
    for (const char* verb : {"faire", "aller", "finir", "venir"}) win.Add(QString::fromUtf8(verb));
    QCOMPARE(win.Lesson(), (QStringList{"faire", "aller", "finir", "venir"}));
    auto* lesson = win.Find<QListView>("lesson");
    // finir up, then faire down, by keys in the lesson.
    QTest::mouseClick(lesson->viewport(), Qt::LeftButton, {},
                      lesson->visualRect(lesson->model()->index(2, 0)).center());
    QTest::keyClick(lesson, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(win.Lesson(), (QStringList{"faire", "finir", "aller", "venir"}));
    QTest::keyClick(lesson, Qt::Key_Up);
    QTest::keyClick(lesson, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(win.Lesson(), (QStringList{"finir", "faire", "aller", "venir"}));
    QTest::keyClick(lesson, Qt::Key_Delete);
    QCOMPARE(win.Lesson(), (QStringList{"finir", "aller", "venir"}));
    // At the ends nothing moves.
    QTest::keyClick(lesson, Qt::Key_Home);
    QTest::keyClick(lesson, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(win.Lesson(), (QStringList{"finir", "aller", "venir"}));
    // The buttons do the same.
    QPushButton* down = nullptr;
    for (auto* b : win.w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("下へ(&J)"))
            down = b;
    QVERIFY(down);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(win.Lesson(), (QStringList{"aller", "finir", "venir"}));
}

void TestTeacher::saveAsksBeforeReplacing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lesson.ronberika"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
    }
    Window win;
    QVERIFY(win.ok);
    win.Add(QStringLiteral("avoir"));
    // The name typed, Enter: the dialog asks; No keeps the old file.
    for (bool replace : {false, true}) {
        QString asked;
        WhenDialogShows([&](QDialog* dialog) {
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(fileName);
            fileName->setText(path);  // whole: typed, Qt's completer may pop up and take the Return
            WhenDialogShows([&](QDialog* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                QVERIFY(box);
                asked = box->text();
                QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No),
                                  Qt::LeftButton);
            });
            QTest::keyClick(fileName, Qt::Key_Return);
            if (!replace)
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::keyClick(&win.w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(asked.contains(QStringLiteral("lesson.ronberika")), qPrintable(asked));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), replace ? data::RECORD_BYTES : 9);
        win.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win.w));
    }
}

void TestTeacher::verbFromVerbiste() {
    Window win;
    QVERIFY(win.ok);
    auto* newVerb = win.Find<QLineEdit>("newVerb");
    // Built as build builds it.
    QTest::mouseClick(newVerb, Qt::LeftButton);
    TypeText(newVerb, "abasourdir");
    QTest::keyClick(newVerb, Qt::Key_Return);
    QCOMPARE(win.Lesson(), QStringList{"abasourdir"});
    QTemporaryDir dir;
    const QString list = dir.filePath("list.txt"), built = dir.filePath("built.dat");
    {
        QFile f(list);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abasourdir\n");
    }
    QProcess tool;
    tool.start(QString::fromLocal8Bit(qgetenv("RBK_VERBTOOL")),
               {"build", "--project", RBK_PROJECT_DATA, "-o", built, list});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    QFile builtFile(built);
    QVERIFY(builtFile.open(QIODevice::ReadOnly));
    QTemporaryDir out;
    const QString saved = out.filePath("one");
    WhenDialogShows([&](QDialog* dialog) {
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        fileName->setText(saved);  // whole: typed, Qt's completer may pop up and take the Return
        QTest::keyClick(fileName, Qt::Key_Return);
    });
    QTest::keyClick(&win.w, Qt::Key_S, Qt::ControlModifier);
    QFile savedFile(saved + ".ronberika");
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    QCOMPARE(savedFile.readAll(), builtFile.readAll());

    // A name verbiste does not know: the names near it.
    win.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&win.w));
    QTest::mouseClick(newVerb, Qt::LeftButton);
    TypeText(newVerb, "abasourdire");
    QString said = NextMessage([&] { QTest::keyClick(newVerb, Qt::Key_Return); });
    QVERIFY2(
        said.contains("abasourdire") && said.contains("もしかして") && said.contains("abasourdir"),
        qPrintable(said));
    QCOMPARE(win.Lesson(), QStringList{"abasourdir"});

    // Without verbiste's tables: one sentence naming the package.
    QTemporaryDir empty;
    Window bare;
    QVERIFY(bare.ok);
    bare.w.SetTablesDir(empty.path());
    auto* bareVerb = bare.Find<QLineEdit>("newVerb");
    QTest::mouseClick(bareVerb, Qt::LeftButton);
    TypeText(bareVerb, "abasourdir");
    said = NextMessage([&] { QTest::keyClick(bareVerb, Qt::Key_Return); });
    QVERIFY2(said.contains("パッケージ verbiste") && said.count(u'。') == 1, qPrintable(said));
    QCOMPARE(bare.Lesson(), QStringList());
}

void TestTeacher::findingsLeadToTheRecord() {
    // Two records of the default data, the second with a form missing.
    QFile f(QStringLiteral(RBK_DATA_FILE));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.read(2 * data::RECORD_BYTES);
    const int field = data::ConjField(data::IND_PRESENT, data::NOUS);
    bytes.replace(data::RECORD_BYTES + field * data::FIELD_BYTES, data::FIELD_BYTES,
                  QByteArray(data::FIELD_BYTES, ' '));
    QTemporaryDir dir;
    const QString path = dir.filePath("faulty.dat");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    Window win(path);
    QVERIFY(win.ok);
    auto* found = win.Find<QListView>("found");
    const QString second = found->model()->index(1, 0).data().toString().section(u'　', 0, 0);
    win.Add(found->model()->index(0, 0).data().toString().section(u'　', 0, 0));
    win.Add(second);
    auto* findings = win.Find<QListWidget>("findings");
    QCOMPARE(findings->count(), 1);
    const QString finding = findings->item(0)->text();
    QVERIFY2(finding.startsWith("2. " + second) && finding.contains("直説法現在") &&
                 finding.contains("nous") && Japanese(finding.mid(3 + second.size())),
             qPrintable(finding));
    // Ctrl+K goes to the findings; Enter on one to its verb and forms.
    auto* lesson = win.Find<QListView>("lesson");
    QTest::mouseClick(lesson->viewport(), Qt::LeftButton, {},
                      lesson->visualRect(lesson->model()->index(0, 0)).center());
    QTest::keyClick(&win.w, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(findings->hasFocus());
    QTest::keyClick(findings, Qt::Key_Return);
    QCOMPARE(lesson->currentIndex().row(), 1);
    QVERIFY(lesson->hasFocus());
    QVERIFY(win.Find<QTextBrowser>("forms")->toPlainText().contains(second));
}

void TestTeacher::unreadableFileNamed() {
    Window win;
    QVERIFY(win.ok);
    const QString missing = QStringLiteral("/nonexistent/レッスン.ronberika");
    bool opened = true;
    const QString said = NextMessage([&] { opened = win.w.OpenFile(missing); });
    QVERIFY(!opened);
    QVERIFY2(said.contains(missing) && Japanese(QString(said).remove(missing)), qPrintable(said));
    // The verbs already open stay.
    QVERIFY(win.Find<QListView>("found")->model()->rowCount() > 400);
}

void TestTeacher::everyControlNamed() {
    Window win;
    QVERIFY(win.ok);
    win.Add(QStringLiteral("avoir"));
    int controls = 0;
    for (QWidget* w : win.w.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&win.w) || w->inherits("QScrollBar"))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QVERIFY2(
            !a->text(QAccessible::Name).remove(u'&').trimmed().isEmpty(),
            qPrintable(QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName())));
        ++controls;
    }
    QVERIFY(controls >= 10);
}

void TestTeacher::aLessonFromSearchToPaper() {
    // The path a teacher takes, as the guide counts it: typing and Enter
    // for each verb (10), the page's tab (1), three tenses (3), the title
    // (click and typing, 2), the worksheet (1), Ctrl+P (1), in the print
    // dialog the printer (open its list, choose), its file name (click,
    // select, type) and "Print" (6), Ctrl+S (1), the name and Enter (2):
    // 27 actions.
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
        // "Print to File (PDF)", in Qt's Japanese where it is installed.
        int toFile = -1;
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(QStringLiteral("PDF")))
                toFile = i;
        QVERIFY(toFile >= 0);
        QTest::mouseClick(printers, Qt::LeftButton);
        while (printers->currentIndex() != toFile) QTest::keyClick(printers, Qt::Key_Down);
        QTest::keyClick(printers, Qt::Key_Return);
        QTest::mouseClick(fileName, Qt::LeftButton);
        QTest::keyClick(fileName, Qt::Key_A, Qt::ControlModifier);
        fileName->setText(pdf);  // whole: typed, Qt's completer may pop up and take the Return
        QPushButton* print = nullptr;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        for (QAbstractButton* b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                print = qobject_cast<QPushButton*>(b);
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
    // Within the page's own margins (12 mm above, 11 mm beside), not at the
    // paper's edge (a page printed without them starts 4 mm in).
    const QPointF corner = FirstWordCorner(pdf);
    QVERIFY2(corner.x() >= 28 && corner.y() >= 28,
             qPrintable(QStringLiteral("%1 %2").arg(corner.x()).arg(corner.y())));

    // Saved as the students' file, its name typed in the file dialog. (The
    // window takes the focus back from the closed dialog, as a window
    // manager would give it.)
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString saved = dir.filePath(QStringLiteral("lesson3"));
    WhenDialogShows([&](QDialog* dialog) {
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(fileName);
        fileName->setText(saved);  // whole: typed, Qt's completer may pop up and take the Return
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

void TestTeacher::anUnsavedLessonIsNotLost() {
    Window win;
    QVERIFY(win.ok);
    win.Add(QStringLiteral("avoir"));
    // Ctrl+Q asks; Cancel keeps the window and its lesson.
    auto answer = [](QMessageBox::StandardButton button, QString* asked) {
        WhenDialogShows([=](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            *asked = box->text();
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        });
    };
    QString asked;
    answer(QMessageBox::Cancel, &asked);
    QTest::keyClick(&win.w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY2(asked.contains("保存されていません"), qPrintable(asked));
    QVERIFY(win.w.isVisible());
    QCOMPARE(win.Lesson(), QStringList{"avoir"});
    // Saved through the question: then it closes.
    QTemporaryDir dir;
    const QString saved = dir.filePath("kept");
    asked.clear();
    WhenDialogShows([&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        asked = box->text();
        WhenDialogShows([&](QDialog* files) {
            auto* fileName = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(fileName);
            fileName->setText(
                saved);  // whole: typed, Qt's completer may pop up and take the Return
            QTest::keyClick(fileName, Qt::Key_Return);
        });
        QTest::mouseClick(box->button(QMessageBox::Save), Qt::LeftButton);
    });
    win.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&win.w));
    QTest::keyClick(&win.w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!asked.isEmpty());
    QTRY_VERIFY(!win.w.isVisible());
    QCOMPARE(QFileInfo(saved + ".ronberika").size(), data::RECORD_BYTES);
    // A saved lesson closes without a question; a changed one asks again,
    // and Discard drops it.
    win.w.show();
    win.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&win.w));
    QVERIFY(win.w.close());
    win.w.show();
    win.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&win.w));
    win.Add(QStringLiteral("être"));
    asked.clear();
    answer(QMessageBox::Discard, &asked);
    QTest::keyClick(&win.w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!asked.isEmpty());
    QTRY_VERIFY(!win.w.isVisible());
}

// Last week's lesson, one of its verbs built from verbiste's tables, opens
// again as the lesson, and saves as the same bytes.
void TestTeacher::aSavedLessonOpensAgain() {
    QTemporaryDir dir;
    const QString first = dir.filePath("week1"), second = dir.filePath("week2");
    auto save = [](Window& win, const QString& name) {
        WhenDialogShows([&](QDialog* dialog) {
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(fileName);
            fileName->setText(name);  // whole: typed, Qt's completer may pop up and take the Return
            QTest::keyClick(fileName, Qt::Key_Return);
        });
        QTest::keyClick(&win.w, Qt::Key_S, Qt::ControlModifier);
    };
    {
        Window win;
        QVERIFY(win.ok);
        win.Add(QStringLiteral("venir"));
        auto* newVerb = win.Find<QLineEdit>("newVerb");
        QTest::mouseClick(newVerb, Qt::LeftButton);
        TypeText(newVerb, "abasourdir");
        QTest::keyClick(newVerb, Qt::Key_Return);
        win.Add(QStringLiteral("avoir"));
        save(win, first);
    }
    Window win;
    QVERIFY(win.ok);
    const int verbs = win.Find<QListView>("found")->model()->rowCount();
    WhenDialogShows([&](QDialog* dialog) {
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(fileName);
        fileName->setText(
            first + ".ronberika");  // whole: typed, Qt's completer may pop up and take the Return
        QTest::keyClick(fileName, Qt::Key_Return);
    });
    QTest::keyClick(&win.w, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(win.Lesson(), (QStringList{"venir", "abasourdir", "avoir"}));
    // The default data's verbs are found there; the one it lacks is added.
    QCOMPARE(win.Find<QListView>("found")->model()->rowCount(), verbs + 1);
    // Opened as saved: closing asks nothing.
    QVERIFY(win.w.close());
    win.w.show();
    win.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&win.w));
    save(win, second);
    QFile a(first + ".ronberika"), b(second + ".ronberika");
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());
    QVERIFY(win.w.close());
}

RBK_TEST_ON_OWN_DISPLAY(TestTeacher)
#include "test_teacher.moc"
