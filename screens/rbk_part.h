// SPDX-License-Identifier: GPL-2.0-or-later
// RBK_PART: the past participle, present participle, auxiliary and gerund of
// one verb of the data file.
#pragma once

#include "screens/drill_screen.h"

#include <array>

class RBK_PART : public DrillScreen {
    Q_OBJECT
public:
    RBK_PART(ProgramState& state, Navigator& nav);
    Q_DISABLE_COPY_MOVE(RBK_PART)

    std::array<tk::Label*, 4> Label1;  // 過去分詞, 現在分詞, 助動詞, ジェロンディフ

protected:
    void Load() override;

private:
    void Start();  // LostFocus of List1 and Click of "開始"
};
