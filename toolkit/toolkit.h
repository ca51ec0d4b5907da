// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit boundary: the few widget kinds the screens are made of and the
// behaviour the screens rely on (Load before the first showing, LostFocus
// only when the focus moves inside one window, KeyPress with a replaceable
// character code, ListIndex from the selection, modal message boxes, the end
// of the program), built from Qt Widgets. Screens and the answer sheet speak
// only in these terms; this is the one place that knows how Qt does it.
#pragma once

#include "data/verb_store.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

namespace tk {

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

// A font by the name the layout gives ("ＭＳ ゴシック"), drawn with the
// installed IPA font that stands for it.
QFont MakeFont(const QString& family, int points, bool bold = false);
// The family a font of the layout's name is made with: its IPA font when
// installed, else the layout's name itself (substituted by the IPA name).
QString FontFamily(const QString& layoutName);
// Finds which IPA fonts are installed; for a missing one the layout's name is
// given the IPA name as a substitute. MakeFont does it on first use.
void RegisterFontSubstitutes();
// The same against a given list of installed families (tests use it to
// stand for a system without some IPA font).
void MapLayoutFonts(const QStringList& families);

// Installs what the boundary needs on the application (the input gate that
// runs deferred LostFocus handlers before the next key or mouse event).
void Install();

// ---- messages and the end of the program --------------------------------

// A modal message box captioned with the program's title, the prompt and an
// OK button, no icon. Returns when closed; the parent window is active again.
void MsgBox(QWidget* parent, const QString& prompt);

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

// ---- deferred handlers --------------------------------------------------

// Runs `handler` once the current focus change is over, and in any case
// before the next key or mouse event is delivered.
void Defer(std::function<void()> handler);
// Runs whatever is pending now (tests call it through processEvents too).
void RunPending();

// ---- screen reader --------------------------------------------------------

// Has a screen reader say `text` once, now (the verdict, a hint), as a
// notification of the window `near` is in. Neither the focus nor what the
// screen shows changes.
void Announce(QWidget* near, const QString& text);

// During a wait in which no event is handled (the hint's pause), answers what
// a screen reader asks about the screens, so that it can speak meanwhile.
// No timer or input runs, but a screen reader's own action (moving the focus,
// selecting a row) does, with the handlers it raises.
void AnswerScreenReader();

// ---- widgets --------------------------------------------------------------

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
    bool loaded_ = false;
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& caption, bool flat = true);
    Q_DISABLE_COPY_MOVE(CommandButton)

    void SetFocus();
    std::function<void()> Click;
};

// Single-line text box. KeyPress gets the typed character's code, which the
// handler may set to 0 to swallow the key.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    Q_DISABLE_COPY_MOVE(TextBox)

    QString Text() const { return text(); }
    // Cut at the first NUL, as a native edit box does; the caret at the start.
    void SetText(const QString& text);
    void SetForeColor(const QColor& c);
    QColor ForeColor() const;
    void SetFocus();

    std::function<void()> GotFocus;
    std::function<void(int& keyCode)> KeyPress;

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Single selection, never sorted. LostFocus is raised (deferred) when the
// focus moves to another control of the same window.
class ListBox : public QListWidget, public data::ListSink {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    Q_DISABLE_COPY_MOVE(ListBox)

    void AddItem(const QString& text);
    void AddItems(const QStringList& items) override;
    // The selected position, -1 while nothing is selected.
    int ListIndex() const;
    void SetFocus();
    // A screen reader has started listening: every row gets its spoken name,
    // and a list without the focus no current row.
    void ScreenReaderStarted();

    std::function<void()> LostFocus;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // A click below the rows only gives the focus; Qt would clear the selection.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool BelowTheRows(QMouseEvent* e) const;
    static void NameForScreenReader(QListWidgetItem* row);
    void ForgetCurrent();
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
