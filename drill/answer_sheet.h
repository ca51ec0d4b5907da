// SPDX-License-Identifier: GPL-2.0-or-later
// The answer sheet every drill screen works with: it holds the screen's answer
// boxes, its verdict box, its hint and cancel buttons and its home list, and
// judges each entry against the program-wide ANSWER on Enter.
//
//   list left / "開始" → the screen calls ClearSheet, LoadAnswers, focus to box 0
//   Enter in box i     → OnBoxKey: the entry read as our notation (é as e'),
//                        then "Vrai " (blue) and on to box i + 1, or
//                        "Faux " (red) and box i emptied for another try;
//                        the last box right clears the sheet, focus to the home list
//   "？"               → OnHint: box CUR_BOX shows its form in red for about a second
//   "キャンセル"       → OnCancel: the answers in play blanked, back to the menu
#pragma once

#include "drill/answers.h"
#include "drill/clock.h"
#include "toolkit/toolkit.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace drill {

class AnswerSheet {
public:
    // The screen's widgets; `leave` hides the screen and shows the main one.
    struct Widgets {
        std::vector<tk::TextBox*> V_CONJ;
        tk::TextBox* V_MSG = nullptr;
        tk::CommandButton* Command3 = nullptr;  // "？"
        tk::CommandButton* Command2 = nullptr;  // "キャンセル"
        tk::ListBox* home = nullptr;
    };

    AnswerSheet(AnswerList& answer, const Widgets& widgets, std::function<void()> leave);
    AnswerSheet(const AnswerSheet&) = delete;
    AnswerSheet& operator=(const AnswerSheet&) = delete;

    int N() const { return static_cast<int>(w_.V_CONJ.size()); }

    // Sets ANSWER(0) to ANSWER(N - 1); the entries after them keep what they held.
    void LoadAnswers(std::span<const data::FIX20> forms);
    void ClearSheet();
    void OnBoxFocus(int i);
    void OnBoxKey(int i, int& keyCode);
    void OnHint();
    // The hint from the keyboard (F1 in box i): for the box in hand, which
    // is the one that last received the focus.
    void OnHintKey(int i);
    void OnCancel();

    std::array<data::FIX20, ANSWER_COUNT> TYPED;
    qint16 CUR_BOX = 0;
    // Runs on a right answer in box i and when box i shows its hint, before
    // the pause: the screen says the form in French if speech is on, and
    // returns whether it did. It must return at once.
    std::function<bool(int box)> Speak;
    // The clock the hint waits on; tests give it a scripted one.
    Clock* clock = &SystemClock();

private:
    AnswerList& ANSWER;
    Widgets w_;
    std::function<void()> leave_;
};

}  // namespace drill
