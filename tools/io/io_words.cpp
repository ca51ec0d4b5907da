// SPDX-License-Identifier: GPL-2.0-or-later
// The words of safe reading and writing.
#include "tools/io/io_words.h"

#include "data/verb_record.h"

#include <cerrno>

namespace {
// Plain decimal digits with no group separators, whatever the locale: 131072 stays "131072". As a
// string, a count can go through one arg() beside text, as in ReadErrorAfter().
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

// The frame for a bare reason. ReadWhole() puts most of its failures through it, so a reason such
// as IsAFolder() or EndedShort() must not name the file again.
QString IoWords::FileFailed(const QString& file, const QString& why) {
    return tr("%1: %2").arg(file, why);
}
// Starts with its own "; " because it is a tail: WriteError() and CannotWriteInFolder() set their
// outcome straight after the reason, with nothing between.
QString IoWords::NothingWritten() {
    return tr("; nothing written");
}
QString IoWords::OnlyBytesWritten(qint64 done) {
    return tr("; only %1 bytes written").arg(Number(done));
}
QString IoWords::KeepsOldBytes() {
    return tr("; the file keeps its old bytes");
}
QString IoWords::WithNothingWritten(const QString& why) {
    return tr("%1; nothing written").arg(why);
}
QString IoWords::FifoWithoutReader() {
    return tr("a FIFO, but no program reads from it");
}
QString IoWords::SwappedWhenOpened(const QString& kind) {
    return tr("%1 when opened, where a device or FIFO was (swapped?); nothing written").arg(kind);
}
QString IoWords::RegularFileKind() {
    return tr("a regular file");
}
// With the outcome OnlyBytesWritten(4096) this ends "No space left on device; only 4096 bytes
// written". An empty outcome simply ends the message after the reason.
QString IoWords::WriteError(const QString& file, const QString& why, const QString& outcome) {
    return tr("%1: write error: %2%3").arg(file, why, outcome);
}
QString IoWords::CannotWriteInFolder(const QString& file, const QString& why,
                                     const QString& outcome) {
    return tr("%1: cannot write in its folder: %2%3").arg(file, why, outcome);
}
QString IoWords::MadeWhileWriting(const QString& file) {
    return tr("%1: made by another program while this one wrote, and kept; nothing written")
        .arg(file);
}
QString IoWords::MadeWhileReading(const QString& file) {
    return tr("%1: made by another program while this one read, and kept; nothing written")
        .arg(file);
}
QString IoWords::NoExclusiveCreate(const QString& file, const QString& why, const QString& name) {
    return tr("%1: this file system cannot make a file only where none is (%2); nothing "
              "written. To write it, name it: -o %3")
        .arg(file, why, name);
}
QString IoWords::LinkToNothing(const QString& file, const QString& why) {
    return tr("%1: a link to nothing (%2); nothing written").arg(file, why);
}
// The kind is a phrase that can stand alone after the colon, article included, as FolderKind() or
// NotRegularKind() give it: "x: a folder, never replaced; nothing written".
QString IoWords::NeverReplaced(const QString& file, const QString& kind) {
    return tr("%1: %2, never replaced; nothing written").arg(file, kind);
}
QString IoWords::FolderKind() {
    return tr("a folder");
}
QString IoWords::SocketKind() {
    return tr("a socket");
}
QString IoWords::BlockDeviceKind() {
    return tr("a block device");
}
QString IoWords::NotRegularKind() {
    return tr("not a regular file");
}
// Without an article, since FileShown() gives it in place of a file name, at the head of a
// message. TheStandardOutput() is the form for the middle of a sentence.
QString IoWords::StandardOutputName() {
    return tr("standard output");
}
QString IoWords::StandardInputName() {
    return tr("standard input");
}
QString IoWords::TheOutput(const QString& name) {
    return tr("the output %1").arg(name);
}
QString IoWords::TheInput(const QString& name) {
    return tr("the input %1").arg(name);
}
QString IoWords::TheStandardOutput() {
    return tr("the standard output");
}
QString IoWords::TheStandardError() {
    return tr("the standard error");
}
QString IoWords::TheStandardInput() {
    return tr("the standard input");
}
// Both parts come with their article and role, so OutputApart() can pair a named file with a
// stream: "the output a is the same file as the standard input; nothing read or written".
QString IoWords::SameFile(const QString& output, const QString& input) {
    return tr("%1 is the same file as %2; nothing read or written").arg(output, input);
}
// A whole message, file included, which ReadWhole() uses as it is. NamesClosed() is only a reason
// and still needs FileFailed() around it.
QString IoWords::Closed(const QString& file) {
    return tr("%1: closed").arg(file);
}
QString IoWords::NamesClosed(const QString& stream) {
    return tr("names %1, which was closed").arg(stream);
}
// A folder can be opened for reading without an error, so ReadWhole() finds it by fstat() and
// gives this reason before any read.
QString IoWords::IsAFolder() {
    return tr("is a folder");
}
// Takes whole mebibytes, not bytes: ReadWhole() passes limit >> 20, so 67108864 shows as 64 and a
// fraction is dropped.
QString IoWords::TooLarge(qint64 mebibytes) {
    return tr("larger than %1 MiB, far more than any real data; not read").arg(Number(mebibytes));
}
// ReadWhole() says this once its reads have kept coming back empty for the whole wait for a
// writer.
QString IoWords::FifoWithoutWriter() {
    return tr("a FIFO, but no program writes to it; not read");
}
// The count is what had arrived before the failing read: after two full chunks of 65536 bytes it
// is 131072.
QString IoWords::ReadErrorAfter(qint64 bytes, const QString& why) {
    return tr("read error after %1 bytes: %2").arg(Number(bytes), why);
}
// The size is the one fstat() gave before reading began, and ReadWhole() compares it for regular
// files only.
QString IoWords::EndedShort(qint64 read, qint64 size) {
    return tr("ended after %1 of its %2 bytes (cut short while it was read?)")
        .arg(Number(read), Number(size));
}
QString IoWords::StandardOutputClosed() {
    return tr("standard output: closed; nothing written");
}
// Also the words for a failed close in CloseStdout(), where an error in earlier writes may first
// appear.
QString IoWords::StandardOutputWriteError(const QString& why) {
    return tr("standard output: write error: %1").arg(why);
}
QString IoWords::SystemError(int error) {
    switch (error) {
        case ENOENT:
            return tr("No such file or directory");
        case EACCES:
            return tr("Permission denied");
        case EPERM:
            return tr("Operation not permitted");
        case ENOSPC:
            return tr("No space left on device");
        case EDQUOT:
            return tr("Disk quota exceeded");
        case EISDIR:
            return tr("Is a directory");
        case ENOTDIR:
            return tr("Not a directory");
        case EROFS:
            return tr("Read-only file system");
        case EEXIST:
            return tr("File exists");
        case ELOOP:
            return tr("Too many levels of symbolic links");
        case ENAMETOOLONG:
            return tr("File name too long");
        case EIO:
            return tr("Input/output error");
        case EMFILE:
            return tr("Too many open files");
        case ENFILE:
            return tr("Too many open files in system");
        case EPIPE:
            return tr("Broken pipe");
        case EXDEV:
            return tr("Invalid cross-device link");
        case EBUSY:
            return tr("Device or resource busy");
        case ETXTBSY:
            return tr("Text file busy");
        case ENOMEM:
            return tr("Cannot allocate memory");
        case ENXIO:
            return tr("No such device or address");
        case EFBIG:
            return tr("File too large");
        case ENODEV:
            return tr("No such device");
        // On Linux ENOTSUP is the same number, so a case for it as well would not compile.
        case EOPNOTSUPP:
            return tr("Operation not supported");
        // Zero ends here too. The empty string is the sign that there are no words, so a caller
        // has to test for it before showing the result.
        default:
            return {};
    }
}
