// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as field text, as a record and as a file length: decoding
// never fails, every field is 20 characters, the count rounds as it should.
#include "data/cp932.h"
#include "data/verb_record.h"
#include "fuzz_check.h"

#include <QList>

#include <cstdint>
#include <cstring>

using namespace data;

namespace {

int CodePoints(const QString& s) {
    return static_cast<int>(s.toUcs4().size());
}

void CheckDecode(const char* bytes, qsizetype n) {
    const QString text = DecodeCp932(bytes, n);
    // One character for one or two bytes, one U+FFFD for each bad byte.
    FUZZ_REQUIRE(text.size() <= n);
    bool ascii = true;
    for (qsizetype i = 0; i < n; ++i) ascii = ascii && static_cast<unsigned char>(bytes[i]) < 0x80;
    if (ascii)
        FUZZ_REQUIRE(text == QString::fromLatin1(bytes, n));
}

void CheckRecord(const uint8_t* data, size_t size) {
    char bytes[RECORD_BYTES];
    std::memset(bytes, ' ', sizeof bytes);
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    VerbRecord rec;
    DecodeRecord(bytes, &rec);
    for (int k = 0; k < FIELD_COUNT; ++k) {
        FUZZ_REQUIRE(CodePoints(rec.Field(k).Text()) == FIX20::LEN);
        FUZZ_REQUIRE(rec.Field(k) == DecodeField(bytes + k * FIELD_BYTES));
    }
}

void CheckCount(const uint8_t* data, size_t size) {
    uint64_t raw = 0;
    std::memcpy(&raw, data, std::min(size, sizeof raw));
    const qint64 bytes = static_cast<qint64>(raw >> 1);  // any length a file can have
    const qint64 q = RecordCount(bytes);
    FUZZ_REQUIRE(q >= 0);
    // Nearest whole number of records; on a tie the even one.
    // How far the length is from q whole records (without overflowing q * 1060).
    const qint64 off = bytes % RECORD_BYTES - (q - bytes / RECORD_BYTES) * RECORD_BYTES;
    FUZZ_REQUIRE(2 * off <= RECORD_BYTES && 2 * off >= -RECORD_BYTES);
    if (2 * off == RECORD_BYTES || 2 * off == -RECORD_BYTES)
        FUZZ_REQUIRE(q % 2 == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckDecode(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (size >= FIELD_BYTES)
        CheckDecode(reinterpret_cast<const char*>(data), FIELD_BYTES);
    CheckRecord(data, size);
    CheckCount(data, size);
    return 0;
}
