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
// The standard streams the caller had closed, now placeholders (GuardStandardStreams).
extern bool g_closed[3];
// Which closed standard stream a file is (a name such as /dev/stdout leads
// to its placeholder), or -1.
int ClosedStream(const struct stat& st);
// "the standard input", "the standard output", "the standard error".
QString StreamShown(int fd);

}  // namespace file_calls
