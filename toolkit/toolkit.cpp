// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/toolkit.h"

#include "data/notation.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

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

bool ending = false;
bool running = false;
int messagesShown = 0;  // counts MsgBox calls, so the input gate sees one open
std::deque<std::function<void()>> pending;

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
    // the press, delivered next, would land on another row.
    if (row.isValid())
        list->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
}

// Qt's AT-SPI bridge, once a screen reader has asked it something: its D-Bus
// objects take the questions as calls posted to them.
QPointer<QObject> screenReaderBridge;

void NoteScreenReaderBridge(QObject* target) {
    QObject* top = target;
    while (top->parent()) top = top->parent();
    if (qstrcmp(top->metaObject()->className(), "QSpiAccessibleBridge") == 0)
        screenReaderBridge = top;
}

// Runs deferred LostFocus handlers before the next input event: a queued call
// alone would let a button's click or type-ahead run first.
class InputGate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::MetaCall && !screenReaderBridge)
            NoteScreenReaderBridge(target);
        if (pending.empty() || running || !IsInput(event->type()))
            return false;
        // A press on a list row has moved the focus to it (that is why a handler
        // waits) but has not selected the row yet: the handler reads it selected.
        if (event->type() == QEvent::MouseButtonPress)
            SelectPressedRow(target, static_cast<QMouseEvent*>(event));
        const int messagesBefore = messagesShown;
        RunPending();
        // A message box opened inside a press takes its release (the window is
        // blocked meanwhile). Delivered now, the press would leave the button
        // drawn pressed, waiting for a release that has gone: drop it instead.
        if (messagesShown != messagesBefore && event->type() == QEvent::MouseButtonPress &&
            !(QGuiApplication::mouseButtons() & static_cast<QMouseEvent*>(event)->button()))
            return true;
        // A handler may have moved the focus: the key goes where the focus is now.
        if (event->type() == QEvent::KeyPress && target->isWidgetType()) {
            QWidget* now = QApplication::focusWidget();
            if (now && now != target) {
                std::unique_ptr<QEvent> copy(event->clone());
                QCoreApplication::sendEvent(now, copy.get());
                return true;
            }
        }
        return false;
    }
};

// What a screen reader hears as a notification each time it shows; it takes
// no room and never the focus, so nothing changes on the screen.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    // A screen is a window with its caption as name; Qt would call it a
    // filler, which a screen reader announces as a blank.
    if (auto* screen = qobject_cast<Screen*>(object); screen && screen->isWindow())
        return new QAccessibleWidget(screen, QAccessible::Window);
    return nullptr;
}

// Whether a screen reader listens: Qt's bridge tells its observers when one
// starts or stops. Announcements and the rows' spoken names are made only
// then (naming 32,767 rows costs twice the fill itself, and a new widget for
// each Enter half as much again as judging it); a screen reader that starts
// later has the rows of every list named then, and no list it has left
// keeps a current row.
bool listening = false;

class ScreenReaderStart : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        listening = active;
        if (!active)
            return;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* list = qobject_cast<ListBox*>(w))
                list->ScreenReaderStarted();
    }
};

}  // namespace

QString Title() {
    return QStringLiteral("ロンベリカ");
}

int Px(int twips) {
    return qRound(twips / 15.0);
}

QColor Red() {
    return QColor(255, 0, 0);
}
QColor Blue() {
    return QColor(0, 0, 255);
}
QColor LightYellow() {
    return QColor(255, 255, 128);
}
QColor LightGreen() {
    return QColor(128, 255, 128);
}
QColor SystemWindow() {
    return QApplication::palette().color(QPalette::Base);
}
QColor SystemWindowText() {
    return QApplication::palette().color(QPalette::Text);
}
QColor SystemButtonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}

namespace {

struct LayoutFont {
    const char16_t* layout;  // the name the layout gives
    const char16_t* ipa;     // the installed font that draws it
    bool installed;
};

std::array<LayoutFont, 4> layoutFonts = {{
    {u"ＭＳ Ｐゴシック", u"IPAPGothic", false},
    {u"ＭＳ ゴシック", u"IPAGothic", false},
    {u"ＭＳ 明朝", u"IPAMincho", false},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho", false},
}};
bool fontsMapped = false;

}  // namespace

void MapLayoutFonts(const QStringList& families) {
    for (LayoutFont& f : layoutFonts) {
        const QString layout = QString::fromUtf16(f.layout), ipa = QString::fromUtf16(f.ipa);
        f.installed = families.contains(ipa);
        // Without the IPA font the layout's name stays, and fontconfig is asked
        // for the IPA name in its place (or its own nearest match). Mapped
        // again, a name starts afresh.
        QFont::removeSubstitutions(layout);
        if (!f.installed)
            QFont::insertSubstitution(layout, ipa);
    }
    fontsMapped = true;
}

void RegisterFontSubstitutes() {
    // Not hasFamily(): it asks fontconfig to resolve each name again.
    MapLayoutFonts(QFontDatabase::families());
}

QString FontFamily(const QString& layoutName) {
    if (!fontsMapped)
        RegisterFontSubstitutes();
    // Asked for by its own name the installed font is found at once; the
    // layout's name, unknown here, would make fontconfig sort every font for
    // it, again for each size and script (a third of the start-up's work).
    for (const LayoutFont& f : layoutFonts)
        if (f.installed && layoutName == QStringView(f.layout))
            return QString::fromUtf16(f.ipa);
    return layoutName;
}

QFont MakeFont(const QString& family, int points, bool bold) {
    QFont f(FontFamily(family), points);
    f.setBold(bold);
    // Unhinted glyphs take their advances from the font's design metrics: the
    // menu's Japanese text is then laid out without loading every glyph twice
    // (a tenth of the start-up), and with antialiasing it looks the same.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void Install() {
    static InputGate* gate = nullptr;
    if (gate)
        return;
    QAccessible::installFactory(AccessibleFactory);
    static ScreenReaderStart screenReaderStart;
    QAccessible::installActivationObserver(&screenReaderStart);
    // A bridge already told of a screen reader (its observers may have been
    // told before this one was installed).
    if (QAccessible::isActive())
        listening = true;
    gate = new InputGate(qApp);
    qApp->installEventFilter(gate);
}

// ---- messages and the end of the program --------------------------------

Hooks& TestHooks() {
    static Hooks hooks;
    return hooks;
}

void MsgBox(QWidget* parent, const QString& prompt) {
    ++messagesShown;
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
    // Nothing re-activates the window after a modal box without a window manager.
    if (window && window->isVisible())
        window->activateWindow();
}

void EndProgram(int exitCode) {
    ending = true;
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
    return ending;
}
void ResetEnding() {
    ending = false;
}

void Fatal(const QString& report) {
    std::fprintf(stderr, "%s\n", report.toUtf8().constData());
    std::fflush(stderr);
    QWidget* window = QApplication::activeWindow();
    MsgBox(window, report);
    EndProgram(EXIT_FAILURE);
}

// ---- deferred handlers --------------------------------------------------

void Defer(std::function<void()> handler) {
    pending.push_back(std::move(handler));
    QMetaObject::invokeMethod(
        qApp, [] { RunPending(); }, Qt::QueuedConnection);
}

void RunPending() {
    if (running)
        return;
    running = true;
    while (!pending.empty()) {
        std::function<void()> handler = std::move(pending.front());
        pending.pop_front();
        if (!ending)
            handler();
    }
    running = false;
}

// ---- screen reader --------------------------------------------------------

void Announce(QWidget* near, const QString& text) {
    if (!near || !listening)
        return;
    QWidget* window = near->window();
    // One object for each announcement: a screen reader that asks for the
    // text a little later still gets the one it was told of. The oldest go.
    constexpr int KEPT = 4;
    std::vector<Announcer*> earlier;
    for (QObject* child : window->children())
        if (auto* a = dynamic_cast<Announcer*>(child))
            earlier.push_back(a);
    for (size_t i = 0; i + KEPT <= earlier.size(); ++i) delete earlier[i];
    auto* announcer = new Announcer(window);
    announcer->setAccessibleName(text);
    announcer->show();
}

void AnswerScreenReader() {
    // The bridge answers on this thread; nothing but its D-Bus calls is posted
    // to its objects. Questions come one at a time, each waiting for its
    // answer: serve all the objects, or the first unanswered holds the rest.
    if (!screenReaderBridge)
        return;
    QCoreApplication::sendPostedEvents(screenReaderBridge, QEvent::MetaCall);
    for (QObject* object : screenReaderBridge->findChildren<QObject*>())
        QCoreApplication::sendPostedEvents(object, QEvent::MetaCall);
}

// ---- widgets --------------------------------------------------------------

void PaintNow(QWidget* w) {
    w->window()->repaint();
}

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void SetBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetForeground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

Screen::Screen(const QString& caption) {
    setWindowTitle(caption);
}

void Screen::Show() {
    if (!loaded_) {
        loaded_ = true;
        Load();
        if (ending)
            return;
    }
    show();
    raise();
    activateWindow();
}

void Screen::Hide() {
    hide();
}

void Screen::SetScreenGeometry(int left, int top, int clientWidth, int clientHeight) {
    move(Px(left), Px(top));
    resize(Px(clientWidth), Px(clientHeight));
}

void Screen::closeEvent(QCloseEvent* e) {
    // The screen decides what a close means; the window is never destroyed by it.
    e->ignore();
    if (!ending)
        QueryUnload();
}

CommandButton::CommandButton(QWidget* parent, const QString& caption, bool flat)
    : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Enter and Space on a focused button click it, as users expect.
    setAutoDefault(true);
    if (flat) {
        // Flat: a thin line on the system window colour, not the raised bevel.
        const QColor face = SystemWindow();
        QPalette p = palette();
        p.setColor(QPalette::Button, face);
        setPalette(p);
        // A style sheet's palette() means the application's palette, never the
        // widget's: name the system window colour itself.
        setStyleSheet(QStringLiteral(
            "QPushButton { border: 1px solid palette(shadow); background-color: palette(base); }"
            "QPushButton:pressed { background-color: palette(midlight); }"
            "QPushButton:focus { border: 2px solid palette(highlight); }"));
    }
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click && !ending)
            Click();
    });
}

void CommandButton::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::SetText(const QString& text) {
    qsizetype nul = text.indexOf(QChar(u'\0'));
    setText(nul < 0 ? text : text.left(nul));
    // The caret goes to the start, as in a native edit box: at the end, a hint
    // padded with spaces would scroll its first letters out of sight.
    setCursorPosition(0);
}

void TextBox::SetForeColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Text, c);
    setPalette(p);
}

QColor TextBox::ForeColor() const {
    return palette().color(QPalette::Text);
}

void TextBox::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool TextBox::event(QEvent* e) {
    // A line edit never claims Enter as a shortcut; saying so at once spares
    // comparing the key with every standard key sequence, a third of the
    // work of judging an answer.
    if (e->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            e->ignore();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (GotFocus && !ending)
        GotFocus();
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    const QString typed = e->text();
    if (typed.isEmpty() || !KeyPress || ending) {  // a bare Shift, an arrow key
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The main Enter key and the keypad one both type character 13.
    int code =
        (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ? 13 : typed.at(0).unicode();
    const int original = code;
    KeyPress(code);
    if (code == 0) {
        e->accept();
        return;
    }
    if (code != original) {
        insert(QString(QChar(static_cast<char16_t>(code))));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    // Names keep their trailing spaces; a scroll bar for them would only hide a row.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Too long a row is cut at the edge: an ellipsis would stand for the
    // trailing spaces as if more of the name were hidden.
    setTextElideMode(Qt::ElideNone);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void ListBox::AddItem(const QString& text) {
    addItem(text);
    if (listening)
        NameForScreenReader(item(count() - 1));
    // Tabbing in would otherwise make row 0 current unselected, and the
    // first Down key would then select row 1.
    if (ListIndex() < 0)
        setCurrentIndex(QModelIndex());
}

void ListBox::AddItems(const QStringList& items) {
    const int first = count();
    addItems(items);
    if (listening)
        for (int row = first; row < count(); ++row) NameForScreenReader(item(row));
    if (ListIndex() < 0)
        setCurrentIndex(QModelIndex());
}

int ListBox::ListIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

void ListBox::NameForScreenReader(QListWidgetItem* row) {
    // The row shows the field as stored, padding and notation included; a
    // speech engine reads the trimmed text in real letters ("être いる・ある").
    row->setData(Qt::AccessibleTextRole, data::SpokenText(row->text()));
}

void ListBox::ScreenReaderStarted() {
    for (int row = 0; row < count(); ++row) NameForScreenReader(item(row));
    if (!hasFocus())
        ForgetCurrent();
}

void ListBox::ForgetCurrent() {
    // A screen reader takes the current row for the focused object even when
    // the list has lost the focus; the selection stays as it is. Without one
    // listening the row may stay current, and the leave costs a quarter less.
    if (listening && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Qt reports a new current row as focused; a click that has just sent the
    // focus on to another control must not draw the screen reader back here.
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ListBox::focusInEvent(QFocusEvent* e) {
    // Back where the learner left it: the selected row is current again (a
    // click makes the clicked row current itself).
    const int selected = ListIndex();
    if (selected >= 0 && e->reason() != Qt::MouseFocusReason && currentIndex().row() != selected)
        selectionModel()->setCurrentIndex(model()->index(selected, 0),
                                          QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(e);
}

void ListBox::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    ForgetCurrent();
    if (!LostFocus || ending)
        return;
    // A message box or another window taking the focus is not a LostFocus.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != window())
        return;
    // The program moving the focus from inside a handler is not the learner
    // leaving the list: raising it would ask the same question twice.
    if (running)
        return;
    QPointer<ListBox> self(this);
    Defer([self] {
        if (self && self->LostFocus)
            self->LostFocus();
    });
}

bool ListBox::BelowTheRows(QMouseEvent* e) const {
    return !indexAt(e->position().toPoint()).isValid();
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    // The focus has come with the press already (and a LostFocus handler may
    // have moved it on); only the selection is left alone.
    if (BelowTheRows(e)) {
        e->accept();
        return;
    }
    QListWidget::mousePressEvent(e);
    if (!hasFocus())
        ForgetCurrent();
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    if (!BelowTheRows(e))
        return QListWidget::mouseReleaseEvent(e);
    e->accept();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!BelowTheRows(e))
        return QListWidget::mouseDoubleClickEvent(e);
    e->accept();
}

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

PictureBox::PictureBox(QWidget* parent, const QPixmap& picture) : QLabel(parent) {
    setPixmap(picture);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
}

}  // namespace tk
