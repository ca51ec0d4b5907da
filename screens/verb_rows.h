// SPDX-License-Identifier: GPL-2.0-or-later
// How a row of a verb list ("name gloss", filled out to 20 characters) is
// drawn and spoken: the name whole and as much of the gloss as fits, ending
// in "…" where the gloss is cut; spoken, and as a tooltip, whole in real
// letters. Made when a row is drawn or asked about, so filling a list costs
// nothing more.
#pragma once

#include "toolkit/toolkit.h"

#include <QFontMetrics>
#include <QString>

// What a row of `text` shows in `width` pixels of `fm`'s font: the text
// without its trailing spaces when that fits (spaces are never drawn as a
// cut); else the name (the text up to the last space before the first letter
// outside ASCII) whole, a space and the gloss cut to fit with "…". A name wider than the row is
// drawn whole and cut at the edge; a row without a gloss is never elided.
QString ShownRowText(const QString& text, const QFontMetrics& fm, int width);

// The rows of the verb and participle drills' verb lists.
class VerbRows : public tk::RowLook {
    Q_OBJECT
public:
    using tk::RowLook::RowLook;
    Q_DISABLE_COPY_MOVE(VerbRows)

    // "e^tre いる・ある   " is spoken "être いる・ある".
    QString Spoken(const QString& text) const override;
    // The text row `row` of `list` is drawn with now.
    static QString ShownText(const tk::ListBox& list, int row);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
