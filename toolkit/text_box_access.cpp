// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/text_box_access.h"

#include "toolkit/widgets.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include <vector>

namespace tk {

namespace {

// Where the pieces of `text` begin and end for a screen reader's boundary:
// 0, the length, and every boundary between them, in order. A word or a
// sentence ends where the next begins, the spaces between words being pieces
// of their own; a box holds one line, one paragraph.
std::vector<int> Bounds(const QString& text, QAccessible::TextBoundaryType type) {
    const int length = static_cast<int>(text.size());
    std::vector<int> bounds{0};
    QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
    switch (type) {
        case QAccessible::CharBoundary:
            kind = QTextBoundaryFinder::Grapheme;
            break;
        case QAccessible::WordBoundary:
            kind = QTextBoundaryFinder::Word;
            break;
        case QAccessible::SentenceBoundary:
            kind = QTextBoundaryFinder::Sentence;
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
        case QAccessible::NoBoundary:
            if (length > 0)
                bounds.push_back(length);
            return bounds;
    }
    QTextBoundaryFinder finder(kind, text);
    // Characters are pieces at every boundary; words and sentences only
    // where one starts or ends (as Qt's cursor moves).
    const bool items = kind != QTextBoundaryFinder::Grapheme;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length;
         at = finder.toNextBoundary()) {
        if (!items || (finder.boundaryReasons() &
                       (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
            bounds.push_back(static_cast<int>(at));
    }
    if (length > 0)
        bounds.push_back(length);
    return bounds;
}

class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    AccessibleTextBox(TextBox* box, QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText), box_(box), edit_(edit) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            Replace(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return QString();
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return Piece(offset, type, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return Piece(offset, type, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return Piece(offset, type, 1, startOffset, endOffset);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;  // a box's text is all of one look
        return QString();
    }

    // The caret and the selection.
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = static_cast<int>(Edit()->selectionStart());
        *endOffset = static_cast<int>(Edit()->selectionEnd());
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    // Where a character is drawn, from the caret's place and the letters'
    // widths (the scrolled distance is the line edit's own).
    QRect characterRect(int offset) const override {
        const QString all = Edit()->text();
        if (offset < 0 || offset >= all.size())
            return QRect();
        const QFontMetrics metrics(Edit()->font());
        const int caret = Edit()->cursorPosition();
        const QRect caretRect = box_->CaretRect();
        const int x = caretRect.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(caret));
        const QRect r(x, caretRect.top(), metrics.horizontalAdvance(all.mid(offset, 1)),
                      caretRect.height());
        return QRect(Edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }

    // Edits, as typing them would leave the box (no NUL, at most its length).
    void deleteText(int startOffset, int endOffset) override {
        Replace(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        Replace(Edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Replace(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return edit_; }

    void Replace(const QString& text) {
        const qsizetype nul = text.indexOf(QChar(u'\0'));
        Edit()->setText(nul < 0 ? text : text.left(nul));
    }

    // The piece at `offset` (which 0), the one before it (-1) or after it
    // (1). The end of the text is in no character, word or sentence, and
    // after the last one; the line holds the whole text wherever the caret is.
    QString Piece(int offset, QAccessible::TextBoundaryType type, int which, int* startOffset,
                  int* endOffset) const {
        const QString all = Edit()->text();
        const int length = static_cast<int>(all.size());
        if (offset == -2)  // AT-SPI's "at the caret"
            offset = Edit()->cursorPosition();
        else if (offset == -1)  // Qt's "at the end"
            offset = length;
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        const std::vector<int> bounds = Bounds(all, type);
        // The piece [bounds[k], bounds[k + 1]) that holds the offset; k is
        // the last bound at the end of the text.
        size_t k = 0;
        while (k + 1 < bounds.size() && bounds[k + 1] <= offset) ++k;
        const bool whole = type == QAccessible::LineBoundary ||
                           type == QAccessible::ParagraphBoundary ||
                           type == QAccessible::NoBoundary;
        if (whole && k + 1 == bounds.size() && k > 0)
            --k;  // the caret at the end is still on the line
        const long piece = static_cast<long>(k) + which;
        if (piece < 0 || piece + 1 >= static_cast<long>(bounds.size())) {
            *startOffset = *endOffset = piece < 0 ? 0 : length;
            return QString();
        }
        *startOffset = bounds[static_cast<size_t>(piece)];
        *endOffset = bounds[static_cast<size_t>(piece) + 1];
        return all.mid(*startOffset, *endOffset - *startOffset);
    }

    TextBox* box_;
    QLineEdit* edit_;
};

}  // namespace

QAccessibleInterface* TextBoxAccessible(TextBox* box) {
    return new AccessibleTextBox(box, box);
}

}  // namespace tk
