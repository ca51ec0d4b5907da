// SPDX-License-Identifier: GPL-2.0-or-later
#include "shown.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            // Queued: the flush to the window system follows this paint event.
            QMetaObject::invokeMethod(qApp, std::move(then_), Qt::QueuedConnection);
            then_ = nullptr;
            target->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then) {
    window->installEventFilter(new PaintWatch(window, std::move(then)));
}

void EndNow() {
    // The peak resident size, for the benchmark that started this process:
    // the child's own figure, since one from wait4() can include the parent's.
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                std::fputs(line, stdout);
        std::fclose(status);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}
