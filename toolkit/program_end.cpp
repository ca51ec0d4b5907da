// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/program_end.h"

#include "toolkit/widgets.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

// The sanitizer tree checks for leaks where the program ends (see EndProgram).
#if defined(__SANITIZE_ADDRESS__)
#define RBK_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RBK_LEAK_CHECK 1
#endif
#endif
#ifdef RBK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace tk {

namespace {

// Whether the program ends, the boxes shown, the test hooks: the
// application owns them.
class EndState : public QObject {
    Q_OBJECT
public:
    bool ending = false;
    int messagesShown = 0;
    Hooks hooks;
};

EndState& State() {
    auto* state = qApp->findChild<EndState*>(QString(), Qt::FindDirectChildrenOnly);
    if (!state) {
        state = new EndState;
        state->setParent(qApp);
    }
    return *state;
}

}  // namespace

Hooks& TestHooks() {
    return State().hooks;
}

void MsgBox(QWidget* parent, const QString& prompt) {
    ++State().messagesShown;
    QWidget* window = parent ? parent->window() : nullptr;
    if (TestHooks().msgBox) {
        TestHooks().msgBox(window, prompt);
    } else {
        QMessageBox box(window);
        box.setWindowTitle(Title());
        box.setTextFormat(Qt::PlainText);
        box.setText(prompt);
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }
    // Nothing re-activates the window after a modal box without a window
    // manager (held by test_drill_screens).
    if (window && window->isVisible())
        window->activateWindow();
}

int MessageBoxesShown() {
    return State().messagesShown;
}

void EndProgram(int exitCode) {
    State().ending = true;
    if (TestHooks().endProgram) {
        TestHooks().endProgram(exitCode);
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef RBK_LEAK_CHECK
    // _Exit skips the exit-time leak check: run it here, so that whole-program
    // runs in the sanitizer tree fail on a leak. What the windows still hold
    // is reachable and not a leak.
    __lsan_do_leak_check();
#endif
    // At once: no destructor, no Qt teardown, no handler runs after the end.
    std::_Exit(exitCode);
}

bool Ending() {
    return State().ending;
}
void ResetEnding() {
    State().ending = false;
}

void Fatal(const QString& report) {
    std::fprintf(stderr, "%s\n", report.toUtf8().constData());
    std::fflush(stderr);
    QWidget* window = QApplication::activeWindow();
    MsgBox(window, report);
    EndProgram(EXIT_FAILURE);
}

}  // namespace tk

#include "program_end.moc"
