// SPDX-License-Identifier: GPL-2.0-or-later
// How the verb-data tool reads and writes files, so that it never destroys
// one and never calls a failure success. A name is the bytes given. Every
// read is checked to its end and bounded; a regular file (or an absent name)
// is written whole or not at all through a temporary file renamed over it,
// which a signal that ends the tool removes; a character device or a FIFO is
// written straight through, any other kind of file is refused; an output
// that is one of the inputs is refused before anything is read; "-" is the
// standard input or output. Each failure is one message naming the file,
// whole.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <functional>

// A file name is kept as the bytes given. In a QString each byte that is not
// part of UTF-8 text stands as the lone surrogate U+DC00 + byte (U+DC80 to
// U+DCFF), which no UTF-8 text decodes to: NameBytes(NameFromBytes(b)) == b
// for any bytes, so two names that differ stay two names, and a Shift_JIS
// name from an old archive opens. NameShown() shows such a byte as \x93.
QString NameFromBytes(QByteArrayView bytes);
QByteArray NameBytes(const QString& name);
// The tool's arguments (without the program's name), each kept so.
QStringList ToolArguments(int argc, char* argv[]);
// Whether the name names anything (a link to nothing does not).
bool NameExists(const QString& path);

// Size bounds, far above real data, so that a device such as /dev/zero or a
// damaged file is refused instead of filling the memory.
// Every verb verbiste knows (7,015) makes a data file of 7.4 MB and a
// tab-separated file of 4.0 MB: this is 17 and 32 times as much, and holds
// the most records the program reads (100,000, 106 MB).
inline constexpr qint64 DATA_LIMIT = qint64(128) << 20;
// Verbiste's two French tables are 0.3 MB each.
inline constexpr qint64 TABLE_LIMIT = qint64(64) << 20;
// A list naming every verb verbiste knows is 80 kB; our project files are smaller.
inline constexpr qint64 LIST_LIMIT = qint64(16) << 20;

// Reads the whole of `path` ("-": the standard input) into *bytes. Fails on
// an open or read error, a file that ends before the size it had when
// opened, a folder, a FIFO that no program writes to (never waiting for
// one), or more than `limit` bytes.
bool ReadWhole(const QString& path, qint64 limit, QByteArray* bytes, QString* error);

// Writes `bytes` to `path` ("-": the standard output) as the header
// describes. On failure a file it was replacing keeps its old bytes.
// With Existing::Kept, a file (or link) of that name is never replaced, not
// even one made by another program while this one writes: the finished
// temporary file takes the name only where none is, in one step
// (renameat2 with RENAME_NOREPLACE, or link and unlink where the file system
// lacks it).
enum class Existing { Replaced, Kept };
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error,
                Existing existing = Existing::Replaced);
// The same for an output made a piece at a time while it is written, so that
// it is never held whole: `next` gives the next piece and true, or false
// after the last. An exception out of `next` (std::bad_alloc) leaves no
// temporary file and the old file as it was.
using Pieces = std::function<bool(QByteArray* piece)>;
bool WritePieces(const QString& path, const Pieces& next, QString* error,
                 Existing existing = Existing::Replaced);

// Whether the command's outputs can be written without touching what it
// reads: false, with a message naming both, when `output` (a name, or "-" or
// empty for none but the standard ones), the standard output or the standard
// error is a regular file (links followed) that is the same file (device and
// inode) as one of `inputs` ("-": the standard input). Every command that
// reads a file asks before it reads anything.
bool OutputApart(const QString& output, const QStringList& inputs, QString* error);

// Standard input, output and error that the caller closed ("list a.dat >&-")
// are each given a pipe of their own, its other end closed, so that no file
// the tool opens takes their place and receives its messages; a read or
// write of them is then an error naming them closed, and so is a name that
// leads to one (/dev/stdout, /dev/fd/1, /proc/self/fd/1). ToolProcess does
// it, first thing.

// Writes to the standard output, checked to the end.
bool WriteStdout(const QByteArray& bytes, QString* error);
// Closes the standard output once something was written to it, which reports
// what a file system could only tell at the end.
bool CloseStdout(QString* error);

// How a file is named in messages: "-" is the standard input or output;
// any other name is shown whole (NameShown).
QString FileShown(const QString& path, bool output = false);

// SIGINT, SIGTERM and SIGHUP (those not ignored when the tool starts) remove
// the temporary file of a write under way, then end the tool by the signal
// as it would have ended without: a Ctrl+C leaves no hidden
// ".fra_verb.dat.XXXXXX" behind. ToolProcess does it, first thing. (The name
// of that file is the one thing io keeps outside ToolProcess: a signal
// handler reaches nothing but static storage.)
void RemoveTemporaryOnSignals();

// The calls through which every read (`path` names the file as given, "-"
// the standard input), every write ("-" the standard output), the open of a
// device or FIFO to write through, and the naming of a finished temporary
// file only where no file has the name go. A null one is the system's:
// ::read, ::write, ::open, renameat2(..., RENAME_NOREPLACE). The tool's test
// build gives its own, to fail a read after some bytes, hold a write until a
// signal, swap a name between the look and the open, or fail the rename
// with EINVAL as a file system without it does.
using ReadFunction = qint64 (*)(int fd, char* buffer, qint64 size, const QString& path);
using WriteFunction = qint64 (*)(int fd, const char* buffer, qint64 size, const QString& path);
using OpenFunction = int (*)(const char* path, int flags);
using RenameNewFunction = int (*)(const char* from, const char* to);
struct FileCalls {
    ReadFunction read = nullptr;
    WriteFunction write = nullptr;
    OpenFunction open = nullptr;
    RenameNewFunction renameNew = nullptr;
};

// The tool's process, which its main() makes first thing, before Qt, and
// owns for its life: SIGPIPE and SIGXFSZ ignored (a file size limit or a
// FIFO named by -o whose reader goes away is a write error with a message,
// not a silent end by signal; standard output whose reader goes still ends
// by the signal, WriteStdout), the standard streams guarded and the
// temporary file removed on signals (above); and what the readers and
// writers keep for the process: the file calls, the streams found closed,
// and whether the standard output was written to. The readers and writers
// find it as Qt's functions find the QCoreApplication; without one (the
// teacher's window, a test) the calls are the system's and no stream is
// taken for closed.
class ToolProcess {
public:
    explicit ToolProcess(const FileCalls& calls = {});
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    // The process's, or null.
    static ToolProcess* Instance() { return instance_; }

    // Read and written by io's sources only (file_calls.h).
    FileCalls calls;
    bool closed[3] = {false, false, false};
    struct stat placeholder[3] = {};
    bool stdoutUsed = false;

private:
    static ToolProcess* instance_;
};
