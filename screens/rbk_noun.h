// SPDX-License-Identifier: GPL-2.0-or-later
// RBK_NOUN: seven series of French pronouns, six forms each, from PRON_TBL.
#pragma once

#include "screens/drill_screen.h"

#include <array>

class RBK_NOUN : public TableDrill {
    Q_OBJECT
public:
    RBK_NOUN(ProgramState& state, Navigator& nav);
    Q_DISABLE_COPY_MOVE(RBK_NOUN)

    std::array<tk::Label*, 2> Label2;  // 単数, 複数
    std::array<tk::Label*, 3> Label1;  // １人称 to ３人称
};
