// The program's pictures, drawn in code in a 16-colour palette: the French
// flag of the main screen and the program icon.
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap FrenchFlag();   // 32 x 32
QPixmap IconImage(int size);
QIcon ProgramIcon();    // 16 x 16 and 32 x 32
