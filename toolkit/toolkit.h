// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit boundary: the few widget kinds the screens are made of and the
// behaviour the screens rely on (Load before the first showing, LostFocus
// only when the focus moves inside one window, KeyPress with a replaceable
// character code, ListIndex from the selection, modal message boxes, the end
// of the program), built from Qt Widgets. Screens and the answer sheet
// include this header and, after construction, speak only in its terms;
// what they set on Qt's widgets directly while they are built is listed in
// ARCHITECTURE.md ("Where Qt ends"). One file for each concern:
//   widgets.h       Screen, CommandButton, TextBox, Label, PictureBox, colours, placing
//   list_box.h      ListBox: selection, current row, LostFocus, clicks; RowLook
//   fonts.h         the layout's fonts, drawn with the installed IPA fonts
//   input_gate.h    deferred LostFocus handlers, run before the next input
//   screen_reader.h what a screen reader hears
//   program_end.h   modal message boxes and the end of the program
#pragma once

#include "toolkit/fonts.h"
#include "toolkit/input_gate.h"
#include "toolkit/list_box.h"
#include "toolkit/program_end.h"
#include "toolkit/screen_reader.h"
#include "toolkit/widgets.h"
