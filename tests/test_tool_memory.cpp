// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-verbs on the largest inputs its bounds let through, shaped to
// make a reader balloon or crawl: the peak memory of the tool's process stays within
// the multiple of the input the man page states (three times, plus 64 MiB),
// and a refusal is status 2 with a message, never an abort. The peak is the
// child's own, from wait4(), so the machine's speed plays no part.
#include "support.h"

#include "data/verb_record.h"
#include "tools/verbiste/verbiste_tables.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace data;

namespace {

struct Peak {
    int status = -1;   // the exit status; -1 for a signal
    qint64 bytes = 0;  // the child's peak resident memory
    QString err;
};

// Runs the tool on `args` in the working folder, its output into "out" and
// its messages into "err", and measures its peak. With `limit`, its address
// space is bounded so (prlimit --as).
Peak RunMeasured(const QStringList& args, qint64 limit = 0) {
    QList<QByteArray> bytes;
    if (limit > 0)
        bytes << QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("prlimit")))
              << "--as=" + QByteArray::number(limit) << "--";
    bytes << qgetenv("RBK_VERBTOOL");
    for (const QString& a : args) bytes << QFile::encodeName(a);
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "out", O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "err", O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    Peak peak;
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return peak;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return peak;
    if (WIFEXITED(status))
        peak.status = WEXITSTATUS(status);
    peak.bytes = qint64(usage.ru_maxrss) * 1024;
    QFile err(QStringLiteral("err"));
    if (err.open(QIODevice::ReadOnly))
        peak.err = QString::fromUtf8(err.readAll());
    return peak;
}

// An input written a piece at a time: `head`, `unit` `times` times, then `tail`. The
// test never holds it whole: the child's peak, as Linux counts it, starts
// from the parent's own.
struct Input {
    QByteArray unit;
    qint64 times = 0;
    QByteArray tail;
    QByteArray head = {};

    qint64 Size() const { return head.size() + unit.size() * times + tail.size(); }
    void Write(const QString& path) const {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        if (f.write(head) != head.size())
            qFatal("cannot write %s", qPrintable(path));
        const qint64 perPiece = std::max<qint64>(1, (1 << 20) / unit.size());
        const QByteArray piece = unit.repeated(perPiece);
        qint64 left = times;
        for (; left >= perPiece; left -= perPiece)
            if (f.write(piece) != piece.size())
                qFatal("cannot write %s", qPrintable(path));
        const QByteArray rest = unit.repeated(left) + tail;
        if (f.write(rest) != rest.size() || !f.flush())
            qFatal("cannot write %s", qPrintable(path));
    }
};

constexpr qint64 MiB = qint64(1) << 20;
// The records of a data file just under the tool's 128 MiB bound.
constexpr qint64 RECORDS = 127 * MiB / RECORD_BYTES;
// The most records the format's 16-bit count holds.
constexpr qint64 FORMAT_RECORDS = 32767;

// The least address space in which the tool starts and ends: its own code,
// Qt's and the C library's.
qint64 g_floor = 0;

}  // namespace

Q_DECLARE_METATYPE(Input)

class TestToolMemory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qputenv("LC_ALL", "C.UTF-8");
        // The tool's floor: the least address space in which it shows its help.
        WorkDir dir;
        dir.ExpectChanges();
        qint64 low = 0, high = qint64(64) << 30;
        if (RunMeasured({"--help"}, high).status != 0)
            QFAIL("the tool does not start in 64 GiB of address space");
        while (high - low > MiB) {
            const qint64 mid = (low + high) / 2;
            (RunMeasured({"--help"}, mid).status == 0 ? high : low) = mid;
        }
        g_floor = high;
        qInfo("the tool's floor: %lld MiB of address space", g_floor / MiB);
    }

    void peakWithinTheStatedMultiple_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QStringList build{"build",
                                "--tables",
                                QString::fromLatin1(VERBISTE_DIR),
                                "--project",
                                QStringLiteral(RBK_PROJECT_DATA),
                                "-o",
                                "new.dat",
                                "in"};
        const QStringList import{"import", "in", "-o", "new.dat"};
        QTest::newRow("import: 127 MiB of empty lines")
            << Input{"\n", 127 * MiB, {}} << import << 2 << "in: no verbs";
        QTest::newRow("import: one field of 100 MiB")
            << Input{"a", 100 * MiB, QByteArray(FIELD_COUNT - 1, '\t') + '\n'} << import << 2
            << "(104857600 bytes)\" is longer than 20 bytes";
        QTest::newRow("import: a line of 127 MiB of fields")
            << Input{"a\t", 127 * MiB / 2, {}} << import << 2
            << "in:1: 66584577 fields where a verb has 53";
        // UTF-16 kanji are half as long again in UTF-8.
        QTest::newRow("import: 127 MiB of UTF-16")
            << Input{"\x22\x6f", 127 * MiB / 2 - 1, {}, "\xFF\xFE"} << import << 2
            << "in:1: field 0 (name) \"漢漢漢";
        QTest::newRow("build: a list of one 16 MiB line")
            << Input{"a", 16 * MiB - 1, "\n"} << build << 2 << "is longer than any verb's name";
        // Qt's normalisation is quadratic: this line alone once took minutes.
        QTest::newRow("build: a list of one line of 4 MiB of decomposed letters")
            << Input{"e\xcc\x81", 4 * MiB / 3, "\n"} << build << 2
            << "is longer than any verb's name";
        QTest::newRow("build: a list of 16 MiB of one-letter lines")
            << Input{"a\n", 8 * MiB - 1, {}} << build << 2
            << "in:100001: more than 100000 lines with text";
        // Every byte a control character: each is shown as <U+001B>, eight bytes.
        const Input escapes{"\x1b", RECORDS * RECORD_BYTES, {}};
        const Input full{"abcdefghijklmnopqrst", RECORDS * FIELD_COUNT, {}};
        QTest::newRow("list: 127 MiB of escapes")
            << escapes << QStringList{"list", "in"} << 0 << QString();
        QTest::newRow("export: 127 MiB of full fields")
            << full << QStringList{"export", "in"} << 0 << QString();
        QTest::newRow("check: 127 MiB of escapes")
            << escapes << QStringList{"check", "in"} << 1 << QString();
        QTest::newRow("show: 32 MiB of full fields")
            << Input{full.unit, full.times / 4, {}} << QStringList{"show", "in"} << 0 << QString();
        // The page is written as it is made; every record here has findings beside it.
        const QStringList print{"print", "in", "-o", "out.html"};
        QTest::newRow("print: 32,767 records") << Input{NumberedRecord("aimer"), FORMAT_RECORDS, {}}
                                               << print << 0 << "32767 verbs written";
        QTest::newRow("print: 32,767 records of escapes")
            << Input{"\x1b", FORMAT_RECORDS * RECORD_BYTES, {}} << print << 0
            << "32767 verbs written";
        QTest::newRow("print: a record more than the format's count")
            << Input{NumberedRecord("aimer"), FORMAT_RECORDS + 1, {}} << print << 2
            << "print: in: 32768 records, more than the 32767 that the format's 16-bit record "
               "count holds; nothing written";
    }
    void peakWithinTheStatedMultiple() {
        QFETCH(Input, input);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, said);
        WorkDir dir;
        dir.ExpectChanges();
        input.Write(QStringLiteral("in"));
        const qint64 size = input.Size();
        const Peak peak = RunMeasured(args);
        QVERIFY2(peak.status == status, qPrintable(QString::number(peak.status) + u' ' + peak.err));
        QVERIFY2(peak.err.contains(said), qPrintable(peak.err));
        const qint64 bound = 3 * size + 64 * MiB;
        QVERIFY2(peak.bytes <= bound, qPrintable(QStringLiteral("peak %1 MiB for %2 MiB of input")
                                                     .arg(peak.bytes / MiB)
                                                     .arg(size / MiB)));
        qInfo("peak %lld MiB for %lld MiB of input", peak.bytes / MiB, size / MiB);
    }

    // Memory that runs out is an error like any other: status 2 and a message
    // naming the file, the file being replaced keeps its old bytes and no
    // temporary file is left, wherever in the command an allocation fails.
    // The address space is bounded (prlimit --as) from the tool's floor up
    // to room for the whole command, in steps.
    void memoryRunsOut_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");  // with memory enough
        const QStringList out{"-o", "old.out"};
        QTest::newRow("check") << QStringList{"check", "in"} << "in" << 1;
        QTest::newRow("list") << QStringList{"list", "in"} << "in" << 0;
        QTest::newRow("show") << QStringList{"show", "in"} << "in" << 0;
        QTest::newRow("export") << QStringList{"export", "clean"} + out << "clean" << 0;
        QTest::newRow("print") << QStringList{"print", "in"} + out << "in" << 0;
        QTest::newRow("import") << QStringList{"import", "in.tsv"} + out << "in.tsv" << 0;
        QTest::newRow("build") << QStringList{"build",     "list",
                                              "--tables",  QString::fromLatin1(VERBISTE_DIR),
                                              "--project", QStringLiteral(RBK_PROJECT_DATA)} +
                                      out
                               << "list" << 0;
    }
    void memoryRunsOut() {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(int, status);
        QVERIFY2(!QStandardPaths::findExecutable("prlimit").isEmpty(), "prlimit (util-linux)");
        WorkDir dir;
        dir.ExpectChanges();
        // 4,000 records, one with a fault, so that check has one to tell;
        // export takes them without.
        Input{NumberedRecord("aimer"), 4000, QByteArray(RECORD_BYTES, '\0')}.Write("in");
        QVERIFY(RunMeasured({"export", "in", "-o", "in.tsv"}).status == 2);  // the fault
        Input{NumberedRecord("aimer"), 4000, {}}.Write("clean");
        QCOMPARE(RunMeasured({"export", "clean", "-o", "in.tsv"}).status, 0);
        QFile defaults(QStringLiteral(RBK_PROJECT_DATA "/default_verbs.txt"));
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        WriteFile("list", defaults.readAll());
        const qint64 size = QFileInfo(input).size();
        const QStringList files = QDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
        int short_ = 0, done = 0;
        const qint64 top = g_floor + 4 * size + 128 * MiB;
        for (qint64 limit = g_floor; limit <= top; limit += (top - g_floor) / 16) {
            WriteFile("old.out", "old");
            const Peak peak = RunMeasured(args, limit);
            const QString at = QString::number(limit / MiB) +
                               " MiB: " + QString::number(peak.status) + u' ' + peak.err;
            if (peak.status == status) {
                ++done;
            } else {
                QVERIFY2(peak.status == 2, qPrintable(at));
                QVERIFY2(peak.err.contains(args[0] + ": not enough memory to read " + input),
                         qPrintable(at));
                QCOMPARE(QFile(QStringLiteral("old.out")).size(), 3);
                ++short_;
            }
            QStringList now = QDir().entryList(QDir::Files | QDir::Hidden | QDir::System);
            now.removeAll("out");
            now.removeAll("err");
            now.removeAll("old.out");
            QStringList before = files;
            before.removeAll("out");
            before.removeAll("err");
            QCOMPARE(now, before);
        }
        QVERIFY2(short_ > 0, "memory never ran out");
        QVERIFY2(done > 0, "memory never sufficed");
        qInfo("%d runs short of memory, %d done", short_, done);
    }
};

QTEST_GUILESS_MAIN(TestToolMemory)
#include "test_tool_memory.moc"
