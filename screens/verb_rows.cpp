// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/verb_rows.h"

#include "data/notation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace {

QString RightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    return text.left(end);
}

// The width a row's text is drawn in: inside the item's text margins, and
// no further than the viewport's edge (a row of 20 characters is wider than
// the list, and its item with it).
int TextWidth(const QStyleOptionViewItem& option) {
    const QWidget* view = option.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int right = option.rect.right() + 1 - margin;
    if (auto* list = qobject_cast<const QAbstractItemView*>(view))
        right = std::min(right, list->viewport()->width());
    return right - (option.rect.left() + margin);
}

}  // namespace

QString ShownRowText(const QString& text, const QFontMetrics& fm, int width) {
    const QString whole = RightTrimmed(text);
    if (fm.horizontalAdvance(whole) <= width)
        return whole;
    qsizetype gloss =
        std::find_if(whole.begin(), whole.end(), [](QChar c) { return c.unicode() >= 0x80; }) -
        whole.begin();
    // A gloss may start in ASCII ("rouler (車で)走る"): it starts after the
    // last space before its first Japanese letter.
    if (const qsizetype space = whole.lastIndexOf(u' ', gloss - 1);
        gloss < whole.size() && space > 0)
        gloss = space + 1;
    const QString name = RightTrimmed(whole.left(gloss));
    if (gloss == whole.size() || name.isEmpty())
        return whole;  // no gloss to cut: cut at the edge, as any text
    const QString head = name + u' ';
    const QString ellipsis = QStringLiteral("…");
    const int room = width - fm.horizontalAdvance(head);
    if (room < fm.horizontalAdvance(ellipsis))
        return name;  // the name fills the row; the tooltip has the rest
    return head + fm.elidedText(whole.mid(gloss), Qt::ElideRight, room);
}

QString VerbRows::Spoken(const QString& text) const {
    return data::SpokenText(text);
}

QString VerbRows::ShownText(const tk::ListBox& list, int row) {
    QStyleOptionViewItem option = list.RowOption(row);
    const QModelIndex index = list.model()->index(row, 0);
    if (auto* rows = qobject_cast<VerbRows*>(list.Look()))
        rows->initStyleOption(&option, index);
    else
        option.text = index.data().toString();
    return option.text;
}

void VerbRows::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = ShownRowText(option->text, option->fontMetrics, TextWidth(*option));
}
