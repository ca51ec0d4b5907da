// SPDX-License-Identifier: GPL-2.0-or-later
// RBK_OTHR: five series of French articles and demonstratives (masculine and
// feminine, singular and plural), from OTHR_TBL.
#pragma once

#include "screens/drill_screen.h"

#include <array>

class RBK_OTHR : public TableDrill {
    Q_OBJECT
public:
    RBK_OTHR(ProgramState& state, Navigator& nav);
    Q_DISABLE_COPY_MOVE(RBK_OTHR)

    std::array<tk::Label*, 2> Label2;  // 単数, 複数
    std::array<tk::Label*, 2> Label1;  // 男性, 女性
};
