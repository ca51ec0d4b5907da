// SPDX-License-Identifier: GPL-2.0-or-later
// Writing a file whole or not at all, and the signals that would leave its
// temporary file behind.
#include "tools/io/file_io.h"

#include "data/verb_record.h"
#include "tools/io/file_calls.h"
#include "tools/io/io_words.h"
#include "tools/words/message.h"

#include <QList>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

static_assert(DATA_LIMIT >= data::MAX_RECORDS * data::RECORD_BYTES,
              "a data file the program reads is never too large for the tool");

using namespace file_calls;

namespace {

// A temporary file is named from at most this many bytes of its target's
// name, so that ".NAME.XXXXXX" fits NAME_MAX (255) whatever the target's length.
constexpr qsizetype TEMPORARY_PREFIX = 32;

// The temporary file being written, which the signal handler removes; set
// and cleared only while the signals are held back, so that the handler
// never sees it half made nor removes a name already renamed.
const char* volatile g_temporary = nullptr;
constexpr int CLEANUP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// Holds the cleanup signals back for its life; one that comes meanwhile is
// delivered at its end.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int s : CLEANUP_SIGNALS) sigaddset(&held, s);
        ::sigprocmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

// Async-signal-safe: removes the temporary file, then ends by the signal's
// default action, so the status is the signal's as without the handler.
extern "C" void RemoveTemporaryAndEnd(int signal) {
    const int saved = errno;
    if (const char* temporary = g_temporary)
        ::unlink(temporary);
    ::signal(signal, SIG_DFL);
    ::raise(signal);  // delivered when the handler returns
    errno = saved;
}

using file_calls::WriteAll;

// Writes every piece `next` makes to `fd`, each as soon as it is made;
// false with errno set. *done counts the bytes written.
bool WriteAll(int fd, const Pieces& next, const QString& path, qint64* done) {
    QByteArray piece;
    while (next(&piece))
        if (!WriteAll(fd, piece, path, done))
            return false;
    return true;
}

QString Written(qint64 done) {
    return done == 0 ? IoWords::NothingWritten() : IoWords::OnlyBytesWritten(done);
}

// A character device or a FIFO: written straight through, never replaced.
// Without O_NONBLOCK the open of a FIFO would wait for a reader for ever.
bool WriteThrough(const QString& path, bool fifo, const Pieces& next, QString* error) {
    const int fd = Open(NameBytes(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    const auto fail = [&](const QString& why) {
        *error = IoWords::FileFailed(FileShown(path), why);
        if (fd >= 0)
            ::close(fd);
        return false;
    };
    if (fd < 0)
        return fail(IoWords::WithNothingWritten(
            errno == ENXIO && fifo ? IoWords::FifoWithoutReader() : Why(errno)));
    // The name may have been swapped for another kind of file since it was looked at.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(IoWords::WithNothingWritten(Why(errno)));
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        return fail(IoWords::SwappedWhenOpened(S_ISREG(st.st_mode) ? IoWords::RegularFileKind()
                                                                   : Kind(st.st_mode)));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(IoWords::WithNothingWritten(Why(errno)));
    qint64 done = 0;
    bool wrote = false;
    try {
        wrote = WriteAll(fd, next, path, &done);
    } catch (...) {
        ::close(fd);
        throw;
    }
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!wrote || !closed) {
        *error =
            IoWords::WriteError(FileShown(path), Why(wrote ? errno : writeError), Written(done));
        return false;
    }
    return true;
}

// Gives the finished temporary file the name `target` only where no file
// has it; false with errno set (EEXIST: one has; ENOTSUP: the file system
// can do neither).
bool NameIfNone(const char* temp, const char* target) {
    if (file_calls::RenameNew(temp, target) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: link() refuses a name in use.
    if (::link(temp, target) != 0) {
        if (errno == EPERM || errno == EOPNOTSUPP)
            errno = ENOTSUP;  // nor hard links (FAT, some FUSE file systems)
        return false;
    }
    ::unlink(temp);
    return true;
}

// A regular file or an absent name: a temporary file in the same folder,
// synced and renamed over the target, which keeps its old bytes until then.
// `old` is the target's state, null when it was absent; with Existing::Kept
// the temporary file takes the name only where none is.
bool Replace(const QString& shownPath, const QByteArray& target, const struct stat* old,
             const Pieces& next, QString* error, Existing existing = Existing::Replaced) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray base = target.mid(slash + 1);
    qsizetype prefix = std::min(base.size(), TEMPORARY_PREFIX);
    while (prefix > 0 && prefix < base.size() && (base[prefix] & 0xc0) == 0x80)
        --prefix;  // not inside a UTF-8 character
    QByteArray temp = target.left(slash + 1) + '.' + base.left(prefix) + ".XXXXXX";
    int fd = -1;
    int made = 0;
    {
        const SignalsHeld held;
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        made = errno;
        if (fd >= 0)
            g_temporary = temp.constData();
    }
    // An exception while the pieces are made (no memory for one) leaves no
    // temporary file; every other way out below removes it or renames it.
    struct Cleanup {
        int& fd;
        const QByteArray& temp;
        ~Cleanup() {
            if (fd >= 0)
                ::close(fd);
            const SignalsHeld held;
            if (g_temporary)
                ::unlink(temp.constData());
            g_temporary = nullptr;
        }
    } const atEnd{fd, temp};
    const QString what = old ? IoWords::KeepsOldBytes() : IoWords::NothingWritten();
    if (fd < 0) {
        *error = IoWords::CannotWriteInFolder(FileShown(shownPath), Why(made), what);
        return false;
    }
    // The new file gets the old one's mode (and owner, where we may), or
    // what the umask leaves of rw-rw-rw-.
    mode_t mode = 0;
    if (old) {
        mode = old->st_mode & 07777;
        if (::fchown(fd, old->st_uid, old->st_gid) != 0)
            mode &= 0777;  // another owner: no set-id bits for ours
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    qint64 done = 0;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, next, shownPath, &done) && ::fsync(fd) == 0;
    int why = errno;
    const int closed = ::close(fd);
    // Read by atEnd's destructor, through its reference, which the analyser misses.
    fd = -1;  // NOLINT(clang-analyzer-deadcode.DeadStores)
    if (closed != 0 && ok) {
        ok = false;
        why = errno;
    }
    const SignalsHeld held;
    int naming = 0;  // why the name could not be taken where none was
    if (ok && existing == Existing::Kept) {
        if (!NameIfNone(temp.constData(), target.constData())) {
            ok = false;
            why = naming = errno;
        }
    } else if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        why = errno;
    }
    g_temporary = nullptr;
    if (!ok) {
        ::unlink(temp.constData());
        if (naming == EEXIST)
            *error = IoWords::MadeWhileWriting(FileShown(shownPath));
        else if (naming == ENOTSUP)
            *error =
                IoWords::NoExclusiveCreate(FileShown(shownPath), Why(why), NameShown(shownPath));
        else
            *error = IoWords::WriteError(FileShown(shownPath), Why(why), what);
    }
    return ok;
}

}  // namespace

void RemoveTemporaryOnSignals() {
    for (int s : CLEANUP_SIGNALS) {
        struct sigaction action {};
        // A signal the caller ignores (nohup) stays ignored.
        if (::sigaction(s, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = RemoveTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        for (int t : CLEANUP_SIGNALS) sigaddset(&action.sa_mask, t);
        ::sigaction(s, &action, nullptr);
    }
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error, Existing existing) {
    bool given = false;
    return WritePieces(
        path,
        [&](QByteArray* piece) {
            if (given)
                return false;
            given = true;
            *piece = bytes;
            return true;
        },
        error, existing);
}

bool WritePieces(const QString& path, const Pieces& next, QString* error, Existing existing) {
    if (path == u"-") {
        QByteArray piece;
        while (next(&piece))
            if (!WriteStdout(piece, error))
                return false;
        return true;
    }
    const QByteArray native = NameBytes(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (errno != ENOENT) {
            *error = IoWords::FileFailed(FileShown(path), IoWords::WithNothingWritten(Why(errno)));
            return false;
        }
        return Replace(path, native, nullptr, next, error, existing);
    }
    if (existing == Existing::Kept) {
        *error = IoWords::MadeWhileReading(FileShown(path));
        return false;
    }
    QByteArray target = native;
    if (S_ISLNK(st.st_mode)) {
        // A link: what it leads to decides; a regular file is replaced where it is.
        if (::stat(native.constData(), &st) != 0) {
            *error = IoWords::LinkToNothing(FileShown(path), Why(errno));
            return false;
        }
        char* real = ::realpath(native.constData(), nullptr);
        target = real ? QByteArray(real) : QByteArray();
        std::free(real);
    }
    // A name for a standard stream the caller closed (-o /dev/stdout >&-).
    if (const int closed = ClosedStream(st); closed >= 0) {
        *error = IoWords::FileFailed(
            FileShown(path), IoWords::NamesClosed(StreamShown(closed)) + IoWords::NothingWritten());
        return false;
    }
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        return WriteThrough(path, S_ISFIFO(st.st_mode), next, error);
    if (!S_ISREG(st.st_mode) || target.isEmpty()) {
        *error = IoWords::NeverReplaced(FileShown(path), Kind(st.st_mode));
        return false;
    }
    // A file its owner made read-only is not replaced behind their back.
    if (::access(target.constData(), W_OK) != 0) {
        *error = IoWords::FileFailed(FileShown(path), Why(errno) + IoWords::KeepsOldBytes());
        return false;
    }
    return Replace(path, target, &st, next, error);
}

namespace file_calls {

qint64 Write(int fd, const char* buffer, qint64 size, const QString& path) {
    const ToolProcess* process = ToolProcess::Instance();
    return process && process->calls.write ? process->calls.write(fd, buffer, size, path)
                                           : ::write(fd, buffer, static_cast<size_t>(size));
}

int Open(const char* path, int flags) {
    const ToolProcess* process = ToolProcess::Instance();
    return process && process->calls.open ? process->calls.open(path, flags) : ::open(path, flags);
}

int RenameNew(const char* from, const char* to) {
    const ToolProcess* process = ToolProcess::Instance();
    return process && process->calls.renameNew
               ? process->calls.renameNew(from, to)
               : ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

QString Why(int error) {
    const QString ours = IoWords::SystemError(error);
    return ours.isEmpty() ? qt_error_string(error) : ours;
}

QString Kind(mode_t mode) {
    if (S_ISDIR(mode))
        return IoWords::FolderKind();
    if (S_ISSOCK(mode))
        return IoWords::SocketKind();
    if (S_ISBLK(mode))
        return IoWords::BlockDeviceKind();
    return IoWords::NotRegularKind();
}

bool WriteAll(int fd, const QByteArray& bytes, const QString& path, qint64* done) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 n = Write(fd, p, left, path);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= n;
        if (done)
            *done += n;
    }
    return true;
}

}  // namespace file_calls
