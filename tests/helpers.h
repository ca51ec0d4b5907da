// SPDX-License-Identifier: GPL-2.0-or-later
// The small helpers every test program and the whole-program driver share:
// text as a field shows it, the event loop's turn between two actions, typing
// as a keyboard does, and a clock the tests script.
#pragma once

#include "drill/clock.h"

#include <QString>

#include <functional>

class QWidget;

// Text filled out with spaces to the 20 characters of a field, as every list
// entry, box and expected form shows it.
QString Padded(const QString& text);
// Text between brackets, so that trailing spaces show in a message.
QString Bracketed(const QString& text);

// True under CI=true, where a check that cannot run here must fail, not skip.
bool InCi();

// Skips the test function with its reason, or under CI=true fails it: a
// skipped check has checked nothing. For a QtTest function (it returns).
#define RBK_SKIP(why)                                                                       \
    do {                                                                                    \
        const QString& rbkWhy_ = (why);                                                     \
        if (InCi())                                                                         \
            QFAIL(qPrintable(rbkWhy_ + QStringLiteral(" (CI=true: this check must run)"))); \
        QSKIP(qPrintable(rbkWhy_));                                                         \
    } while (false)

// Writes a fixture file whole, or stops the test program: no check after a
// fixture that was not written means anything.
void WriteFile(const QString& path, const QByteArray& bytes);
// Reads a fixture file whole, or stops the test program.
QByteArray ReadFile(const QString& path);

// Runs deferred handlers and posted events, as the event loop would between
// two of the learner's actions.
void Settle();

// Types text into a widget key by key, letters outside ASCII included (as an
// input method or a compose key would send them).
void TypeText(QWidget* w, const QString& text);

// A wall clock and a monotonic clock that move only when the hint's pause
// waits, so a pause takes no real time and runs no event loop. `onWait` runs
// once, at the first wait (inside the pause); `stepBy` moves the wall clock alone once, when
// the monotonic clock reaches `stepAt`. The wall clock wraps at midnight.
class ScriptedClock : public drill::Clock {
public:
    explicit ScriptedClock(double wallStart = 43200.3) : wall(wallStart) {}
    double SecondsSinceMidnight() override { return wall; }
    double MonotonicSeconds() override { return mono; }
    void Wait(double seconds) override;

    double wall;
    double mono = 5000.0;
    double stepAt = 1e9;
    double stepBy = 0;
    bool stepped = false;
    std::function<void()> onWait;
};
