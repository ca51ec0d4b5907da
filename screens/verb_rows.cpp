// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/verb_rows.h"

#include "data/notation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// Between the name and its gloss: narrower than the list font's space (8 px),
// the gloss's smaller face telling the two apart.
constexpr int GAP = 2;
constexpr QChar SENSES = u'・';
// How far a name wider than the row is narrowed, in percent of its width:
// 15 letters in the room of 14 need 97, 16 need 92; a longer name is cut.
constexpr int NARROWEST = 90;

QString RightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    return text.left(end);
}

// The box a row's text is drawn in: inside the item's text margins, and no
// further than a pixel short of the viewport's edge (a row of 20 characters
// is wider than the list, and its item with it: its right margin, where the
// focus frame goes, lies beyond the edge).
QRect TextRect(const QStyleOptionViewItem& option) {
    const QWidget* view = option.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int right = option.rect.right() + 1 - margin;
    if (auto* list = qobject_cast<const QAbstractItemView*>(view))
        right = std::min(right, list->viewport()->width() - 1);
    QRect r = option.rect;
    r.setLeft(option.rect.left() + margin);
    r.setRight(right - 1);
    return r;
}

}  // namespace

VerbRowParts SplitVerbRow(const QString& stored) {
    const QString whole = RightTrimmed(stored);
    qsizetype gloss =
        std::find_if(whole.begin(), whole.end(), [](QChar c) { return c.unicode() >= 0x80; }) -
        whole.begin();
    // A gloss may start in ASCII ("rouler (車で)走る"): it starts after the
    // last space before its first Japanese letter.
    const qsizetype space = gloss < whole.size() ? whole.lastIndexOf(u' ', gloss - 1) : -1;
    const QString name = space > 0 ? RightTrimmed(whole.left(space)) : QString();
    if (name.isEmpty())
        return {whole, {}};  // no gloss: all of it is the name
    return {name, whole.mid(space + 1).trimmed()};
}

QString FittedGloss(const QString& gloss, const QFontMetrics& fm, int room) {
    if (gloss.isEmpty() || fm.horizontalAdvance(gloss) <= room)
        return gloss;
    const QString ellipsis = QStringLiteral("…");
    // The longest run of whole senses that fits with the mark.
    for (qsizetype end = gloss.lastIndexOf(SENSES); end > 0;
         end = gloss.lastIndexOf(SENSES, end - 1)) {
        QString shown = gloss.left(end) + ellipsis;
        if (fm.horizontalAdvance(shown) <= room)
            return shown;
    }
    return {};
}

VerbRows::VerbRows(QObject* parent) : tk::RowLook(parent), glossFont_(tk::PGothic(9)) {}

QString VerbRows::Spoken(const QString& text) const {
    return data::SpokenText(text);
}

DrawnVerbRow VerbRows::Lay(const QStyleOptionViewItem& option) const {
    DrawnVerbRow row;
    const VerbRowParts parts = SplitVerbRow(option.text);
    row.name = parts.name;
    row.textRect = TextRect(option);
    row.nameFont = option.font;
    if (const int wide = QFontMetrics(option.font).horizontalAdvance(row.name);
        wide > row.textRect.width()) {
        const int stretch = std::max(NARROWEST, 100 * row.textRect.width() / wide);
        row.nameFont.setStretch(stretch);
    }
    const QFontMetrics nameFm(row.nameFont);
    const QFontMetrics glossFm(glossFont_);
    // One baseline for both faces, the name's, centred in the row; in a row
    // less high than the font (the IPA fonts' descent is deep), the name's
    // ascent from the row's top, so that no letter loses its top.
    const int baseline = row.textRect.top() +
                         std::max(0, (row.textRect.height() - nameFm.height()) / 2) +
                         nameFm.ascent();
    row.nameRect = QRect(row.textRect.left(), baseline - nameFm.ascent(),
                         nameFm.horizontalAdvance(row.name), nameFm.height());
    const int glossLeft = row.nameRect.right() + 1 + GAP;
    row.room = row.textRect.right() + 1 - glossLeft;
    row.gloss = FittedGloss(parts.gloss, glossFm, row.room);
    row.glossWhole = !parts.gloss.isEmpty() && row.gloss == parts.gloss;
    if (!row.gloss.isEmpty())
        row.glossRect = QRect(glossLeft, baseline - glossFm.ascent(),
                              glossFm.horizontalAdvance(row.gloss), glossFm.height());
    return row;
}

DrawnVerbRow VerbRows::Shown(const tk::ListBox& list, int row) {
    QStyleOptionViewItem option = list.RowOption(row);
    const QModelIndex index = list.model()->index(row, 0);
    auto* rows = qobject_cast<VerbRows*>(list.Look());
    if (!rows)
        return {};
    rows->initStyleOption(&option, index);
    return rows->Lay(option);
}

void VerbRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const DrawnVerbRow row = Lay(opt);
    // The style draws the row's background, selection and focus; the text is ours.
    opt.text.clear();
    const QWidget* view = opt.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role =
        (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setClipRect(opt.rect);  // a deep descent stays in its own row
    painter->setPen(opt.palette.color(group, role));
    painter->setFont(row.nameFont);
    painter->drawText(row.nameRect.left(), row.nameRect.top() + QFontMetrics(row.nameFont).ascent(),
                      row.name);
    if (!row.gloss.isEmpty()) {
        painter->setFont(glossFont_);
        painter->drawText(row.glossRect.left(),
                          row.glossRect.top() + QFontMetrics(glossFont_).ascent(), row.gloss);
    }
    painter->restore();
    if (Painted)
        Painted(index.row(), row);
}

void ShowVerbRows(tk::ListBox* list, tk::Label* meaning) {
    auto* rows = new VerbRows(list);
    list->SetRowLook(rows);
    list->SelectionChanged = [list, meaning, rows] {
        const int row = list->ListIndex();
        meaning->setText(row < 0 ? QString() : rows->Spoken(list->ItemText(row)));
    };
}
