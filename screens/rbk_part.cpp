// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/rbk_part.h"

namespace {

// Four boxes in one column, 480 apart but 495 high, so neighbours overlap by 15. Their order is
// that of the answers loaded in Start.
DrillScreen::Layout PartLayout() {
    DrillScreen::Layout l;
    l.caption = data::Words::ParticipleCaption();
    l.textColour = tk::Blue();
    l.font = tk::Mincho(24);
    l.boxes = {{3120, 2040, 2415, 495},
               {3120, 2520, 2415, 495},
               {3120, 3000, 2415, 495},
               {3120, 3480, 2415, 495}};
    l.list1 = {480, 720, 2055, 1020};
    l.listTitle = data::Words::VerbListTitle();
    l.listTitleRect = {1080, 360, 615, 255};
    return l;
}

}  // namespace

RBK_PART::RBK_PART(ProgramState& state, Navigator& nav) : DrillScreen(state, nav, PartLayout()) {
    const QColor text = tk::SystemButtonText();
    // Created from the bottom up, but each index still matches its box: Label1[3] at 3600 stands
    // beside the fourth box at 3480.
    Label1[3] = AddLabel(QStringLiteral("Label1(3)"), data::Words::Gerund(),
                         {1200, 3600, 1575, 255}, tk::PGothic(12), false, text);
    Label1[2] = AddLabel(QStringLiteral("Label1(2)"), data::Words::Auxiliary(),
                         {1200, 3120, 855, 255}, tk::PGothic(12), false, text);
    Label1[1] = AddLabel(QStringLiteral("Label1(1)"), data::Words::PresentParticiple(),
                         {1200, 2640, 1095, 255}, tk::PGothic(12), false, text);
    Label1[0] = AddLabel(QStringLiteral("Label1(0)"), data::Words::PastParticiple(),
                         {1200, 2160, 1095, 255}, tk::PGothic(12), false, text);
    // The boxes have row labels only, hence the empty second argument.
    NameBoxes(Label1, {});

    ShowVerbRows({480, 1770, 3600, 255});  // the verbs, each with its gloss
    OnListLeft(List1, [this] { Start(); });
    Command1->Click = [this] { Start(); };
}

// The main screen's Load opened the data file for the whole run.
void RBK_PART::Load() {
    state_.VERB.FillVerbList(*List1);
}

// Clears the sheet before checking the choice, so the old entries go even when no verb is
// selected. Running it again for the same verb reloads the same record.
void RBK_PART::Start() {
    Sheet().ClearSheet();
    if (List1->ListIndex() == -1) {
        tk::MsgBox(this, data::Words::ChooseVerb());
        List1->SetFocus();
        return;
    }
    // List rows count from 0 and records from 1: row 0 reads record 1. This holds only while the
    // list keeps the file's order.
    const data::RecordView r = state_.VERB.ReadVerbRec(List1->ListIndex() + 1);
    // The order must match the boxes and Label1: past participle, present participle, auxiliary,
    // gerund.
    const std::array<data::FIX20, 4> forms{r.Field(data::PAST_PART_FIELD),
                                           r.Field(data::PRES_PART_FIELD), r.Field(data::AUX_FIELD),
                                           r.Field(data::GERUND_FIELD)};
    Sheet().LoadAnswers(forms);
    V_CONJ.front()->SetFocus();
}
