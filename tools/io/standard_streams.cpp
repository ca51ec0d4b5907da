// SPDX-License-Identifier: GPL-2.0-or-later
// The standard streams: guarded when the caller closed one, and the standard
// output written and closed, checked to the end.
#include "tools/io/file_io.h"

#include "tools/io/file_calls.h"
#include "tools/io/io_words.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

ToolProcess* ToolProcess::instance_ = nullptr;

namespace file_calls {

bool StreamClosed(int fd) {
    const ToolProcess* process = ToolProcess::Instance();
    return process && process->closed[fd];
}

int ClosedStream(const struct stat& st) {
    const ToolProcess* process = ToolProcess::Instance();
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (process && process->closed[fd] && st.st_dev == process->placeholder[fd].st_dev &&
            st.st_ino == process->placeholder[fd].st_ino)
            return fd;
    return -1;
}

QString StreamShown(int fd) {
    return fd == STDIN_FILENO    ? IoWords::TheStandardInput()
           : fd == STDOUT_FILENO ? IoWords::TheStandardOutput()
                                 : IoWords::TheStandardError();
}

}  // namespace file_calls

using namespace file_calls;

ToolProcess::ToolProcess(const FileCalls& given) : calls(given) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        closed[fd] = ::fcntl(fd, F_GETFD) < 0 && errno == EBADF;
        // The lowest free descriptor, this one, as the lower ones are open.
        if (closed[fd]) {
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0 && null != fd)
                ::close(null);
        }
    }
    // Then a pipe of its own in each one's place, its other end closed: a
    // name that leads to it (/dev/stdout, /proc/self/fd/1) is known by it and
    // refused, where /dev/null would take a write or give an empty read.
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        int ends[2];
        if (!closed[fd] || ::pipe2(ends, O_CLOEXEC) != 0)
            continue;
        if (::dup2(ends[fd == STDIN_FILENO ? 0 : 1], fd) == fd)
            ::fstat(fd, &placeholder[fd]);
        ::close(ends[0]);
        ::close(ends[1]);
    }
    RemoveTemporaryOnSignals();
    instance_ = this;
}

ToolProcess::~ToolProcess() {
    instance_ = nullptr;
}

bool WriteStdout(const QByteArray& bytes, QString* error) {
    ToolProcess* process = ToolProcess::Instance();
    if (StreamClosed(STDOUT_FILENO)) {
        *error = IoWords::StandardOutputClosed();
        return false;
    }
    if (process)
        process->stdoutUsed = true;
    if (!WriteAll(STDOUT_FILENO, bytes, QStringLiteral("-"))) {
        // The reader has gone ("| head"): end as every command in a pipe
        // does, by the signal and silently, since nobody reads any more.
        if (errno == EPIPE) {
            std::signal(SIGPIPE, SIG_DFL);
            std::raise(SIGPIPE);
        }
        *error = IoWords::StandardOutputWriteError(Why(errno));
        return false;
    }
    return true;
}

bool CloseStdout(QString* error) {
    ToolProcess* process = ToolProcess::Instance();
    if (!process || !process->stdoutUsed)
        return true;
    process->stdoutUsed = false;
    if (::close(STDOUT_FILENO) != 0) {
        *error = IoWords::StandardOutputWriteError(Why(errno));
        return false;
    }
    return true;
}
