// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/verb_record.h"

#include "data/cp932.h"

#include <algorithm>
#include <cstring>

namespace data {

namespace {

// Every NUL in a field's trailing padding reads as the space the format pads
// with, mixed with spaces or not: C tools pad with NULs, and a strcpy into a
// space-filled field leaves one NUL before the spaces. A field of NULs and
// spaces only is empty; a NUL before the last other byte stays. Neither NUL
// nor space is ever the second byte of a CP932 character, so the bytes can be
// looked at one by one.
const char* NulPaddingAsSpaces(const char* bytes, char* copy) {
    if (!std::memchr(bytes, '\0', FIELD_BYTES))
        return bytes;
    int end = FIELD_BYTES;
    while (end > 0 && (bytes[end - 1] == '\0' || bytes[end - 1] == ' ')) --end;
    if (!std::memchr(bytes + end, '\0', static_cast<size_t>(FIELD_BYTES - end)))
        return bytes;
    std::copy(bytes, bytes + end, copy);
    std::fill(copy + end, copy + FIELD_BYTES, ' ');
    return copy;
}

bool IsAscii(const char* bytes) {
    unsigned char any = 0;
    for (int i = 0; i < FIELD_BYTES; ++i) any |= static_cast<unsigned char>(bytes[i]);
    return any < 0x80;
}

}  // namespace

FIX20 DecodeField(const char* field) {
    char copy[FIELD_BYTES];
    const char* bytes = NulPaddingAsSpaces(field, copy);
    // Most fields are ASCII; reading a record decodes 53 of them.
    if (IsAscii(bytes))
        return FIX20::FromAscii(bytes);
    return FIX20(DecodeCp932(bytes, FIELD_BYTES));
}

QString FieldText(const char* field) {
    char copy[FIELD_BYTES];
    const char* bytes = NulPaddingAsSpaces(field, copy);
    // 20 bytes decode to at most 20 characters, none of them a surrogate:
    // filling out with spaces is all FIX20 would do.
    QString text(FIX20::LEN, Qt::Uninitialized);
    QChar* out = text.data();
    const qsizetype done = DecodeCp932To(bytes, FIELD_BYTES, out);
    if (done < 0)
        return DecodeField(bytes).Text();
    std::fill(out + done, out + FIX20::LEN, QChar(u' '));
    return text;
}

void DecodeRecord(const char* bytes, VerbRecord* rec) {
    for (int k = 0; k < FIELD_COUNT; ++k) rec->Field(k) = DecodeField(bytes + k * FIELD_BYTES);
}

qint64 RecordCount(qint64 bytes, int recLen) {
    // Exact in integers, where a floating-point quotient could misround a tie.
    qint64 q = bytes / recLen;
    qint64 twice = 2 * (bytes % recLen);
    if (twice > recLen || (twice == recLen && q % 2 == 1))
        ++q;
    return q;
}

}  // namespace data
