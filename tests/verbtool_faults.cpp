// SPDX-License-Identifier: GPL-2.0-or-later
// The verb-data tool as it ships, but for its one read call and its open of a
// device or FIFO: with RBK_FAULT="NAME:N", reading a file whose name ends in
// NAME fails with EIO once N bytes of it have been read, as a failing disk or
// a network file system would; with RBK_FAULT="NAME:swap", NAME.new is renamed
// over NAME just before the tool opens NAME to write through it, as another
// program could between the tool's look at the name and its open; with
// RBK_FAULT="NAME:hold", a write to NAME stops half way, says "held" on
// standard error and waits for a signal, as a large write would be
// interrupted by Ctrl+C. The tests use it for the faults no real file gives
// on demand. With RBK_FAULT="NAME:appear", a file NAME is made ("made
// meanwhile") as the tool starts writing NAME, as another program could
// between the tool's look at the name and its write; "NAME:appear-old-fs"
// does the same where renameat2 lacks RENAME_NOREPLACE (EINVAL), and
// "NAME:old-fs" only that.
#include "tools/cli/command.h"
#include "tools/io/file_io.h"

#include <QCoreApplication>
#include <QHash>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace {

QString g_name;
qint64 g_after = 0;
bool g_swap = false;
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

int SwappingOpen(const char* path, int flags) {
    const QString name = NameFromBytes(path);
    if (g_swap && name.endsWith(g_name))
        ::rename(NameBytes(name + QStringLiteral(".new")).constData(), path);
    return ::open(path, flags);
}

qint64 HoldingWrite(int fd, const char* buffer, qint64 size, const QString& path) {
    if (!path.endsWith(g_name))
        return ::write(fd, buffer, static_cast<size_t>(size));
    if (::write(fd, buffer, static_cast<size_t>(size / 2)) < 0)
        return -1;
    static const char HELD[] = "held\n";
    if (::write(STDERR_FILENO, HELD, sizeof HELD - 1) < 0)
        return -1;
    for (;;) ::pause();
}

bool g_appear = false;

qint64 AppearingWrite(int fd, const char* buffer, qint64 size, const QString& path) {
    if (g_appear && path.endsWith(g_name)) {
        g_appear = false;
        const int made = ::open(NameBytes(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        static const char MADE[] = "made meanwhile";
        if (made < 0 || ::write(made, MADE, sizeof MADE - 1) < 0 || ::close(made) != 0)
            return -1;
    }
    return ::write(fd, buffer, static_cast<size_t>(size));
}

int RenameWithoutNoReplace(const char*, const char*) {
    errno = EINVAL;
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QString fault = qEnvironmentVariable("RBK_FAULT");
    const qsizetype colon = fault.lastIndexOf(u':');
    FileCalls calls;
    if (colon > 0) {
        g_name = fault.left(colon);
        g_swap = fault.mid(colon + 1) == u"swap";
        const QString kind = fault.mid(colon + 1);
        if (kind == u"hold") {
            calls.write = HoldingWrite;
        } else if (kind == u"appear" || kind == u"appear-old-fs" || kind == u"old-fs") {
            g_appear = kind != u"old-fs";
            calls.write = AppearingWrite;
            if (kind != u"appear")
                calls.renameNew = RenameWithoutNoReplace;
        } else if (g_swap) {
            calls.open = SwappingOpen;
        } else {
            g_after = fault.mid(colon + 1).toLongLong();
            calls.read = FaultyRead;
        }
    }
    // As the tool that ships sets up its process, with these calls.
    const ToolProcess process(calls);
    QCoreApplication app(argc, argv);
    return RunTool(ToolArguments(argc, argv), QStringLiteral(RBK_PROJECT_DATA));
}
