// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/screen_reader.h"

#include "toolkit/list_box.h"
#include "toolkit/text_box_access.h"
#include "toolkit/widgets.h"

#include <QAccessibleWidget>
#include <QApplication>

#include <vector>

namespace tk {

namespace {

// What a screen reader hears as a notification each time it shows; it takes
// no room and never the focus, so nothing changes on the screen. It shows
// once: when its window hides it stays hidden, for a screen reader announces
// every notification that shows with a window (old verdicts and hints, each
// time a drill opened; held by test_accessible and test_screen_reader).
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Hide && watched == parent())
            hide();
        return false;
    }
};

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    // A screen is a window with its caption as name; Qt would call it a
    // filler, which a screen reader announces as a blank. Both kinds are held
    // by test_accessible.
    if (auto* screen = qobject_cast<Screen*>(object); screen && screen->isWindow())
        return new QAccessibleWidget(screen, QAccessible::Window);
    if (TextBox* box = TextBox::Of(object))
        return TextBoxAccessible(box);
    return nullptr;
}

// Whether a screen reader listens: Qt's bridge tells its observers when one
// starts or stops. Announcements are made only then (a new widget for each
// Enter costs half as much again as judging it); a list's rows say what they
// are called whenever asked (its model). When a screen reader starts, no list
// it has left keeps a current row. The application owns it.
class ScreenReaderState : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    ScreenReaderState() { QAccessible::installActivationObserver(this); }
    ~ScreenReaderState() override { QAccessible::removeActivationObserver(this); }
    Q_DISABLE_COPY_MOVE(ScreenReaderState)

    bool listening = false;

    void accessibilityActiveChanged(bool active) override {
        listening = active;
        if (!active)
            return;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* list = qobject_cast<ListBox*>(w))
                list->ScreenReaderStarted();
    }
};

ScreenReaderState* State() {
    return qApp ? qApp->findChild<ScreenReaderState*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

}  // namespace

bool ScreenReaderListening() {
    const ScreenReaderState* state = State();
    return state && state->listening;
}

void InstallScreenReader() {
    if (State())
        return;
    QAccessible::installFactory(AccessibleFactory);
    auto* state = new ScreenReaderState;
    state->setParent(qApp);
    // A bridge already told of a screen reader (its observers may have been
    // told before this one was installed).
    if (QAccessible::isActive())
        state->listening = true;
}

void Announce(QWidget* near, const QString& text) {
    if (!near || !ScreenReaderListening())
        return;
    QWidget* window = near->window();
    // One object for each announcement: a screen reader that asks for the
    // text a little later still gets the one it was told of. The oldest go.
    constexpr int KEPT = 4;
    std::vector<Announcer*> earlier;
    for (QObject* child : window->children())
        if (auto* a = qobject_cast<Announcer*>(child))
            earlier.push_back(a);
    for (size_t i = 0; i + KEPT <= earlier.size(); ++i) delete earlier[i];
    auto* announcer = new Announcer(window);
    announcer->setAccessibleName(text);
    announcer->show();
}

}  // namespace tk

#include "screen_reader.moc"
