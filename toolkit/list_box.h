// SPDX-License-Identifier: GPL-2.0-or-later
// The list box: single selection, never sorted, filled in one batch by the
// verb store. Its rows are a model over the texts it is given (the verb
// store's names, shared, not copied), which serves each row's text and what
// a screen reader hears. ListIndex comes from the selection, not from Qt's
// current row; LostFocus is raised (deferred) when the focus moves to another
// control of the same window.
#pragma once

#include "data/list_sink.h"

#include <QListView>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

namespace tk {

// How the rows of a list are drawn and spoken, for a list whose rows hold
// more than plain text: made by the screen that knows what the rows hold and
// handed to the list (SetRowLook). Its tooltip is the row as spoken.
class RowLook : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    Q_DISABLE_COPY_MOVE(RowLook)

    // What a screen reader hears, and the tooltip shows, for a row stored as `text`.
    virtual QString Spoken(const QString& text) const = 0;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // A row is as high as its list's rows (ListBox::RowHeight).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // Text in a font taller than the row starts at the row's top, so that
    // its letters keep their tops (centred, they would lose them).
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class ListRows;

class ListBox : public QListView, public data::ListSink {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    Q_DISABLE_COPY_MOVE(ListBox)

    void AddItem(const QString& text);
    void AddItems(const QStringList& items) override;
    // The selected position, -1 while nothing is selected.
    int ListIndex() const;
    // Selects row `row` and makes it the current one; -1: no row selected
    // or current, as after a fill.
    void SetListIndex(int row);
    // How many rows it holds.
    int count() const;
    // The text row `row` holds, as stored.
    QString ItemText(int row) const;
    // Where row `row` lies in the viewport.
    QRect RowRect(int row) const;
    void SetFocus();
    // A screen reader has started listening: a list without the focus keeps
    // no current row.
    void ScreenReaderStarted();
    // The rows drawn and spoken by `look` (the list owns it); without one a
    // row is its text, spoken trimmed.
    void SetRowLook(RowLook* look);
    RowLook* Look() const { return look_; }
    // The option row `row` is drawn with now: its rectangle, font and state.
    QStyleOptionViewItem RowOption(int row) const;
    // Whole rows only: the list shows as many rows of its font's size as its
    // height holds (four in 1020 twips of a 12-point font), each an equal
    // part of that height; the pixels left over lie below the last row.
    int RowsPerPage() const { return rowsPerPage_; }
    int RowHeight() const { return rowHeight_; }

    std::function<void()> LostFocus;
    // Raised when ListIndex changes, by the mouse, the keys or the program.
    std::function<void()> SelectionChanged;

protected:
    // A row made current while the list has not the focus is not reported
    // as focused (test_toolkit's lateCurrentRowIsNotFocus holds it), nor the
    // chosen row made current as the focus comes in (focusInEvent tells it).
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // End and Page Down with no current row go to the last row and a page
    // down from the top; Qt goes to the first row whatever the key. Page
    // Down and Page Up move the current row, and the rows shown, by a page
    // of RowsPerPage rows (Qt's move a page less two rows).
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // A click below the rows only gives the focus; Qt would clear the selection.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Qt's calls that would go round the list's own: another model (rows
    // added without the list's fill, which clears the current row), a second
    // selection, a delegate without a row look (SetRowLook). test_toolkit
    // checks at compile time that none is reachable, nor QListWidget's
    // item calls.
    using QListView::setItemDelegate;
    using QListView::setItemDelegateForColumn;
    using QListView::setItemDelegateForRow;
    using QListView::setModel;
    using QListView::setSelectionMode;
    using QListView::setSelectionModel;

    bool BelowTheRows(QMouseEvent* e) const;
    void ForgetCurrent();
    void FitRows();
    // Row `row` moved by `step`, within the list, and the rows shown with it.
    QModelIndex PageFrom(int row, int step);

    ListRows* rows_ = nullptr;
    RowLook* look_ = nullptr;
    RowLook* plain_ = nullptr;  // the rows' look until a screen hands one
    int rowsPerPage_ = 0;
    int rowHeight_ = 0;
    // The chosen row made current on the way in, told only after the list.
    bool quietCurrent_ = false;
};

}  // namespace tk
