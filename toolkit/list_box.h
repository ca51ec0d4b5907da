// SPDX-License-Identifier: GPL-2.0-or-later
// The list box: single selection, never sorted, filled in one batch by the
// verb store. ListIndex comes from the selection, not from Qt's current row;
// LostFocus is raised (deferred) when the focus moves to another control of
// the same window.
#pragma once

#include "data/list_sink.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>

namespace tk {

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
    // The rows are "name gloss" (the verb lists): a row too long for the list
    // shows the name whole and the gloss cut with "…", and every row has the
    // whole text in real letters as its tooltip (see list_rows.h).
    void ShowNamesAndGlosses();
    // The text row `row` is drawn with now.
    QString ShownText(int row) const;

    std::function<void()> LostFocus;

protected:
    // A row made current while the list has not the focus is not reported
    // as focused (test_toolkit's lateCurrentRowIsNotFocus holds it).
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

}  // namespace tk
