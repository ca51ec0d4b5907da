// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/verb_store.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <vector>

namespace data {

namespace {

QString Cause(int err) {
    QString jp;
    switch (err) {
        case ENOENT:
            jp = QStringLiteral("ファイルがありません");
            break;
        case EACCES:
        case EPERM:
            jp = QStringLiteral("アクセスが許可されていません");
            break;
        case EROFS:
            jp = QStringLiteral("読み取り専用の場所です");
            break;
        case ELOOP:
            jp = QStringLiteral("リンクが循環しています");
            break;
        case EISDIR:
            jp = QStringLiteral("フォルダです");
            break;
        case EIO:
            jp = QStringLiteral("読み込みエラーです");
            break;
        default:
            jp = QStringLiteral("エラーです");
            break;
    }
    return QStringLiteral("%1 (%2)").arg(jp, QString::fromLocal8Bit(std::strerror(err)));
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("フォルダです (Is a directory)");
    if (S_ISFIFO(mode))
        return QStringLiteral("名前付きパイプです (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("デバイスです (device)");
    if (S_ISSOCK(mode))
        return QStringLiteral("ソケットです (socket)");
    return QStringLiteral("通常のファイルではありません (not a regular file)");
}

}  // namespace

void VerbStore::Fail(const QString& what, const QString& cause) {
    CloseVerbFile();
    REC_COUNT = 0;
    VERB_REC = VerbRecord();
    // A working folder that has been removed has no path: name the file
    // alone rather than one in another folder.
    const QString folder = QDir::currentPath();
    const QString file = folder.isEmpty()
                             ? QString::fromLatin1(VERB_FILE_NAME)
                             : QDir(folder).absoluteFilePath(QLatin1String(VERB_FILE_NAME));
    QString report = QStringLiteral("%1 %2: %3").arg(file, what, cause);
    if (onFatal)
        onFatal(report);
}

void VerbStore::OpenVerbFile() {
    REC_LEN = RECORD_BYTES;
    const QString cannotOpen = QStringLiteral("を開けません");
    if (FILE_NO >= 0) {
        // Already open: the file opened at start-up serves the whole run, even
        // if the name has been given to another file since (the data tool
        // replaces the file by rename), so every list and read agree.
        struct stat st {};
        if (::fstat(FILE_NO, &st) != 0)
            return Fail(cannotOpen, Cause(errno));
        return Count(st.st_size);
    }
    REC_COUNT = 0;

    // Look before opening: opening a FIFO can block and opening a device can act on it.
    struct stat st {};
    if (::stat(VERB_FILE_NAME, &st) != 0) {
        int err = errno;
        if (err != ENOENT)
            return Fail(cannotOpen, Cause(err));
        // Absent: create it empty, read-only, and never through a link (O_EXCL).
        int fd = ::open(VERB_FILE_NAME, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            FILE_NO = fd;
            return;
        }
        err = errno;
        struct stat lst {};
        if (err == EEXIST && ::lstat(VERB_FILE_NAME, &lst) == 0 && S_ISLNK(lst.st_mode))
            return Fail(cannotOpen,
                        QStringLiteral("リンク先がありません (dangling symbolic link)"));
        if (err != EEXIST)
            return Fail(QStringLiteral("を作成できません"), Cause(err));
        // Someone else created it just now: open what is there.
        if (::stat(VERB_FILE_NAME, &st) != 0)
            return Fail(cannotOpen, Cause(errno));
    }
    if (!S_ISREG(st.st_mode))
        return Fail(cannotOpen, KindOf(st.st_mode));

    int fd = ::open(VERB_FILE_NAME, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(cannotOpen, Cause(errno));
    FILE_NO = fd;
    // What was opened may not be what was looked at; check the handle itself.
    if (::fstat(fd, &st) != 0)
        return Fail(cannotOpen, Cause(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(cannotOpen, KindOf(st.st_mode));
    Count(st.st_size);
}

void VerbStore::Count(qint64 bytes) {
    const qint64 count = RecordCount(bytes, REC_LEN);
    if (count > MAX_RECORDS)
        return Fail(QStringLiteral("を開けません"),
                    QStringLiteral("レコードが多すぎます: %1 件 (上限 %2 件) (too many records)")
                        .arg(count)
                        .arg(MAX_RECORDS));
    REC_COUNT = count;
}

qint64 VerbStore::ReadAt(char* buf, qint64 len, qint64 offset) {
    qint64 done = 0;
    while (done < len) {
        ssize_t got = ::pread(FILE_NO, buf + done, static_cast<size_t>(len - done), offset + done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(QStringLiteral("を読めません"), Cause(errno));
            return -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

void VerbStore::ReadVerbRec(qint64 n) {
    char buf[RECORD_BYTES];
    std::memset(buf, ' ', sizeof buf);
    if (FILE_NO >= 0 && n >= 1 && n <= REC_COUNT) {
        if (ReadAt(buf, REC_LEN, (n - 1) * REC_LEN) < 0)
            return;
    }
    DecodeRecord(buf, &VERB_REC);
}

bool VerbStore::ReadNamesByBlocks(char* names) {
    // Large blocks: one system call per record is slow on big files.
    constexpr qint64 BLOCK_RECORDS = 61;  // just under 64 KiB
    std::vector<char> block(static_cast<size_t>(BLOCK_RECORDS * REC_LEN));
    for (qint64 first = 1; first <= REC_COUNT && FILE_NO >= 0; first += BLOCK_RECORDS) {
        qint64 count = std::min(BLOCK_RECORDS, REC_COUNT - first + 1);
        qint64 want = count * REC_LEN;
        qint64 got = ReadAt(block.data(), want, (first - 1) * REC_LEN);
        if (got < 0)
            return false;
        std::memset(block.data() + got, ' ', static_cast<size_t>(want - got));
        for (qint64 i = 0; i < count; ++i)
            std::memcpy(names + (first - 1 + i) * FIELD_BYTES, block.data() + i * REC_LEN,
                        FIELD_BYTES);
    }
    return true;
}

void VerbStore::FillVerbList(ListSink& list) {
    std::vector<char> bytes(static_cast<size_t>(REC_COUNT * FIELD_BYTES), ' ');
    if (FILE_NO >= 0 && !ReadNamesByBlocks(bytes.data()))
        return;
    QStringList names;
    names.reserve(static_cast<qsizetype>(REC_COUNT));
    for (qint64 i = 0; i < REC_COUNT; ++i) names.append(FieldText(bytes.data() + i * FIELD_BYTES));
    list.AddItems(names);
}

void VerbStore::CloseVerbFile() {
    if (FILE_NO >= 0)
        ::close(FILE_NO);
    FILE_NO = -1;
}

}  // namespace data
