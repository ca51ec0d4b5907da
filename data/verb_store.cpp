// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/verb_store.h"

#include <QDir>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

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
        // Already open: what the first opening read serves the whole run, even
        // if the file has been written over or the name given to another file
        // since, so every list and read agree.
        if (ReadNow())
            Count(size_);
        return;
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
    // A file past the bound is refused by its length, before anything is read.
    if (!Count(st.st_size))
        return;
    const qint64 expected = st.st_size;
    if (expected >= READ_LATER) {
        pending_ = expected;  // counted by its length until then
        return;
    }
    const int err = ReadWhole(fd, expected, REC_LEN);
    if (err != 0)
        return Fail(QStringLiteral("を読めません"), Cause(err));
    Count(size_);
}

bool VerbStore::ReadNow() {
    if (pending_ >= 0) {
        const qint64 expected = pending_;
        pending_ = -1;
        const int err = ReadWhole(FILE_NO, expected, REC_LEN);
        if (err != 0) {
            Fail(QStringLiteral("を読めません"), Cause(err));
            return false;
        }
        return Count(size_);
    }
    return FILE_NO >= 0;
}

bool VerbStore::Count(qint64 bytes) {
    const qint64 count = RecordCount(bytes, REC_LEN);
    if (count > MAX_RECORDS) {
        Fail(QStringLiteral("を開けません"),
             QStringLiteral("レコードが多すぎます: %1 件 (上限 %2 件) (too many records)")
                 .arg(count)
                 .arg(MAX_RECORDS));
        return false;
    }
    REC_COUNT = count;
    return true;
}

void UnmapPages::operator()(char* pages) const {
    ::munmap(pages, bytes);
}

VerbStore::Pages VerbStore::MapPages(size_t bytes) {
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return Pages();
    // Huge pages where the system gives them on request: the kernel clears
    // and maps a 33 MB file's memory in 17 steps instead of 8,500, and reading
    // it takes 7 ms instead of 21 (more while it must first gather free pages).
    ::madvise(p, bytes, MADV_HUGEPAGE);
    return Pages(static_cast<char*>(p), UnmapPages{bytes});
}

int VerbStore::ReadWhole(int fd, qint64 expected, int recLen) {
    // The longest file within the bound: half a record more rounds down to it.
    const qint64 most = MAX_RECORDS * recLen + recLen / 2;
    // Room for one byte more than was looked at, to see the end; a file that
    // grows meanwhile gets more room, up to one byte past the bound.
    qint64 room = std::min(expected, most) + 1;
    Pages bytes = MapPages(static_cast<size_t>(room));
    if (!bytes)
        return ENOMEM;
    qint64 done = 0;
    for (;;) {
        if (done == room) {
            if (room > most)
                break;  // past the bound: counted and refused by the caller
            const qint64 more = std::min(std::max(room * 2, qint64(1) << 16), most + 1);
            Pages grown = MapPages(static_cast<size_t>(more));
            if (!grown)
                return ENOMEM;
            std::memcpy(grown.get(), bytes.get(), static_cast<size_t>(done));
            bytes = std::move(grown);
            room = more;
        }
        const ssize_t got = ::pread(fd, bytes.get() + done, static_cast<size_t>(room - done), done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes_ = std::move(bytes);
    size_ = done;
    return 0;
}

void VerbStore::ReadVerbRec(qint64 n) {
    char buf[RECORD_BYTES];
    std::memset(buf, ' ', sizeof buf);
    if (FILE_NO >= 0 && !ReadNow())
        return;
    if (FILE_NO >= 0 && n >= 1 && n <= REC_COUNT) {
        const qint64 at = (n - 1) * REC_LEN;
        std::memcpy(buf, bytes_.get() + at,
                    static_cast<size_t>(std::min<qint64>(REC_LEN, size_ - at)));
    }
    DecodeRecord(buf, &VERB_REC);
}

void VerbStore::FillVerbList(ListSink& list) {
    if (FILE_NO >= 0 && !ReadNow())
        return;
    QStringList names;
    names.reserve(static_cast<qsizetype>(REC_COUNT));
    char field[FIELD_BYTES];
    for (qint64 i = 0; i < REC_COUNT; ++i) {
        // The last record may hold only part of its name: the rest reads as spaces.
        const qint64 at = i * REC_LEN;
        const qint64 held = FILE_NO >= 0 ? std::min<qint64>(FIELD_BYTES, size_ - at) : 0;
        if (held == FIELD_BYTES) {
            names.append(FieldText(bytes_.get() + at));
            continue;
        }
        std::memset(field, ' ', sizeof field);
        if (held > 0)
            std::memcpy(field, bytes_.get() + at, static_cast<size_t>(held));
        names.append(FieldText(field));
    }
    list.AddItems(names);
}

void VerbStore::CloseVerbFile() {
    pending_ = -1;
    if (FILE_NO >= 0)
        ::close(FILE_NO);
    FILE_NO = -1;
    bytes_.reset();
    size_ = 0;
}

}  // namespace data
