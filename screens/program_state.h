// SPDX-License-Identifier: GPL-2.0-or-later
// The program-wide state every screen shares: the verb store, the answer list
// of the item in play and the two built-in tables. One object holds it for the
// whole run; the screens get it by reference.
#pragma once

#include "data/verb_store.h"
#include "drill/answers.h"

#include <array>

using Table = std::array<data::FIX20, 61>;

struct ProgramState {
    data::VerbStore VERB;
    drill::AnswerList ANSWER;
    Table PRON_TBL;
    Table OTHR_TBL;
    // French speech, for this run only: off at start; refused for the run
    // once no server or no French voice was found (said once, in a box).
    bool speaking = false;
    bool speechRefused = false;
};

enum class ScreenId { Main, Verb, Part, Noun, Othr };

// Shows a screen, creating and loading it on its first showing.
class Navigator {
public:
    virtual void ShowScreen(ScreenId id) = 0;

protected:
    ~Navigator() = default;
};
