// SPDX-License-Identifier: GPL-2.0-or-later
// What the sources of file_io.h share: the system's words for an error and
// for a kind of file, the standard streams found closed, and the one checked
// write every write goes through.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace file_calls {

QString Why(int error);
QString Kind(mode_t mode);
// Writes all of `bytes` to `fd` (the file `path`), retrying short writes;
// false with errno set. *done counts the bytes written.
bool WriteAll(int fd, const QByteArray& bytes, const QString& path, qint64* done = nullptr);
// The process's calls (ToolProcess), or the system's without one.
qint64 Read(int fd, char* buffer, qint64 size, const QString& path);
qint64 Write(int fd, const char* buffer, qint64 size, const QString& path);
int Open(const char* path, int flags);
int RenameNew(const char* from, const char* to);
// Whether the caller had closed standard stream `fd`, now a placeholder.
bool StreamClosed(int fd);
// Which closed standard stream a file is (a name such as /dev/stdout leads
// to its placeholder), or -1.
int ClosedStream(const struct stat& st);
// "the standard input", "the standard output", "the standard error".
QString StreamShown(int fd);

}  // namespace file_calls
