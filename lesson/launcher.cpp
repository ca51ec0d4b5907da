// SPDX-License-Identifier: GPL-2.0-or-later
#include "lesson/launcher.h"

#include "data/verb_record.h"

#include "data/program_words.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace lesson {

using data::Words;

QString LessonWords::Missing(const QString& file) {
    return tr("レッスンファイル %1 が見つかりません。").arg(file);
}
// Both values go in through one arg() call, which fills the markers in a single pass: a file named
// "%2.dat" keeps its name, where chained calls would put the cause into it.
QString LessonWords::CannotOpen(const QString& file, const QString& cause) {
    return tr("レッスンファイル %1 を開けません: %2").arg(file, cause);
}
QString LessonWords::Empty(const QString& file) {
    return tr("レッスンファイル %1 は空で、動詞が一つも入っていません。").arg(file);
}
// The counts are grouped as Japanese text expects, so 12345 reads "12,345".
QString LessonWords::TooLarge(const QString& file, qint64 records, qint64 most) {
    return tr("レッスンファイル %1 は動詞の記録が多すぎて開けません（%2 件。開けるのは %3 "
              "件までです）。")
        .arg(file, QLocale(QLocale::Japanese).toString(records),
             QLocale(QLocale::Japanese).toString(most));
}
QString LessonWords::NoFile() {
    return tr("開くレッスンファイルが指定されていません。");
}
QString LessonWords::OneFileOnly() {
    return tr("レッスンファイルは一度に一つだけ開けます。");
}
QString LessonWords::CannotMakeFolder(const QString& folder, const QString& cause) {
    return tr("作業用のフォルダーを %1 に作成できません: %2").arg(folder, cause);
}
QString LessonWords::CannotStartDrill(const QString& program, const QString& cause) {
    return tr("ドリルのプログラム %1 を起動できません: %2").arg(program, cause);
}
QString LessonWords::Usage() {
    return tr("使い方: ronberika-lesson レッスンファイル");
}

namespace {

// For messages only. The system calls get the bytes as given, so a name that does not decode
// cleanly can still be opened.
QString Name(const QByteArray& bytes) {
    return QFile::decodeName(bytes);
}

// Shared by Make() and Remove(): the name unlinked must be the one linked, or rmdir would meet a
// folder that is not empty.
const char LINK_NAME[] = "fra_verb.dat";

// The drill the launcher runs, for the signal handler to pass signals on to.
volatile sig_atomic_t drillPid = 0;

// Runs as a signal handler, so it only reads the flag and calls kill. The pid is read once, so the
// value tested is the value used; 0 must not reach kill, which would signal the launcher's whole
// process group.
void PassOn(int sig) {
    const pid_t pid = drillPid;
    if (pid > 0)
        ::kill(pid, sig);
}

// One list for the mask, the handlers and the child's reset; a signal added here takes part in all
// three.
constexpr int PASSED_ON[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t PassedOn() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : PASSED_ON) sigaddset(&set, sig);
    return set;
}

// Holds the signals passed on while alive; they come when it goes.
class BlockedSignals {
public:
    // Saves the mask it found, so blocks can nest: RunDrill's own block, ending inside Launch's,
    // puts back a mask that still holds the signals.
    BlockedSignals() {
        const sigset_t set = PassedOn();
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~BlockedSignals() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

private:
    sigset_t old_{};
};

}  // namespace

// Gives either a descriptor the caller must close, or fd -1 with a problem; each failure after the
// open closes the descriptor first.
OpenedLesson OpenLesson(const QByteArray& path) {
    OpenedLesson opened;
    const QString name = Name(path);
    // Look before opening: opening a FIFO can block and opening a device can act on it.
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        // Copied at once, since building the message may change errno.
        const int err = errno;
        opened.problem = err == ENOENT ? LessonWords::Missing(name)
                                       : LessonWords::CannotOpen(name, Words::Cause(err));
        return opened;
    }
    // stat follows symbolic links, so a link to a regular file passes and a link to a folder is
    // refused as a folder.
    if (!S_ISREG(st.st_mode)) {
        opened.problem = LessonWords::CannotOpen(name, Words::KindOf(st.st_mode));
        return opened;
    }
    // Not closed on exec: the drill reads the lesson through this descriptor.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        // Missing is still a possible answer here: the file may have gone since the stat.
        opened.problem = err == ENOENT ? LessonWords::Missing(name)
                                       : LessonWords::CannotOpen(name, Words::Cause(err));
        return opened;
    }
    // What was opened may not be what was looked at; check the descriptor itself.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // st tells which test failed. If fstat failed, st still has the regular mode from the
        // first look, and errno gives the cause; if fstat succeeded, st has the new mode, which is
        // not regular, and errno means nothing.
        const int err = errno;
        opened.problem = LessonWords::CannotOpen(
            name, S_ISREG(st.st_mode) ? Words::Cause(err) : Words::KindOf(st.st_mode));
        ::close(fd);
        return opened;
    }
    // What the drill refuses by its size alone, named here as the student knows
    // the file: the drill's own message would name the link in its folder.
    const qint64 records = data::RecordCount(st.st_size);
    // A file of exactly MAX_RECORDS records still opens.
    if (st.st_size == 0 || records > data::MAX_RECORDS) {
        opened.problem = st.st_size == 0 ? LessonWords::Empty(name)
                                         : LessonWords::TooLarge(name, records, data::MAX_RECORDS);
        ::close(fd);
        return opened;
    }
    // Set only after the last check, so Launch can take a negative fd as the one sign of failure.
    opened.fd = fd;
    return opened;
}

// Removes the folder of an earlier call first, as path_ can remember only one.
std::optional<QString> LessonFolder::Make(const QByteArray& parent, int fd) {
    Remove();
    // mkdtemp writes the name it chose over the six X's in this buffer, and makes the folder for
    // the owner alone.
    QByteArray pattern = parent + "/ronberika-lesson-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return LessonWords::CannotMakeFolder(Name(parent), Words::Cause(errno));
    // Kept before the link is made, so that Remove() can find the folder if symlink fails.
    path_ = pattern;
    // "self" is whichever process follows the link. With fd 5 the target is /proc/self/fd/5, which
    // leads to the lesson in the drill because the fork and the exec keep number 5 open.
    const QByteArray target = "/proc/self/fd/" + QByteArray::number(fd);
    const QByteArray link = path_ + '/' + LINK_NAME;
    if (::symlink(target.constData(), link.constData()) != 0) {
        // Saved before Remove(), whose own calls may overwrite it.
        const int err = errno;
        Remove();
        return LessonWords::CannotMakeFolder(Name(parent), Words::Cause(err));
    }
    return std::nullopt;
}

void LessonFolder::Remove() {
    // Without this test an empty path_ would make the link's name "/fra_verb.dat", in the root
    // folder.
    if (path_.isEmpty())
        return;
    // The link goes first, since rmdir takes only an empty folder; unlink removes the link itself
    // and leaves the lesson alone.
    const QByteArray link = path_ + '/' + LINK_NAME;
    ::unlink(link.constData());
    ::rmdir(path_.constData());
    path_.clear();
}

QByteArray FolderParent() {
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* dir = std::getenv(var);
        struct stat st {};
        // Making an entry in a folder takes both write and search permission. A relative value,
        // such as TMPDIR=tmp, is passed over.
        if (dir && dir[0] == '/' && ::stat(dir, &st) == 0 && S_ISDIR(st.st_mode) &&
            ::access(dir, W_OK | X_OK) == 0)
            return QByteArray(dir);
    }
    return QByteArrayLiteral("/tmp");
}

QByteArray DrillBeside() {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return QByteArrayLiteral("ronberika");
    // readlink adds no terminating zero, so the length comes from its result.
    // "/usr/bin/ronberika-lesson" is then cut to "/usr/bin/" and gives "/usr/bin/ronberika".
    QByteArray path(self, n);
    return path.left(path.lastIndexOf('/') + 1) + "ronberika";
}

DrillRun RunDrill(const QByteArray& program, const QByteArray& folder) {
    DrillRun run;
    // Blocked before the handlers go in: a signal taken while drillPid is still 0 would be
    // swallowed by PassOn, but a held one waits until there is a drill to receive it.
    const BlockedSignals blocked;
    const sigset_t passed = PassedOn();
    struct sigaction passOn {};
    passOn.sa_handler = PassOn;
    sigemptyset(&passOn.sa_mask);
    struct sigaction previous[std::size(PASSED_ON)];
    for (size_t i = 0; i < std::size(PASSED_ON); ++i)
        sigaction(PASSED_ON[i], &passOn, &previous[i]);

    // The child tells why it could not start through this pipe, which an
    // exec that succeeds closes.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        run.problem = LessonWords::CannotStartDrill(Name(program), Words::Cause(errno));
    } else {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Only async-signal-safe calls from here to the exec.
            struct sigaction plain {};
            // The child inherits PassOn and the blocked mask. The default action must be back
            // before the unblocking, or a waiting signal would run PassOn with drillPid 0 and be
            // lost. The unblocking is needed too, as a mask survives exec.
            plain.sa_handler = SIG_DFL;
            sigemptyset(&plain.sa_mask);
            for (int sig : PASSED_ON) sigaction(sig, &plain, nullptr);
            sigprocmask(SIG_UNBLOCK, &passed, nullptr);
            int err = 0;
            // The drill looks for its file in the working directory, so the change must come
            // before the exec.
            if (::chdir(folder.constData()) != 0) {
                err = errno;
            } else {
                char* const argv[] = {const_cast<char*>("ronberika"), nullptr};
                ::execv(program.constData(), argv);
                err = errno;
            }
            [[maybe_unused]] ssize_t written = ::write(report[1], &err, sizeof err);
            ::_exit(127);
        }
        // Saved before close can change it. The parent must close its writing end, or the read
        // below would never see the end of the pipe after a successful exec.
        const int forkErr = errno;
        ::close(report[1]);
        if (pid < 0) {
            run.problem = LessonWords::CannotStartDrill(Name(program), Words::Cause(forkErr));
        } else {
            drillPid = pid;
        }
        // The signals that came meanwhile now go on to the drill.
        sigprocmask(SIG_UNBLOCK, &passed, nullptr);
        if (pid > 0) {
            // The read waits for the exec: 0 bytes mean the drill started, a whole int is the
            // child's errno. PassOn is installed without SA_RESTART, so a signal can interrupt
            // this read and the waitpid, and both are tried again.
            int err = 0;
            ssize_t got;
            do {
                got = ::read(report[0], &err, sizeof err);
            } while (got < 0 && errno == EINTR);
            int status = 0;
            pid_t ended;
            do {
                ended = ::waitpid(pid, &status, 0);
            } while (ended < 0 && errno == EINTR);
            // Once reaped, the pid may be given to another process, which PassOn must not signal.
            drillPid = 0;
            // The report is tested first, so the child's 127 is not taken for the drill's own
            // status. A drill that exits with 3 gives 3; one ended by SIGTERM (15) gives 143.
            if (got == static_cast<ssize_t>(sizeof err))
                run.problem = LessonWords::CannotStartDrill(Name(program), Words::Cause(err));
            else if (ended == pid && WIFEXITED(status))
                run.status = WEXITSTATUS(status);
            else if (ended == pid && WIFSIGNALED(status))
                run.status = 128 + WTERMSIG(status);
        }
        ::close(report[0]);
        // Held again until the folder is gone (the caller's block).
        sigprocmask(SIG_BLOCK, &passed, nullptr);
    }
    // Put back while the signals are held, so one that came late meets the launcher's earlier
    // handling.
    for (size_t i = 0; i < std::size(PASSED_ON); ++i)
        sigaction(PASSED_ON[i], &previous[i], nullptr);
    return run;
}

int Launch(const QList<QByteArray>& args, const QByteArray& drill,
           const std::function<void(const QString&)>& report) {
    auto fail = [&](const QString& problem, int status) {
        std::fprintf(stderr, "ronberika-lesson: %s\n", problem.toLocal8Bit().constData());
        if (status == 2)
            std::fprintf(stderr, "%s\n", LessonWords::Usage().toLocal8Bit().constData());
        report(problem);
        return status;
    };
    if (args.isEmpty())
        return fail(LessonWords::NoFile(), 2);
    if (args.size() > 1)
        return fail(LessonWords::OneFileOnly(), 2);

    const OpenedLesson opened = OpenLesson(args.first());
    if (opened.fd < 0)
        return fail(opened.problem, 1);
    int status = 1;
    QString problem;
    {
        // The signals wait until the drill can take them: a launcher ended
        // now would leave its folder behind.
        const BlockedSignals blocked;
        // Declared after the block, so destroyed before it: the folder is gone by the time a held
        // signal can end the launcher.
        LessonFolder folder;
        if (const std::optional<QString> made = folder.Make(FolderParent(), opened.fd)) {
            problem = *made;
        } else {
            const DrillRun run = RunDrill(drill, folder.Path());
            problem = run.problem;
            status = run.status;
        }
    }
    ::close(opened.fd);
    // Reported only now, because the report may wait on a message box: the folder is removed and
    // the signals are free again.
    if (!problem.isEmpty())
        return fail(problem, 1);
    return status;
}

void ShowProblem(const QString& text) {
    // QApplication keeps references to argc and argv, so they must outlive it.
    static int argc = 1;
    static char name[] = "ronberika-lesson";
    static char* argv[] = {name, nullptr};
    // Declared before the box, so the box is destroyed while the application still exists.
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QApplication>(argc, argv);
    QMessageBox box(QMessageBox::Warning, Words::ProgramTitle(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace lesson
