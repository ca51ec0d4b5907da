// SPDX-License-Identifier: GPL-2.0-or-later
// The words of safe reading and writing (io/): what became of a file, and why.
// Each is a tr() source text, read as it stands while no translation is
// loaded, in the one context of the tool's words ("ToolWords", which the
// .ts holds). Text from outside goes in already made safe (Shown(),
// NameShown() in tools/words/message.h) and through one arg() with all the
// parts, which reads a "%1" inside such text as text, never as a place.
#pragma once

#include <QCoreApplication>
#include <QString>

class IoWords {
    Q_DECLARE_TR_FUNCTIONS(ToolWords)

public:
    // Safe reading and writing (io/): what became of a file, and why.
    static QString FileFailed(const QString& file, const QString& why);
    static QString NothingWritten();
    static QString OnlyBytesWritten(qint64 done);
    static QString KeepsOldBytes();
    static QString WithNothingWritten(const QString& why);
    static QString FifoWithoutReader();
    static QString SwappedWhenOpened(const QString& kind);
    static QString RegularFileKind();
    static QString WriteError(const QString& file, const QString& why, const QString& outcome);
    static QString CannotWriteInFolder(const QString& file, const QString& why,
                                       const QString& outcome);
    static QString MadeWhileWriting(const QString& file);
    static QString MadeWhileReading(const QString& file);
    static QString NoExclusiveCreate(const QString& file, const QString& why, const QString& name);
    static QString LinkToNothing(const QString& file, const QString& why);
    static QString NeverReplaced(const QString& file, const QString& kind);
    static QString FolderKind();
    static QString SocketKind();
    static QString BlockDeviceKind();
    static QString NotRegularKind();
    static QString StandardOutputName();
    static QString StandardInputName();
    static QString TheOutput(const QString& name);
    static QString TheInput(const QString& name);
    static QString TheStandardOutput();
    static QString TheStandardError();
    static QString TheStandardInput();
    static QString SameFile(const QString& output, const QString& input);
    static QString NamesClosed(const QString& stream);
    static QString Closed(const QString& file);
    static QString IsAFolder();
    static QString TooLarge(qint64 mebibytes);
    static QString FifoWithoutWriter();
    static QString ReadErrorAfter(qint64 bytes, const QString& why);
    static QString EndedShort(qint64 read, qint64 size);
    static QString StandardOutputClosed();
    static QString StandardOutputWriteError(const QString& why);
    // The C library's words for the errors a teacher meets with files
    // (ENOENT, EACCES, ENOSPC, …), as it writes them in English; empty for
    // another error, which the C library's words tell.
    static QString SystemError(int error);
};
