// SPDX-License-Identifier: GPL-2.0-or-later
// How a row of a verb list ("name gloss", filled out to 20 characters) is
// drawn and spoken. The name is drawn whole in the list's font (a name wider
// than the list, "se de'shabiller", a little narrower, as far as it stays
// readable, else cut at the edge: the line under the list gives it whole); the gloss
// beside it in a smaller Gothic face, whole where it fits, else as many of
// its senses (joined by "・") as fit and "…", else not at all: a lone "…" or
// one cut character would tell the learner nothing and could make two rows
// look alike. Spoken, as the tooltip and the meaning line show it, whole in
// real letters. Made when a row is drawn or asked about, so filling a list
// costs nothing more.
#pragma once

#include "toolkit/toolkit.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <functional>

// A stored row cut into its name and its gloss: the gloss starts after the
// last space before the first letter outside ASCII ("rouler (車で)走る"); a
// row of ASCII alone is a name without a gloss.
struct VerbRowParts {
    QString name;
    QString gloss;
};
VerbRowParts SplitVerbRow(const QString& stored);

// What of `gloss` shows in `room` pixels of `fm`'s font: the gloss whole,
// else its first senses whole and "…", else nothing.
QString FittedGloss(const QString& gloss, const QFontMetrics& fm, int room);

// One row as it is drawn: the name in the list's font at `nameAt` (its
// baseline's start), the shown part of the gloss in the gloss face at `glossAt`.
struct DrawnVerbRow {
    QString name;
    QFont nameFont;           // the list's font, narrowed for a name wider than the row
    QString gloss;            // as shown; empty when none shows
    bool glossWhole = false;  // the whole gloss shows (false for a row without one)
    QRect nameRect;           // the name's box as drawn
    QRect glossRect;          // the gloss's box as drawn, empty when none shows
    QRect textRect;           // where the row's text may be drawn
    int room = 0;             // the width the name leaves its gloss
};

// The rows of the verb and participle drills' verb lists.
class VerbRows : public tk::RowLook {
    Q_OBJECT
public:
    explicit VerbRows(QObject* parent);
    Q_DISABLE_COPY_MOVE(VerbRows)

    // "e^tre いる・ある   " is spoken "être いる・ある".
    QString Spoken(const QString& text) const override;
    const QFont& GlossFont() const { return glossFont_; }
    // How row `row` of `list` is drawn now.
    static DrawnVerbRow Shown(const tk::ListBox& list, int row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Told of every row as it is painted (for the tests that measure what is drawn).
    std::function<void(int row, const DrawnVerbRow&)> Painted;

private:
    DrawnVerbRow Lay(const QStyleOptionViewItem& option) const;

    QFont glossFont_;
};

// The verb list `list` drawn as verb rows, with `meaning` showing the
// selected verb's whole name and gloss in real letters, so that a learner at
// the keyboard reads what the row may cut (the tooltip needs a mouse).
void ShowVerbRows(tk::ListBox* list, tk::Label* meaning);
