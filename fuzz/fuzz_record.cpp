// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as field text, as a record and as a file length: decoding
// never fails, every field is 20 characters, NULs after a field's text read as
// spaces (among spaces or not), the count rounds as it should; and as an answer box's entry, over
// an alphabet of French letters, marks and spaces: reading only the part
// that decides the 20 compared characters gives what reading it whole does.
#include "data/cp932.h"
#include "data/fix20.h"
#include "data/notation.h"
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

void CheckNulPadding(const uint8_t* data, size_t size) {
    char field[FIELD_BYTES] = {};
    std::memcpy(field, data, std::min(size, sizeof field));
    int end = FIELD_BYTES;
    while (end > 0 && (field[end - 1] == '\0' || field[end - 1] == ' ')) --end;
    if (end == FIELD_BYTES)
        return;
    char spaced[FIELD_BYTES];
    std::memcpy(spaced, field, sizeof field);
    std::memset(spaced + end, ' ', static_cast<size_t>(FIELD_BYTES - end));
    FUZZ_REQUIRE(DecodeField(field) == DecodeField(spaced));
    FUZZ_REQUIRE(FieldText(field) == DecodeField(spaced).Text());
}

void CheckEntry(const uint8_t* data, size_t size) {
    static const char16_t alphabet[] = {
        u'a',      u'e',      u'i',      u'c',      u'E',      u' ',      u'\'',     u'\t',
        u'\n',     u'\r',     u'\u00a0', u'\u202f', u'\u00e9', u'\u00e8', u'\u00e7', u'\u0153',
        u'\u2019', u'\u0301', u'\u0300', u'\u0302', u'\u0308', u'\u0327', u'\u0323', u'\u0301'};
    QString entry;
    int run = 0;
    bool streamSafe = true;
    for (size_t i = 0; i < size; ++i) {
        const char16_t c = alphabet[data[i] % (sizeof alphabet / sizeof alphabet[0])];
        run = QChar::combiningClass(char32_t(c)) == 0 ? 0 : run + 1;
        streamSafe = streamSafe && run <= 30;
        entry += QChar(c);
    }
    const QString read = SplitEntry(entry).read;
    FUZZ_REQUIRE(read.size() <= 2 * 20 * 31);
    if (!streamSafe)
        return;
    // Read whole: the trailing line breaks and tabs gone, no-break spaces as spaces.
    QString whole = entry;
    qsizetype end = whole.size();
    bool pasted = false;
    while (end > 0 && QStringView(u" \t\n\r\u00a0\u202f").contains(whole[end - 1])) {
        pasted =
            pasted || whole[end - 1] == u'\t' || whole[end - 1] == u'\n' || whole[end - 1] == u'\r';
        --end;
    }
    if (pasted)
        whole.truncate(end);
    whole.replace(u'\u00a0', u' ').replace(u'\u202f', u' ');
    FUZZ_REQUIRE(FIX20(read) == FIX20(EntryToNotation(whole)));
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
    CheckNulPadding(data, size);
    CheckEntry(data, size);
    CheckCount(data, size);
    return 0;
}
