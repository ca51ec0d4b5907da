// SPDX-License-Identifier: GPL-2.0-or-later
// ANSWER: the expected forms of the item in play, entry i for answer box i.
// One list for the whole program; every entry starts as 20 NUL characters,
// which no typed entry can equal.
#pragma once

#include "data/fix20.h"

#include <array>

namespace drill {

inline constexpr int ANSWER_COUNT = 6;
using AnswerList = std::array<data::FIX20, ANSWER_COUNT>;

}  // namespace drill
