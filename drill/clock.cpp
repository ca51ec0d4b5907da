// SPDX-License-Identifier: GPL-2.0-or-later
#include "drill/clock.h"

#include <QEventLoop>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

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
    void Wait(double seconds) override {
        // Posted events, timers and the window system's other events run, the
        // screen reader's D-Bus calls among them; key and mouse events stay
        // queued for after the pause. A precise timer ends it within a
        // millisecond (bench: "the hint's pause").
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(std::chrono::milliseconds(static_cast<long>(std::ceil(seconds * 1000))));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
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

void Pause(Clock& clock) {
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
        const double monoLeft = MAX_PAUSE_SECONDS - (clock.MonotonicSeconds() - monoStart);
        if (monoLeft <= 0)
            return;
        clock.Wait(std::min({need - elapsed, monoLeft, WALL_CHECK_SECONDS}));
    }
}

}  // namespace drill
