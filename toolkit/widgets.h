// SPDX-License-Identifier: GPL-2.0-or-later
// The widget kinds the screens are made of (the lists are in list_box.h), the
// shared colours, and placing in the layout's twips.
#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAccessibleInterface;

namespace tk {

class Composer;

// The program's title: the main screen's caption and every message box's.
QString Title();

// Layout values are twips; 15 twips make one pixel.
int Px(int twips);

// The shared colours.
QColor Red();
QColor Blue();
QColor LightYellow();
QColor LightGreen();
QColor SystemWindow();      // the background of windows' content (text boxes)
QColor SystemWindowText();  // text on it
QColor SystemButtonText();

// Paints the widget's window at once, for a wait in which no event is handled.
void PaintNow(QWidget* w);

void Place(QWidget* w, int left, int top, int width, int height);
void SetBackground(QWidget* w, const QColor& c);
void SetForeground(QWidget* w, const QColor& c);

// A top-level window. Load runs once, before the first showing; Hide keeps
// everything. Closing the window (its close box or otherwise) asks
// QueryUnload; the window itself is never destroyed by a close.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const QString& caption);
    Q_DISABLE_COPY_MOVE(Screen)

    void Show();
    void Hide();
    bool Loaded() const { return loaded_; }

    // Position on the desktop and client size, in twips.
    void SetScreenGeometry(int left, int top, int clientWidth, int clientHeight);

protected:
    virtual void Load() {}
    virtual void QueryUnload() {}
    void closeEvent(QCloseEvent* e) override;

private:
    // Showing goes through Show, which runs Load first (held at compile time
    // by test_toolkit).
    using QWidget::hide;
    using QWidget::setVisible;
    using QWidget::show;

    bool loaded_ = false;
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& caption, bool flat = true);
    Q_DISABLE_COPY_MOVE(CommandButton)

    void SetFocus();
    // Escape anywhere in the button's window clicks it, as a dialog's cancel
    // button (an added key: nothing else in a window takes Escape).
    void SetCancel();
    std::function<void()> Click;
    // Raised (deferred, as a list's) when the focus moves from the button to
    // another control of its window.
    std::function<void()> LostFocus;

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    // A click is the learner's (or a test's mouse), and the focus goes
    // through SetFocus (held at compile time by test_toolkit).
    using QAbstractButton::animateClick;
    using QAbstractButton::click;
    using QWidget::setFocus;
};

// Single-line text box. KeyPress gets the typed character's code, which the
// handler may set to 0 to swallow the key. QLineEdit is a private base, so
// its setText (no cut at NUL, the caret left at the end) and setFocus are
// out of reach; Widget() is the box for placing and tab order.
class TextBox : private QLineEdit {
    Q_OBJECT
public:
    // The most a box holds: more than any form or honest paste, and a paste
    // of millions of characters is cut at once, so every key after it stays
    // instant (Qt keeps an undo step per character inserted).
    static constexpr int LENGTH_LIMIT = 4000;

    explicit TextBox(QWidget* parent);
    ~TextBox() override;
    Q_DISABLE_COPY_MOVE(TextBox)

    QString Text() const { return text(); }
    // Cut at the first NUL, as a native edit box does; the caret at the start.
    void SetText(const QString& text);
    void SetForeColor(const QColor& c);
    QColor ForeColor() const;
    void SetFocus();
    // Off: the platform's input method (ibus, fcitx) leaves this box alone,
    // so keys arrive as typed whatever state the learner left it in.
    void SetInputMethod(bool on);

    std::function<void()> GotFocus;
    std::function<void(int& keyCode)> KeyPress;
    // F1, the key that asks for help, pressed in the box; it types nothing.
    std::function<void()> HelpKey;

    QWidget* Widget() { return this; }
    const QWidget* Widget() const { return this; }
    // Where the caret is drawn, in the box's coordinates.
    QRect CaretRect() const { return cursorRect(); }
    // The box a widget is, or null (qobject_cast cannot see a private base).
    static TextBox* Of(QObject* object);
    // What screens set while they build a box, as Qt does it.
    using QObject::objectName;
    using QObject::setObjectName;
    using QWidget::accessibleName;
    using QWidget::font;
    using QWidget::hasFocus;
    using QWidget::setAccessibleName;
    using QWidget::setFont;

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent* e) override;

    void focusOutEvent(QFocusEvent* e) override;

private:
    // What a screen reader reads of the box is served by the toolkit itself.
    friend QAccessibleInterface* TextBoxAccessible(TextBox* box);

    void TypeKey(QKeyEvent* e);

    bool inputMethod_ = true;
    std::unique_ptr<Composer> composer_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& caption);
    Q_DISABLE_COPY_MOVE(Label)
};

// A picture that takes the focus like any tab stop.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QPixmap& picture);
    Q_DISABLE_COPY_MOVE(PictureBox)
};

}  // namespace tk
