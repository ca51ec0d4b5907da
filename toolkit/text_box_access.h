// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader reads of a text box: its text by character, word,
// sentence or line, the caret and the selection, and edits through it.
#pragma once

class QAccessibleInterface;

namespace tk {

class TextBox;

// Served in place of Qt's own: Qt 6.4.2's answer for the word or sentence at
// the end of a line edit's text never returns (it loops on the last boundary,
// at 100% CPU, and the program freezes for good), and Orca asks just that
// after Ctrl+Left at the end of an answer. test_accessible's
// textAtEveryOffset asks Qt's line edit the same; when it finds that Qt
// answers there, this can go.
QAccessibleInterface* TextBoxAccessible(TextBox* box);

}  // namespace tk
