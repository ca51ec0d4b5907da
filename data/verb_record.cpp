#include "verb_record.h"

#include "cp932.h"

FIX20 DecodeField(const char* bytes) { return FIX20(DecodeCp932(bytes, FIELD_BYTES)); }

void DecodeRecord(const char* bytes, VerbRecord* rec) {
    for (int k = 0; k < FIELD_COUNT; ++k) rec->Field(k) = DecodeField(bytes + k * FIELD_BYTES);
}

qint64 RecordCount(qint64 bytes, int recLen) {
    // Exact in integers, where a floating-point quotient could misround a tie.
    qint64 q = bytes / recLen;
    qint64 twice = 2 * (bytes % recLen);
    if (twice > recLen || (twice == recLen && q % 2 == 1)) ++q;
    return q;
}
