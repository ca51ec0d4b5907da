// SPDX-License-Identifier: GPL-2.0-or-later
// RBK_VERB: the six persons of one verb of the data file in one of the eight tenses.
#pragma once

#include "screens/drill_screen.h"

#include <array>

class RBK_VERB : public DrillScreen {
    Q_OBJECT
public:
    RBK_VERB(ProgramState& state, Navigator& nav);
    Q_DISABLE_COPY_MOVE(RBK_VERB)

    tk::ListBox* List2;                // the tenses
    tk::Label* Label4;                 // 時制
    std::array<tk::Label*, 2> Label2;  // 単数, 複数
    std::array<tk::Label*, 3> Label1;  // １人称 to ３人称

protected:
    void Load() override;
    // The form with its subject: "je suis", "que nous finissions".
    QString French(int box) override;

private:
    void List1_LostFocus();
    void Start();  // LostFocus of List2 and Click of "開始"
    // Checks both lists, reads the verb's record and loads the tense's six
    // forms, focus to box 0; false after a missing-selection message.
    bool ReadSelection();

    // The tense and the verb's name field of the forms in play.
    int tense_ = 0;
    QString name_;
};
