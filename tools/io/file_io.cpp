// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/io/file_io.h"

#include "data/verb_store.h"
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

static_assert(DATA_LIMIT >= data::VerbStore::MAX_RECORDS * data::RECORD_BYTES,
              "a data file the program reads is never too large for the tool");

namespace {

qint64 SystemRead(int fd, char* buffer, qint64 size, const QString&) {
    return ::read(fd, buffer, static_cast<size_t>(size));
}

int SystemOpen(const char* path, int flags) {
    return ::open(path, flags);
}

qint64 SystemWrite(int fd, const char* buffer, qint64 size, const QString&) {
    return ::write(fd, buffer, static_cast<size_t>(size));
}

int SystemRenameNew(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

ReadFunction g_read = SystemRead;
RenameNewFunction g_renameNew = SystemRenameNew;
OpenFunction g_open = SystemOpen;
WriteFunction g_write = SystemWrite;
bool g_stdoutUsed = false;
// The standard streams the caller had closed, now /dev/null (GuardStandardStreams).
bool g_closed[3] = {false, false, false};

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

QString Why(int error) {
    return qt_error_string(error);
}

QString Kind(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    return QStringLiteral("not a regular file");
}

// Writes all of `bytes` to `fd` (the file `path`), retrying short writes;
// false with errno set. *done counts the bytes written.
bool WriteAll(int fd, const QByteArray& bytes, const QString& path, qint64* done = nullptr) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 n = g_write(fd, p, left, path);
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
    return done == 0 ? QStringLiteral("; nothing written")
                     : QStringLiteral("; only ") + QString::number(done) +
                           QStringLiteral(" bytes written");
}

// A character device or a FIFO: written straight through, never replaced.
// Without O_NONBLOCK the open of a FIFO would wait for a reader for ever.
bool WriteThrough(const QString& path, bool fifo, const Pieces& next, QString* error) {
    const int fd =
        g_open(NameBytes(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    const auto fail = [&](const QString& why) {
        *error = FileShown(path) + QStringLiteral(": ") + why;
        if (fd >= 0)
            ::close(fd);
        return false;
    };
    if (fd < 0)
        return fail((errno == ENXIO && fifo ? QStringLiteral("a FIFO, but no program reads from it")
                                            : Why(errno)) +
                    QStringLiteral("; nothing written"));
    // The name may have been swapped for another kind of file since it was looked at.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(Why(errno) + QStringLiteral("; nothing written"));
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        return fail((S_ISREG(st.st_mode) ? QStringLiteral("a regular file") : Kind(st.st_mode)) +
                    QStringLiteral(" when opened, where a device or FIFO was (swapped?); "
                                   "nothing written"));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(Why(errno) + QStringLiteral("; nothing written"));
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
        *error = FileShown(path) + QStringLiteral(": write error: ") +
                 Why(wrote ? errno : writeError) + Written(done);
        return false;
    }
    return true;
}

// Gives the finished temporary file the name `target` only where no file
// has it; false with errno set (EEXIST: one has; ENOTSUP: the file system
// can do neither).
bool RenameNew(const char* temp, const char* target) {
    if (g_renameNew(temp, target) == 0)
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
    const QString what = old ? QStringLiteral("; the file keeps its old bytes")
                             : QStringLiteral("; nothing written");
    if (fd < 0) {
        *error = FileShown(shownPath) + QStringLiteral(": cannot write in its folder: ") +
                 Why(made) + what;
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
    fd = -1;
    if (closed != 0 && ok) {
        ok = false;
        why = errno;
    }
    const SignalsHeld held;
    int naming = 0;  // why the name could not be taken where none was
    if (ok && existing == Existing::Kept) {
        if (!RenameNew(temp.constData(), target.constData())) {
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
            *error = FileShown(shownPath) +
                     QStringLiteral(
                         ": made by another program while this one wrote, and kept; "
                         "nothing written");
        else if (naming == ENOTSUP)
            *error = FileShown(shownPath) +
                     QStringLiteral(": this file system cannot make a file only where none is (") +
                     Why(why) + QStringLiteral("); nothing written. To write it, name it: -o ") +
                     NameShown(shownPath);
        else
            *error = FileShown(shownPath) + QStringLiteral(": write error: ") + Why(why) + what;
    }
    return ok;
}

}  // namespace

QString NameFromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned lead = p[i];
        // One UTF-8 sequence in its shortest form, not a surrogate, at most U+10FFFF.
        const int length = lead < 0x80                    ? 1
                           : lead >= 0xc2 && lead <= 0xdf ? 2
                           : lead >= 0xe0 && lead <= 0xef ? 3
                           : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                          : 0;
        char32_t c = length == 1 ? lead : lead & (0x7f >> length);
        bool whole = length > 0 && i + length <= n;
        for (int k = 1; whole && k < length; ++k) {
            whole = (p[i + k] & 0xc0) == 0x80;
            c = c << 6 | (p[i + k] & 0x3f);
        }
        if (whole && length == 3)
            whole = c >= 0x800 && (c < 0xd800 || c > 0xdfff);
        if (whole && length == 4)
            whole = c >= 0x10000 && c <= 0x10ffff;
        if (whole) {
            name += QStringView(QChar::fromUcs4(c));
            i += length;
        } else {
            name += QChar(char16_t(0xdc00 + lead));
            ++i;
        }
    }
    return name;
}

QByteArray NameBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (u < 0xdc80 || u > 0xdcff || (i > 0 && name[i - 1].isHighSurrogate()))
            continue;
        bytes += QStringView(name).mid(from, i - from).toUtf8();
        bytes += char(u - 0xdc00);
        from = i + 1;
    }
    bytes += QStringView(name).mid(from).toUtf8();
    return bytes;
}

QStringList ToolArguments(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << NameFromBytes(argv[i]);
    return args;
}

bool NameExists(const QString& path) {
    struct stat st {};
    return ::stat(NameBytes(path).constData(), &st) == 0;
}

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

void SetRenameNewFunction(RenameNewFunction rename) {
    g_renameNew = rename ? rename : SystemRenameNew;
}

void SetWriteFunction(WriteFunction write) {
    g_write = write ? write : SystemWrite;
}

void SetReadFunction(ReadFunction read) {
    g_read = read ? read : SystemRead;
}

void SetOpenFunction(OpenFunction open) {
    g_open = open ? open : SystemOpen;
}

QString FileShown(const QString& path, bool output) {
    if (path == u"-")
        return output ? QStringLiteral("standard output") : QStringLiteral("standard input");
    return NameShown(path);
}

bool ReadWhole(const QString& path, qint64 limit, QByteArray* bytes, QString* error) {
    bytes->clear();
    const bool standardInput = path == u"-";
    const QString name = FileShown(path);
    if (standardInput && g_closed[STDIN_FILENO]) {
        *error = name + QStringLiteral(": closed");
        return false;
    }
    // O_NONBLOCK: the open of a FIFO that no program writes to would wait for ever.
    const int fd = standardInput ? STDIN_FILENO
                                 : ::open(NameBytes(path).constData(),
                                          O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = name + QStringLiteral(": ") + Why(errno);
        return false;
    }
    const auto fail = [&](const QString& why) {
        *error = name + QStringLiteral(": ") + why;
        if (!standardInput)
            ::close(fd);
        bytes->clear();
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(Why(errno));
    if (S_ISDIR(st.st_mode))
        return fail(QStringLiteral("is a folder"));
    // A FIFO's first read tells whether a program writes to it: none, and it
    // reads as ended at once; one, and the reads wait for it as for a pipe.
    bool askWriter = !standardInput && S_ISFIFO(st.st_mode);
    const auto blocking = [&] {
        const int flags = ::fcntl(fd, F_GETFL);
        return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    };
    if (!standardInput && !askWriter && !blocking())
        return fail(Why(errno));
    const QString tooBig = QStringLiteral("larger than ") + QString::number(limit >> 20) +
                           QStringLiteral(" MiB, far more than any real data; not read");
    const bool regular = S_ISREG(st.st_mode);
    if (regular && st.st_size > limit)
        return fail(tooBig);
    constexpr qint64 CHUNK = 1 << 16;
    // Room for the last, empty read too: growing then would double the block.
    if (regular)
        bytes->reserve(static_cast<qsizetype>(st.st_size + CHUNK));
    for (;;) {
        const qint64 at = bytes->size();
        if (at > limit)
            return fail(tooBig);
        bytes->resize(at + CHUNK);
        const qint64 n = g_read(fd, bytes->data() + at, CHUNK, path);
        if (askWriter && (n > 0 || (n < 0 && errno == EAGAIN))) {
            askWriter = false;
            if (!blocking())
                return fail(Why(errno));
            if (n < 0) {
                bytes->resize(at);
                continue;
            }
        } else if (askWriter && n == 0) {
            return fail(QStringLiteral("a FIFO, but no program writes to it; not read"));
        }
        if (n < 0) {
            if (errno == EINTR) {
                bytes->resize(at);
                continue;
            }
            return fail(QStringLiteral("read error after ") + QString::number(at) +
                        QStringLiteral(" bytes: ") + Why(errno));
        }
        bytes->resize(at + n);
        if (n == 0)
            break;
    }
    if (bytes->size() > limit)
        return fail(tooBig);
    if (regular && bytes->size() < st.st_size)
        return fail(QStringLiteral("ended after ") + QString::number(bytes->size()) +
                    QStringLiteral(" of its ") + QString::number(st.st_size) +
                    QStringLiteral(" bytes (cut short while it was read?)"));
    if (!standardInput && ::close(fd) != 0) {
        *error = name + QStringLiteral(": ") + Why(errno);
        return false;
    }
    return true;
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
            *error = FileShown(path) + QStringLiteral(": ") + Why(errno) +
                     QStringLiteral("; nothing written");
            return false;
        }
        return Replace(path, native, nullptr, next, error, existing);
    }
    if (existing == Existing::Kept) {
        *error = FileShown(path) + QStringLiteral(
                                       ": made by another program while this one read, and kept; "
                                       "nothing written");
        return false;
    }
    QByteArray target = native;
    if (S_ISLNK(st.st_mode)) {
        // A link: what it leads to decides; a regular file is replaced where it is.
        if (::stat(native.constData(), &st) != 0) {
            *error = FileShown(path) + QStringLiteral(": a link to nothing (") + Why(errno) +
                     QStringLiteral("); nothing written");
            return false;
        }
        char* real = ::realpath(native.constData(), nullptr);
        target = real ? QByteArray(real) : QByteArray();
        std::free(real);
    }
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        return WriteThrough(path, S_ISFIFO(st.st_mode), next, error);
    if (!S_ISREG(st.st_mode) || target.isEmpty()) {
        *error = FileShown(path) + QStringLiteral(": ") + Kind(st.st_mode) +
                 QStringLiteral(", never replaced; nothing written");
        return false;
    }
    // A file its owner made read-only is not replaced behind their back.
    if (::access(target.constData(), W_OK) != 0) {
        *error = FileShown(path) + QStringLiteral(": ") + Why(errno) +
                 QStringLiteral("; the file keeps its old bytes");
        return false;
    }
    return Replace(path, target, &st, next, error);
}

bool OutputApart(const QString& output, const QStringList& inputs, QString* error) {
    // The named output, then the standard output and error, which every
    // command writes to: a listing or a message appended to an input is as
    // much damage as a file written over it.
    struct Output {
        QString shown;
        int fd;  // a standard one, or -1 for the named output
        struct stat st;
    };
    QList<Output> outputs;
    const auto add = [&](const QString& shown, int fd) {
        Output out{shown, fd, {}};
        const bool seen = fd >= 0 ? ::fstat(fd, &out.st) == 0
                                  : ::stat(NameBytes(output).constData(), &out.st) == 0;
        // Nothing there yet, or nothing a write replaces or appends to.
        if (seen && S_ISREG(out.st.st_mode))
            outputs.append(out);
    };
    if (!output.isEmpty() && output != u"-")
        add(QStringLiteral("the output ") + NameShown(output), -1);
    add(QStringLiteral("the standard output"), STDOUT_FILENO);
    add(QStringLiteral("the standard error"), STDERR_FILENO);
    for (const QString& input : inputs) {
        struct stat in {};
        const bool seen = input == u"-" ? ::fstat(STDIN_FILENO, &in) == 0
                                        : ::stat(NameBytes(input).constData(), &in) == 0;
        if (!seen)
            continue;
        for (const Output& out : outputs) {
            if (in.st_dev != out.st.st_dev || in.st_ino != out.st.st_ino)
                continue;
            *error = out.shown + QStringLiteral(" is the same file as ") +
                     (input == u"-" ? QStringLiteral("the standard input")
                                    : QStringLiteral("the input ") + NameShown(input)) +
                     QStringLiteral("; nothing read or written");
            // Not even this message goes into the input: the status alone tells.
            if (out.fd == STDERR_FILENO) {
                const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
                if (null >= 0) {
                    ::dup2(null, STDERR_FILENO);
                    ::close(null);
                }
            }
            return false;
        }
    }
    return true;
}

void GuardStandardStreams() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free descriptor, this one, as the lower ones are open.
        const int null = ::open("/dev/null", O_RDWR);
        g_closed[fd] = true;
        if (null >= 0 && null != fd)
            ::close(null);
    }
}

bool WriteStdout(const QByteArray& bytes, QString* error) {
    if (g_closed[STDOUT_FILENO]) {
        *error = QStringLiteral("standard output: closed; nothing written");
        return false;
    }
    g_stdoutUsed = true;
    if (!WriteAll(STDOUT_FILENO, bytes, QStringLiteral("-"))) {
        // The reader has gone ("| head"): end as every command in a pipe
        // does, by the signal and silently, since nobody reads any more.
        if (errno == EPIPE) {
            std::signal(SIGPIPE, SIG_DFL);
            std::raise(SIGPIPE);
        }
        *error = QStringLiteral("standard output: write error: ") + Why(errno);
        return false;
    }
    return true;
}

bool CloseStdout(QString* error) {
    if (!g_stdoutUsed)
        return true;
    g_stdoutUsed = false;
    if (::close(STDOUT_FILENO) != 0) {
        *error = QStringLiteral("standard output: write error: ") + Why(errno);
        return false;
    }
    return true;
}
