// SPDX-License-Identifier: GPL-2.0-or-later
// The record format of "fra_verb.dat": a headerless run of 1060-byte records,
// each 53 text fields of 20 bytes (CP932, filled out with spaces).
//   field 0 the verb's name as listed, 1 past participle, 2 present participle,
//   3 auxiliary, 4 gerund, 5 + k conjugation entry k = tense * 6 + person.
#pragma once

#include "data/fix20.h"

#include <QString>

#include <array>

namespace data {

inline constexpr char VERB_FILE_NAME[] = "fra_verb.dat";
inline constexpr int RECORD_BYTES = 1060;
// The most records the program reads from a data file (VerbStore says why);
// here, where the verb-data tool finds it too, which tells of a file past it.
inline constexpr qint64 MAX_RECORDS = 100000;
inline constexpr int FIELD_BYTES = 20;
inline constexpr int FIELD_COUNT = 53;
inline constexpr int HEAD_FIELDS = 5;
inline constexpr int TENSE_COUNT = 8;
inline constexpr int PERSON_COUNT = 6;
inline constexpr int CONJ_COUNT = TENSE_COUNT * PERSON_COUNT;

// The head fields by number, in file order.
inline constexpr int NAME_FIELD = 0;
inline constexpr int PAST_PART_FIELD = 1;
inline constexpr int PRES_PART_FIELD = 2;
inline constexpr int AUX_FIELD = 3;
inline constexpr int GERUND_FIELD = 4;

// Tenses in the order of the conjugation block (and of the tense list).
enum Tense : int {
    IND_PRESENT,
    IND_IMPERFECT,
    IND_FUTURE,
    SUBJ_PRESENT,
    SUBJ_IMPERFECT,
    COND_PRESENT,
    IND_SIMPLE_PAST,
    IMPERATIVE,
};
// Persons: singular, then plural.
enum Person : int { JE, TU, IL, NOUS, VOUS, ILS };

// Conjugation entry k = tense * 6 + person (the index into CONJ), and its field.
constexpr int ConjEntry(int tense, int person) {
    return tense * PERSON_COUNT + person;
}
constexpr int ConjField(int tense, int person) {
    return HEAD_FIELDS + ConjEntry(tense, person);
}
// The tense and person of field k, which must be a conjugation field.
constexpr bool IsConjField(int k) {
    return k >= HEAD_FIELDS && k < FIELD_COUNT;
}
constexpr int TenseOf(int k) {
    return (k - HEAD_FIELDS) / PERSON_COUNT;
}
constexpr int PersonOf(int k) {
    return (k - HEAD_FIELDS) % PERSON_COUNT;
}
// The imperative has forms for tu, nous and vous only.
constexpr bool HasImperativeForm(int person) {
    return person == TU || person == NOUS || person == VOUS;
}

// Tense order of the conjugation block; also the order of the tense list.
// The program's and the tool's words both, kept with the rest (program_words.cpp).
const std::array<QString, TENSE_COUNT>& TenseLabels();

struct VerbRecord {
    FIX20 NAME;
    FIX20 PAST_PART;
    FIX20 PRES_PART;
    FIX20 AUX;
    FIX20 GERUND;
    std::array<FIX20, CONJ_COUNT> CONJ;

    // Field k of the record, 0 to 52, in file order.
    FIX20& Field(int k) {
        return k < HEAD_FIELDS ? Head(k) : CONJ[static_cast<size_t>(k - HEAD_FIELDS)];
    }
    const FIX20& Field(int k) const { return const_cast<VerbRecord*>(this)->Field(k); }

private:
    FIX20& Head(int k) {
        switch (k) {
            case 0:
                return NAME;
            case 1:
                return PAST_PART;
            case 2:
                return PRES_PART;
            case 3:
                return AUX;
            default:
                return GERUND;
        }
    }
};

// Decodes one field's 20 bytes. Every NUL after the field's text reads as a
// space, as a C tool's padding, whatever spaces are among them; a field of
// NULs (and spaces) only is empty; a NUL with text after it decodes as it is.
FIX20 DecodeField(const char* bytes);
// The same field as listed: DecodeField(bytes).Text(), made without the trip
// through FIX20's 32-bit characters, which costs more than the decoding.
QString FieldText(const char* bytes);

// Decodes one whole record of RECORD_BYTES bytes.
void DecodeRecord(const char* bytes, VerbRecord* rec);

// One record's bytes seen as its fields, each decoded only when asked: the
// participle drill needs 4 of the 53, the verb drill 6. The bytes belong to
// whoever made the view (the verb store keeps them for the whole run).
class RecordView {
public:
    explicit RecordView(const char* bytes) : bytes_(bytes) {}

    // Field k, 0 to 52, in file order.
    FIX20 Field(int k) const { return DecodeField(bytes_ + k * FIELD_BYTES); }
    FIX20 Conj(int tense, int person) const { return Field(ConjField(tense, person)); }

private:
    const char* bytes_;
};

// The number of records a file of `bytes` bytes counts: the length divided by
// the record length, rounded to the nearest whole number, a tie to the even one.
qint64 RecordCount(qint64 bytes, int recLen = RECORD_BYTES);

}  // namespace data
