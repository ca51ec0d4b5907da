// SPDX-License-Identifier: GPL-2.0-or-later
// Modal message boxes and the end of the program: a box captioned with the
// program's title that gives the focus back to its window, the end that runs
// nothing after it, and the report of a failure nobody foresees. Tests replace
// the box and the end through hooks.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tk {

// A modal message box captioned with the program's title, the prompt and an
// OK button, no icon. Returns when closed; the parent window is active again.
void MsgBox(QWidget* parent, const QString& prompt);
// How many boxes have been shown: the input gate sees one opened inside an
// input event.
int MessageBoxesShown();

// Ends the program at once: no further event or handler runs, every window
// goes and the open files are released with the process.
void EndProgram(int exitCode);
// True once EndProgram has been called (only observable where a test hook
// keeps the process alive).
bool Ending();

// A failure the program does not foresee: the report goes to standard error
// and into a message box, then the program ends with a non-zero status.
void Fatal(const QString& report);

// Test hooks: replace the message box and the end of the program.
struct Hooks {
    std::function<void(QWidget* parent, const QString& prompt)> msgBox;
    std::function<void(int exitCode)> endProgram;
};
Hooks& TestHooks();
void ResetEnding();

}  // namespace tk
