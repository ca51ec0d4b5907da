// SPDX-License-Identifier: GPL-2.0-or-later
// Deferred handlers and the input gate. A LostFocus handler may open a modal
// box, which must not happen inside a focus event; so it runs once the focus
// change is over, and always before the next key or mouse event reaches a
// window (an application event filter sees to that). Keys typed meanwhile go
// where the handler has put the focus (test_toolkit's keysGoWhereTheFocusIs).
#pragma once

#include <functional>

namespace tk {

// Installs what the boundary needs on the application: the input gate, and
// the screen-reader layer (see screen_reader.h).
void Install();

// Runs `handler` once the current focus change is over, and in any case
// before the next key or mouse event is delivered.
void Defer(std::function<void()> handler);
// Runs whatever is pending now (tests call it through processEvents too).
void RunPending();
// True while deferred handlers run: the program moving the focus from inside
// one is not the learner leaving a control.
bool RunningDeferred();

// While one lives (the hint's pause, which runs a local event loop), no
// deferred handler runs, and key and mouse events posted to the program and
// window closes wait; they come after the last one ends, in order. Held by
// test_answer_sheet's pauseRunsNoHandler.
class HeldHandlers {
public:
    HeldHandlers();
    ~HeldHandlers();
    HeldHandlers(const HeldHandlers&) = delete;
    HeldHandlers& operator=(const HeldHandlers&) = delete;
};

}  // namespace tk
