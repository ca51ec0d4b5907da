// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/input_gate.h"

#include "toolkit/list_box.h"
#include "toolkit/program_end.h"
#include "toolkit/screen_reader.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace tk {

namespace {

bool IsInput(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

void SelectPressedRow(QObject* target, QMouseEvent* press) {
    if (press->button() != Qt::LeftButton || press->modifiers() != Qt::NoModifier)
        return;
    auto* viewport = qobject_cast<QWidget*>(target);
    auto* list = viewport ? qobject_cast<ListBox*>(viewport->parentWidget()) : nullptr;
    if (!list || list->viewport() != viewport)
        return;
    const QModelIndex row = list->indexAt(press->position().toPoint());
    // Selected without moving the current row: that would scroll the list, and
    // the press, delivered next, would land on another row (held by
    // test_drill_screens and test_accessible).
    if (row.isValid())
        list->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
}

// Runs deferred LostFocus handlers before the next input event: a queued call
// alone would let a button's click or type-ahead run first. A key typed
// meanwhile goes where a handler has put the focus: the gate sees it first at
// its window (and its ShortcutOverride at the old focus widget), runs the
// handler there, and only then does the window give the key to the widget
// that has the focus now (held by test_toolkit's keysGoWhereTheFocusIs).
// The application owns it, and with it the handlers waiting.
class InputGate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool installed = false;
    bool running = false;
    std::deque<std::function<void()>> pending;
    // While the hint's pause holds them: input posted to the program and
    // closes, kept with their targets, posted again after it.
    int holds = 0;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> heldEvents;

    void Run() {
        if (running || holds > 0)
            return;
        running = true;
        while (!pending.empty()) {
            std::function<void()> handler = std::move(pending.front());
            pending.pop_front();
            if (!Ending())
                handler();
        }
        running = false;
    }
    void QueueRun() {
        QMetaObject::invokeMethod(
            this, [this] { Run(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (holds > 0) {
            // The window system keeps its key and mouse events queued in the
            // pause's loop; what was posted or a close would run handlers.
            if (!IsInput(event->type()) && event->type() != QEvent::Close)
                return false;
            heldEvents.emplace_back(target, event->clone());
            return true;
        }
        if (pending.empty() || running || !IsInput(event->type()))
            return false;
        // A press on a list row has moved the focus to it (that is why a handler
        // waits) but has not selected the row yet: the handler reads it selected.
        if (event->type() == QEvent::MouseButtonPress)
            SelectPressedRow(target, static_cast<QMouseEvent*>(event));
        const int messagesBefore = MessageBoxesShown();
        Run();
        // A message box opened inside a press takes its release (the window is
        // blocked meanwhile). Delivered now, the press would leave the button
        // drawn pressed, waiting for a release that has gone: drop it instead
        // (held by test_drill_screens).
        if (MessageBoxesShown() != messagesBefore && event->type() == QEvent::MouseButtonPress &&
            !(QGuiApplication::mouseButtons() & static_cast<QMouseEvent*>(event)->button()))
            return true;
        return false;
    }
};

// The application's gate, made on first use.
InputGate& Gate() {
    auto* gate = qApp->findChild<InputGate*>(QString(), Qt::FindDirectChildrenOnly);
    if (!gate) {
        gate = new InputGate;
        gate->setParent(qApp);
    }
    return *gate;
}

}  // namespace

void Install() {
    InputGate& gate = Gate();
    if (gate.installed)
        return;
    gate.installed = true;
    InstallScreenReader();
    qApp->installEventFilter(&gate);
}

void Defer(std::function<void()> handler) {
    InputGate& gate = Gate();
    gate.pending.push_back(std::move(handler));
    gate.QueueRun();
}

void RunPending() {
    Gate().Run();
}

bool RunningDeferred() {
    return Gate().running;
}

HeldHandlers::HeldHandlers() {
    ++Gate().holds;
}

HeldHandlers::~HeldHandlers() {
    InputGate& gate = Gate();
    if (--gate.holds > 0)
        return;
    // Posted again in order; the gate runs the handlers before the first.
    for (auto& [target, event] : std::exchange(gate.heldEvents, {}))
        if (target)
            QCoreApplication::postEvent(target, event.release());
    if (!gate.pending.empty())
        gate.QueueRun();
}

}  // namespace tk

#include "input_gate.moc"
