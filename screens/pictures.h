// SPDX-License-Identifier: GPL-2.0-or-later
// The program's pictures, drawn in code in a 16-colour palette: the French
// flag of the main screen and the program icon. The icon is drawn on a QImage
// so that the build's icon writer can render it without a display.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

QPixmap FrenchFlag();  // 32 x 32
QImage IconImage(int size);
QIcon ProgramIcon();  // 16 x 16 and 32 x 32
