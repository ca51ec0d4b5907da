// SPDX-License-Identifier: GPL-2.0-or-later
// RBK_MAIN: the start-up screen. Its load checks that there are verb records;
// its buttons lead to the four drills; closing it or "終了" ends the program.
#pragma once

#include "screens/program_state.h"
#include "toolkit/toolkit.h"

#include <array>

class RBK_MAIN : public tk::Screen {
    Q_OBJECT
public:
    RBK_MAIN(ProgramState& state, Navigator& nav);
    Q_DISABLE_COPY_MOVE(RBK_MAIN)

    tk::CommandButton* Command1;  // 動詞
    tk::CommandButton* Command2;  // 代名詞
    tk::CommandButton* Command3;  // 終了
    tk::CommandButton* Command4;  // その他
    tk::CommandButton* Command5;  // 分詞
    tk::PictureBox* Picture1;
    tk::Label* Label1;
    std::array<tk::Label*, 2> Label2;

    // "活用表データがありません" and the end, as for a file with no records at
    // the start; also for a large one found empty when it is read.
    void EndWithoutData();

protected:
    void Load() override;
    void QueryUnload() override;

private:
    void GoTo(ScreenId id);
    void EndNow();

    ProgramState& state_;
    Navigator& nav_;
};
