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

// The rows: the texts as given (a batch shares the caller's list), each read
// as stored and spoken as the list's row look says. A screen reader's
// question is answered when asked, so nothing is made for one beforehand.
class ListRows final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(texts.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= texts.size())
            return {};
        const QString& text = texts[index.row()];
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return text;
            case Qt::AccessibleTextRole:
                return look ? look->Spoken(text) : text.trimmed();
            default:
                return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }
    void Append(const QStringList& more) {
        if (more.isEmpty())
            return;
        const auto first = static_cast<int>(texts.size());
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(more.size()) - 1);
        if (texts.isEmpty())
            texts = more;  // shared with the caller's list until one changes
        else
            texts.append(more);
        endInsertRows();
    }

    QStringList texts;
    const RowLook* look = nullptr;
};

ListBox::ListBox(QWidget* parent) : QListView(parent) {
    rows_ = new ListRows(this);
    setModel(rows_);
    setSelectionMode(QAbstractItemView::SingleSelection);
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
    rows_->look = plain_;
    FitRows();
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (SelectionChanged)
            SelectionChanged();
    });
}

void ListBox::AddItem(const QString& text) {
    rows_->Append(QStringList{text});
    // Tabbing in would otherwise make row 0 current unselected, and the
    // first Down key would then select row 1 (held by test_layout; for
    // AddItems by test_drill_screens and test_toolkit).
    if (ListIndex() < 0)
        setCurrentIndex(QModelIndex());
}

void ListBox::AddItems(const QStringList& items) {
    rows_->Append(items);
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
    rows_->look = look;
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
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

int ListBox::count() const {
    return rows_->rowCount();
}

QString ListBox::ItemText(int row) const {
    return rows_->texts.value(row);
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

void ListBox::ScreenReaderStarted() {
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
        QListView::currentChanged(current, previous);
    else  // past QListView's, which is what reports the focus
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        QAbstractItemView::currentChanged(current, previous);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (count() == 0)
        return QListView::moveCursor(action, modifiers);
    // Page Down and Page Up go a page of RowsPerPage rows (Qt's go two rows
    // less), the rows shown with them (held by test_verb_rows' wholeRowsOnly).
    const bool page = action == MovePageDown || action == MovePageUp;
    const int step = action == MovePageDown ? rowsPerPage_ : -rowsPerPage_;
    if (currentIndex().isValid())
        return page ? PageFrom(currentIndex().row(), step)
                    : QListView::moveCursor(action, modifiers);
    // With no current row (after a fill, or the list left with a screen
    // reader listening) Qt moves to the first row for every key. Held by
    // test_toolkit's keysFromNoCurrentRow.
    if (action == MoveEnd)
        return model()->index(count() - 1, 0);
    if (action != MovePageDown)
        return QListView::moveCursor(action, modifiers);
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
    QListView::focusInEvent(e);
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
    QListView::focusOutEvent(e);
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
    QListView::mousePressEvent(e);
    if (!hasFocus())
        ForgetCurrent();
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    if (!BelowTheRows(e))
        return QListView::mouseReleaseEvent(e);
    e->accept();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!BelowTheRows(e))
        return QListView::mouseDoubleClickEvent(e);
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
    QListView::resizeEvent(e);
    FitRows();
}

void ListBox::changeEvent(QEvent* e) {
    QListView::changeEvent(e);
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

#include "list_box.moc"
