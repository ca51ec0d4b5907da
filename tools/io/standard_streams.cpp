// SPDX-License-Identifier: GPL-2.0-or-later
// The standard streams: guarded when the caller closed one, and the standard
// output written and closed, checked to the end.
#include "tools/io/file_io.h"

#include "tools/io/file_calls.h"
#include "tools/words/tool_words.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace file_calls {

bool g_closed[3] = {false, false, false};

}  // namespace file_calls

using namespace file_calls;

namespace {

bool g_stdoutUsed = false;

}  // namespace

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
        *error = ToolWords::StandardOutputClosed();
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
        *error = ToolWords::StandardOutputWriteError(Why(errno));
        return false;
    }
    return true;
}

bool CloseStdout(QString* error) {
    if (!g_stdoutUsed)
        return true;
    g_stdoutUsed = false;
    if (::close(STDOUT_FILENO) != 0) {
        *error = ToolWords::StandardOutputWriteError(Why(errno));
        return false;
    }
    return true;
}
