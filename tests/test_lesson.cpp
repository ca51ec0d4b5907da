// SPDX-License-Identifier: GPL-2.0-or-later
// The lesson launcher (ronberika-lesson FILE): the drill runs in a folder of
// its own whose "fra_verb.dat" is the lesson itself, read through the
// launcher's descriptor; the folder goes when the drill ends or is ended; a
// lesson that cannot be used is named in a message box the student answers,
// and nothing is made anywhere.
#include "support.h"

#include "lesson/launcher.h"

#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two verbs whose every field names its verb and slot.
QByteArray Lesson() {
    return NumberedRecord("aimer") + NumberedRecord("finir");
}

void PutFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The launcher as installed, in a folder of its own: the built program, and
// beside it a "ronberika" that notes where it runs and what its
// "fra_verb.dat" is, then becomes `drill`.
class Installed {
public:
    explicit Installed(const QString& drill) {
        const QString launcher = QString::fromLocal8Bit(qgetenv("RBK_LESSON_LAUNCHER"));
        if (!QFile::copy(launcher, Launcher()))
            qFatal("cannot copy the launcher from %s", qPrintable(launcher));
        PutFile(bin_.filePath("ronberika"),
                QStringLiteral("#!/bin/sh\n"
                               "{ pwd; readlink fra_verb.dat; cat fra_verb.dat | wc -c; } "
                               ">'%1.part' && mv '%1.part' '%1'\n"
                               "exec %2\n")
                    .arg(Seen(), drill)
                    .toUtf8(),
                true);
    }
    QString Launcher() const { return bin_.filePath("ronberika-lesson"); }
    QString Seen() const { return bin_.filePath("seen"); }
    // What the drill saw: its folder, the link's target, the bytes it read.
    QStringList SeenLines() const {
        return QString::fromUtf8(Read(Seen())).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir bin_;
};

}  // namespace

class TestLesson : public QObject {
    Q_OBJECT

    struct Box {
        QString title, text;
        bool okOnly = false;
    };
    QList<Box> boxes;

    // Answers every message box as a student would, with a click on its OK
    // button, noting what it said.
    void AnswerBoxes() {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes << Box{box->windowTitle(), box->text(),
                         box->buttons().size() == 1 && box->button(QMessageBox::Ok)};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        timer->start(10);
    }

private slots:
    void init() {
        boxes.clear();
        AnswerBoxes();
    }

    // What cannot be opened, as a double-click or a command line gives it.
    void refused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");  // %1: the lesson's path
        QTest::newRow("absent") << "absent" << 1 << "レッスンファイル %1 が見つかりません。";
        QTest::newRow("dangling link")
            << "dangling link" << 1 << "レッスンファイル %1 が見つかりません。";
        QTest::newRow("folder")
            << "folder" << 1 << "レッスンファイル %1 を開けません: フォルダーです (Is a directory)";
        QTest::newRow("FIFO") << "FIFO" << 1
                              << "レッスンファイル %1 を開けません: 名前付きパイプです (FIFO)";
        QTest::newRow("under a file") << "under a file" << 1
                                      << "レッスンファイル %1 を開けません: "
                                         "パスの途中にフォルダーではないファイルがあります (Not a "
                                         "directory)";
        QTest::newRow("empty") << "empty" << 1
                               << "レッスンファイル %1 は空で、動詞が一つも入っていません。";
        QTest::newRow("too large") << "too large" << 1
                                   << "レッスンファイル %1 は動詞の記録が多すぎて開けません"
                                      "（100,001 件。開けるのは 100,000 件までです）。";
        QTest::newRow("no file") << "no file" << 2 << "開くレッスンファイルが指定されていません。";
        QTest::newRow("two files")
            << "two files" << 2 << "レッスンファイルは一度に一つだけ開けます。";
    }
    void refused() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QString, message);
        WorkDir dir;
        const QString lesson = dir.FilePath("第3課.ronberika");
        QList<QByteArray> args{QFile::encodeName(lesson)};
        if (kind == "dangling link") {
            QVERIFY(QFile::link(dir.FilePath("消えた.ronberika"), lesson));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(lesson));
        } else if (kind == "FIFO") {
            QCOMPARE(::mkfifo(QFile::encodeName(lesson).constData(), 0644), 0);
        } else if (kind == "under a file") {
            PutFile(dir.FilePath("lessons"), Lesson());
            args = {QFile::encodeName(dir.FilePath("lessons/第3課.ronberika"))};
        } else if (kind == "empty") {
            PutFile(lesson, QByteArray());
        } else if (kind == "too large") {
            // Sparse: a hole of 100,001 records takes no room.
            QFile big(lesson);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(100001LL * 1060));
        } else if (kind == "no file") {
            args.clear();
        } else if (kind == "two files") {
            PutFile(lesson, Lesson());
            args << args.first();
        }
        dir.Snapshot();

        // A drill that would show it ran: it must not.
        const Installed installed(QStringLiteral("true"));
        QCOMPARE(
            lesson::Launch(
                args,
                QFile::encodeName(installed.Launcher()).replace("ronberika-lesson", "ronberika"),
                lesson::ShowProblem),
            status);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, "ロンベリカ");
        if (message.contains("%1"))
            message = message.arg(QString::fromLocal8Bit(args.value(0)));
        QCOMPARE(boxes[0].text, message);
        QVERIFY(boxes[0].okOnly);
        QVERIFY2(installed.SeenLines().isEmpty(), "the drill ran");
        // WorkDir checks that nothing was made there, in HOME or in XDG_RUNTIME_DIR.
    }

    // The drill (the whole program, going through its verb screens) on the
    // lesson: it lists the lesson's verbs, reads them through the link to the
    // launcher's descriptor, and its folder is gone when it ends.
    void drillOnTheLesson() {
        WorkDir dir;
        const QString lesson = dir.FilePath("第3課 aimer et finir.ronberika");
        PutFile(lesson, Lesson());
        dir.Snapshot();
        const Installed installed(DriverPath() + QStringLiteral(" tour"));

        QProcess launcher;
        launcher.start(installed.Launcher(), {lesson});
        QVERIFY(launcher.waitForFinished(60000));
        const QString out = QString::fromUtf8(launcher.readAllStandardOutput());
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.exitCode(), 0);
        for (const char* line : {"LIST 動詞の活用練習 2\nFIRST [aimer               ]\n"
                                 "LAST [finir               ]\n",
                                 "ANSWER 5 [finir.52            ]\n", "LIST 分詞の活用練習 2\n"})
            QVERIFY2(out.contains(QString::fromUtf8(line)), qPrintable(out));

        const QStringList seen = installed.SeenLines();
        QCOMPARE(seen.size(), 3);
        QCOMPARE(QFileInfo(seen[0]).dir().path(), TestRuntimeDir());
        QVERIFY2(QFileInfo(seen[0]).fileName().startsWith("ronberika-lesson-"),
                 qPrintable(seen[0]));
        static const QRegularExpression descriptor(QStringLiteral("^/proc/self/fd/[0-9]+$"));
        QVERIFY2(descriptor.match(seen[1]).hasMatch(), qPrintable(seen[1]));
        QCOMPARE(seen[2], QString::number(Lesson().size()));
        QVERIFY2(!QFileInfo::exists(seen[0]), "the drill's folder is left behind");
        // WorkDir checks that the lesson is as it was, to its time stamp.
    }

    // The launcher asked to end while the drill runs: the drill is asked too,
    // and the folder goes with them.
    void endedWhileDrilling_data() {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void endedWhileDrilling() {
        QFETCH(int, sig);
        WorkDir dir;
        const QString lesson = dir.FilePath("lesson.ronberika");
        PutFile(lesson, Lesson());
        dir.Snapshot();
        const Installed installed(QStringLiteral("sleep 120"));

        QProcess launcher;
        launcher.start(installed.Launcher(), {lesson});
        QVERIFY(launcher.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return !installed.SeenLines().isEmpty(); }, 30000));
        const QString folder = installed.SeenLines().value(0);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(::kill(static_cast<pid_t>(launcher.processId()), sig), 0);
        QVERIFY(launcher.waitForFinished(30000));
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.exitCode(), 128 + sig);
        QVERIFY2(!QFileInfo::exists(folder), "the drill's folder is left behind");
    }

    // A lesson the student may not read. Root reads every file, so as root
    // the check runs in a child that has become nobody.
    void noPermission() {
        WorkDir dir;
        const QString lesson = dir.FilePath("第3課.ronberika");
        PutFile(lesson, Lesson());
        QVERIFY(QFile::setPermissions(lesson, QFileDevice::WriteOwner));
        // Nobody must reach the lesson to be refused by its own permissions.
        QCOMPARE(::chmod(QFile::encodeName(dir.Path()).constData(), 0755), 0);
        dir.Snapshot();
        const QByteArray path = QFile::encodeName(lesson);
        QString problem;
        if (::geteuid() != 0) {
            problem = lesson::OpenLesson(path).problem;
        } else {
            int pipe[2];
            QCOMPARE(::pipe(pipe), 0);
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(pipe[0]);
                const uid_t nobody = 65534;
                if (::setresgid(nobody, nobody, nobody) != 0 ||
                    ::setresuid(nobody, nobody, nobody) != 0)
                    ::_exit(2);
                const lesson::OpenedLesson opened = lesson::OpenLesson(path);
                const QByteArray text = opened.problem.toUtf8();
                const bool whole =
                    ::write(pipe[1], text.constData(), size_t(text.size())) == ssize_t(text.size());
                ::_exit(opened.fd < 0 && whole ? 0 : 1);
            }
            ::close(pipe[1]);
            QByteArray text;
            char buf[512];
            for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;) text.append(buf, n);
            ::close(pipe[0]);
            int status = -1;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
            problem = QString::fromUtf8(text);
        }
        QCOMPARE(problem,
                 QStringLiteral("レッスンファイル %1 を開けません: アクセスが許可されていません "
                                "(Permission denied)")
                     .arg(lesson));
    }

    // No drill beside the launcher: said in a box, and the folder goes.
    void drillMissing() {
        WorkDir dir;
        const QString lesson = dir.FilePath("lesson.ronberika");
        PutFile(lesson, Lesson());
        dir.Snapshot();
        QTemporaryDir bin;
        const QString drill = bin.filePath("ronberika");
        QCOMPARE(lesson::Launch({QFile::encodeName(lesson)}, QFile::encodeName(drill),
                                lesson::ShowProblem),
                 1);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text,
                 QStringLiteral("ドリルのプログラム %1 を起動できません: ファイルがありません "
                                "(No such file or directory)")
                     .arg(drill));
    }
};

QTEST_MAIN(TestLesson)
#include "test_lesson.moc"
