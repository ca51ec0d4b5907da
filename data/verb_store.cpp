// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/verb_store.h"

#include "data/program_words.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace data {

void VerbStore::Fail(Message message, const QString& cause) {
    CloseVerbFile();
    // A working folder that has been removed has no path: name the file
    // alone rather than one in another folder.
    const QString folder = QDir::currentPath();
    const QString file = folder.isEmpty()
                             ? QString::fromLatin1(VERB_FILE_NAME)
                             : QDir(folder).absoluteFilePath(QLatin1String(VERB_FILE_NAME));
    const QString report = message(file, cause);
    if (onFatal)
        onFatal(report);
}

void VerbStore::OpenVerbFile() {
    // What the first opening read serves the whole run, even if the file has
    // been written over or the name given to another file since, so every
    // list and read agree.
    if (open_)
        return;

    // Look before opening: opening a FIFO can block and opening a device can act on it.
    struct stat st {};
    if (::stat(VERB_FILE_NAME, &st) != 0) {
        int err = errno;
        if (err != ENOENT)
            return Fail(Words::CannotOpen, Words::Cause(err));
        // Absent: create it empty, read-only, and never through a link (O_EXCL).
        int fd = ::open(VERB_FILE_NAME, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);  // nothing to read
            open_ = true;
            return;
        }
        err = errno;
        struct stat lst {};
        if (err == EEXIST && ::lstat(VERB_FILE_NAME, &lst) == 0 && S_ISLNK(lst.st_mode))
            return Fail(Words::CannotOpen, Words::DanglingLink());
        if (err != EEXIST)
            return Fail(Words::CannotCreate, Words::Cause(err));
        // Someone else created it just now: open what is there.
        if (::stat(VERB_FILE_NAME, &st) != 0)
            return Fail(Words::CannotOpen, Words::Cause(errno));
    }
    if (!S_ISREG(st.st_mode))
        return Fail(Words::CannotOpen, Words::KindOf(st.st_mode));

    int fd = ::open(VERB_FILE_NAME, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(Words::CannotOpen, Words::Cause(errno));
    fd_ = fd;
    open_ = true;
    // What was opened may not be what was looked at; check the handle itself.
    if (::fstat(fd, &st) != 0)
        return Fail(Words::CannotOpen, Words::Cause(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(Words::CannotOpen, Words::KindOf(st.st_mode));
    // A file past the bound is refused by its length, before anything is read.
    if (!Count(st.st_size))
        return;
    pending_ = st.st_size;  // counted by its length until read
    if (st.st_size < READ_LATER)
        ReadNow();
}

bool VerbStore::ReadNow() {
    if (pending_ < 0)
        return open_;
    const qint64 expected = pending_;
    pending_ = -1;
    const int err = ReadWhole(expected);
    if (err != 0) {
        Fail(Words::CannotRead, Words::Cause(err));
        return false;
    }
    return open_;
}

bool VerbStore::Count(qint64 bytes) {
    const qint64 count = RecordCount(bytes, REC_LEN);
    if (count > MAX_RECORDS) {
        Fail(Words::CannotOpen, Words::TooManyRecords(count, MAX_RECORDS));
        return false;
    }
    count_ = count;
    return true;
}

int VerbStore::ReadWhole(qint64 expected) {
    // The longest file within the bound: half a record more rounds down to it.
    const qint64 most = MAX_RECORDS * REC_LEN + REC_LEN / 2;
    // Room for one byte more than was looked at, to see the end; a file that
    // grows meanwhile gets more room, up to one byte past the bound.
    qint64 room = std::min(expected, most) + 1;
    // Not zeroed: every byte kept is read or filled out below.
    auto bytes = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(room));
    qint64 done = 0;
    for (;;) {
        if (done == room) {
            if (room > most)
                break;  // past the bound: counted and refused below
            const qint64 more = std::min(std::max(room * 2, qint64(1) << 16), most + 1);
            auto grown = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(more));
            std::memcpy(grown.get(), bytes.get(), static_cast<size_t>(done));
            bytes = std::move(grown);
            room = more;
        }
        const ssize_t got =
            ::pread(fd_, bytes.get() + done, static_cast<size_t>(room - done), done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd_);
    fd_ = -1;
    if (!Count(done))
        return 0;  // reported
    // A last record the file holds only in part reads its missing bytes as spaces.
    const qint64 whole = count_ * REC_LEN;
    if (whole > room) {
        auto grown = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(whole));
        std::memcpy(grown.get(), bytes.get(), static_cast<size_t>(done));
        bytes = std::move(grown);
    }
    if (whole > done)
        std::memset(bytes.get() + done, ' ', static_cast<size_t>(whole - done));
    bytes_ = std::move(bytes);
    return 0;
}

const char* VerbStore::RecordBytes(qint64 n) const {
    static const auto blank = [] {
        std::array<char, RECORD_BYTES> b;
        b.fill(' ');
        return b;
    }();
    if (!bytes_ || n < 1 || n > count_)
        return blank.data();
    return bytes_.get() + (n - 1) * REC_LEN;
}

RecordView VerbStore::ReadVerbRec(qint64 n) {
    recNo_ = n;
    ReadNow();
    return VERB_REC();
}

RecordView VerbStore::VERB_REC() const {
    return RecordView(RecordBytes(recNo_));
}

void VerbStore::FillVerbList(ListSink& list) {
    if (!ReadNow())
        return;
    // Decoded on the first call: the count is final once the bytes are in.
    if (names_.size() != count_) {
        names_.reserve(static_cast<qsizetype>(count_));
        for (qint64 n = 1; n <= count_; ++n) names_.append(FieldText(RecordBytes(n)));
    }
    list.AddItems(names_);
}

void VerbStore::CloseVerbFile() {
    pending_ = -1;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    open_ = false;
    count_ = 0;
    recNo_ = 0;
    bytes_.reset();
    names_ = QStringList();
}

}  // namespace data
