// SPDX-License-Identifier: GPL-2.0-or-later
// The clock the hint's pause waits on: the local wall clock in seconds since
// midnight, with a monotonic reading beside it to bound the wait.
#pragma once

#include <functional>

namespace drill {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double SecondsSinceMidnight() = 0;
    virtual double MonotonicSeconds() = 0;
    virtual void Sleep(double seconds) = 0;
};

// The machine's clocks.
Clock& SystemClock();

inline constexpr double SECONDS_PER_DAY = 86400.0;
// However the wall clock moves (summer time, a correction), no pause is longer.
inline constexpr double MAX_PAUSE_SECONDS = 1.5;

// Rounds to the nearest whole number, a tie going to the even neighbour.
double RoundHalfEven(double x);

// Waits until the wall clock reaches its reading now, rounded, plus one second:
// between half a second and one and a half. Ends when midnight falls inside
// the wait, and at the latest after MAX_PAUSE_SECONDS of monotonic time.
// `meanwhile` runs between the clock's readings.
void Pause(Clock& clock, const std::function<void()>& meanwhile = {});

}  // namespace drill
