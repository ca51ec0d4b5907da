// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-verbs and the standard streams a shell hands it: no byte it says
// or prints reaches a file it reads, by any redirection, before or after any
// check (a usage error, --help and a refusal included); and a closed stream,
// or a name that leads to one, is never taken for a file that took the bytes.
// Every case runs the tool through bash, as a teacher's command line does.
#include "support.h"

#include "data/verb_record.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

namespace {

struct Run {
    int status = -1;
    QString err;
};

// Runs `line` in bash in the working folder, "$T" standing for the tool.
Run Bash(const QString& line) {
    QProcess bash;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // messages in English
    env.insert(QStringLiteral("T"), qEnvironmentVariable("RBK_VERBTOOL"));
    bash.setProcessEnvironment(env);
    bash.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), line});
    Run run;
    if (!bash.waitForStarted())
        return run;
    bash.closeWriteChannel();
    // A generous guard only: a hung tool fails the test instead of the suite.
    if (!bash.waitForFinished(60000)) {
        bash.kill();
        bash.waitForFinished();
        run.err = QStringLiteral("hung");
        return run;
    }
    run.err = QString::fromUtf8(bash.readAllStandardError());
    if (bash.exitStatus() == QProcess::NormalExit)
        run.status = bash.exitCode();
    return run;
}

// The files every case starts from: a verb file, its TSV form, a list, and
// copies of verbiste's tables and our project files.
void Fixture(const QByteArray& data, const QByteArray& tsv) {
    WriteFile("good.dat", data);
    WriteFile("good.tsv", tsv);
    WriteFile("list.txt", "aimer\nfinir\n");
    QVERIFY(QDir().mkdir("tables") && QDir().mkdir("project"));
    for (const char* name : {"verbs-fr.xml", "conjugation-fr.xml"})
        QVERIFY(QFile::copy(QStringLiteral(RBK_VERBISTE_DIR "/") + QString::fromLatin1(name),
                            "tables/" + QString::fromLatin1(name)));
    for (const char* name : {"etre.txt", "glosses.tsv", "corrections.tsv"})
        QVERIFY(QFile::copy(QStringLiteral(RBK_PROJECT_DATA "/") + QString::fromLatin1(name),
                            "project/" + QString::fromLatin1(name)));
}

// CTest runs streamIsAnInput's rows in four entries side by side, each a few
// seconds: with RBK_ROWS="K/N" the test takes every Nth row from the Kth
// (0-based); all rows without it.
std::pair<int, int> RowShare() {
    const QString rows = qEnvironmentVariable("RBK_ROWS");
    if (rows.isEmpty())
        return {0, 1};
    const QStringList parts = rows.split(u'/');
    bool k = false, n = false;
    const int share = parts.value(0).toInt(&k);
    const int shares = parts.value(1).toInt(&n);
    if (parts.size() != 2 || !k || !n || share < 0 || shares < 1 || share >= shares)
        qFatal("RBK_ROWS=%s: not K/N with 0 <= K < N", qPrintable(rows));
    return {share, shares};
}

}  // namespace

class TestToolStreams : public QObject {
    Q_OBJECT

    QByteArray data_;
    QByteArray tsv_;

private slots:
    void initTestCase() {
        QFile file(QStringLiteral(RBK_DEFAULT_DATA));
        QVERIFY(file.open(QIODevice::ReadOnly));
        data_ = file.readAll();
        WorkDir dir;
        dir.ExpectChanges();
        WriteFile("good.dat", data_);
        QVERIFY(Bash("\"$T\" export good.dat -o good.tsv 2>/dev/null").status == 0);
        tsv_ = ReadFile("good.tsv");
    }

    // Every command, each way its line can end before or after its check,
    // with its standard output or error sent by every road into a file it
    // reads: the file keeps every byte, and the status is 2. A message goes
    // only to a standard error that is no input.
    void streamIsAnInput_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("errorIsInput");
        struct Command {
            const char* name;
            const char* args;
            const char* input;
            QStringList ends;  // what may follow the arguments
        };
        const QStringList common{"", " --bogus", " --help", " -h"};
        const QList<Command> commands{
            {"build, its list", "build list.txt --tables tables --project project -o new.dat",
             "list.txt", common + QStringList{" more.txt", " --all"}},
            {"build, a table", "build list.txt --tables tables --project project -o new.dat",
             "tables/verbs-fr.xml", common + QStringList{" more.txt", " --all"}},
            {"build, a project file", "build --all --tables tables --project project -o new.dat",
             "project/glosses.tsv", common + QStringList{" list.txt"}},
            {"build to fra_verb.dat, there already",
             "build list.txt --tables tables",
             "list.txt",
             {""}},
            {"list", "list good.dat", "good.dat", common + QStringList{" x y z"}},
            {"show", "show good.dat aimer", "good.dat",
             common + QStringList{" nosuchverb", " 999"}},
            {"check", "check good.dat", "good.dat", common + QStringList{" x y z"}},
            {"import", "import good.tsv -o new.dat", "good.tsv",
             common + QStringList{" x y z", " -o"}},
            {"import to fra_verb.dat, there already", "import good.tsv", "good.tsv", {""}},
            {"export", "export good.dat", "good.dat",
             common + QStringList{" x y z", " -o", " -o /dev/stdout", " -o /dev/stderr"}},
            {"print", "print good.dat aimer", "good.dat",
             common + QStringList{" nosuchverb", " --tenses bogus", " --tenses pres,pres",
                                  " --tenses ' , '", " -o /dev/stderr", " -o /proc/self/fd/1"}},
            {"print, a table", "print good.dat --tables tables --project project",
             "tables/verbs-fr.xml", common + QStringList{" --tenses bogus"}},
            {"print, a project file", "print good.dat --tables tables --project project",
             "project/corrections.tsv", common + QStringList{" --tenses bogus"}},
            {"an unknown command", "lsit good.dat", "good.dat", {""}},
            {"the tool's --help", "--help good.dat", "good.dat", {""}},
        };
        // The roads to the input: its name appended to or opened over, a
        // symbolic link, a hard link, both streams at once.
        const QList<std::tuple<const char*, const char*, bool>> roads{
            {">>", ">>IN", false},
            {"1<>", "1<>IN", false},
            {"2>>", "2>>IN", true},
            {"2<>", "2<>IN", true},
            {">>link", ">>link", false},
            {"2>>link", "2>>link", true},
            {">>hard", ">>hard", false},
            {"2>>hard", "2>>hard", true},
            {"2>>, 1>&2", "2>>IN 1>&2", true},
            {">>/dev/fd/3", "3<IN >>/dev/fd/3", false},
        };
        const auto [share, shares] = RowShare();
        int row = 0;
        for (const Command& c : commands) {
            const QString input = QString::fromLatin1(c.input);
            for (const QString& end : c.ends)
                for (const auto& [road, redirection, errorIsInput] : roads)
                    if (row++ % shares == share)
                        QTest::addRow("%s%s, %s", c.name, qPrintable(end), road)
                            << "exec \"$T\" " + QString::fromLatin1(c.args) + end + u' ' +
                                   QString::fromLatin1(redirection).replace("IN", input)
                            << input << errorIsInput;
        }
    }
    void streamIsAnInput() {
        QFETCH(QString, line);
        QFETCH(QString, input);
        QFETCH(bool, errorIsInput);
        WorkDir dir;
        Fixture(data_, tsv_);
        WriteFile("fra_verb.dat", data_.left(data::RECORD_BYTES));  // build and import keep it
        QVERIFY(QFile::link(input, "link"));
        QCOMPARE(::link(QFile::encodeName(input).constData(), "hard"), 0);
        const QByteArray before = ReadFile(input);
        dir.Snapshot();
        const Run run = Bash(line);
        QCOMPARE(ReadFile(input), before);
        QCOMPARE(dir.Written(), QStringList());
        QCOMPARE(run.status, 2);
        if (errorIsInput)
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.contains(" is the same file as the input ") &&
                         run.err.endsWith("; nothing read or written\n"),
                     qPrintable(run.err));
    }

    // A closed standard stream, named or not, is never a file that took the
    // output or gave an empty input: status 2, nothing written, and a
    // message naming it where standard error is open.
    void closedStreamNamed_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("said");
        const QString out = "names the standard output, which was closed; nothing written";
        const QString err = QString();  // closed: nothing can be said
        const QString in = "names the standard input, which was closed";
        const QList<std::pair<const char*, const char*>> writing{
            {"build", "build list.txt --tables tables --project project"},
            {"import", "import good.tsv"},
            {"export", "export good.dat"},
            {"print", "print good.dat aimer"},
        };
        for (const auto& [name, args] : writing) {
            for (const char* path : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"})
                QTest::addRow("%s -o %s, closed", name, path)
                    << QStringLiteral("exec \"$T\" %1 -o %2 >&-").arg(args, path)
                    << QString::fromLatin1(path) + ": " + out;
            for (const char* path : {"/dev/stderr", "/dev/fd/2", "/proc/self/fd/2"})
                QTest::addRow("%s -o %s, closed", name, path)
                    << QStringLiteral("exec \"$T\" %1 -o %2 2>&-").arg(args, path) << err;
        }
        const QList<std::pair<const char*, const char*>> reading{
            {"list", "list %1"},
            {"show", "show %1 aimer"},
            {"check", "check %1"},
            {"export", "export %1 -o new.tsv"},
            {"print", "print %1 aimer -o new.html"},
            {"import", "import %1 -o new.dat"},
            {"build", "build %1 --tables tables --project project -o new.dat"},
        };
        for (const auto& [name, args] : reading) {
            for (const char* path : {"/dev/stdin", "/dev/fd/0", "/proc/self/fd/0"})
                QTest::addRow("%s %s, closed", name, path)
                    << "exec \"$T\" " + QString::fromLatin1(args).arg(path) + " <&-"
                    << QString::fromLatin1(path) + ": " + in;
            QTest::addRow("%s -, closed", name)
                << "exec \"$T\" " + QString::fromLatin1(args).arg("-") + " <&-"
                << "standard input: closed";
        }
    }
    void closedStreamNamed() {
        QFETCH(QString, line);
        QFETCH(QString, said);
        WorkDir dir;
        Fixture(data_, tsv_);
        dir.Snapshot();
        const Run run = Bash(line);
        QCOMPARE(dir.Written(), QStringList());
        QCOMPARE(run.status, 2);
        if (said.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.contains(said), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestToolStreams)
#include "test_tool_streams.moc"
