// SPDX-License-Identifier: GPL-2.0-or-later
// A virtual X display of the test program's own, for the tests that measure
// what is drawn on the xcb platform (the offscreen platform's font metrics
// are not the screen's). Started before the QApplication, ended with the
// program.
#pragma once

#include <QString>

// Starts Xvfb (96 dpi, no TCP) and points DISPLAY and QT_QPA_PLATFORM at it.
// False, with the reason, when it cannot start.
bool StartOwnDisplay(QString* why);

// main() for a test object that needs its own display: without one it is
// skipped (status 77) with the reason, but under CI=true it fails (status 1).
#define RBK_TEST_ON_OWN_DISPLAY(TestObject)     \
    int main(int argc, char** argv) {           \
        QString why;                            \
        if (!StartOwnDisplay(&why))             \
            return NoOwnDisplay(why);           \
        QApplication app(argc, argv);           \
        QTEST_SET_MAIN_SOURCE_PATH              \
        TestObject test;                        \
        return QTest::qExec(&test, argc, argv); \
    }

// Reports why there is no display; the status to end with.
int NoOwnDisplay(const QString& why);
