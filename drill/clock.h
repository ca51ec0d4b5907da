// SPDX-License-Identifier: GPL-2.0-or-later
// The clock the hint's pause waits on: the local wall clock in seconds since
// midnight, with a monotonic reading beside it to bound the wait.
#pragma once

namespace drill {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double SecondsSinceMidnight() = 0;
    virtual double MonotonicSeconds() = 0;
    // Waits that long; no input is handled meanwhile.
    virtual void Wait(double seconds) = 0;
};

// The machine's clocks. Its Wait runs a local event loop that leaves the
// learner's input queued, so a screen reader's questions are answered while
// the form shows; the caller holds the deferred handlers (tk::HeldHandlers).
Clock& SystemClock();

inline constexpr double SECONDS_PER_DAY = 86400.0;
// However the wall clock moves (summer time, a correction), no pause is longer.
inline constexpr double MAX_PAUSE_SECONDS = 1.5;
// The longest single wait: a wall clock set forward ends the pause this soon.
inline constexpr double WALL_CHECK_SECONDS = 0.1;

// Rounds to the nearest whole number, a tie going to the even neighbour.
double RoundHalfEven(double x);

// Waits until the wall clock reaches its reading now, rounded, plus one second:
// between half a second and one and a half. Ends when midnight falls inside
// the wait, and at the latest after MAX_PAUSE_SECONDS of monotonic time.
// Each wait lasts until the nearest of those ends, WALL_CHECK_SECONDS at most.
void Pause(Clock& clock);

}  // namespace drill
