// SPDX-License-Identifier: GPL-2.0-or-later
#include "drill/clock.h"

#include <QTime>

#include <chrono>
#include <cmath>
#include <thread>

namespace drill {

namespace {

class MachineClock : public Clock {
public:
    double SecondsSinceMidnight() override {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }
    double MonotonicSeconds() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    void Sleep(double seconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

}  // namespace

Clock& SystemClock() {
    static MachineClock clock;
    return clock;
}

double RoundHalfEven(double x) {
    double down = std::floor(x);
    double frac = x - down;
    if (frac > 0.5)
        return down + 1;
    if (frac < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1;
}

void Pause(Clock& clock, const std::function<void()>& meanwhile) {
    const double start = clock.SecondsSinceMidnight();
    const double monoStart = clock.MonotonicSeconds();
    const double need = RoundHalfEven(start) + 1 - start;
    // Only a wait that reaches midnight may see the clock start again from 0.
    const bool crossesMidnight = start + need >= SECONDS_PER_DAY;
    for (;;) {
        double elapsed = clock.SecondsSinceMidnight() - start;
        // Just past midnight the reading is small again; a clock set back is
        // not midnight, and only the monotonic bound ends that wait.
        if (elapsed < 0 && crossesMidnight && elapsed + SECONDS_PER_DAY <= need + 1.0)
            elapsed += SECONDS_PER_DAY;
        if (elapsed >= need)
            return;
        if (clock.MonotonicSeconds() - monoStart >= MAX_PAUSE_SECONDS)
            return;
        clock.Sleep(0.005);
        if (meanwhile)
            meanwhile();
    }
}

}  // namespace drill
