// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-verbs run as a teacher runs it, on real files and real faults:
// outputs that are devices, FIFOs, links, sockets or folders; a full device
// as a file and as the standard output; read errors (through the tool built
// with a failing read); inputs without end; a file it was not told to
// replace. Whatever fails has exit status 2, a message naming the file, and
// leaves the folder as it was.
#include "support.h"

#include "data/verb_record.h"
#include "tools/io/file_io.h"
#include "tools/verbiste/verbiste_tables.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

using namespace data;

namespace {

// The status stays -1 when the tool did not start, hung or was ended by a signal. The tests expect
// 0, 1 or 2, so none of these can pass for an ordinary exit.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the tool (or its build with a fault, when `fault` is given) in
// the working folder; its standard output goes to `stdoutFile` if given. With
// `through`, that program runs instead, with the tool in its arguments.
Run Tool(QStringList args, const QString& stdoutFile = QString(), const QByteArray& fault = {},
         const QByteArray& input = {}, const QString& through = QString()) {
    // The data rows write TABLES and PROJECT where the real folders belong. An argument is
    // replaced when it is exactly that word, and args is a copy, so the caller's list keeps its
    // placeholders.
    for (QString& a : args) {
        if (a == u"TABLES")
            a = QString::fromLatin1(VERBISTE_DIR);
        else if (a == u"PROJECT")
            a = QStringLiteral(RBK_PROJECT_DATA);
    }
    QProcess tool;
    // With a file given, the output goes straight there and run.out stays empty.
    if (!stdoutFile.isEmpty())
        tool.setStandardOutputFile(stdoutFile);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // messages in English
    // The fault is passed in the environment as a file name, a colon and either a byte count or a
    // word such as hold or swap. A call without one runs the ordinary build instead.
    if (!fault.isEmpty())
        env.insert(QStringLiteral("RBK_FAULT"), QString::fromUtf8(fault));
    tool.setProcessEnvironment(env);
    // The program is chosen in this order: `through` if given, else the ordinary tool, or the
    // build with faults when one is asked for. Programs run through bash or prlimit get the tool's
    // path among their arguments.
    tool.start(through.isEmpty()
                   ? qEnvironmentVariable(fault.isEmpty() ? "RBK_VERBTOOL" : "RBK_VERBTOOL_FAULTS")
                   : through,
               args);
    Run run;
    // A program that does not start leaves status -1 and an empty message.
    if (!tool.waitForStarted())
        return run;
    tool.write(input);
    // Closing the channel gives the tool the end of its input. Without it a command that reads "-"
    // would wait until the guard below ends it.
    tool.closeWriteChannel();
    // A generous guard only: a hung tool fails the test instead of the suite.
    if (!tool.waitForFinished(120000)) {
        tool.kill();
        // The second wait collects the killed process before the QProcess is destroyed.
        tool.waitForFinished();
        run.err = QStringLiteral("hung");
        return run;
    }
    run.out = tool.readAllStandardOutput();
    run.err = QString::fromUtf8(tool.readAllStandardError());
    // After a death by signal exitCode() is no exit status, so the -1 is kept.
    if (tool.exitStatus() == QProcess::NormalExit)
        run.status = tool.exitCode();
    return run;
}

QByteArray Read(const QString& path) {
    QFile f(path);
    // The marker differs from an empty array, so a missing file cannot be taken for an empty one
    // in a comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

mode_t Type(const QString& path, bool follow = false) {
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    // lstat looks at the name itself, so a link is reported as a link and not as what it points
    // to. A name that does not exist gives 0, which no file type uses, and a test can thus compare
    // "absent" like any type.
    if ((follow ? ::stat(p.constData(), &st) : ::lstat(p.constData(), &st)) != 0)
        return 0;
    return st.st_mode & S_IFMT;
}

// A character device node in the working folder (1,3 null, 1,5 zero, 1,7
// full), or why the machine does not allow one.
QString MakeDevice(const QString& name, unsigned minor) {
    // An empty string means that the node was made and works; otherwise the text is the reason to
    // skip with.
    const QByteArray p = QFile::encodeName(name);
    if (::mknod(p.constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return QStringLiteral("mknod refused: ") + QString::fromLocal8Bit(std::strerror(errno));
    // Making the node is not enough: on a file system mounted with nodev mknod succeeds and
    // opening the node fails. It is opened once here so that such a machine is recognised before
    // the tool is run on it.
    const int fd = ::open(p.constData(), O_RDWR);
    if (fd < 0)
        return QStringLiteral("device nodes do not open here: ") +
               QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return QString();
}

// Only root may make device nodes: a user's run skips those rows, but a run
// as root (CI's) that cannot make one fails.
#define SkipWithoutNodes(why)   \
    do {                        \
        if (::geteuid() == 0)   \
            RBK_SKIP(why);      \
        QSKIP(qPrintable(why)); \
    } while (false)

// A socket bound to a name in the working folder; it stays open for the test.
int MakeSocket(const QString& name) {
    // The file that bind() makes stays in the folder as a socket. The caller closes the
    // descriptor.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(name);
    // addr is zeroed above, so the copied name is followed by a NUL. A name relative to the
    // working folder keeps it short, since sun_path has little room.
    std::memcpy(addr.sun_path, p.constData(), static_cast<size_t>(p.size()));
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        qFatal("cannot bind a socket");
    return fd;
}

// The standard output for the write-error tests: a full device in the
// folder, or the system's own where nodes cannot be made (only written to).
QString FullDevice() {
    // Writing to device 1,7 gives ENOSPC, as a full disk does. The fallback needs no right to make
    // nodes, which lets the tests of the standard output run for an ordinary user too.
    if (MakeDevice(QStringLiteral("full"), 7).isEmpty())
        return QStringLiteral("full");
    return QStringLiteral("/dev/full");
}

// Both folders are named on the command line, so a build in these tests does not depend on the
// tool's default places. The two capital words are placeholders that are replaced just before the
// run.
const QStringList BUILD_ARGS{"--tables", "TABLES", "--project", "PROJECT"};

}  // namespace

// initTestCase makes the reference bytes once by running the tool itself: build gives data_, and
// export and print turn that into tsv_ and html_. The tests then start from a fresh folder with
// copies of them, take a snapshot after their own preparations, run one command, and check status,
// message and folder. QTest runs no other test if initTestCase fails, so the reference bytes can
// be relied on.
class TestVerbTool : public QObject {
    Q_OBJECT

    QByteArray data_;  // three verbs built from verbiste's tables
    // The header is its first line, so the tests that need a longer file repeat what follows the
    // first newline.
    QByteArray tsv_;   // the same, exported with --header
    // Compared byte for byte with what print writes through -o.
    QByteArray html_;  // the same, printed

    // Copies of verbiste's tables in "tables", of our project files in "project".
    static bool CopyTablesAndProject() {
        // mkdir and QFile::copy refuse names that exist, so this works once per folder. The copies
        // let a test name the tables as outputs, link to them or put a FIFO in their place without
        // touching the installed ones. The caller checks the result.
        if (!QDir().mkdir("tables") || !QDir().mkdir("project"))
            return false;
        for (const char* name : {"verbs-fr.xml", "conjugation-fr.xml"})
            if (!QFile::copy(QString::fromLatin1(VERBISTE_DIR) + u'/' + QString::fromLatin1(name),
                             "tables/" + QString::fromLatin1(name)))
                return false;
        for (const char* name : {"etre.txt", "glosses.tsv", "corrections.tsv"})
            if (!QFile::copy(QStringLiteral(RBK_PROJECT_DATA "/") + QString::fromLatin1(name),
                             "project/" + QString::fromLatin1(name)))
                return false;
        return true;
    }

    // The working folder every test starts from: the data, its TSV form, the list.
    void Fill(WorkDir& dir) {
        WriteFile(dir.FilePath("good.dat"), data_);
        WriteFile(dir.FilePath("good.tsv"), tsv_);
        // The list has a comment line and spells the second verb e^tre, where initTestCase wrote
        // être. Both must build to data_, so tests that build from this list check the notation as
        // well.
        WriteFile(dir.FilePath("list.txt"), "# three verbs\naimer\ne^tre\nfinir\n");
    }

private slots:
    // Runs before the other tests. Each step checks the tool's status and shows its own message on
    // failure, because a wrong reference would make later failures hard to read.
    void initTestCase() {
        WorkDir dir;
        dir.ExpectChanges();
        WriteFile(dir.FilePath("list.txt"), "aimer\nêtre\nfinir\n");
        const Run build = Tool(QStringList{"build", "list.txt", "-o", "good.dat"} + BUILD_ARGS);
        QVERIFY2(build.status == 0, qPrintable(build.err));
        data_ = Read(dir.FilePath("good.dat"));
        // Three records of 1060 bytes, so 3180 in all: each listed verb was written once.
        QCOMPARE(data_.size(), 3 * RECORD_BYTES);
        const Run exported = Tool({"export", "--header", "good.dat"});
        QVERIFY2(exported.status == 0, qPrintable(exported.err));
        tsv_ = exported.out;
        QVERIFY(tsv_.startsWith("名前 name\t"));
        const Run printed = Tool({"print", "good.dat"});
        QVERIFY2(printed.status == 0, qPrintable(printed.err));
        html_ = printed.out;
        QVERIFY(html_.startsWith("<!DOCTYPE html>"));
    }

    // Every command that writes a file, on every kind of target.
    void outputs_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QList<std::pair<const char*, QStringList>> commands{
            {"build", QStringList{"build", "list.txt"} + BUILD_ARGS},
            {"import", {"import", "good.tsv"}},
            {"export", {"export", "--header", "good.dat"}},
            {"print", {"print", "good.dat"}},
        };
        // Each entry holds the target, the exit status and a part of the message. The text for the
        // reader that goes stops after "only ", because the number of bytes that got through
        // depends on timing.
        const QList<std::tuple<const char*, int, const char*>> targets{
            {"absent", 0, "3 verbs written to target"},
            {"regular", 0, "3 verbs written to target"},
            {"link to regular", 0, "3 verbs written to target"},
            {"null device", 0, "3 verbs written to target"},
            {"link to null device", 0, "3 verbs written to target"},
            {"FIFO", 0, "3 verbs written to target"},
            {"FIFO without a reader", 2,
             "target: a FIFO, but no program reads from it; nothing written"},
            {"FIFO whose reader goes", 2, "target: write error: Broken pipe; only "},
            {"FIFO swapped for a file", 2,
             "target: a regular file when opened, where a device or FIFO was (swapped?); "
             "nothing written"},
            {"full device", 2, "target: write error: No space left on device"},
            {"socket", 2, "target: a socket, never replaced; nothing written"},
            {"folder", 2, "target: a folder, never replaced; nothing written"},
            {"link to nothing", 2, "target: a link to nothing"},
        };
        for (const auto& [command, args] : commands) {
            for (const auto& [target, status, said] : targets) {
                // The option is added last, so the command's own arguments stay the same for each
                // target.
                QTest::addRow("%s -o %s", command, target)
                    << args + QStringList{"-o", "target"} << QString::fromLatin1(target) << status
                    << QString::fromLatin1(said);
            }
        }
    }
    // The preparation makes the target, the tool runs, and the checks then split: the two FIFO
    // cases that change the folder return early, a failure must leave the folder as it was, and a
    // success must deliver the expected bytes through the same kind of file.
    void outputs() {
        QFETCH(QStringList, args);
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        // The command decides what must arrive: export gives the TSV, print the page, and build
        // and import the records.
        const QByteArray expected = args.first() == u"export"  ? tsv_
                                    : args.first() == u"print" ? html_
                                                               : data_;
        // -1 means not open, which the closing lines at the end test for.
        int fifo = -1, socket = -1;
        QString why;
        QByteArray fault;
        if (target == u"regular") {
            WriteFile("target", "old bytes");
        } else if (target == u"link to regular") {
            WriteFile("real", "old bytes");
            QVERIFY(QFile::link("real", "target"));
        } else if (target == u"null device") {
            // A refusal is kept in why, and the skip comes after all the branches, so the device
            // branches need not handle it themselves.
            why = MakeDevice("target", 3);
        } else if (target == u"link to null device") {
            why = MakeDevice("null", 3);
            QVERIFY(QFile::link("null", "target"));
        } else if (target == u"full device") {
            why = MakeDevice("target", 7);
        } else if (target == u"FIFO") {
            QCOMPARE(::mkfifo("target", 0644), 0);
            // Without O_NONBLOCK opening a FIFO for reading would wait for a writer, and the tool
            // that is to write is not started yet.
            fifo = ::open("target", O_RDONLY | O_NONBLOCK);  // the reader the tool writes to
            QVERIFY(fifo >= 0);
        } else if (target == u"FIFO without a reader") {
            // Nobody opens this one, so the tool must notice that by itself instead of waiting for
            // a reader.
            QCOMPARE(::mkfifo("target", 0644), 0);
        } else if (target == u"FIFO whose reader goes") {
            QCOMPARE(::mkfifo("target", 0644), 0);
            // Not inherited by the tool, which would then read from it itself.
            fifo = ::open("target", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(fifo >= 0);
            // More than the pipe holds, so that the tool is still writing when it goes.
            WriteFile("good.dat", data_.repeated(100));
            // One header and a hundred copies of the three rows: tsv_ brings the header and the
            // first copy, and mid() skips the header line for the other 99.
            WriteFile("good.tsv", tsv_ + tsv_.mid(tsv_.indexOf('\n') + 1).repeated(99));
            // Each verb once: build writes a verb named twice only once.
            WriteFile("list.txt", Read(QStringLiteral(RBK_PROJECT_DATA "/default_verbs.txt")));
        } else if (target == u"FIFO swapped for a file") {
            QCOMPARE(::mkfifo("target", 0644), 0);
            // The file that will stand at the name after the swap. Its bytes are looked at again
            // after the run, to show that the tool did not write into it.
            WriteFile("target.new", "other bytes");
            fault = "target:swap";
        } else if (target == u"socket") {
            socket = MakeSocket("target");
        } else if (target == u"folder") {
            QVERIFY(QDir().mkdir("target"));
        } else if (target == u"link to nothing") {
            QVERIFY(QFile::link("missing", "target"));
        }
        // Skipping comes before the snapshot and the run, so a machine without device nodes does
        // not reach any check of this row.
        if (!why.isEmpty())
            SkipWithoutNodes(why);
        dir.Snapshot();
        // For the absent target this is 0, for a link the type of the link itself.
        const mode_t before = Type("target");

        // The reader that goes: it takes the first bytes the tool writes, then closes.
        std::thread reader;
        if (target == u"FIFO whose reader goes") {
            // The thread takes over the descriptor and closes it. exchange() leaves -1 in fifo, so
            // the end of the test does not close the same number a second time.
            reader = std::thread([fd = std::exchange(fifo, -1)] {
                pollfd p{fd, POLLIN, 0};
                char first[4096];
                // The wait has the same limit as the tool's, so the thread ends even if no byte
                // arrives and join() below cannot hang.
                if (::poll(&p, 1, 120000) == 1 && ::read(fd, first, sizeof first) < 0)
                    qWarning("the reader read nothing");
                ::close(fd);
            });
        }
        const Run run = Tool(args, QString(), fault);
        // Joined before the first check: a failed QCOMPARE returns from the function, and
        // destroying a thread that was not joined would end the whole program.
        if (reader.joinable())
            reader.join();
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // Said once where nothing was, never where some bytes went through.
        QVERIFY2(run.err.count(u"nothing written") <= 1, qPrintable(run.err));
        // Some bytes went through, so the message must not claim that nothing was written. The
        // folder check of the failed rows does not fit here, because the FIFO's times have
        // changed.
        if (target == u"FIFO whose reader goes") {
            QVERIFY2(!run.err.contains(u"nothing written"), qPrintable(run.err));
            dir.ExpectChanges();  // the FIFO's time, from the bytes that went through
            return;
        }
        if (target == u"FIFO swapped for a file") {
            // The tool saw a FIFO and then opened a regular file. Its bytes must still be the ones
            // prepared above.
            QCOMPARE(Read("target"), QByteArray("other bytes"));
            dir.ExpectChanges();  // the swap
            return;
        }
        // Never replaced by another kind of file.
        QCOMPARE(Type("target"), target == u"absent" && status == 0 ? S_IFREG : before);
        if (status != 0) {
            QCOMPARE(dir.Written(), QStringList());
        } else {
            dir.ExpectChanges();
            if (target == u"absent" || target == u"regular")
                QCOMPARE(Read("target"), expected);
            // Writing through a link changes the file behind it. Replacing the link itself by a
            // new file would also give the right bytes under "target", so both the link and the
            // real file are checked.
            if (target == u"link to regular") {
                QCOMPARE(QFile::symLinkTarget("target"), dir.FilePath("real"));
                QCOMPARE(Read("real"), expected);
            }
            if (fifo >= 0) {
                // The buffer is one byte longer than expected, so a surplus byte would show in the
                // count. The bytes wait in the pipe after the tool has ended, because this test
                // still holds the reading end.
                QByteArray got(expected.size() + 1, '\0');
                QCOMPARE(::read(fifo, got.data(), static_cast<size_t>(got.size())),
                         ssize_t(expected.size()));
                QCOMPARE(got.left(expected.size()), expected);
            }
            // No temporary file left behind.
            QStringList entries = QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                   QDir::NoDotAndDotDot);
            // Helpers of the link rows, which are taken out so that one expected list serves every
            // successful target.
            entries.removeAll("real");
            entries.removeAll("null");
            QCOMPARE(entries, QStringList({"good.dat", "good.tsv", "list.txt", "target"}));
        }
        if (fifo >= 0)
            ::close(fifo);
        if (socket >= 0)
            ::close(socket);
    }

    // An output that is one of the command's inputs, by its own name, a link
    // or a second (hard) link, is refused before anything is read: the
    // input, made unreadable through the fault seam, is never opened.
    void outputIsAnInput_data() {
        // The columns are the command line, the input that must not be touched, the way the output
        // reaches it, and the refusal. An output of "-" stands for the standard output and "2" for
        // the standard error; other values are file names.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("said");
        const QList<std::tuple<const char*, QStringList, const char*>> commands{
            {"import", {"import", "good.tsv"}, "good.tsv"},
            {"export", {"export", "--header", "good.dat"}, "good.dat"},
            {"build, the list", QStringList{"build", "list.txt"} + BUILD_ARGS, "list.txt"},
            {"build, a table",
             {"build", "list.txt", "--tables", "tables", "--project", "PROJECT"},
             "tables/verbs-fr.xml"},
            {"build, a project file",
             {"build", "--all", "--tables", "TABLES", "--project", "project"},
             "project/corrections.tsv"},
            {"print", {"print", "good.dat"}, "good.dat"},
            {"print, a table", {"print", "good.dat", "--tables", "tables"}, "tables/verbs-fr.xml"},
            {"print, a project file",
             {"print", "good.dat", "--project", "project"},
             "project/glosses.tsv"},
        };
        // Eight commands with three rows each: the same name, a symbolic link and a hard link. The
        // hard link has another name and no link to follow, so comparing paths would miss it and
        // the files themselves have to be compared.
        for (const auto& [name, args, input] : commands) {
            const QString in = QString::fromLatin1(input);
            QTest::addRow("%s, by its name", name)
                << args + QStringList{"-o", in} << in << in
                << "the output " + in + " is the same file as the input " + in;
            QTest::addRow("%s, through a link", name)
                << args + QStringList{"-o", "link"} << in << "link"
                << "the output link is the same file as the input " + in;
            QTest::addRow("%s, through a hard link", name)
                << args + QStringList{"-o", "hard"} << in << "hard"
                << "the output hard is the same file as the input " + in;
        }
        // ">> good.dat": a listing appended would be read as records.
        const QList<std::pair<const char*, QStringList>> reading{
            {"export", {"export", "good.dat"}}, {"print", {"print", "good.dat", "aimer"}},
            {"list", {"list", "good.dat"}},     {"show", {"show", "good.dat", "aimer"}},
            {"check", {"check", "good.dat"}},
        };
        // In these rows no -o is given: the shell's redirection alone makes the input the output,
        // and the tool has to find that out from its open descriptor.
        for (const auto& [name, args] : reading)
            QTest::addRow("%s, the standard output", name)
                << args << "good.dat"
                << "-"
                << "the standard output is the same file as the input good.dat";
        // "2>> good.dat": even the refusal is not written there; the status tells.
        for (const auto& [name, args] : reading)
            QTest::addRow("%s, the standard error", name) << args << "good.dat"
                                                          << "2" << QString();
        // With -o the standard output is not in use, but messages would still go into the input
        // through the standard error.
        QTest::newRow("export -o, the standard error")
            << QStringList{"export", "good.dat", "-o", "new.tsv"} << "good.dat"
            << "2" << QString();
        QTest::newRow("import, the standard error")
            << QStringList{"import", "good.tsv", "-o", "new.dat"} << "good.tsv"
            << "2" << QString();
        QTest::newRow("build, the standard error")
            << QStringList{"build",     "list.txt", "--tables", "TABLES",
                           "--project", "PROJECT",  "-o",       "new.dat"}
            << "list.txt"
            << "2" << QString();
        // Both streams are the same file and the command line names neither, so the message speaks
        // of the standard input instead of a file name.
        QTest::newRow("list, the standard input and output")
            << QStringList{"list", "-"} << "good.dat"
            << "-"
            << "the standard output is the same file as the standard input";
        QTest::newRow("import, the standard input")
            << QStringList{"import", "-", "-o", "good.tsv"} << "good.tsv"
            << "good.tsv"
            << "the output good.tsv is the same file as the standard input";
    }
    // The process is set up here and not through Tool, which cannot append to a file, redirect the
    // standard error or read its input from a file.
    void outputIsAnInput() {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        // Copied for every row, since some of them name the copies as input and output.
        QVERIFY(CopyTablesAndProject());
        if (output == u"link")
            QVERIFY(QFile::link(input, "link"));
        else if (output == u"hard")
            QCOMPARE(::link(QFile::encodeName(input).constData(), "hard"), 0);
        const QByteArray before = Read(input);
        dir.Snapshot();
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C.UTF-8");                              // messages in English
        // The fault names the last part of the path and 0 bytes, so reading the input at all would
        // end in a read error. Getting the refusal instead shows that the check came first.
        env.insert("RBK_FAULT", QFileInfo(input).fileName() + ":0");  // any read of it fails
        tool.setProcessEnvironment(env);
        // Append is what >> does. Opening the file by truncating it would destroy the input before
        // the tool could refuse.
        if (output == u"-")
            tool.setStandardOutputFile(input, QIODevice::Append);
        else if (output == u"2")
            tool.setStandardErrorFile(input, QIODevice::Append);
        // In the rows with a bare "-" the input arrives as the standard input, and its file is the
        // one that must be recognised.
        if (args.contains(u"-"))
            tool.setStandardInputFile(input);
        for (QString& a : args) {
            if (a == u"TABLES")
                a = QString::fromLatin1(VERBISTE_DIR);
            else if (a == u"PROJECT")
                a = QStringLiteral(RBK_PROJECT_DATA);
        }
        tool.start(qEnvironmentVariable("RBK_VERBTOOL_FAULTS"), args);
        QVERIFY(tool.waitForFinished(120000));
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        QCOMPARE(tool.exitCode(), 2);
        // The rows for the standard error expect no text, because the place where it would appear
        // is the input itself; there the status and the unchanged bytes are the whole proof.
        if (!said.isEmpty())
            QVERIFY2(err.contains(said + "; nothing read or written"), qPrintable(err));
        QCOMPARE(Read(input), before);
        QCOMPARE(dir.Written(), QStringList());
    }

    // File names are the bytes given: a Shift_JIS name (from an old Windows
    // archive) or bytes that are not UTF-8 are opened and written exactly so,
    // two such names stay two files, and messages show the bytes as \x93.
    // The command line goes through bash, whose $'\x93' passes raw bytes.
    void fileNamesAsBytes_data() {
        // The line is shell text that follows the tool's name. Raw bytes are written as $'\x93'
        // for bash, and said uses raw string literals so that its backslashes are the ones the
        // message shows.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<QByteArray>>("written");  // names that then hold data_
        QTest::addColumn<QString>("said");
        QTest::newRow("a Shift_JIS input")
            << R"(import $'\x93\xae\x8e\x8c.tsv' -o out.dat)" << QList<QByteArray>{"out.dat"}
            << "3 verbs written to out.dat\n";
        QTest::newRow("a Shift_JIS output") << R"(import good.tsv -o $'\x93\xae\x8e\x8c.dat')"
                                            << QList<QByteArray>{"\x93\xae\x8e\x8c.dat"}
                                            << R"(3 verbs written to \x93\xae\x8e\x8c.dat)"
                                               "\n";
        QTest::newRow("an input not UTF-8")
            << R"(check $'\x80\xed\xa0\x80.dat')" << QList<QByteArray>{}
            << R"(\x80\xed\xa0\x80.dat: 3 records, 0 faults, 0 warnings)";
        QTest::newRow("an output not UTF-8")
            << R"(import good.tsv -o $'a\xff\xfe.dat')" << QList<QByteArray>{"a\xff\xfe.dat"}
            << R"(3 verbs written to a\xff\xfe.dat)"
               "\n";
        // The tool is called twice, the second time through "$0". The names differ in one byte
        // that is not UTF-8, and a decoding that turned both into U+FFFD would leave one file
        // instead of two.
        QTest::newRow("two such names, two files")
            << R"(import good.tsv -o $'\x93.dat' && "$0" import good.tsv -o $'\x94.dat')"
            << QList<QByteArray>{"\x93.dat", "\x94.dat"} << R"(3 verbs written to \x94.dat)";
        // The bytes are in the folder's name here, so the tool has to keep them when it joins the
        // folder and the project files' names.
        QTest::newRow("a Shift_JIS project folder")
            << QStringLiteral("build list.txt --tables ") + QString::fromLatin1(VERBISTE_DIR) +
                   R"( --project $'\x93\xae' -o out.dat)"
            << QList<QByteArray>{"out.dat"} << "3 verbs written to out.dat\n";
        // The last byte before .dat is 8d where the prepared TSV has 8c, and the ending differs
        // too, so no such file exists.
        QTest::newRow("a name not found")
            << R"(check $'\x93\xae\x8e\x8d.dat')" << QList<QByteArray>{}
            << R"(check: \x93\xae\x8e\x8d.dat: No such file or directory)";
        QTest::newRow("UTF-8 stays as it is")
            << "import good.tsv -o 動詞.dat" << QList<QByteArray>{"動詞.dat"}
            << "3 verbs written to 動詞.dat\n";
    }
    void fileNamesAsBytes() {
        QFETCH(QString, line);
        QFETCH(QList<QByteArray>, written);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        // QTemporaryDir cannot remove names it cannot decode: these go first.
        struct RemoveByteNames {
            WorkDir& dir;
            ~RemoveByteNames() {
                dir.ExpectChanges();
                // The folder with the raw name is emptied first, so that rmdir below finds it
                // empty; the second round takes the working folder itself.
                for (const char* folder : {"\x93\xae/", ""}) {
                    DIR* d = ::opendir(*folder ? folder : ".");
                    // Inside the raw folder everything but dot names is removed. In the working
                    // folder just the names that are not valid UTF-8 are, and the rest is left to
                    // the temporary folder. If opendir failed, the loop ends at once.
                    while (const dirent* e = d ? ::readdir(d) : nullptr)
                        if (*folder ? e->d_name[0] != '.'
                                    : !QUtf8StringView(e->d_name).isValidUtf8())
                            ::unlink((QByteArray(folder) + e->d_name).constData());
                    if (d)
                        ::closedir(d);
                }
                ::rmdir("\x93\xae");
            }
        } removeByteNames{dir};
        // Uses open() directly, which takes the name's bytes as they are, while a QString would
        // pass through an encoding. O_EXCL makes an unexpected file of the same name a failure.
        const auto write = [](const QByteArray& name, const QByteArray& bytes) {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
            QCOMPARE(::close(fd), 0);
        };
        write("\x93\xae\x8e\x8c.tsv", tsv_);
        write("\x80\xed\xa0\x80.dat", data_);
        QCOMPARE(::mkdir("\x93\xae", 0755), 0);
        for (const char* name : {"etre.txt", "glosses.tsv", "corrections.tsv"})
            write(QByteArray("\x93\xae/") + name,
                  Read(QStringLiteral(RBK_PROJECT_DATA "/") + QString::fromLatin1(name)));
        // Reads the folder as bytes for the same reason: QDir would decode the names. readdir
        // gives no fixed order, so the list is sorted for comparing.
        const auto names = [] {
            QList<QByteArray> all;
            DIR* d = ::opendir(".");
            while (const dirent* e = d ? ::readdir(d) : nullptr)
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    all << QByteArray(e->d_name);
            if (d)
                ::closedir(d);
            std::sort(all.begin(), all.end());
            return all;
        };
        // Taken after the preparations and before the run: what must be there afterwards is this
        // list and the names the row says are written.
        QList<QByteArray> expected = names() + written;
        std::sort(expected.begin(), expected.end());
        dir.Snapshot();
        if (!written.isEmpty())
            dir.ExpectChanges();
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C.UTF-8");  // messages in English
        tool.setProcessEnvironment(env);
        // bash -c takes the argument after the script as $0, so the tool's path reaches the script
        // without being quoted into it.
        tool.start("bash", {"-c", "\"$0\" " + line, qEnvironmentVariable("RBK_VERBTOOL")});
        QVERIFY(tool.waitForFinished(120000));
        // Both streams are joined, since check reports on the standard output and the others on
        // the standard error.
        const QString all =
            QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
        QVERIFY2(all.contains(said), qPrintable(all));
        // The row for the missing name is the one that fails; its expected text tells it apart.
        QCOMPARE(tool.exitCode(), said.contains(u"No such file") ? 2 : 0);
        // Exactly the names given, and nothing under another name.
        QCOMPARE(names(), expected);
        for (const QByteArray& name : written) {
            QFile f;
            // The file is opened by its bytes and the descriptor is handed to QFile, which closes
            // it because of AutoCloseHandle.
            const int fd = ::open(name.constData(), O_RDONLY);
            QVERIFY(fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle));
            QCOMPARE(f.readAll(), data_);
        }
    }

    // Ctrl+C, SIGTERM or SIGHUP during a write (held half way through the
    // fault seam) removes the temporary file, and the tool ends by that
    // signal; an old file keeps its bytes. A signal ignored when the tool
    // starts (as under nohup) stays ignored.
    void signalDuringAWrite_data() {
        // sent lists the signals in the order they are sent, old tells whether a target exists
        // beforehand, and hangupIgnored whether SIGHUP is ignored when the tool starts.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<bool>("old");
        QTest::addColumn<bool>("hangupIgnored");
        const QList<std::pair<const char*, QStringList>> commands{
            {"import", {"import", "good.tsv"}},
            {"export", {"export", "--header", "good.dat"}},
            {"build", QStringList{"build", "list.txt"} + BUILD_ARGS},
        };
        // Three commands times three signals, all over an existing target.
        for (const auto& [name, args] : commands) {
            for (const auto& [signal, sname] :
                 {std::pair(SIGINT, "SIGINT"), std::pair(SIGTERM, "SIGTERM"),
                  std::pair(SIGHUP, "SIGHUP")})
                QTest::addRow("%s, %s", name, sname)
                    << args + QStringList{"-o", "target"} << QList<int>{signal} << true << false;
        }
        QTest::newRow("import to a new file, SIGTERM")
            << QStringList{"import", "good.tsv", "-o", "target"} << QList<int>{SIGTERM} << false
            << false;
        // Both signals are sent. If the ignored SIGHUP had been given a handler, the tool would
        // end by signal 1; ending by SIGTERM, 15, shows that the first one had no effect.
        QTest::newRow("SIGHUP ignored, then SIGTERM")
            << QStringList{"import", "good.tsv", "-o", "target"} << QList<int>{SIGHUP, SIGTERM}
            << true << true;
    }
    // The tool stops half way through its write and says so, the test looks for the temporary
    // file, sends the signals and checks how the tool ended and what is left in the folder.
    void signalDuringAWrite() {
        QFETCH(QStringList, args);
        QFETCH(QList<int>, sent);
        QFETCH(bool, old);
        QFETCH(bool, hangupIgnored);
        WorkDir dir;
        Fill(dir);
        // The names in sorted order, as entryList gives them; target comes last.
        QStringList before{"good.dat", "good.tsv", "list.txt"};
        if (old) {
            WriteFile("target", "old bytes");
            before << "target";
        }
        dir.Snapshot();
        dir.ExpectChanges();  // the folder's time, from the temporary file made and removed
        for (QString& a : args) {
            if (a == u"TABLES")
                a = QString::fromLatin1(VERBISTE_DIR);
            else if (a == u"PROJECT")
                a = QStringLiteral(RBK_PROJECT_DATA);
        }
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C.UTF-8");  // messages in English
        env.insert("RBK_FAULT", "target:hold");
        tool.setProcessEnvironment(env);
        // Whatever the test runner ignores or holds back, the tool starts
        // with the signals as a terminal gives them.
        tool.setChildProcessModifier([hangupIgnored] {
            for (int s : {SIGINT, SIGTERM, SIGHUP}) ::signal(s, SIG_DFL);
            if (hangupIgnored)
                ::signal(SIGHUP, SIG_IGN);
            // An empty mask blocks nothing. A signal blocked from the start would stay pending,
            // and the tool would not end.
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
        });
        // waitForReadyRead waits for the current read channel, and the word "held" comes on the
        // standard error.
        tool.setReadChannel(QProcess::StandardError);
        tool.start(qEnvironmentVariable("RBK_VERBTOOL_FAULTS"), args);
        QByteArray err;
        // The word may arrive in pieces, so the bytes are collected. The loop also ends when the
        // tool exits or nothing comes within two minutes, and the check after it then shows what
        // was said.
        while (!err.contains("held\n") && tool.waitForReadyRead(120000))
            err += tool.readAllStandardError();
        QVERIFY2(err.contains("held\n"), err.constData());
        // The temporary file is hidden, beside the target and named after it. Finding exactly one
        // shows that the signal comes in the middle of the write, when there is something to
        // remove.
        const QStringList hidden =
            QDir().entryList({".target.*"}, QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(hidden.size(), 1);  // the write is under way
        for (int s : sent) QCOMPARE(::kill(pid_t(tool.processId()), s), 0);
        QVERIFY(tool.waitForFinished(120000));
        // Qt reports a death by signal as CrashExit. A tool that cleaned up and then called exit()
        // would give NormalExit, and its caller could not see that it was interrupted.
        QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
        QCOMPARE(tool.exitCode(), sent.last());  // the signal's number
        // The same names as before the run: the temporary file has gone, and a target that did not
        // exist was not made.
        QCOMPARE(
            QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
        if (old)
            QCOMPARE(Read("target"), QByteArray("old bytes"));
    }

    // The bytes of a name come back exactly, and what is not UTF-8 (an
    // overlong form, a surrogate, past U+10FFFF, a cut sequence) shows as \x.
    void nameBytesRoundTrip_data() {
        // bytes is the name as the system has it, shown is the form for messages.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("動詞 é😀.dat") << "動詞 é😀.dat";
        QTest::newRow("Shift_JIS")
            << QByteArray("\x93\xae\x8e\x8c.dat") << R"(\x93\xae\x8e\x8c.dat)";
        // The literal is split because the b would be read as a third hex digit of the escape
        // before it. The two bytes c0 af are a longer way to write the slash, which UTF-8 forbids.
        QTest::newRow("overlong slash") << QByteArray(
                                               "a\xc0\xaf"
                                               "b")
                                        << R"(a\xc0\xafb)";
        // ed a0 80 would be U+D800, the first surrogate.
        QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << R"(\xed\xa0\x80)";
        // f4 90 80 80 would be U+110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << R"(\xf4\x90\x80\x80)";
        // The first two bytes of a three-byte character, with the name ending before the third.
        QTest::newRow("cut at the end") << QByteArray("x\xe3\x81") << R"(x\xe3\x81)";
        // A tab is valid UTF-8, so it shows as a code point in angle brackets, while ff, which is
        // no character, shows as a byte.
        QTest::newRow("a control character") << QByteArray("a\tb\xff") << R"(a<U+0009>b\xff)";
    }
    // Calls the naming functions directly, without the tool. The first comparison is the one that
    // keeps files apart: what NameFromBytes cannot decode must still come back from NameBytes
    // unchanged.
    void nameBytesRoundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString name = NameFromBytes(bytes);
        QCOMPARE(NameBytes(name), bytes);
        QCOMPARE(FileShown(name), shown);
    }

    // A new file gets the usual mode; a replaced one keeps its own.
    void replacedFileKeepsItsMode() {
        WorkDir dir;
        Fill(dir);
        WriteFile("target", "old");
        // Read and write for the owner alone is 0600, which differs from the 0644 a new file gets
        // under the common umask 022, so a mode that was not carried over would show.
        QVERIFY(QFile::setPermissions("target", QFile::ReadOwner | QFile::WriteOwner));
        dir.Snapshot();
        dir.ExpectChanges();
        QCOMPARE(Tool({"import", "good.tsv", "-o", "target"}).status, 0);
        struct stat st {};
        QCOMPARE(::stat("target", &st), 0);
        // The mask removes the file type and keeps the permission bits with setuid, setgid and
        // sticky.
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QCOMPARE(Read("target"), data_);
    }

    // A write that fails part way into a regular file (a file size limit,
    // as a full disk would): the old file keeps its bytes, no temporary file
    // is left, and the standard output fails the same way.
    void writeErrorKeepsTheOldFile_data() {
        // The limit is given in writeErrorKeepsTheOldFile(). Rows without -o write to the standard
        // output, where there is no old file to speak of, so their message ends earlier.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("import")
            << QStringList{"import", "good.tsv", "-o", "target"}
            << "target: write error: File too large; the file keeps its old bytes";
        QTest::newRow("build")
            << QStringList{"build", "list.txt", "-o", "target"} + BUILD_ARGS
            << "target: write error: File too large; the file keeps its old bytes";
        QTest::newRow("export")
            << QStringList{"export", "--header", "good.dat", "-o", "target"}
            << "target: write error: File too large; the file keeps its old bytes";
        QTest::newRow("export to standard output")
            << QStringList{"export", "--header", "good.dat"}
            << "standard output: write error: File too large";
        QTest::newRow("print")
            << QStringList{"print", "good.dat", "-o", "target"}
            << "target: write error: File too large; the file keeps its old bytes";
        QTest::newRow("print to standard output")
            << QStringList{"print", "good.dat"} << "standard output: write error: File too large";
    }
    void writeErrorKeepsTheOldFile() {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        if (QStandardPaths::findExecutable("prlimit").isEmpty())
            RBK_SKIP(QStringLiteral("needs prlimit to limit the tool's file size"));
        WorkDir dir;
        Fill(dir);
        WriteFile("target", "old bytes");
        dir.Snapshot();
        dir.ExpectChanges();  // the folder's time, from the temporary file made and removed
        // Files may grow to 2048 bytes, and even the smallest output, the 3180 bytes of three
        // records, is larger, so each command fails part way. The kernel also sends SIGXFSZ at the
        // limit, which ends a process that leaves it at its default; status 2 shows that the tool
        // got the error instead.
        const Run run =
            Tool(QStringList{"--fsize=2048", qEnvironmentVariable("RBK_VERBTOOL")} + args,
                 args.contains(u"target") ? QString() : QStringLiteral("out.tsv"), {}, {},
                 QStringLiteral("prlimit"));
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // No report of success may appear beside the error.
        QVERIFY2(!run.err.contains(u"written to"), qPrintable(run.err));
        QCOMPARE(Read("target"), QByteArray("old bytes"));
        QStringList entries =
            QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        // Made by the redirection in the rows for the standard output, not by the tool under a
        // name of its own.
        entries.removeAll("out.tsv");
        QCOMPARE(entries, QStringList({"good.dat", "good.tsv", "list.txt", "target"}));
    }

    // A file its owner made read-only is not replaced by someone who may
    // write in its folder (as root the tool runs the test as nobody).
    void readOnlyFileIsNotReplaced() {
        const bool root = ::geteuid() == 0;
        if (root && QStandardPaths::findExecutable("setpriv").isEmpty())
            RBK_SKIP(QStringLiteral("needs setpriv to run the tool as another user"));
        WorkDir dir;
        Fill(dir);
        WriteFile("target", "old bytes");
        // Mode 0444: anybody may read the file and nobody, its owner included, may write it.
        QVERIFY(QFile::setPermissions("target",
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Qt's permission flags are hexadecimal digits for owner, user, group and others, hence 0x
        // and four sevens. With the folder open to all, a temporary file could be made and renamed
        // over the target, so the refusal has to come from the file's own mode.
        QVERIFY(QFile::setPermissions(".", QFile::Permissions(0x7777)));  // rwx for all
        dir.Snapshot();
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C.UTF-8");  // messages in English
        tool.setProcessEnvironment(env);
        // Root may write any file, so as root the tool runs as nobody.
        QStringList command{qEnvironmentVariable("RBK_VERBTOOL"), "import", "good.tsv", "-o",
                            "target"};
        // The options set user and group and drop the extra groups, through which the tool might
        // otherwise keep some right.
        if (root)
            command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} +
                      command;
        tool.start(command.first(), command.mid(1));
        QVERIFY(tool.waitForFinished(120000));
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        QCOMPARE(tool.exitCode(), 2);
        QVERIFY2(err.contains(u"target: Permission denied; the file keeps its old bytes"),
                 qPrintable(err));
        QCOMPARE(dir.Written(), QStringList());
    }

    // Every command's standard output into a full device: exit status 2.
    void fullStandardOutput_data() {
        // Includes the help texts and both ways to reach the standard output, without -o and with
        // "-o -".
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("build --help") << QStringList{"build", "--help"};
        QTest::newRow("list") << QStringList{"list", "good.dat"};
        QTest::newRow("show") << QStringList{"show", "good.dat", "aimer"};
        QTest::newRow("check") << QStringList{"check", "good.dat"};
        QTest::newRow("export") << QStringList{"export", "good.dat"};
        QTest::newRow("export -o -") << QStringList{"export", "good.dat", "-o", "-"};
        QTest::newRow("import -o -") << QStringList{"import", "good.tsv", "-o", "-"};
        QTest::newRow("build -o -") << QStringList{"build", "list.txt", "-o", "-"} + BUILD_ARGS;
        QTest::newRow("print") << QStringList{"print", "good.dat"};
    }
    void fullStandardOutput() {
        QFETCH(QStringList, args);
        WorkDir dir;
        Fill(dir);
        // Made before the snapshot, because the node may be a new entry in the folder.
        const QString full = FullDevice();
        dir.Snapshot();
        // The error can appear as late as the last flush, so a tool that ignored the result of
        // that flush would end with 0 here.
        const Run run = Tool(args, full);
        QCOMPARE(run.status, 2);
        // The text comes either straight after the program's name, as for --help, or after a
        // command's name.
        QVERIFY2(run.err.contains(u"ronberika-verbs: standard output: write error") ||
                     run.err.contains(u": standard output: write error"),
                 qPrintable(run.err));
        QVERIFY2(!run.err.contains(u"written to"), qPrintable(run.err));
    }

    // A pipe whose reader stops early ("| head"): the tool ends by SIGPIPE
    // as any command would, without a message to a reader who has gone.
    void standardOutputReaderGoes() {
        WorkDir dir;
        Fill(dir);
        // 3180 × 200 = 636000 bytes of records, and the listing made from them is longer than the
        // pipe, so the tool is still writing when head has gone.
        WriteFile("good.dat", data_.repeated(200));  // far more than a pipe holds
        QProcess shell;
        // PIPESTATUS[0] is the tool's own status; the plain status of a pipeline would be that of
        // head. What the tool says goes to the file err, so that silence can be checked.
        shell.start(QStringLiteral("/bin/bash"),
                    {QStringLiteral("-c"),
                     QStringLiteral("\"$0\" export good.dat 2>err | head -c 1 >/dev/null; "
                                    "echo \"${PIPESTATUS[0]}\""),
                     qEnvironmentVariable("RBK_VERBTOOL")});
        QVERIFY(shell.waitForFinished(120000));
        // The shell gives 128 plus the signal's number, and SIGPIPE is 13.
        QCOMPARE(shell.readAllStandardOutput(), QByteArray("141\n"));
        QCOMPARE(Read("err"), QByteArray());
    }

    // A "-" stands for the standard input as the file to read and for the standard output after
    // -o. The count of verbs goes to the standard error, or it would stand among the records.
    void standardInputAndOutput() {
        WorkDir dir;
        Fill(dir);
        dir.Snapshot();
        const Run run = Tool({"import", "-", "-o", "-"}, QString(), {}, tsv_);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, data_);
        QVERIFY2(run.err.contains(u"3 verbs written to standard output"), qPrintable(run.err));
    }

    // Excel's "Unicode text" (UTF-16 with a byte order mark, CRLF): the
    // export, saved so, imports to the very same bytes.
    void utf16RoundTrip_data() {
        // The encoding travels as an int and is turned back into the enum in the test.
        QTest::addColumn<int>("encoding");
        QTest::newRow("little-endian") << int(QStringConverter::Utf16LE);
        QTest::newRow("big-endian") << int(QStringConverter::Utf16BE);
    }
    void utf16RoundTrip() {
        QFETCH(int, encoding);
        WorkDir dir;
        Fill(dir);
        dir.ExpectChanges();
        Run run = Tool({"export", "--header", "good.dat", "-o", "verbs.tsv"});
        QCOMPARE(run.status, 0);
        // The line ends are changed first, as text; the encoder below then adds the byte order
        // mark and the two-byte units.
        const QString text = QString::fromUtf8(Read("verbs.tsv")).replace("\n", "\r\n");
        // Makes sure that the text has a letter outside ASCII, without which the round trip would
        // prove little about the decoding.
        QVERIFY(text.contains(u"être"));
        QStringEncoder utf16(QStringConverter::Encoding(encoding),
                             QStringConverter::Flag::WriteBom);
        WriteFile("unicode.txt", utf16(text));
        run = Tool({"import", "unicode.txt", "-o", "back.dat"});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // Equal to the records the export started from, so neither the mark nor the carriage
        // returns went into a field.
        QCOMPARE(Read("back.dat"), data_);
    }

    // A read that fails part way: status 2, the file named, nothing written
    // anywhere (an old target keeps its bytes), and the XML reader ends.
    void readErrors_data() {
        // A fault is a file's name and the number of bytes after which reading fails; the same
        // number must appear in the message. The numbers lie inside the files: big.dat has 318000
        // bytes, so 131072 is somewhat less than half.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("export, data file")
            << QStringList{"export", "big.dat", "-o", "target"} << QByteArray("big.dat:131072")
            << "big.dat: read error after 131072 bytes";
        QTest::newRow("export to standard output")
            << QStringList{"export", "big.dat"} << QByteArray("big.dat:131072")
            << "big.dat: read error after 131072 bytes";
        // 1000 bytes are less than one record of 1060, so the error comes before a single verb is
        // complete.
        QTest::newRow("list") << QStringList{"list", "big.dat"} << QByteArray("big.dat:1000")
                              << "big.dat: read error after 1000 bytes";
        QTest::newRow("show") << QStringList{"show", "big.dat", "aimer"} << QByteArray("big.dat:0")
                              << "big.dat: read error after 0 bytes";
        // check ends with 1 when it finds faults in the data. A file that could not be read is no
        // such finding, and the status has to be 2.
        QTest::newRow("check: an error, not a fault")
            << QStringList{"check", "big.dat"} << QByteArray("big.dat:70000")
            << "big.dat: read error after 70000 bytes";
        QTest::newRow("import") << QStringList{"import", "big.tsv", "-o", "target"}
                                << QByteArray("big.tsv:50000")
                                << "big.tsv: read error after 50000 bytes";
        const QStringList build = QStringList{"build", "list.txt", "-o", "target"} + BUILD_ARGS;
        // The first 20 bytes of list.txt are the comment line (14 with its newline) and aimer (6).
        // The cut falls exactly between two lines, so a tool that took the error for the end of
        // the file would build a valid file of one verb.
        QTest::newRow("build, the list")
            << build << QByteArray("list.txt:20") << "list.txt: read error after 20 bytes";
        QTest::newRow("build, verbs-fr.xml mid-file")
            << build << QByteArray("verbs-fr.xml:100000")
            << "verbs-fr.xml: read error after 100000 bytes";
        QTest::newRow("build, conjugation-fr.xml mid-file")
            << build << QByteArray("conjugation-fr.xml:100000")
            << "conjugation-fr.xml: read error after 100000 bytes";
        QTest::newRow("build, etre.txt")
            << build << QByteArray("etre.txt:10") << "etre.txt: read error after 10 bytes";
        QTest::newRow("build, glosses.tsv")
            << build << QByteArray("glosses.tsv:100") << "glosses.tsv: read error after 100 bytes";
        QTest::newRow("build, corrections.tsv") << build << QByteArray("corrections.tsv:100")
                                                << "corrections.tsv: read error after 100 bytes";
    }
    // The reading must be finished before anything goes out: the standard output has to be empty
    // even for export, which could have printed the records read before the error.
    void readErrors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, fault);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        WriteFile("big.dat", data_.repeated(100));
        // The header once and then a hundred copies of the three rows.
        WriteFile("big.tsv", tsv_ + tsv_.mid(tsv_.indexOf('\n') + 1).repeated(99));
        WriteFile("target", "old bytes");
        dir.Snapshot();
        const Run run = Tool(args, QString(), fault);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(dir.Written(), QStringList());

        // Without the fault the same command succeeds: the fault made the difference.
        if (!args.contains(u"target"))
            return;
        dir.ExpectChanges();
        const Run clean = Tool(args);
        QVERIFY2(clean.status == 0, qPrintable(clean.err));
    }

    // A file deep in folders (a path of over 200 characters) is named whole
    // in every kind of message, whatever it reads or writes: a name with its
    // middle cut out names no file.
    void longNamesShownWhole_data() {
        // DEEP stands for the long folder, whose path is known only when the test runs; it is
        // replaced in the arguments and in the expected text.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        // Without the options for tables and project, which each row below adds for itself because
        // it needs one of them to be wrong.
        const QStringList build{"build", "DEEP/list.txt", "-o", "DEEP/out.dat"};
        QTest::newRow("written to") << QStringList{"import", "DEEP/good.tsv", "-o", "DEEP/out.dat"}
                                    << QByteArray() << 0 << "3 verbs written to DEEP/out.dat\n";
        QTest::newRow("read error")
            << QStringList{"list", "DEEP/good.dat"} << QByteArray("good.dat:10") << 2
            << "list: DEEP/good.dat: read error after 10 bytes";
        QTest::newRow("not found") << QStringList{"check", "DEEP/none.dat"} << QByteArray() << 2
                                   << "check: DEEP/none.dat: No such file or directory";
        // Status 1, since the file was read and its content found at fault; the other failures
        // here are errors with status 2.
        QTest::newRow("check's findings") << QStringList{"check", "DEEP/zeros.dat"} << QByteArray()
                                          << 1 << "DEEP/zeros.dat: record 1 (";
        QTest::newRow("show, no such verb")
            << QStringList{"show", "DEEP/good.dat", "fini"} << QByteArray() << 2
            << "show: no verb \"fini\" in DEEP/good.dat; did you mean finir?";
        QTest::newRow("import, a line at fault")
            << QStringList{"import", "DEEP/short.tsv", "-o", "DEEP/out.dat"} << QByteArray() << 2
            << "import: DEEP/short.tsv:1: ";
        QTest::newRow("output a folder")
            << QStringList{"import", "DEEP/good.tsv", "-o", "DEEP"} << QByteArray() << 2
            << "import: DEEP: a folder, never replaced; nothing written";
        QTest::newRow("build, a list not UTF-8")
            << QStringList{"build", "DEEP/latin1.txt", "-o", "DEEP/out.dat"} + BUILD_ARGS
            << QByteArray() << 2 << "build: DEEP/latin1.txt:1: not UTF-8 text";
        // DEEP holds the project files and the lists, but the tables lie in its folder "tables",
        // so verbs-fr.xml is not found.
        QTest::newRow("build, no tables")
            << build + QStringList{"--tables", "DEEP", "--project", "PROJECT"} << QByteArray() << 2
            << "build: DEEP/verbs-fr.xml: not found.";
        QTest::newRow("build, a table at fault")
            << build + QStringList{"--tables", "DEEP/tables", "--project", "PROJECT"}
            << QByteArray() << 2 << "build: DEEP/tables/verbs-fr.xml:1: ";
        QTest::newRow("build, a project file at fault")
            << build + QStringList{"--tables", "TABLES", "--project", "DEEP"} << QByteArray() << 2
            << "build: DEEP/corrections.tsv:1: expected 3 tab-separated columns, found 1";
        // The corrections.tsv in this folder is at fault too, as the row before shows. The read
        // error is what is reported, so etre.txt is read before that fault is met.
        QTest::newRow("build, a project file's read error")
            << build + QStringList{"--tables", "TABLES", "--project", "DEEP"}
            << QByteArray("etre.txt:10") << 2 << "build: DEEP/etre.txt: read error after 10 bytes";
    }
    void longNamesShownWhole() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, fault);
        QFETCH(int, status);
        QFETCH(QString, said);
        WorkDir dir;
        QString deep = dir.Path();
        // Each part adds 32 characters, and parts are added until the path is longer than 200. A
        // single part that long would come close to the 255 bytes a name may have.
        for (int i = 0; deep.size() <= 200; ++i)
            deep += QStringLiteral("/a-folder-named-at-some-length-%1").arg(i);
        QVERIFY(QDir().mkpath(deep + "/tables"));
        WriteFile(deep + "/good.dat", data_);
        WriteFile(deep + "/good.tsv", tsv_);
        WriteFile(deep + "/list.txt", "aimer\nêtre\nfinir\n");
        // é in Latin-1 is the single byte e9, which is no UTF-8 here. The literal is split because
        // the f after it is a hex digit.
        WriteFile(deep + "/latin1.txt",
                  "pr\xe9"
                  "f\xe9rer\n");
        WriteFile(deep + "/short.tsv", "aimer\taime\n");
        WriteFile(deep + "/zeros.dat", QByteArray(RECORD_BYTES, '\0'));
        WriteFile(deep + "/tables/verbs-fr.xml", "<verbs><v>");
        QVERIFY(QFile::copy(QString::fromLatin1(VERBISTE_DIR) + "/conjugation-fr.xml",
                            deep + "/tables/conjugation-fr.xml"));
        for (const char* name : {"etre.txt", "glosses.tsv"})
            QVERIFY(QFile::copy(QStringLiteral(RBK_PROJECT_DATA "/") + QString::fromLatin1(name),
                                deep + u'/' + QString::fromLatin1(name)));
        // One column where three are needed, for the row that names DEEP as the project folder.
        WriteFile(deep + "/corrections.tsv", "aimer\n");
        // Replaces the word inside longer arguments such as DEEP/good.dat, while Tool replaces
        // whole arguments.
        for (QString& a : args) a.replace(QStringLiteral("DEEP"), deep);
        said.replace(QStringLiteral("DEEP"), deep);
        dir.Snapshot();
        dir.ExpectChanges();
        const Run run = Tool(args, QString(), fault);
        const QString all = QString::fromUtf8(run.out) + run.err;
        QVERIFY2(all.contains(said), qPrintable(all));
        // The mark for a shortened text must not appear in either stream, whatever else the
        // message says.
        QVERIFY2(!all.contains(u"…"), qPrintable(all));
        QCOMPARE(run.status, status);
    }

    // Inputs without end or far too large are refused, not read into memory.
    void inputBounds_data() {
        // Data files and TSV files may have 128 MiB, a list of verbs 16 MiB. /dev/zero has no end
        // and no size to ask for, so the limit has to be applied while reading.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("said");
        QTest::newRow("check /dev/zero") << QStringList{"check", "zero"} << "zero"
                                         << "zero: larger than 128 MiB";
        QTest::newRow("list /dev/zero") << QStringList{"list", "zero"} << "zero"
                                        << "zero: larger than 128 MiB";
        QTest::newRow("export /dev/zero") << QStringList{"export", "zero"} << "zero"
                                          << "zero: larger than 128 MiB";
        QTest::newRow("import /dev/zero")
            << QStringList{"import", "zero", "-o", "out.dat"} << "zero"
            << "zero: larger than 128 MiB";
        QTest::newRow("build from a list of /dev/zero")
            << QStringList{"build", "zero", "-o", "out.dat"} + BUILD_ARGS << "zero"
            << "zero: larger than 16 MiB";
        QTest::newRow("check a huge sparse file") << QStringList{"check", "huge.dat"} << "huge.dat"
                                                  << "huge.dat: larger than 128 MiB";
    }
    void inputBounds() {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(QString, said);
        WorkDir dir;
        if (input == u"zero") {
            // Device 1,5 made in the folder, so that the message names a plain "zero".
            const QString why = MakeDevice("zero", 5);
            if (!why.isEmpty())
                SkipWithoutNodes(why);
        } else {
            QFile huge(input);
            // 129 MiB is 1 MiB over the limit. resize() sets the size without writing, so the file
            // takes hardly any room.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(129) << 20));
        }
        dir.Snapshot();
        const Run run = Tool(args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // A listing must not have started before the input was refused.
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(dir.Written(), QStringList());
    }

    // An XML table cut short by its writer (a FIFO closed half way) ends the
    // build with the place of the fault.
    void xmlFromAPipeCutShort() {
        WorkDir dir;
        Fill(dir);
        QVERIFY(QDir().mkdir("tables"));
        QVERIFY(QFile::copy(QString::fromLatin1(VERBISTE_DIR) + "/conjugation-fr.xml",
                            "tables/conjugation-fr.xml"));
        // The second table is a FIFO, so the test decides how much of it the tool gets to see.
        QCOMPARE(::mkfifo("tables/verbs-fr.xml", 0644), 0);
        dir.Snapshot();
        // Tool waits for the end of the process, but here the test has to write while the process
        // runs, so it is started by hand.
        QProcess tool;
        tool.start(qEnvironmentVariable("RBK_VERBTOOL"),
                   {"build", "list.txt", "--tables", "tables", "--project",
                    QStringLiteral(RBK_PROJECT_DATA), "-o", "out.dat"});
        QVERIFY(tool.waitForStarted());
        {
            // The block closes the FIFO at its end, and that is what the tool sees as the end of
            // the file. With the FIFO left open it would wait for the other half.
            QFile fifo("tables/verbs-fr.xml");
            QVERIFY(fifo.open(QIODevice::WriteOnly));  // waits for the tool to open it
            const QByteArray all = Read(QString::fromLatin1(VERBISTE_DIR) + "/verbs-fr.xml");
            QCOMPARE(fifo.write(all.left(all.size() / 2)), all.size() / 2);
        }
        QVERIFY(tool.waitForFinished(120000));
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        QCOMPARE(tool.exitCode(), 2);
        // The colon after the name is where the place of the fault begins. The place itself
        // depends on the installed table and is left open.
        QVERIFY2(err.contains(u"tables/verbs-fr.xml:"), qPrintable(err));
        QVERIFY(!QFileInfo::exists("out.dat"));
        dir.ExpectChanges();  // the FIFO's time, from our writing
    }

    // build and import write fra_verb.dat only when it is not there yet.
    void noOverwriteWithoutOutput_data() {
        // existing says what stands at fra_verb.dat beforehand: none, a file, or a link to
        // nothing.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QStringList build = QStringList{"build", "list.txt"} + BUILD_ARGS;
        const QStringList import{"import", "good.tsv"};
        const QString refused =
            "fra_verb.dat already exists here; nothing written. To replace it, name it: -o "
            "fra_verb.dat";
        // Four rows for each of the two commands. The same file that is refused without -o is
        // replaced when the name is given, so naming it is what counts as consent.
        for (const auto& [name, args] : {std::pair("build", build), std::pair("import", import)}) {
            QTest::addRow("%s, no file yet", name)
                << args << "none" << 0 << "3 verbs written to fra_verb.dat";
            QTest::addRow("%s, a teacher's file", name) << args << "file" << 2 << refused;
            // Looking through the link would say that no file exists. The name is taken all the
            // same, so it is refused like a file.
            QTest::addRow("%s, a link to nothing", name) << args << "link" << 2 << refused;
            QTest::addRow("%s -o fra_verb.dat replaces it", name)
                << args + QStringList{"-o", "fra_verb.dat"} << "file" << 0
                << "3 verbs written to fra_verb.dat";
        }
    }
    void noOverwriteWithoutOutput() {
        QFETCH(QStringList, args);
        QFETCH(QString, existing);
        QFETCH(int, status);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        if (existing == u"file")
            WriteFile("fra_verb.dat", "edited by hand");
        else if (existing == u"link")
            QVERIFY(QFile::link("gone.dat", "fra_verb.dat"));
        dir.Snapshot();
        const Run run = Tool(args);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        if (status != 0) {
            // The hand-edited file and the dangling link must both be as they were, and no
            // temporary file may have been made.
            QCOMPARE(dir.Written(), QStringList());
        } else {
            dir.ExpectChanges();
            QCOMPARE(Read("fra_verb.dat"), data_);
        }
    }

    // A fra_verb.dat made by another program after the look at the name and
    // before the write (through the fault seam) is kept: the new file takes
    // the name only where none is, by renameat2 or, on a file system
    // without it, by link and unlink.
    void fileMadeMeanwhileIsKept_data() {
        // The faults act on fra_verb.dat: "appear" makes the file at the critical moment, "old-fs"
        // behaves as if renameat2 were not supported, and "appear-old-fs" does both.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QStringList build = QStringList{"build", "list.txt"} + BUILD_ARGS;
        const QStringList import{"import", "good.tsv"};
        const QString kept =
            "fra_verb.dat: made by another program while this one wrote, and "
            "kept; nothing written";
        for (const auto& [name, args] : {std::pair("build", build), std::pair("import", import)}) {
            QTest::addRow("%s, renameat2", name)
                << args << QByteArray("fra_verb.dat:appear") << 2 << kept;
            QTest::addRow("%s, link", name)
                << args << QByteArray("fra_verb.dat:appear-old-fs") << 2 << kept;
            // Without a rival file the way by link and unlink must succeed, or the row before
            // could pass merely because that way does not work.
            QTest::addRow("%s, link, no file made", name)
                << args << QByteArray("fra_verb.dat:old-fs") << 0
                << "3 verbs written to fra_verb.dat";
        }
    }
    void fileMadeMeanwhileIsKept() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, fault);
        QFETCH(int, status);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        dir.Snapshot();
        dir.ExpectChanges();
        const Run run = Tool(args, QString(), fault);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        // On failure the other program's bytes are still there, which a plain rename would have
        // replaced.
        QCOMPARE(Read("fra_verb.dat"), status == 0 ? data_ : QByteArray("made meanwhile"));
        // The names must be the four expected ones. With link and unlink the new file has two
        // names for a moment, and the temporary one must be gone afterwards.
        QCOMPARE(
            QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"fra_verb.dat", "good.dat", "good.tsv", "list.txt"}));
    }

    // What the teacher reads: usage, spellings, near names, status.
    // print's verbs are the ones named (either spelling, or record numbers),
    // in the order named; all of them in file order when none is.
    void printSelects_data() {
        // printed lists the ids of the articles in the page, r and the record number.
        QTest::addColumn<QStringList>("verbs");
        QTest::addColumn<QString>("printed");
        QTest::newRow("all") << QStringList() << "r1 r2 r3";
        QTest::newRow("named") << QStringList{"finir", "1"} << "r3 r1";
        // One verb in two spellings is printed twice: print keeps what was asked for, unlike
        // build, which writes a verb once.
        QTest::newRow("either spelling") << QStringList{"être", "e^tre"} << "r2 r2";
    }
    void printSelects() {
        QFETCH(QStringList, verbs);
        QFETCH(QString, printed);
        WorkDir dir;
        Fill(dir);
        dir.Snapshot();
        const Run run = Tool(QStringList{"print", "good.dat"} + verbs);
        QCOMPARE(run.status, 0);
        QStringList ids;
        static const QRegularExpression article(
            QStringLiteral("<article class=\"verb[^\"]*\" id=\"(r\\d+)\""));
        // Collecting the ids in the order of the page checks both the choice and the sequence.
        for (const auto& m : article.globalMatch(QString::fromUtf8(run.out))) ids << m.captured(1);
        QCOMPARE(ids.join(u' '), printed);
        // The number in the message must be the number of articles, so a repeated verb counts
        // twice there too.
        QVERIFY2(run.err.contains(QString::number(ids.size()) +
                                  QStringLiteral(" verbs written to standard output")),
                 qPrintable(run.err));
    }

    // Format characters are shown as <U+202E>, never obeyed: raw, U+202E
    // turns the rest of a message (or a handout's title) around.
    void formatCharactersShown_data() {
        // Each expected text has the code point in angle brackets at the place where the character
        // stood, in names of files and of verbs.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("a file name in a message")
            << QStringList{"check", "a\u202Egpj.dat"} << 2
            << "check: a<U+202E>gpj.dat: No such file or directory";
        QTest::newRow("isolates and marks in a file name")
            << QStringList{"list", "\u2066a\u2069\u200F\u200E.dat"} << 2
            << "list: <U+2066>a<U+2069><U+200F><U+200E>.dat: No such file or directory";
        QTest::newRow("a verb asked for") << QStringList{"show", "good.dat", "\u202Eaimer"} << 2
                                          << "show: no verb \"<U+202E>aimer\" in good.dat";
        QTest::newRow("a verb in a list")
            << QStringList{"build", "bidi.txt", "-o", "out.dat"} + BUILD_ARGS << 2
            << "<U+202A>aimer<U+202C>: not in the verb tables";
        // U+E0001 is two UTF-16 units in a QString. It must appear as one code point with five
        // digits, not as two surrogates.
        QTest::newRow("outside the basic plane")
            << QStringList{"check", "a\U000E0001.dat"} << 2
            << "check: a<U+E0001>.dat: No such file or directory";
    }
    void formatCharactersShown() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        WriteFile("bidi.txt", "\u202Aaimer\u202C\n");
        const Run run = Tool(args);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(run.status, status);
        // Finding the visible form does not rule out that the raw character is there as well, so
        // the messages are searched for the raw ones too.
        for (char16_t c : {0x202a, 0x202c, 0x202e, 0x2066, 0x2069, 0x200e, 0x200f})
            QVERIFY2(!run.err.contains(QChar(c)), qPrintable(run.err));
    }
    // The handout's title and its margin name the file as messages do.
    void formatCharactersInTheHandout() {
        WorkDir dir;
        Fill(dir);
        // With the character obeyed, the end of this name would be displayed backwards, as
        // tab.html.
        const QString name = QStringLiteral("r\u202Elmth.dat");
        WriteFile(name, data_);
        const Run run = Tool({"print", name, "aimer", "-o", "out.html"});
        QCOMPARE(run.status, 0);
        const QString page = QString::fromUtf8(Read("out.html"));
        // Searched in the whole page, so no third place may hold the raw character.
        QVERIFY(!page.contains(u'\u202E'));
        // The brackets of the visible form have to be escaped for HTML, or a browser would take
        // <U+202E> for a tag.
        QVERIFY(page.contains("<title>活用表 r&lt;U+202E&gt;lmth.dat</title>"));
        QVERIFY(page.contains("<h1>活用表 <span class=\"fr\">r&lt;U+202E&gt;lmth.dat</span>"));
        // The margin text is a string in CSS, where \3c and \3e stand for < and >. The space after
        // each ends the escape and is not part of the text.
        QVERIFY(page.contains("content: \"活用表 r\\3c U+202E\\3e lmth.dat\""));
    }

    // The longest name a file system takes (255 bytes) is written, new or
    // existing: the temporary file beside it is named from a short prefix.
    void longestNameWritten_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        // 251 letters and the four characters of ".dat" make 255 bytes.
        const QString ascii = QString(251, u'v') + ".dat";
        const QString kana = QString(85, u'あ');  // 255 bytes of UTF-8
        // Two names, new and existing, three commands: twelve rows. The kana name has 85
        // characters and the same number of bytes, so a limit counted in characters would treat
        // the two differently.
        for (const QString& name : {ascii, kana}) {
            const char* kind = name == ascii ? "ASCII" : "kana";
            for (bool existing : {false, true}) {
                const char* state = existing ? "existing" : "new";
                QTest::addRow("import, %s, %s", kind, state)
                    << QStringList{"import", "good.tsv", "-o", name} << name << existing;
                QTest::addRow("export, %s, %s", kind, state)
                    << QStringList{"export", "--header", "good.dat", "-o", name} << name
                    << existing;
                QTest::addRow("print, %s, %s", kind, state)
                    << QStringList{"print", "good.dat", "-o", name} << name << existing;
            }
        }
    }
    void longestNameWritten() {
        QFETCH(QStringList, args);
        QFETCH(QString, name);
        QFETCH(bool, existing);
        // Checks the premise of the test, which depends on file names being encoded as UTF-8.
        QCOMPARE(QFile::encodeName(name).size(), 255);
        WorkDir dir;
        Fill(dir);
        if (existing)
            WriteFile(name, "old");
        dir.ExpectChanges();
        const Run run = Tool(args);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(Read(name), args[0] == u"import" ? data_ : args[0] == u"export" ? tsv_ : html_);
        // No temporary file may remain. Adding anything to a name of 255 bytes would make it too
        // long for the system, so such a file cannot be named by the target's full name with an
        // ending.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"good.dat", "good.tsv", "list.txt", name}));
    }

    // No read waits for ever: a FIFO that no program writes to is refused at
    // once, whichever input it stands for; one with a writer is read.
    void noWaitOnAFifo_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("fifo");
        QTest::addColumn<QString>("said");
        const QString none = ": a FIFO, but no program writes to it; not read";
        // print turns to the tables here because h.dat holds a verb that begins with h; messages()
        // has a row where the same file fails for want of them.
        QTest::newRow("print --tables")
            << QStringList{"print", "h.dat", "--tables", "tables", "-o", "out.html"}
            << "tables/verbs-fr.xml"
            << "print: tables/verbs-fr.xml" + none;
        QTest::newRow("build --tables")
            << QStringList{"build",     "list.txt", "--tables", "tables",
                           "--project", "PROJECT",  "-o",       "out.dat"}
            << "tables/conjugation-fr.xml"
            << "build: tables/conjugation-fr.xml" + none;
        QTest::newRow("build --project")
            << QStringList{"build",     "list.txt", "--tables", "TABLES",
                           "--project", "project",  "-o",       "out.dat"}
            << "project/etre.txt"
            << "build: project/etre.txt" + none;
        QTest::newRow("build, the list")
            << QStringList{"build", "fifo", "-o", "out.dat"} + BUILD_ARGS << "fifo"
            << "build: fifo" + none;
        // These five commands take the data file as their first argument and need no output, so
        // one loop covers them.
        for (const char* command : {"list", "show", "check", "export", "print"})
            QTest::addRow("%s", command) << QStringList{command, "fifo"} << "fifo"
                                         << QString::fromLatin1(command) + ": fifo" + none;
        QTest::newRow("import") << QStringList{"import", "fifo", "-o", "out.dat"} << "fifo"
                                << "import: fifo" + none;
    }
    void noWaitOnAFifo() {
        QFETCH(QStringList, args);
        QFETCH(QString, fifo);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        WriteFile("h.dat",
                  Record({"habiter", "habite'", "habitant", "avoir", "en habitant", "habite"}));
        QVERIFY(CopyTablesAndProject());
        // Some rows replace a copied table or project file and others use a new name. In the
        // second case there is nothing to remove, so the result is not checked.
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        dir.Snapshot();
        // No writer comes: a grace of 50 ms says so as the two seconds would.
        qputenv("RBK_FIFO_WRITER_WAIT_MS", "50");
        const Run run = Tool(args);
        qunsetenv("RBK_FIFO_WRITER_WAIT_MS");
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(run.status, 2);
        QCOMPARE(dir.Written(), QStringList());
    }
    // A named FIFO whose writer opens it a moment after the tool is read
    // whole, within the real grace (no RBK_FIFO_WRITER_WAIT_MS).
    void lateFifoWriterIsRead() {
        // The half second of the writer is longer than the 50 ms used above and well within the
        // two seconds of the real grace, so the test fails if the tool gives up at once.
        qunsetenv("RBK_FIFO_WRITER_WAIT_MS");
        WorkDir dir;
        Fill(dir);
        QCOMPARE(::mkfifo("late.dat", 0644), 0);
        QProcess writer;
        writer.start("/bin/sh", {"-c", "sleep 0.5; cat good.dat > late.dat"});
        QVERIFY(writer.waitForStarted());
        const Run run = Tool({"check", "late.dat"});
        // The writer is waited for before the checks, which may return early and would then
        // destroy a running process.
        QVERIFY(writer.waitForFinished(120000));
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // The count of 3 shows that the tool read on to the end of the data and did not stop at a
        // first, shorter read.
        QVERIFY2(run.out.endsWith(": 3 records, 0 faults, 0 warnings\n"), run.out.constData());
    }
    // A FIFO whose writer is there, as bash's <(...) makes one, is read whole.
    void fifoWithAWriterIsRead() {
        WorkDir dir;
        Fill(dir);
        // exec lets the tool take the place of bash, so the status is the tool's own. The writer
        // holds its end open from the start and sends nothing for 0.2 seconds, which must not be
        // taken for the end of the file.
        const Run run = Tool({"-c", "exec \"$0\" check <(sleep 0.2; cat good.dat)",
                              qEnvironmentVariable("RBK_VERBTOOL")},
                             QString(), {}, {}, "/bin/bash");
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // bash chooses the path it puts in for <(...), so just the end of the line is compared.
        QVERIFY2(run.out.endsWith(": 3 records, 0 faults, 0 warnings\n"), run.out.constData());
    }

    // A standard stream the caller closed is named so; none takes the place
    // of a file the tool opens.
    void closedStandardStreams_data() {
        // The commands close a stream with >&-, <&- or 2>&-. The system gives the lowest free
        // descriptor to the next file opened, so a tool that did nothing about it could open its
        // output as number 2 and write its messages into it.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("output, list")
            << "exec \"$0\" list good.dat >&-" << 2
            << "ronberika-verbs: standard output: closed; nothing written";
        QTest::newRow("output, export")
            << "exec \"$0\" export good.dat >&-" << 2
            << "ronberika-verbs: export: standard output: closed; nothing written";
        QTest::newRow("input, import")
            << "exec \"$0\" import - -o out.dat <&-" << 2
            << "ronberika-verbs: import: standard input: closed\nnothing written";
        // Nothing can be said; the file is written, with no message in it.
        QTest::newRow("error, import")
            << "exec \"$0\" import good.tsv -o out.dat 2>&-" << 0 << QString();
    }
    void closedStandardStreams() {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        dir.ExpectChanges();
        const Run run = Tool({"-c", command, qEnvironmentVariable("RBK_VERBTOOL")}, QString(), {},
                             {}, "/bin/bash");
        // The whole text is compared, not a part of it, so a second message about the same stream
        // would fail the test.
        QCOMPARE(run.err.trimmed(), said);
        QCOMPARE(run.status, status);
        if (status == 0)
            QCOMPARE(Read("out.dat"), data_);
        else
            QVERIFY(!QFile::exists("out.dat"));
    }

    // Each row is one command on the files that messages() prepares. The expected text is searched
    // in both streams together and may span several lines, which fixes the order of the messages
    // as well.
    void messages_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        // Builds from the given list into out.dat. A row that ends with 0 thereby allows a change
        // in the folder, as the end of messages() shows.
        const auto build = [](const char* list) {
            return QStringList{"build", QString::fromLatin1(list), "-o", "out.dat"} + BUILD_ARGS;
        };
        QTest::newRow("build --help names the command")
            << QStringList{"build", "--help"} << 0
            << "Usage: ronberika-verbs build [options] [LIST]\n";
        QTest::newRow("export --help") << QStringList{"export", "--help"} << 0
                                       << "Usage: ronberika-verbs export [options] FILE\n";
        QTest::newRow("a usage error names the command")
            << QStringList{"import"} << 2
            << "import: wrong number of arguments\nUsage: ronberika-verbs import [options] TSV";
        QTest::newRow("unknown option")
            << QStringList{"list", "--bogus", "good.dat"} << 2
            << "list: Unknown option 'bogus'.\nUsage: ronberika-verbs list [options] FILE";
        QTest::newRow("build in our notation")
            << build("notation.txt") << 0 << "2 verbs written to out.dat";
        // The list has the verb in both spellings, pre'fe'rer and préférer. It is counted as one
        // verb named twice, and with aimer that makes 2 verbs.
        QTest::newRow("a verb named twice")
            << build("twice.txt") << 0
            << "warning: préférer: named 2 times in the list; written once\n"
               "2 verbs written to out.dat";
        QTest::newRow("a near name") << build("nearly.txt") << 2
                                     << "préfèrer: not in the verb tables; did you mean préférer";
        // Qt's arg() replaces %1 and %2 in a text, so a name that holds them must go in without
        // being taken for part of the pattern.
        QTest::newRow("%1 in a name")
            << build("percent.txt") << 2 << "a%1%2b: not in the verb tables";
        // The name in the list has 300 letters; the message gives its length in place of most of
        // them.
        QTest::newRow("a long name is shortened")
            << build("long.txt") << 2
            << "x (300 characters)\" is longer than any verb's name (64 characters at most)";
        // "empty" is a folder without tables. The message has to say where the tables come from,
        // and not just that a file is missing.
        QTest::newRow("no tables")
            << QStringList{"build",     "list.txt", "--tables", "empty",
                           "--project", "PROJECT",  "-o",       "out.dat"}
            << 2
            << "empty/verbs-fr.xml: not found. Verbiste's French tables come with the Debian "
               "package verbiste";
        QTest::newRow("list of a TSV") << QStringList{"list", "good.tsv"} << 2
                                       << "list: good.tsv: not verb data: it holds tabs";
        QTest::newRow("show in our notation")
            << QStringList{"show", "good.dat", "e^tre"} << 0 << "record 2: e^tre";
        // Either spelling finds the record, and the answer shows the name as the file stores it.
        QTest::newRow("show in real letters")
            << QStringList{"show", "good.dat", "être"} << 0 << "record 2: e^tre";
        QTest::newRow("show a near name")
            << QStringList{"show", "good.dat", "fini"} << 2
            << "show: no verb \"fini\" in good.dat; did you mean finir?";
        QTest::newRow("show a record past the end")
            << QStringList{"show", "good.dat", "4"} << 2
            << "show: no record 4 in good.dat, which holds 3 records";
        QTest::newRow("print a near name")
            << QStringList{"print", "good.dat", "aimer", "fini", "-o", "out.html"} << 2
            << "print: no verb \"fini\" in good.dat; did you mean finir?";
        // Records are counted from 1, so 0 is refused in the same words as a number past the end.
        QTest::newRow("print a record past the end")
            << QStringList{"print", "good.dat", "0", "-o", "out.html"} << 2
            << "print: no record 0 in good.dat, which holds 3 records";
        QTest::newRow("print a TSV") << QStringList{"print", "good.tsv", "-o", "out.html"} << 2
                                     << "print: good.tsv: not verb data: it holds tabs";
        QTest::newRow("print an h without verbiste's tables")
            << QStringList{"print", "h.dat", "--tables", "empty", "-o", "out.html"} << 2
            << "print: empty/verbs-fr.xml: not found. Verbiste's French tables come with the "
               "Debian package verbiste (apt install verbiste); --tables names another folder "
               "that holds them.\nnothing written";
        QTest::newRow("print a tense it does not know")
            << QStringList{"print", "good.dat", "--tenses", "pres,passe", "-o", "out.html"} << 2
            << "print: no tense \"passe\"; the tenses are pres 直説法現在, imparf 直説法半過去";
        // The two words are the short and the Japanese name of one tense, so comparing the words
        // alone would not find the repetition.
        QTest::newRow("print a tense twice")
            << QStringList{"print", "good.dat", "--tenses", "pc,複合過去", "-o", "out.html"} << 2
            << "print: the tense \"複合過去\" is named twice";
        // check's findings go to standard error; the page holds the data alone.
        QTest::newRow("print a record with a warning")
            << QStringList{"print", "spaced.dat", "--tenses", "pc,pres"} << 0
            << "print: spaced.dat: warning: record 1 (aimer) field 6 (indicative present tu): "
               "starts with a space\n3 verbs written to standard output";
        QTest::newRow("check, clean")
            << QStringList{"check", "good.dat"} << 0 << "good.dat: 3 records, 0 faults, 0 warnings";
        // Status 0: warnings do not make check fail, as faults do in the next row.
        QTest::newRow("check, a warning only")
            << QStringList{"check", "spaced.dat"} << 0
            << "spaced.dat: warning: record 1 (aimer) field 6 (indicative present tu): starts "
               "with a space";
        // The drill reads a typed ’ as ': stored in a form, it is never matched.
        QTest::newRow("check, a ’ in a form: a fault")
            << QStringList{"check", "quoted.dat"} << 1
            << "quoted.dat: record 1 (aimer) field 1 (past participle): holds ’ (U+2019), which "
               "the drill reads as ' when a learner types it, so the form is never matched: "
               "write '\nquoted.dat: 3 records, 1 fault, 0 warnings";
        // Ten records of 53 fields give 530 faults, one for each field. With 100 listed, 430
        // remain.
        QTest::newRow("check lists 100 findings, counts the rest")
            << QStringList{"check", "zeros.dat"} << 1
            << "zeros.dat: … and 430 more not listed\nzeros.dat: 10 records, 530 faults, 0 "
               "warnings";
        // What a user needs to hear about a file or an option that gives nothing.
        QTest::newRow("print, our files unreadable")
            << QStringList{"print", "full.dat", "--project", "/nonexistent"} << 0
            << "print: warning: /nonexistent/etre.txt: No such file or directory\nforms stored "
               "cut are printed marked as cut (…), since their whole forms could not be made";
        QTest::newRow("print --tenses of blanks")
            << QStringList{"print", "good.dat", "--tenses", " , "} << 2
            << "print: --tenses names no tense";
        // An empty name after -o is a usage error for all four commands that write a file; it must
        // not count as if -o had been left out.
        for (const QStringList& args :
             {QStringList{"export", "good.dat"}, QStringList{"print", "good.dat"},
              QStringList{"import", "good.tsv"}, QStringList{"build", "--all"}})
            QTest::addRow("%s -o ''", qPrintable(args[0]))
                << args + QStringList{"-o", ""} << 2
                << "ronberika-verbs: " + args[0] + ": -o names no file (an empty name)\nUsage:";
        // Import keeps a spreadsheet's ’ and says what check will find.
        QTest::newRow("import of a ’ in a form")
            << QStringList{"import", "quoted.tsv", "-o", "out.dat"} << 0
            << "import: out.dat: record 1 (aimer) field 1 (past participle): holds ’ (U+2019), "
               "which the drill reads as ' when a learner types it, so the form is never "
               "matched: write '\n3 verbs written to out.dat";
        // 3180 − 120 = 3060 bytes: two whole records are 2120, so the third has 940.
        QTest::newRow("export, the last record cut")
            << QStringList{"export", "cut.dat"} << 0
            << "export: warning: cut.dat: 3060 bytes is not a whole number of 1060-byte records: "
               "the last holds only 940 bytes, exported filled out with spaces\n3 verbs written";
        QTest::newRow("export of an empty file")
            << QStringList{"export", "empty.dat"} << 2
            << "ronberika-verbs: export: empty.dat: the file is empty: no verbs; nothing written";
        QTest::newRow("print of an empty file")
            << QStringList{"print", "empty.dat"} << 2
            << "ronberika-verbs: print: empty.dat: the file is empty: no verbs; nothing written";
        // A tab separates the columns of the export, so a field that holds one would shift the
        // rest of its row. The record and the field are named instead.
        QTest::newRow("export with a tab in a field")
            << QStringList{"export", "tabbed.dat"} << 2
            << "export: tabbed.dat: record 2 (e^tre) field 7";
    }
    void messages() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, said);
        WorkDir dir;
        Fill(dir);
        WriteFile("notation.txt", "e^tre\npre'fe'rer\n");
        WriteFile("nearly.txt", "aimer\npre'fe`rer\n");
        WriteFile("percent.txt", "a%1%2b\n");
        WriteFile("twice.txt", "pre'fe'rer\naimer\npréférer\n");
        WriteFile("long.txt", QByteArray(300, 'x') + "\n");
        QByteArray spaced = data_;
        // Six bytes replace six at the start of field 6 of the first record, so nothing after them
        // moves.
        spaced.replace(6 * FIELD_BYTES, 6, " aimes");
        WriteFile("spaced.dat", spaced);
        QByteArray quoted = data_;
        // Field 1 starts at byte 20, and byte 24 is its fifth character, where the accent's mark
        // stands. The two bytes are one character in Shift_JIS; they replace the mark and a space,
        // and the length of the record stays the same.
        quoted.replace(FIELD_BYTES + 4, 2, "\x81\x66");  // aime’, as a spreadsheet writes it
        WriteFile("quoted.dat", quoted);
        WriteFile("zeros.dat", QByteArray(10 * RECORD_BYTES, '\0'));
        QByteArray tabbed = data_;
        // The second byte of field 7 in record 2, at 1060 + 140 + 1 = 1201.
        tabbed.replace(RECORD_BYTES + 7 * FIELD_BYTES + 1, 1, "\t");
        WriteFile("tabbed.dat", tabbed);
        WriteFile("h.dat",
                  Record({"habiter", "habite'", "habitant", "avoir", "en habitant", "habite"}));
        WriteFile("quoted.tsv", QString::fromUtf8(tsv_).replace("\taimé\t", "\taimé’\t").toUtf8());
        WriteFile("empty.dat", "");
        WriteFile("cut.dat", data_.chopped(120));
        QByteArray full = data_;  // a form of 20 characters, perhaps stored cut
        // Field 32 of the first record is filled to its last byte. With no space at the end, a
        // form that just fits and one that was cut look the same.
        full.replace(32 * FIELD_BYTES, FIELD_BYTES, QByteArray(FIELD_BYTES, 'a'));
        WriteFile("full.dat", full);
        QVERIFY(QDir().mkdir("empty"));
        dir.Snapshot();
        const Run run = Tool(args);
        const QString all = QString::fromUtf8(run.out) + run.err;
        QVERIFY2(all.contains(said), qPrintable(all));
        QCOMPARE(run.status, status);
        // Just a successful run that names out.dat may change the folder. In the other rows,
        // including the ones that print to the standard output, the list of written files must be
        // empty.
        if (args.contains(u"out.dat") && status == 0)
            dir.ExpectChanges();
        else
            QCOMPARE(dir.Written(), QStringList());
    }
};

// The FIFO rows wait out the tool's grace for a writer, two seconds each:
// CTest runs them as an entry of their own (tests/CMakeLists.txt).
int main(int argc, char** argv) {
    // QProcess needs an application object, and no window system is used, so the core one is
    // enough. It has to exist before the tests run.
    QCoreApplication app(argc, argv);
    TestVerbTool test;
    QTEST_SET_MAIN_SOURCE_PATH
    return RunTestsAllBut(&test, argc, argv);
}
#include "test_verb_tool.moc"
