// SPDX-License-Identifier: GPL-2.0-or-later
// The verb-data tool's words for a record, in one place: the persons' names
// and the tenses' keys, each field's English name (its words in tool_words.h)
// and its key in our corrections and the tab-separated form, the record
// bounds the tool keeps, the verb lists' width with the one rule it is
// measured by, and what counts as a control character. The numbers themselves (fields, tenses,
// persons) are the record format's, in data/verb_record.h.
#pragma once

#include "data/verb_record.h"

#include <QString>
#include <QStringView>

#include <optional>

// The persons as the tool writes them, in person order: show's rows, the
// tab-separated header ("直説法現在 je") and our corrections ("imper.tu").
inline constexpr const char* PERSONS[data::PERSON_COUNT] = {"je",   "tu",   "il",
                                                            "nous", "vous", "ils"};
// The tenses' keys in our corrections ("pres.je"), in tense order.
inline constexpr const char* TENSE_KEYS[data::TENSE_COUNT] = {"pres",    "imparf", "fut", "subj",
                                                              "subjimp", "cond",   "ps",  "imper"};
// The head fields' keys: the tab-separated header ("名前 name") and, for the
// participles and the gerund, our corrections ("pp", "ppr", "gerund").
inline constexpr const char* HEAD_KEYS[data::HEAD_FIELDS] = {"name", "pp", "ppr", "aux", "gerund"};

// A short English name of record field k, for messages ("indicative present tu").
QString FieldName(int k);
// The field a corrections file names: "pp", "ppr", "gerund" or "TENSE.PERSON" with
// TENSE one of TENSE_KEYS and PERSON one of PERSONS. Empty when the key names
// nothing.
std::optional<int> FieldByKey(const QString& key);
// The tab-separated form's label of field k, Japanese and English
// ("名前 name", "過去分詞 pp", "直説法現在 je", …, "命令法 ils").
QString ColumnLabel(int k);

// The most records the format's signed 16-bit record count holds: import
// refuses more, check reports more as a fault.
inline constexpr qint64 FORMAT_RECORD_LIMIT = 32767;
// The most records ロンベリカ itself reads (its verb store's bound).
inline constexpr qint64 PROGRAM_RECORD_LIMIT = data::MAX_RECORDS;

// Columns of a name the verb lists of the verb and participle drills draw
// whole: 14 in the layout's font, and two more drawn narrower
// (screens/verb_rows.cpp; test_verb_names holds it).
inline constexpr int LIST_COLUMNS = 16;
// The one width rule: a character takes as many columns as its CP932 bytes,
// one for ASCII (¥ and ‾ included) and half-width katakana, two for every
// other character, Greek and Cyrillic included. CP932 is the field's own
// measure (20 bytes, 20 columns), and the Japanese fonts the layout names draw
// its double-byte characters full-width. A character CP932 lacks counts two;
// U+FFFD, which stands for one byte that did not decode, counts one.
int ListWidth(QStringView text);

// A control character: C0, DEL, C1, and the line and paragraph separators,
// which would break a line or drive a terminal. Messages show it as <U+001B>.
bool IsControl(char32_t c);
// A byte of CP932 text that is a control character (bytes 0x80 and up are
// lead bytes of CP932, not C1 controls).
bool IsControlByte(char b);
