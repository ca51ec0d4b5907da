// SPDX-License-Identifier: GPL-2.0-or-later
// How the benchmark programs know that a window is on screen: its first paint
// has been done and handed to the window system. The start benchmark ends the
// product and the minimal Qt program the same way, at that moment.
#pragma once

#include <QWidget>

#include <functional>

// Calls `then` once, from the event loop, right after `window`'s first paint
// has been flushed (the paint event is followed by the flush in the same update).
void AfterFirstPaint(QWidget* window, std::function<void()> then);

// Ends the process at once, as the product's own end does, after writing its
// peak memory ("VmHWM: N kB") to standard output.
[[noreturn]] void EndNow();
