// SPDX-License-Identifier: GPL-2.0-or-later
#include "xvfb.h"

#include "helpers.h"

#include <QByteArray>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Zero means there is no server to end; fork's -1 also fails the `> 0` test, so kill() never gets
// a negative pid.
pid_t server = 0;

void EndServer() {
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = 0;
    }
}

}  // namespace

bool StartOwnDisplay(QString* why) {
    int fds[2];
    if (pipe(fds) != 0) {
        *why = QStringLiteral("no pipe for the display number");
        return false;
    }
    const pid_t parent = getpid();
    server = fork();
    if (server < 0) {
        *why = QStringLiteral("cannot start a process");
        return false;
    }
    if (server == 0) {
        // The server goes with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would ever come; a changed parent
        // pid shows that.
        if (getppid() != parent)
            _exit(1);
        close(fds[0]);
        if (int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        char fd[16];
        std::snprintf(fd, sizeof fd, "%d", fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd, "-screen", "0", "1280x960x24", "-dpi", "96",
               "-nolisten", "tcp", "-extension", "GLX", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With this write end left open, read() would never report the end of the pipe when the server
    // dies.
    close(fds[1]);
    std::atexit(EndServer);
    QByteArray number;
    bool closed = false;
    pollfd p{fds[0], POLLIN, 0};
    // Until the number's line ends, the pipe closes (the server failed) or 20 s pass.
    while (!number.endsWith('\n') && poll(&p, 1, 20000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1) {
            closed = true;
            break;
        }
        number += c;
    }
    close(fds[0]);
    // Xvfb writes the number with a newline: "99\n" becomes "99", and DISPLAY ":99".
    number = number.trimmed();
    if (number.isEmpty()) {
        int status = 0;
        // Waits only once the pipe has closed: after a timeout the server may still be running and
        // waitpid would block. EndServer then stops it at exit.
        const bool ended = closed && waitpid(server, &status, 0) == server;
        *why = ended && WIFEXITED(status) && WEXITSTATUS(status) == 127
                   ? QStringLiteral("Xvfb is not installed")
                   : QStringLiteral("Xvfb did not start");
        // Already reaped, so its pid may be reused; zero keeps EndServer from signalling another
        // process.
        if (ended)
            server = 0;
        return false;
    }
    // These must be set before the QApplication is constructed, which is when Qt picks its
    // platform and connects.
    qputenv("DISPLAY", ":" + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No session bus: libdbus would start one through the display, in the
    // test HOME, for the accessibility bridge.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    return true;
}

int NoOwnDisplay(const QString& why) {
    if (InCi()) {
        std::fprintf(stderr, "FAIL: %s (CI=true: the drawing tests must run)\n", qPrintable(why));
        return 1;
    }
    std::fprintf(stderr, "SKIP: %s\n", qPrintable(why));
    return 77;
}
