// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a file whole, checked to its end and bounded.
#include "tools/io/file_io.h"

#include "tools/io/file_calls.h"
#include "tools/io/io_words.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <cerrno>

using namespace file_calls;

namespace {

// How long a named FIFO's writer may take to open it (a program started
// beside the tool, "mkfifo f; make-list > f & ronberika-verbs build f").
constexpr qint64 FIFO_WRITER_WAIT_MS = 2000;

// The tests that wait for no writer set RBK_FIFO_WRITER_WAIT_MS shorter, so
// that each refusal does not take the two seconds; nobody else needs it.
qint64 FifoWriterWaitMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("RBK_FIFO_WRITER_WAIT_MS", &ok);
    return ok && ms >= 0 ? ms : FIFO_WRITER_WAIT_MS;
}

}  // namespace

namespace file_calls {

qint64 Read(int fd, char* buffer, qint64 size, const QString& path) {
    const ToolProcess* process = ToolProcess::Instance();
    return process && process->calls.read ? process->calls.read(fd, buffer, size, path)
                                          : ::read(fd, buffer, static_cast<size_t>(size));
}

}  // namespace file_calls

bool ReadWhole(const QString& path, qint64 limit, QByteArray* bytes, QString* error) {
    bytes->clear();
    const bool standardInput = path == u"-";
    const QString name = FileShown(path);
    if (standardInput && StreamClosed(STDIN_FILENO)) {
        *error = IoWords::Closed(name);
        return false;
    }
    // A name for a standard stream the caller closed (/dev/stdin <&-).
    if (struct stat named{}; !standardInput && ::stat(NameBytes(path).constData(), &named) == 0) {
        if (const int closed = ClosedStream(named); closed >= 0) {
            *error = IoWords::FileFailed(name, IoWords::NamesClosed(StreamShown(closed)));
            return false;
        }
    }
    // O_NONBLOCK: the open of a FIFO that no program writes to would wait for ever.
    const int fd = standardInput ? STDIN_FILENO
                                 : ::open(NameBytes(path).constData(),
                                          O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = IoWords::FileFailed(name, Why(errno));
        return false;
    }
    const auto fail = [&](const QString& why) {
        *error = IoWords::FileFailed(name, why);
        if (!standardInput)
            ::close(fd);
        bytes->clear();
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(Why(errno));
    if (S_ISDIR(st.st_mode))
        return fail(IoWords::IsAFolder());
    // A FIFO's reads without waiting tell whether a program writes to it:
    // one, and the reads wait for it as for a pipe; none, and it reads as
    // ended. A writer that is opening it just now gets FIFO_WRITER_WAIT_MS.
    bool askWriter = !standardInput && S_ISFIFO(st.st_mode);
    const qint64 writerWait = askWriter ? FifoWriterWaitMs() : 0;
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    const auto blocking = [&] {
        const int flags = ::fcntl(fd, F_GETFL);
        return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    };
    if (!standardInput && !askWriter && !blocking())
        return fail(Why(errno));
    const QString tooBig = IoWords::TooLarge(limit >> 20);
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
        const qint64 n = Read(fd, bytes->data() + at, CHUNK, path);
        if (askWriter && (n > 0 || (n < 0 && errno == EAGAIN))) {
            askWriter = false;
            if (!blocking())
                return fail(Why(errno));
            if (n < 0) {
                bytes->resize(at);
                continue;
            }
        } else if (askWriter && n == 0) {
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            if ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000 >=
                writerWait)
                return fail(IoWords::FifoWithoutWriter());
            bytes->resize(at);
            ::poll(nullptr, 0, 10);
            continue;
        }
        if (n < 0) {
            if (errno == EINTR) {
                bytes->resize(at);
                continue;
            }
            return fail(IoWords::ReadErrorAfter(at, Why(errno)));
        }
        bytes->resize(at + n);
        if (n == 0)
            break;
    }
    if (bytes->size() > limit)
        return fail(tooBig);
    if (regular && bytes->size() < st.st_size)
        return fail(IoWords::EndedShort(bytes->size(), st.st_size));
    if (!standardInput && ::close(fd) != 0) {
        *error = IoWords::FileFailed(name, Why(errno));
        return false;
    }
    return true;
}
