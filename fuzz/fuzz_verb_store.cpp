// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as the whole data file, read the way the screens read it:
// a regular file never fails, every record lists as 20 characters, reads past
// the end are blank.
#include "data/verb_store.h"
#include "fuzz_check.h"

#include <QString>

#include <fcntl.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace data;

namespace {

struct Count : ListSink {
    qint64 items = 0;
    void AddItems(const QStringList& names) override {
        for (const QString& n : names) FUZZ_REQUIRE(n.toUcs4().size() == FIX20::LEN);
        items += names.size();
    }
};

std::string folder;  // where the data file is written
int home = -1;       // the folder the fuzzer runs in, for its corpus paths

void RemoveFolder() {
    ::unlink((folder + "/" + VERB_FILE_NAME).c_str());
    ::rmdir(folder.c_str());
}

// The store reads "fra_verb.dat" in the working folder: each input runs in
// a folder of its own, and the fuzzer's relative paths still work between.
struct InFolder {
    InFolder() { FUZZ_REQUIRE(::chdir(folder.c_str()) == 0); }
    ~InFolder() { FUZZ_REQUIRE(::fchdir(home) == 0); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/rbk-fuzz-XXXXXX";
    home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (home < 0 || !::mkdtemp(pattern.data()))
        std::abort();
    folder = pattern;
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InFolder here;
    int fd = ::open(VERB_FILE_NAME, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    FUZZ_REQUIRE(fd >= 0);
    FUZZ_REQUIRE(::write(fd, data, size) == static_cast<ssize_t>(size));
    ::close(fd);

    VerbStore store;
    store.onFatal = [](const QString& report) {
        std::fprintf(stderr, "unexpected failure: %s\n", report.toUtf8().constData());
        std::abort();
    };
    store.OpenVerbFile();
    FUZZ_REQUIRE(store.IsOpen());
    FUZZ_REQUIRE(store.REC_COUNT() == RecordCount(static_cast<qint64>(size)));
    Count list;
    store.FillVerbList(list);
    FUZZ_REQUIRE(list.items == store.REC_COUNT());
    for (qint64 n : {qint64(1), store.REC_COUNT(), store.REC_COUNT() + 1, qint64(0)}) {
        const RecordView rec = store.ReadVerbRec(n);
        FUZZ_REQUIRE(store.REC_NO() == n);
        const bool inFile = n >= 1 && n <= store.REC_COUNT();
        if (!inFile)
            FUZZ_REQUIRE(rec.Field(NAME_FIELD) == FIX20::Spaces());
        // A record the file ends inside reads its missing bytes as spaces.
        const qint64 held = static_cast<qint64>(size) - (n - 1) * RECORD_BYTES;
        if (inFile && held <= RECORD_BYTES - FIELD_BYTES)
            FUZZ_REQUIRE(rec.Field(FIELD_COUNT - 1) == FIX20::Spaces());
    }
    return 0;
}
