// SPDX-License-Identifier: GPL-2.0-or-later
// How a row of a verb list ("name gloss", filled out to 20 characters) is
// drawn and explained: the name whole and as much of the gloss as fits,
// ending in "…" where the gloss is cut; a tooltip with the whole name and
// gloss in real letters. Made when a row is drawn or asked about, so filling
// a list costs nothing more.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStyledItemDelegate>

namespace tk {

// What a row of `text` shows in `width` pixels of `fm`'s font: the text
// without its trailing spaces when that fits (spaces are never drawn as a
// cut); else the name (the text up to the last space before the first letter
// outside ASCII) whole, a space and the gloss cut to fit with "…". A name wider than the row is
// drawn whole and cut at the edge; a row without a gloss is never elided.
QString ShownRowText(const QString& text, const QFontMetrics& fm, int width);

// The drawing of a glossed list's rows, and their tooltips.
class GlossedRows : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    Q_DISABLE_COPY_MOVE(GlossedRows)

    // The option a row is drawn with, its text as shown.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

}  // namespace tk
