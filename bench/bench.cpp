// SPDX-License-Identifier: GPL-2.0-or-later
// The benchmark: measures the program against Qt's own floor in the same run
// and prints a table with the targets. Timings are medians of interleaved
// runs, warm (libraries and the data file in the page cache); instruction
// counts come from callgrind in a child run of rbk_bench_instructions, which
// does not link the teacher's window: its web engine, linked in, sets up GL
// sharing at start, and a display then runs a renderer thread whose work
// (60,000 instructions) fell into the counts.
//   rbk_bench                          the whole table
//   rbk_bench verb FOLDER N            the verb screen's first showing 30 times, for a profiler
//   rbk_bench teacher                  the teacher's window's rows alone
//   rbk_bench pause                    the hint's pause rows alone (speech off, on)
// The teacher's window's rows come last: its web engine's threads start with it.
#include "app/program.h"
#include "data/cp932.h"
#include "data/verb_record.h"
#include "drill/clock.h"
#include "names.h"
#include "screens/rbk_main.h"
#include "screens/rbk_verb.h"
#include "shown.h"
#include "toolkit/speech.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#if RBK_HAS_TEACHER
#include "teacher/teacher_window.h"

#include <QLineEdit>
#include <QListView>
#endif

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace data;

extern char** environ;

namespace {

constexpr std::array<int, 3> SIZES = {300, 7000, 32767};
constexpr int BIG = 32767;
// How much faster our cost per record may grow than the floor's.
constexpr double FLAT_MARGIN = 1.15;
// Peak memory over the list floor's: the kept file is the most of the
// difference (0.79 of the floor at 32,767 records). The lists share the
// store's names, so 0.06 is left for all else; measured 1.80.
constexpr double MEMORY_TARGET = 1.85;
// The hint's pause ends on time: never early, and in the median late by less
// than the 5 ms steps it once slept in gave (their half, and the sleeps' own
// lateness: 1.9 and 2.4 ms measured; a precise timer gives 1.1 to 1.4 ms).
constexpr double PAUSE_LATE_MS = 2.0;

// ---- data -------------------------------------------------------------------

// A file of n records, named as BenchVerbName says; every other field names
// its record and slot ("v00001.5").
QByteArray MakeData(int n) {
    QByteArray data(static_cast<qsizetype>(n) * RECORD_BYTES, ' ');
    for (int r = 1; r <= n; ++r) {
        char* rec = data.data() + static_cast<qsizetype>(r - 1) * RECORD_BYTES;
        QByteArray bytes;
        EncodeCp932(BenchVerbName(r), &bytes);
        std::memcpy(rec, bytes.constData(), static_cast<size_t>(bytes.size()));
        for (int k = 1; k < FIELD_COUNT; ++k) {
            char field[FIELD_BYTES + 1];
            int len = std::snprintf(field, sizeof field, "v%05d.%d", r, k);
            std::memcpy(rec + k * FIELD_BYTES, field, static_cast<size_t>(len));
        }
    }
    return data;
}

// The names as the verb lists show them: 20 characters each.
QStringList ListedNames(int n) {
    QStringList items;
    items.reserve(n);
    for (int r = 1; r <= n; ++r) items.append(BenchVerbName(r).leftJustified(FIX20::LEN));
    return items;
}

// ---- timing -------------------------------------------------------------------

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Child {
    double ms = 0;
    double peakMiB = 0;  // as the child reports it
};

// Runs a program in the current folder to its end: wall time and peak memory.
Child Run(const std::vector<std::string>& args, char** env = environ) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // In the temporary folder the user chose (TMPDIR), as QTemporaryDir is.
    QByteArray outName =
        QDir(QDir::tempPath()).filePath(QStringLiteral("rbk_bench_out_XXXXXX")).toLocal8Bit();
    const int outFd = mkstemp(outName.data());
    if (outFd < 0)
        qFatal("no temporary file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    const double start = NowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env) != 0)
        qFatal("cannot start %s", argv[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        qFatal("lost %s", argv[0]);
    Child c;
    c.ms = NowMs() - start;
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s failed (status %d)", argv[0], status);
    QFile out(QString::fromLocal8Bit(outName));
    if (out.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : out.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                c.peakMiB = line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    ::close(outFd);
    ::unlink(outName.constData());
    return c;
}

// Runs the event loop until the window's first paint has been flushed.
void WaitPainted(QWidget* window) {
    QEventLoop loop;
    AfterFirstPaint(window, [&loop] { loop.quit(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { qFatal("a window was never painted"); });
    guard.start(60000);
    loop.exec();
}

// The verb screen's first showing, from the click on "動詞" until the screen is
// on screen: create, open, count, read, fill, show, paint.
double VerbFirstShowing(int n) {
    Program program;
    program.Start();
    auto* menu = static_cast<RBK_MAIN*>(program.Find(ScreenId::Main));
    WaitPainted(menu);
    QElapsedTimer t;
    t.start();
    menu->Command1->Click();  // what a click runs
    auto* verb = static_cast<RBK_VERB*>(program.Find(ScreenId::Verb));
    WaitPainted(verb);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (verb->List1->count() != n)
        qFatal("listed %d verbs of %d", verb->List1->count(), n);
    return ms;
}

// The toolkit's floor: the same number of 20-character strings into a
// QListWidget of the verb list's size in one batch, shown and painted.
double ListFloor(const QStringList& items) {
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(137, 68);
    QElapsedTimer t;
    t.start();
    list.addItems(items);
    list.show();
    WaitPainted(&list);
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// A paste into an answer box, then Enter, until the window has handled what
// it posted: the entry is judged "Faux " and emptied. Timed from the paste when
// `timePaste`, else from the key.
double EnterAfterPaste(const QString& pasted, bool timePaste) {
    Program program;
    program.Start();
    auto* menu = static_cast<RBK_MAIN*>(program.Find(ScreenId::Main));
    WaitPainted(menu);
    menu->Command1->Click();  // what a click runs
    auto* verb = static_cast<RBK_VERB*>(program.Find(ScreenId::Verb));
    WaitPainted(verb);
    tk::TextBox* box = verb->V_CONJ[0];
    box->SetFocus();
    QApplication::clipboard()->setText(pasted);
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    QTest::keyClick(box->Widget(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    if (!timePaste)
        t.start();
    QTest::keyClick(box->Widget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (verb->V_MSG->Text() != QStringLiteral("Faux ") || !box->Text().isEmpty())
        qFatal("the long paste was not judged");
    return ms;
}

// The data file in the working folder, whole.
QByteArray ReadDataFile() {
    QFile f(QString::fromLatin1(VERB_FILE_NAME));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read the data file");
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        qFatal("cannot read the data file");
    return bytes;
}

// The verb screen with its Load in reach, so that Load can be timed alone.
class TimedVerb : public RBK_VERB {
public:
    using RBK_VERB::RBK_VERB;
    void RunLoad() { Load(); }
};

class NoNavigation : public Navigator {
public:
    void ShowScreen(ScreenId) override {}
};

// The verb screen's Load on its first showing: the names decoded from the
// bytes, into the list. As in the program, the main screen's Load has opened
// the file, and its bytes are in (a large file's after the menu's first paint).
double VerbLoad(int n) {
    ProgramState state;
    NoNavigation nav;
    state.VERB.OpenVerbFile();
    state.VERB.ReadNow();  // as after the menu's first paint
    TimedVerb verb(state, nav);
    QElapsedTimer t;
    t.start();
    verb.RunLoad();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (verb.List1->count() != n)
        qFatal("listed %d verbs of %d", verb.List1->count(), n);
    return ms;
}

// The floor for it, from memory as the Load is: the name field of every
// record in the file's bytes (read before the timed span, as the program reads
// them before the screen's Load) decoded from CP932 by Qt's own decoder (an
// ASCII one as Latin-1, the cheapest Qt has),
// filled out to 20 characters and put into a fresh QListWidget in one batch.
double FillFloor(const QByteArray& file, int n) {
    QListWidget list;
    list.setUniformItemSizes(true);
    QStringDecoder cp932("windows-31j", QStringConverter::Flag::Stateless);
    if (!cp932.isValid())
        qFatal("Qt has no CP932 decoder");
    QElapsedTimer t;
    t.start();
    const qint64 count = RecordCount(file.size());
    QStringList strings;
    strings.reserve(static_cast<qsizetype>(count));
    for (qint64 i = 0; i < count; ++i) {
        const QByteArrayView field(file.constData() + i * RECORD_BYTES, FIELD_BYTES);
        const bool ascii = std::all_of(field.begin(), field.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        QString name = ascii ? QString::fromLatin1(field) : QString(cp932.decode(field));
        if (name.size() < FIX20::LEN)
            name.resize(FIX20::LEN, u' ');
        strings.append(std::move(name));
    }
    list.addItems(strings);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (list.count() != n)
        qFatal("the floor listed %d verbs of %d", list.count(), n);
    return ms;
}

// Runs the instructions part under callgrind; the counts of its three dumps.
std::vector<qint64> CountInstructions(const QString& folder, int n, const QString& outDir) {
    const std::string out = QDir(outDir).filePath(QStringLiteral("cg.%1").arg(n)).toStdString();
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            envs.emplace_back(*e);
    envs.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> env;
    for (std::string& e : envs) env.push_back(e.data());
    env.push_back(nullptr);
    Run({"/usr/bin/valgrind", "--tool=callgrind", "--quiet", "--callgrind-out-file=" + out,
         "--collect-atstart=yes", RBK_INSTRUCTIONS_APP, folder.toStdString(), std::to_string(n)},
        env.data());
    std::vector<qint64> counts;
    for (int part = 1; part <= 3; ++part) {
        QFile f(QString::fromStdString(out) + QStringLiteral(".%1").arg(part));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("no callgrind dump %d", part);
        qint64 count = -1;
        while (!f.atEnd()) {
            const QByteArray line = f.readLine();
            if (line.startsWith("summary:"))
                count = line.mid(8).trimmed().toLongLong();
        }
        counts.push_back(count);
    }
    return counts;
}

// ---- the table ------------------------------------------------------------------

struct Row {
    QString what, value, floor, ratio, target;
    enum { Pass, Fail, Info } result;
};

QString Ms(double ms) {
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 10 ? 2 : 1);
}
QString MiB(double m) {
    return QStringLiteral("%1 MiB").arg(m, 0, 'f', 1);
}
QString Num(qint64 v) {
    return QLocale(QLocale::English).toString(v);
}
QString Ratio(double r) {
    return QString::number(r, 'f', 2);
}
Row Judge(QString what, QString value, QString floor, double ratio, double target, QString text) {
    return {std::move(what), std::move(value), std::move(floor),
            Ratio(ratio),    std::move(text),  ratio <= target ? Row::Pass : Row::Fail};
}

void Progress(const char* what) {
    std::fprintf(stderr, "bench: %s\n", what);
    std::fflush(stderr);
}

// The hint's pause as the machine's clock makes it, started at 21 moments of
// the second: how late each ends past the whole second it waits for (its
// spread), and the processor time it takes while the learner reads. With
// speech on, each hint's form is first handed to speech-dispatcher (its
// espeak-ng module) as the drill does, and its answers come in meanwhile.
Row PauseRow(bool speech) {
    Progress(speech ? "the hint's pause, speech on" : "the hint's pause");
    const QString what = speech ? QStringLiteral(
                                      "the hint's pause with French speech on (speech-dispatcher), "
                                      "its end past the whole second, 21 pauses (median, least to "
                                      "most; processor time a pause)")
                                : QStringLiteral(
                                      "the hint's pause, its end past the whole second, 21 pauses "
                                      "(median, least to most; processor time a pause)");
    if (speech && tk::FindVoice(QStringLiteral("fr")) != tk::Voice::Ready)
        return {what, QStringLiteral("no speech-dispatcher with a French voice"),        "—",
                "—",  QStringLiteral("never early, median ≤ %1").arg(Ms(PAUSE_LATE_MS)), Row::Fail};
    const std::array<QString, 3> forms = {QStringLiteral("que nous finissions"),
                                          QStringLiteral("vous êtes"),
                                          QStringLiteral("ils se lèvent")};
    std::vector<double> lateMs, cpuMs;
    for (int i = 0; i < 21; ++i) {
        QThread::usleep(static_cast<unsigned long>((i * 47 % 1000) * 1000));
        timespec cpu0{}, cpu1{}, end{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
        if (speech)
            tk::Say(forms[static_cast<size_t>(i) % forms.size()], QStringLiteral("fr"));
        drill::Pause(drill::SystemClock());
        clock_gettime(CLOCK_REALTIME, &end);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
        // The local clock's whole seconds are the real clock's (zones differ
        // by whole minutes): the fraction is the lateness, or an early end.
        double late = static_cast<double>(end.tv_nsec) / 1e6;
        if (late > 500)
            late -= 1000;
        lateMs.push_back(late);
        cpuMs.push_back(static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) * 1e3 +
                        static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec) / 1e6);
    }
    const auto [least, most] = std::minmax_element(lateMs.begin(), lateMs.end());
    const double median = Median(lateMs);
    const bool ok = *least >= 0 && median <= PAUSE_LATE_MS;
    if (speech)
        tk::Hush();
    return {what,
            QStringLiteral("%1 (%2 to %3 ms; %4)")
                .arg(Ms(median))
                .arg(*least, 0, 'f', 2)
                .arg(*most, 0, 'f', 2)
                .arg(Ms(Median(cpuMs))),
            "—",
            "—",
            QStringLiteral("never early, median ≤ %1").arg(Ms(PAUSE_LATE_MS)),
            ok ? Row::Pass : Row::Fail};
}

}  // namespace

// The teacher's search on every verb verbiste knows (build --all): each
// key typed into the search box and then each Backspace, until the found
// list is laid out and painted again; the slowest key's median. And the
// opening of that file.
void TeacherRows(const QString& root, std::vector<Row>* rows) {
    Progress("the teacher's window: build --all's verbs, searched key by key");
#if RBK_HAS_TEACHER
    const QString all = QDir(root).filePath(QStringLiteral("all.dat"));
    Run({RBK_VERB_TOOL, "build", "--all", "--project", RBK_PROJECT_DATA, "-o", all.toStdString()});
    teacher::TeacherWindow window(QStringLiteral(RBK_PROJECT_DATA));
    window.resize(1100, 720);
    window.show();
    WaitPainted(&window);
    std::vector<double> openMs;
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer t;
        t.start();
        if (!window.OpenFile(all))
            qFatal("the teacher's window did not open %s", qPrintable(all));
        QCoreApplication::processEvents();
        openMs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("search"));
    auto* found = window.findChild<QListView*>(QStringLiteral("found"));
    const int verbs = found->model()->rowCount();
    if (verbs < 7000)
        qFatal("build --all made %d verbs", verbs);
    search->setFocus();
    const QString word = QStringLiteral("prendre");
    std::vector<std::vector<double>> keyMs(static_cast<size_t>(word.size()) * 2);
    auto timed = [&](auto press) {
        QElapsedTimer t;
        t.start();
        press();
        // The found list's delayed layout and its paint.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return static_cast<double>(t.nsecsElapsed()) / 1e6;
    };
    for (int round = 0; round < 11; ++round) {
        size_t k = 0;
        for (QChar c : word)
            keyMs[k++].push_back(timed([&] { QTest::keyClick(search, c.toLatin1()); }));
        for (qsizetype i = 0; i < word.size(); ++i)
            keyMs[k++].push_back(timed([&] { QTest::keyClick(search, Qt::Key_Backspace); }));
        if (found->model()->rowCount() != verbs)
            qFatal("the search did not come back to every verb");
    }
    double worst = 0;
    for (const auto& ms : keyMs) worst = std::max(worst, Median(ms));
    const double open = Median(openMs);
    // Scrolling the whole list: Page Down from the first verb to the last,
    // each key until painted; the slowest key's median over the rounds.
    found->setFocus();
    std::vector<std::vector<double>> pageMs;
    for (int round = 0; round < 5; ++round) {
        QTest::keyClick(found, Qt::Key_Home);
        QCoreApplication::processEvents();
        for (size_t k = 0; found->currentIndex().row() < verbs - 1; ++k) {
            if (k >= pageMs.size())
                pageMs.emplace_back();
            pageMs[k].push_back(timed([&] { QTest::keyClick(found, Qt::Key_PageDown); }));
            if (k > static_cast<size_t>(verbs))
                qFatal("Page Down did not reach the last verb");
        }
    }
    double page = 0;
    for (const auto& ms : pageMs) page = std::max(page, Median(ms));
    rows->push_back(
        {QStringLiteral("the teacher's window opens %1 verbs (build --all)").arg(Num(verbs)),
         Ms(open), "—", "—", "≤ 100 ms", open <= 100 ? Row::Pass : Row::Fail});
    rows->push_back({QStringLiteral("the teacher's search, slowest key of \"prendre\" typed "
                                    "and erased, %1 verbs")
                         .arg(Num(verbs)),
                     Ms(worst), "—", "—", "≤ 16 ms (a frame)",
                     worst <= 16 ? Row::Pass : Row::Fail});
    rows->push_back({QStringLiteral("the teacher's found list scrolled by Page Down, slowest key, "
                                    "%1 verbs")
                         .arg(Num(verbs)),
                     Ms(page), "—", "—", "≤ 16 ms (a frame)", page <= 16 ? Row::Pass : Row::Fail});
#else
    rows->push_back({"the teacher's search", "not built (qt6-webengine-dev, qt6-pdf-dev)", "", "",
                     "≤ 16 ms (a frame)", Row::Fail});
#endif
}

int main(int argc, char** argv) {
    // As the teacher's window does: its web engine's sandbox cannot start as
    // root, and it shares its GL contexts.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (argc > 1 && std::strcmp(argv[1], "teacher") == 0) {
        // The teacher's rows alone.
        QApplication app(argc, argv);
        QTemporaryDir root;
        std::vector<Row> rows;
        TeacherRows(root.path(), &rows);
        for (const Row& r : rows)
            std::printf("| %s | %s | %s |\n", qPrintable(r.what), qPrintable(r.value),
                        r.result == Row::Pass ? "PASS" : "FAIL");
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "pause") == 0) {
        QApplication app(argc, argv);
        for (bool speech : {false, true}) {
            const Row r = PauseRow(speech);
            std::printf("| %s | %s | %s | %s |\n", qPrintable(r.what), qPrintable(r.value),
                        qPrintable(r.target), r.result == Row::Pass ? "PASS" : "FAIL");
        }
        return 0;
    }
    if (argc > 3 && std::strcmp(argv[1], "verb") == 0) {
        QApplication app(argc, argv);
        SetUpApplication();
        if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2])))
            return 2;
        const int n = std::atoi(argv[3]);
        const QStringList items = ListedNames(n);
        const QByteArray file = ReadDataFile();
        std::vector<double> ms, floor;
        const bool whole = argc > 4;
        for (int i = 0; i < 30; ++i) {
            ms.push_back(whole ? VerbFirstShowing(n) : VerbLoad(n));
            floor.push_back(whole ? ListFloor(items) : FillFloor(file, n));
        }
        std::printf("%.2f ms, floor %.2f ms\n", Median(ms), Median(floor));
        for (size_t i = 0; i < ms.size(); ++i) std::printf("%.1f/%.1f ", ms[i], floor[i]);
        std::printf("\n");
        return 0;
    }

    QApplication app(argc, argv);
    SetUpApplication();
    tk::TestHooks().msgBox = [](QWidget*, const QString& prompt) {
        qFatal("unexpected message box: %s", qPrintable(prompt));
    };
    QTemporaryDir root;
    if (!root.isValid())
        qFatal("no temporary folder");
    const QString home = QDir::currentPath();
    auto folder = [&](int n) { return root.filePath(QString::number(n)); };
    qint64 bigBytes = 0;
    for (int n : SIZES) {
        QDir().mkpath(folder(n));
        QFile f(QDir(folder(n)).filePath(QLatin1String(VERB_FILE_NAME)));
        const QByteArray data = MakeData(n);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            qFatal("cannot write data");
        if (n == BIG)
            bigBytes = data.size();
    }
    std::vector<Row> rows;

    // Start to the main menu on screen, against a plain Qt window drawing the
    // menu's Japanese in its IPA fonts after the same application set-up, both
    // started from here the same way, in the folder of the largest file. Each
    // round runs both, one after the other, and the target holds the median of
    // the rounds' ratios: a busy moment slows both runs of its round alike,
    // where medians taken apart moved the ratio by a tenth between runs.
    Progress("start");
    QDir::setCurrent(folder(BIG));
    const std::string startApp = RBK_START_APP, menuFloorApp = RBK_MENU_FLOOR_APP,
                      floorApp = RBK_FLOOR_APP;
    std::vector<double> ours, floor, ratios, text, blank;
    for (int i = 0; i < 2; ++i)
        Run({startApp}), Run({menuFloorApp}), Run({floorApp, "text"}),
            Run({floorApp});  // page cache
    for (int i = 0; i < 41; ++i) {
        ours.push_back(Run({startApp}).ms);
        floor.push_back(Run({menuFloorApp}).ms);
        ratios.push_back(ours.back() / floor.back());
        if (i % 4 == 0) {
            text.push_back(Run({floorApp, "text"}).ms);
            blank.push_back(Run({floorApp}).ms);
        }
    }
    {
        const double o = Median(ours), f = Median(floor);
        rows.push_back(
            Judge("start to the main menu shown (floor: the menu's texts in plain labels, "
                  "same set-up; median of 41 paired rounds)",
                  Ms(o), Ms(f), Median(ratios), 1.10, "≤ 1.10"));
        rows.push_back({"start, against Qt's hello world (one line of text)", Ms(o),
                        Ms(Median(text)), Ratio(o / Median(text)), "—", Row::Info});
        rows.push_back({"start, against an empty window (no fonts at all)", Ms(o),
                        Ms(Median(blank)), Ratio(o / Median(blank)), "—", Row::Info});
    }

    // Peak memory with the verb screen open on the largest file, against a
    // program showing a Japanese label and a list of the same names. What is
    // above the floor is mostly the file's bytes, kept for the whole run so
    // that every list and record comes from one content (ARCHITECTURE.md).
    Progress("memory");
    {
        const std::string big = std::to_string(BIG);
        std::vector<double> peak, floorPeak;
        for (int i = 0; i < 5; ++i) {
            peak.push_back(Run({startApp, "verb"}).peakMiB);
            floorPeak.push_back(Run({floorApp, "list", big}).peakMiB);
        }
        const double p = Median(peak), f = Median(floorPeak);
        const double file = static_cast<double>(bigBytes) / (1024.0 * 1024.0);
        rows.push_back(Judge(QStringLiteral("peak memory, verb screen on %1 records (file %2; "
                                            "floor: a Japanese label and a list of the names)")
                                 .arg(Num(BIG), MiB(file)),
                             MiB(p), MiB(f), p / f, MEMORY_TARGET,
                             QStringLiteral("≤ %1").arg(Ratio(MEMORY_TARGET))));
    }

    // The verb screen's first showing at each size: its Load (the names from
    // the bytes read at start, into the list) against the same from memory
    // with Qt's decoder, and the whole showing (the screen made, loaded, shown
    // and painted) against a list of the same names filled, shown and painted.
    Progress("verb screen");
    std::array<double, SIZES.size()> loadMs{}, fillMs{};
    std::vector<Row> showing;
    for (size_t s = 0; s < SIZES.size(); ++s) {
        const int n = SIZES[s];
        QDir::setCurrent(folder(n));
        const QStringList items = ListedNames(n);
        const QByteArray file = ReadDataFile();
        // Fonts, style and caches are made on first use: one round unmeasured.
        VerbLoad(n), FillFloor(file, n), VerbFirstShowing(n), ListFloor(items);
        std::vector<double> load, fill, shown, listShown;
        for (int i = 0; i < 21; ++i) {
            load.push_back(VerbLoad(n));
            fill.push_back(FillFloor(file, n));
        }
        for (int i = 0; i < 11; ++i) {
            shown.push_back(VerbFirstShowing(n));
            listShown.push_back(ListFloor(items));
        }
        loadMs[s] = Median(load);
        fillMs[s] = Median(fill);
        const QString what =
            QStringLiteral(
                "verb screen Load (count, fill from the bytes read at start), %1 records")
                .arg(Num(n));
        const double ratio = loadMs[s] / fillMs[s];
        if (n == BIG)
            rows.push_back(Judge(what, Ms(loadMs[s]), Ms(fillMs[s]), ratio, 1.3, "≤ 1.30"));
        else
            rows.push_back({what, Ms(loadMs[s]), Ms(fillMs[s]), Ratio(ratio), "—", Row::Info});
        const double o = Median(shown), f = Median(listShown);
        showing.push_back(
            {QStringLiteral(
                 "verb screen whole first showing (made, loaded, shown, painted), %1 records")
                 .arg(Num(n)),
             Ms(o), Ms(f), Ratio(o / f), "—", Row::Info});
    }
    {
        // Flat: a record costs no more at 32,767 than at 7,000, beyond what it
        // costs the floor. Both grow with the larger file (caches, the list's
        // own growth), by an amount the machine's load moves from run to run,
        // so our growth is judged against the floor's in the same run; the
        // margin takes the few hundredths each median moves.
        const auto perRecordUs = [](double ms, int n) { return ms / n * 1000; };
        const double ours = (loadMs[2] / SIZES[2]) / (loadMs[1] / SIZES[1]);
        const double floorGrowth = (fillMs[2] / SIZES[2]) / (fillMs[1] / SIZES[1]);
        rows.push_back(Judge(QStringLiteral("Load's cost per record, 32,767 over 7,000 records"),
                             QStringLiteral("%1 (%2 over %3 µs)")
                                 .arg(Ratio(ours))
                                 .arg(perRecordUs(loadMs[2], SIZES[2]), 0, 'f', 3)
                                 .arg(perRecordUs(loadMs[1], SIZES[1]), 0, 'f', 3),
                             QStringLiteral("%1 (%2 over %3 µs)")
                                 .arg(Ratio(floorGrowth))
                                 .arg(perRecordUs(fillMs[2], SIZES[2]), 0, 'f', 3)
                                 .arg(perRecordUs(fillMs[1], SIZES[1]), 0, 'f', 3),
                             ours / floorGrowth, FLAT_MARGIN,
                             QStringLiteral("≤ %1 (grows as the floor)").arg(Ratio(FLAT_MARGIN))));
    }
    rows.insert(rows.end(), showing.begin(), showing.end());

    // Enter after a long paste: only what decides the compared characters is
    // read, and a huge paste is cut at the box's limit as it comes in.
    Progress("long paste");
    {
        QDir::setCurrent(folder(SIZES.front()));
        struct Paste {
            const char* what;
            QString text;
            bool timePaste;
        };
        const std::array<Paste, 2> pastes = {
            Paste{"judging one Enter after a 1,000,000-character decomposed paste",
                  QStringLiteral("e\u0301").repeated(500000), false},
            Paste{"a 10,000,000-character paste, then Enter judged", QString(10000000, u'a'),
                  true}};
        for (const Paste& p : pastes) {
            EnterAfterPaste(p.text, p.timePaste);
            std::vector<double> ms;
            for (int i = 0; i < 11; ++i) ms.push_back(EnterAfterPaste(p.text, p.timePaste));
            const double m = Median(ms);
            rows.push_back({p.what, Ms(m), "—", "—", "< 10 ms", m < 10 ? Row::Pass : Row::Fail});
        }
    }
    QDir::setCurrent(home);

    // show and print find the named verbs through one index over the
    // records, decoded once: 400 names of the 7,000-record file (the size of
    // build --all's) cost about what one does (each once decoded every record).
    Progress("ronberika-verbs show: 400 names");
    {
        QDir::setCurrent(folder(SIZES[1]));
        const std::string tool = RBK_VERB_TOOL;
        std::vector<std::string> one{tool, "show", VERB_FILE_NAME}, many = one;
        one.push_back("verbe03500");
        for (int r = 1; r <= 400; ++r)
            many.push_back(QStringLiteral("verbe%1").arg(r * 17, 5, 10, QChar(u'0')).toStdString());
        Run(one), Run(many);  // page cache
        std::vector<double> oneMs, manyMs;
        for (int i = 0; i < 11; ++i) {
            oneMs.push_back(Run(one).ms);
            manyMs.push_back(Run(many).ms);
        }
        const double m = Median(manyMs), o = Median(oneMs);
        rows.push_back(Judge("ronberika-verbs show, 400 names of 7,000 records (floor: one name)",
                             Ms(m), Ms(o), m / o, 3.0, "≤ 3.00"));
    }
    QDir::setCurrent(home);

    // Instructions for one list leave with a record read and for judging one Enter.
    Progress("instructions (callgrind)");
    if (access("/usr/bin/valgrind", X_OK) != 0) {
        rows.push_back({"instructions", "valgrind is missing", "", "", "", Row::Fail});
    } else {
        std::array<std::vector<qint64>, 2> counts;
        const std::array<int, 2> sizes = {SIZES.front(), BIG};
        for (size_t s = 0; s < 2; ++s)
            counts[s] = CountInstructions(folder(sizes[s]), sizes[s], root.path());
        const std::array<QString, 3> names = {"one list leave with a record read",
                                              "judging one Enter (Vrai)",
                                              "judging one Enter (Faux)"};
        for (size_t k = 0; k < 3; ++k) {
            for (size_t s = 0; s < 2; ++s)
                rows.push_back({QStringLiteral("%1, %2 records").arg(names[k], Num(sizes[s])),
                                Num(counts[s][k]) + " instr", "—", "—", "< 100,000",
                                counts[s][k] > 0 && counts[s][k] < 100000 ? Row::Pass : Row::Fail});
            const double r = static_cast<double>(counts[1][k]) / static_cast<double>(counts[0][k]);
            rows.push_back(Judge(
                QStringLiteral("%1, %2 over %3 records").arg(names[k], Num(BIG), Num(sizes[0])),
                Num(counts[1][k]), Num(counts[0][k]), r, 1.05, "≤ 1.05 (same)"));
        }
    }

    rows.push_back(PauseRow(false));
    rows.push_back(PauseRow(true));
    TeacherRows(root.path(), &rows);

    std::printf("Measured %s on %ld cores, Qt %s, platform %s.\n\n",
                qPrintable(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"))),
                sysconf(_SC_NPROCESSORS_ONLN), qVersion(),
                qPrintable(QGuiApplication::platformName()));
    std::printf("| measurement | value | floor | ratio | target | result |\n");
    std::printf("|---|---|---|---|---|---|\n");
    bool failed = false;
    for (const Row& r : rows) {
        const char* result = r.result == Row::Pass   ? "PASS"
                             : r.result == Row::Fail ? "FAIL"
                                                     : "info";
        failed = failed || r.result == Row::Fail;
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(r.what), qPrintable(r.value),
                    qPrintable(r.floor), qPrintable(r.ratio), qPrintable(r.target), result);
    }
    std::fflush(stdout);
    return failed ? 1 : 0;
}
