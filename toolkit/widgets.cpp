// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/widgets.h"

#include "data/program_words.h"
#include "toolkit/compose.h"
#include "toolkit/input_gate.h"
#include "toolkit/program_end.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QShortcut>

namespace tk {

QString Title() {
    return data::Words::ProgramTitle();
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
        if (Ending())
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
    // The screen decides what a close means; the window is never destroyed by
    // it (held by test_toolkit's closeAsksTheScreen).
    e->ignore();
    if (!Ending())
        QueryUnload();
}

CommandButton::CommandButton(QWidget* parent, const QString& caption, bool flat)
    : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Enter and Space on a focused button click it, as users expect (held by
    // test_main_screen).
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
        if (Click && !Ending())
            Click();
    });
}

void CommandButton::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

void CommandButton::focusOutEvent(QFocusEvent* e) {
    QPushButton::focusOutEvent(e);
    // As ListBox::focusOutEvent: another window, or the program moving the
    // focus from inside a handler, is not a LostFocus.
    if (!LostFocus || Ending() || e->reason() == Qt::ActiveWindowFocusReason ||
        e->reason() == Qt::PopupFocusReason || RunningDeferred())
        return;
    if (QWidget* next = QApplication::focusWidget(); !next || next->window() != window())
        return;
    Defer([self = QPointer<CommandButton>(this)] {
        if (self && self->LostFocus)
            self->LostFocus();
    });
}

void CommandButton::SetCancel() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window());
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (Click && isEnabled() && !Ending())
            Click();
    });
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // Held by test_answer_sheet's pasted ("10,000,000 letters") and the
    // benchmark's 10,000,000-character paste row.
    setMaxLength(LENGTH_LIMIT);
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::SetText(const QString& text) {
    qsizetype nul = text.indexOf(QChar(u'\0'));
    setText(nul < 0 ? text : text.left(nul));
    // The caret goes to the start, as in a native edit box: at the end, a hint
    // padded with spaces would scroll its first letters out of sight (held by
    // test_drill_screens; the cut at NUL by test_answer_sheet).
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

TextBox::~TextBox() = default;

TextBox* TextBox::Of(QObject* object) {
    return object && object->metaObject()->inherits(&staticMetaObject)
               ? static_cast<TextBox*>(object)
               : nullptr;
}

void TextBox::SetInputMethod(bool on) {
    inputMethod_ = on;
    if (!on && !composer_)
        composer_ = std::make_unique<Composer>();
    setAttribute(Qt::WA_InputMethodEnabled, on);
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Qt 6.4's ibus plug-in and fcitx5's Qt 6 plug-in ask the focused widget,
    // and a line edit answers true whatever its attribute says (held by
    // test_input_method and test_input_method_fcitx, mozc in hiragana).
    if (query == Qt::ImEnabled && !inputMethod_)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    // A box with its input method off takes no composed text: what ibus
    // commits late, after the focus has come here from a box where it was
    // composing (す typed in the verdict box), is not the learner's answer
    // (held by test_input_method's compositionElsewhere).
    if (!inputMethod_) {
        e->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

bool TextBox::event(QEvent* e) {
    // A line edit never claims Enter as a shortcut; saying so at once spares
    // comparing the key with every standard key sequence, a third of the
    // work of judging an answer. Only speed, and it earns its place: the
    // benchmark's "judging one Enter (Vrai)" counts 77,473 instructions with
    // it, 104,130 without (300 records, 2027-01-04), against its target of
    // under 100,000. No test holds it.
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
    if (GotFocus && !Ending())
        GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    if (composer_)
        composer_->Reset();
    QLineEdit::focusOutEvent(e);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier && HelpKey) {
        e->accept();
        if (!Ending())
            HelpKey();
        return;
    }
    // With the input method off, dead keys and the compose key are ours to
    // compose (held by test_input_method's accentedLettersStillCome).
    if (composer_) {
        QString letter;
        switch (composer_->Feed(e->nativeVirtualKey(), letter)) {
            case Composer::Step::Swallowed:
                e->accept();
                return;
            case Composer::Step::Composed: {
                QKeyEvent composed(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
                                   e->nativeVirtualKey(), e->nativeModifiers(), letter,
                                   e->isAutoRepeat(), e->count());
                TypeKey(&composed);
                e->setAccepted(composed.isAccepted());
                return;
            }
            case Composer::Step::NotComposing:
                break;
        }
    }
    TypeKey(e);
}

void TextBox::TypeKey(QKeyEvent* e) {
    const QString typed = e->text();
    if (typed.isEmpty() || !KeyPress || Ending()) {  // a bare Shift, an arrow key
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
