// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/list_box.h"

#include "toolkit/input_gate.h"
#include "toolkit/program_end.h"
#include "toolkit/screen_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

namespace tk {

bool RowLook::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                        const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), Spoken(index.data().toString()), view, option.rect);
    return true;
}

QSize RowLook::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const auto* list = qobject_cast<const ListBox*>(option.widget); list && list->RowHeight())
        size.setHeight(list->RowHeight());
    return size;
}

void RowLook::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->rect.height() > 0 && option->fontMetrics.height() > option->rect.height())
        option->displayAlignment =
            (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
}

namespace {

// A row of plain text, spoken trimmed, drawn as Qt draws it.
class PlainRows final : public RowLook {
public:
    using RowLook::RowLook;
    QString Spoken(const QString& text) const override { return text.trimmed(); }
};

}  // namespace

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
    plain_ = new PlainRows(this);
    setItemDelegate(plain_);
    FitRows();
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (SelectionChanged)
            SelectionChanged();
    });
}

void ListBox::AddItem(const QString& text) {
    addItem(text);
    if (ScreenReaderListening())
        NameForScreenReader(item(count() - 1));
    // Tabbing in would otherwise make row 0 current unselected, and the
    // first Down key would then select row 1 (held by test_layout; for
    // AddItems by test_drill_screens and test_toolkit).
    if (ListIndex() < 0)
        setCurrentIndex(QModelIndex());
}

void ListBox::AddItems(const QStringList& items) {
    const int first = count();
    addItems(items);
    if (ScreenReaderListening())
        for (int row = first; row < count(); ++row) NameForScreenReader(item(row));
    if (ListIndex() < 0)
        setCurrentIndex(QModelIndex());
}

void ListBox::SetRowLook(RowLook* look) {
    look->setParent(this);
    setItemDelegate(look);
    delete look_;
    delete plain_;
    plain_ = nullptr;
    look_ = look;
    if (ScreenReaderListening())
        for (int row = 0; row < count(); ++row) NameForScreenReader(item(row));
}

QStyleOptionViewItem ListBox::RowOption(int row) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(model()->index(row, 0));
    return option;
}

void ListBox::SetListIndex(int row) {
    if (row < 0) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

QString ListBox::ItemText(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->text() : QString();
}

QRect ListBox::RowRect(int row) const {
    return visualRect(model()->index(row, 0));
}

int ListBox::ListIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

void ListBox::NameForScreenReader(QListWidgetItem* row) const {
    // The row shows the text as stored, padding included; a speech engine
    // reads it trimmed, or as the row look says.
    row->setData(Qt::AccessibleTextRole,
                 look_ ? look_->Spoken(row->text()) : row->text().trimmed());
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
    // Held by test_accessible (on a leave and after a click elsewhere).
    if (ScreenReaderListening() && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Qt reports a new current row as focused; a click that has just sent the
    // focus on to another control must not draw the screen reader back here
    // (held by test_toolkit's lateCurrentRowIsNotFocus).
    if (hasFocus() && !quietCurrent_)
        QListWidget::currentChanged(current, previous);
    else  // past QListView's, which is what reports the focus
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        QAbstractItemView::currentChanged(current, previous);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (count() == 0)
        return QListWidget::moveCursor(action, modifiers);
    // Page Down and Page Up go a page of RowsPerPage rows (Qt's go two rows
    // less), the rows shown with them (held by test_verb_rows' wholeRowsOnly).
    const bool page = action == MovePageDown || action == MovePageUp;
    const int step = action == MovePageDown ? rowsPerPage_ : -rowsPerPage_;
    if (currentIndex().isValid())
        return page ? PageFrom(currentIndex().row(), step)
                    : QListWidget::moveCursor(action, modifiers);
    // With no current row (after a fill, or the list left with a screen
    // reader listening) Qt moves to the first row for every key. Held by
    // test_toolkit's keysFromNoCurrentRow.
    if (action == MoveEnd)
        return model()->index(count() - 1, 0);
    if (action != MovePageDown)
        return QListWidget::moveCursor(action, modifiers);
    // A page down from the first row, as if the learner stood there.
    return PageFrom(0, step);
}

void ListBox::focusInEvent(QFocusEvent* e) {
    // Back where the learner left it: the selected row is current again (a
    // click makes the clicked row current itself). Held by test_accessible.
    const int selected = ListIndex();
    const bool byMouse = e->reason() == Qt::MouseFocusReason;
    if (selected >= 0 && !byMouse && currentIndex().row() != selected) {
        quietCurrent_ = true;
        selectionModel()->setCurrentIndex(model()->index(selected, 0),
                                          QItemSelectionModel::NoUpdate);
        quietCurrent_ = false;
    }
    QListWidget::focusInEvent(e);
    // Qt tells a screen reader of the list's own focus after this event, and
    // that is what it speaks and where-am-I gives: the chosen row is told
    // after it, or the learner never hears which row is chosen. Held by
    // test_toolkit's chosenRowIsToldOnFocusIn and test_screen_reader.
    if (selected < 0 || byMouse || !ScreenReaderListening())
        return;
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<ListBox>(this)] {
            if (!self || !self->hasFocus() || self->ListIndex() < 0 ||
                self->currentIndex().row() != self->ListIndex())
                return;
            QAccessibleEvent event(self.data(), QAccessible::Focus);
            event.setChild(self->ListIndex());
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

void ListBox::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    ForgetCurrent();
    if (!LostFocus || Ending())
        return;
    // A message box or another window taking the focus is not a LostFocus
    // (either check alone covers it; test_toolkit's anotherWindowIsNoLostFocus
    // holds the two).
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != window())
        return;
    // The program moving the focus from inside a handler is not the learner
    // leaving the list: raising it would ask the same question twice (held by
    // test_drill_screens).
    if (RunningDeferred())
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
    // have moved it on); only the selection is left alone. With the release,
    // held by test_toolkit's clickBelowTheRows.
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

void ListBox::FitRows() {
    // The height the layout gives the list was made for whole rows of its
    // font's size (held by test_verb_rows' wholeRowsOnly, on xcb with the
    // IPA fonts, whose rows Qt would make taller).
    const int room = height() - 2 * frameWidth();
    const int size = std::max(1, QFontInfo(font()).pixelSize());
    const int rows = std::max(1, room / size);
    const int rowHeight = std::max(1, room / rows);
    if (rows == rowsPerPage_ && rowHeight == rowHeight_)
        return;
    rowsPerPage_ = rows;
    rowHeight_ = rowHeight;
    setViewportMargins(0, 0, 0, std::max(0, room - rows * rowHeight));
    scheduleDelayedItemsLayout();
}

void ListBox::resizeEvent(QResizeEvent* e) {
    QListWidget::resizeEvent(e);
    FitRows();
}

void ListBox::changeEvent(QEvent* e) {
    QListWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        FitRows();
}

QModelIndex ListBox::PageFrom(int row, int step) {
    // The rows shown move with the current row, so that a page follows a page.
    const QModelIndex top = indexAt(QPoint(1, 1));
    if (top.isValid()) {
        const int shown = std::clamp(top.row() + step, 0, std::max(0, count() - rowsPerPage_));
        scrollTo(model()->index(shown, 0), PositionAtTop);
    }
    return model()->index(std::clamp(row + step, 0, count() - 1), 0);
}

}  // namespace tk
