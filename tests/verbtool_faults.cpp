// SPDX-License-Identifier: GPL-2.0-or-later
// The verb-data tool as it ships, but for its one read call: with
// RBK_READ_FAULT="NAME:N", reading a file whose name ends in NAME fails with
// EIO once N bytes of it have been read, as a failing disk or a network file
// system would. The tests use it for the read errors no real file gives.
#include "tools/command.h"
#include "tools/file_io.h"

#include <QCoreApplication>
#include <QHash>

#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace {

QString g_name;
qint64 g_after = 0;
QHash<QString, qint64> g_done;  // bytes read so far, by path

qint64 FaultyRead(int fd, char* buffer, qint64 size, const QString& path) {
    if (g_name.isEmpty() || !path.endsWith(g_name))
        return ::read(fd, buffer, static_cast<size_t>(size));
    qint64& done = g_done[path];
    const qint64 left = g_after - done;
    if (left <= 0) {
        errno = EIO;
        return -1;
    }
    const ssize_t n = ::read(fd, buffer, static_cast<size_t>(std::min(size, left)));
    if (n > 0)
        done += n;
    return n;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    const QString fault = qEnvironmentVariable("RBK_READ_FAULT");
    const qsizetype colon = fault.lastIndexOf(u':');
    if (colon > 0) {
        g_name = fault.left(colon);
        g_after = fault.mid(colon + 1).toLongLong();
        SetReadFunction(FaultyRead);
    }
    return RunTool(app.arguments().mid(1), QStringLiteral(RBK_PROJECT_DATA));
}
