// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/rbk_verb.h"

#include "drill/spoken_french.h"

namespace {

DrillScreen::Layout VerbLayout() {
    DrillScreen::Layout l;
    l.caption = data::Words::VerbCaption();
    l.textColour = tk::Blue();
    l.font = tk::Mincho(24);
    l.boxes = PersonGrid();
    l.list1 = {960, 720, 2055, 1020};
    l.listTitle = data::Words::VerbListTitle();
    l.listTitleRect = {1560, 360, 615, 255};
    return l;
}

}  // namespace

RBK_VERB::RBK_VERB(ProgramState& state, Navigator& nav) : DrillScreen(state, nav, VerbLayout()) {
    List2 = AddList(QStringLiteral("List2"), {4200, 720, 2175, 1020}, tk::Mincho(12));
    Label4 = AddLabel(QStringLiteral("Label4"), data::Words::TenseListTitle(),
                      {4800, 360, 615, 255}, tk::PGothic(12), true);
    Label2[0] = AddLabel(QStringLiteral("Label2(0)"), data::Words::Singular(),
                         {2160, 2160, 615, 255}, tk::Mincho(12), true);
    Label2[1] = AddLabel(QStringLiteral("Label2(1)"), data::Words::Plural(), {4560, 2160, 615, 255},
                         tk::Mincho(12), true);
    Label1 = AddPersonLabels();
    NameBoxes(Label1, Label2);
    List2->setAccessibleName(Label4->text());

    ShowVerbRows({960, 1800, 3600, 255});  // the verbs, each with its gloss
    OnListLeft(List1, [this] { List1_LostFocus(); });
    OnListLeft(List2, [this] { Start(); });
    Command1->Click = [this] { Start(); };
}

// The main screen's Load opened the data file for the whole run.
void RBK_VERB::Load() {
    state_.VERB.FillVerbList(*List1);
    QStringList tenses;
    for (const QString& t : data::TenseLabels()) tenses << t;
    List2->AddItems(tenses);
}

bool RBK_VERB::ReadSelection() {
    if (List1->ListIndex() == -1) {
        tk::MsgBox(this, data::Words::ChooseVerb());
        List1->SetFocus();
        return false;
    }
    // The record follows the verb list even when the tense check then fails.
    const data::RecordView rec = state_.VERB.ReadVerbRec(List1->ListIndex() + 1);
    if (List2->ListIndex() == -1) {
        tk::MsgBox(this, data::Words::ChooseTense());
        List2->SetFocus();
        return false;
    }
    const int tense = List2->ListIndex();
    std::array<data::FIX20, data::PERSON_COUNT> forms;
    for (int p = 0; p < data::PERSON_COUNT; ++p) forms[static_cast<size_t>(p)] = rec.Conj(tense, p);
    Sheet().LoadAnswers(forms);
    tense_ = tense;
    name_ = rec.Field(data::NAME_FIELD).Text();
    V_CONJ.front()->SetFocus();
    return true;
}

QString RBK_VERB::French(int box) {
    return drill::SpokenWithSubject(state_.ANSWER[static_cast<size_t>(box)].Text(), tense_, box,
                                    name_);
}

// Leaving the verb list clears the sheet only once both are chosen, and then
// after the answers are loaded; the tense list and "開始" clear it first.
void RBK_VERB::List1_LostFocus() {
    if (ReadSelection())
        Sheet().ClearSheet();
}

void RBK_VERB::Start() {
    Sheet().ClearSheet();
    ReadSelection();
}
