// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/drill_screen.h"

#include "drill/spoken_french.h"
#include "screens/verb_rows.h"
#include "toolkit/speech.h"

#include <utility>

namespace {

void SetButtonLook(tk::CommandButton* b, const Rect& r, const QFont& font) {
    tk::Place(b, r.left, r.top, r.width, r.height);
    b->setFont(font);
}

}  // namespace

// Neighbours overlap by 15 twips, one pixel at 96 dpi: the rows are 480 apart and the boxes 495
// high, and the left column ends at 3735 where the right one starts at 3720. The order, down each
// column in turn, is what NameBoxes counts on.
std::vector<Rect> PersonGrid() {
    return {{1320, 2520, 2415, 495}, {1320, 3000, 2415, 495}, {1320, 3480, 2415, 495},
            {3720, 2520, 2415, 495}, {3720, 3000, 2415, 495}, {3720, 3480, 2415, 495}};
}

// layout.boxes must not be empty, as the tab order and the first focus start from V_CONJ.front().
// The answer sheet comes after all the widgets because it is handed their pointers.
DrillScreen::DrillScreen(ProgramState& state, Navigator& nav, const Layout& layout)
    : tk::Screen(layout.caption), state_(state), nav_(nav) {
    SetScreenGeometry(1305, 1965, 7965, 5175);
    tk::SetBackground(this, tk::LightGreen());
    tk::SetForeground(this, layout.textColour);
    setFont(layout.font);

    // Created in tab order: the answer boxes, "開始", "キャンセル", the verdict,
    // "？", the list.
    for (const Rect& r : layout.boxes) {
        auto* box = new tk::TextBox(this);
        // Named before it is added, so the size is the box's own index: the first is V_CONJ(0).
        box->setObjectName(QStringLiteral("V_CONJ(%1)").arg(V_CONJ.size()));
        tk::Place(box->Widget(), r.left, r.top, r.width, r.height);
        box->setFont(tk::Mincho(12));
        V_CONJ.push_back(box);
    }
    Command1 = new tk::CommandButton(this, data::Words::StartButton());
    Command1->setObjectName(QStringLiteral("Command1"));
    SetButtonLook(Command1, {layout.startLeft, 4440, 1215, 495}, tk::PGothic(12));
    Command2 = new tk::CommandButton(this, data::Words::CancelButton());
    Command2->setObjectName(QStringLiteral("Command2"));
    SetButtonLook(Command2, {4200, 4440, 1332, 492}, tk::PGothic(12));
    // A keyboard learner's way out, from a list with nothing chosen too.
    Command2->SetCancel();
    V_MSG = new tk::TextBox(this);
    V_MSG->setObjectName(QStringLiteral("V_MSG"));
    tk::Place(V_MSG->Widget(), 6600, 2640, 855, 495);
    V_MSG->setFont(tk::Mincho(12));
    Command3 = new tk::CommandButton(this, data::Words::HintButton());
    Command3->setObjectName(QStringLiteral("Command3"));
    // A screen reader would only say "question mark".
    Command3->setAccessibleName(data::Words::HintButtonSpoken());
    SetButtonLook(Command3, {6720, 4320, 732, 612}, tk::Gothic(18, true));
    List1 = new tk::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    tk::Place(List1, layout.list1.left, layout.list1.top, layout.list1.width, layout.list1.height);
    List1->setFont(layout.listFont);

    // Each call sets one widget behind another, so the chain is passed along in previous, first
    // through the boxes and then through the other controls.
    QWidget* previous = V_CONJ.front()->Widget();
    for (size_t i = 1; i < V_CONJ.size(); ++i)
        setTabOrder(previous, V_CONJ[i]->Widget()), previous = V_CONJ[i]->Widget();
    for (QWidget* w :
         {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), V_MSG->Widget(),
          static_cast<QWidget*>(Command3), static_cast<QWidget*>(List1)})
        setTabOrder(previous, w), previous = w;

    Label5 = AddLabel(QStringLiteral("Label5"), data::Words::VerdictTitle(), {6720, 2160, 615, 255},
                      tk::PGothic(12), true);
    Label3 = AddLabel(QStringLiteral("Label3"), layout.listTitle, layout.listTitleRect,
                      tk::PGothic(12), layout.listTitleCentred);
    // Taken from the labels' text, so what is seen and what is spoken stay the same; the labels
    // must exist by now.
    V_MSG->setAccessibleName(Label5->text());
    List1->setAccessibleName(Label3->text());

    // Leave() clears the choice in the lists kept here; AddList adds any later one.
    lists_.push_back(List1);

    drill::AnswerSheet::Widgets w{V_CONJ, V_MSG, Command3, Command2, List1};
    sheet_ = std::make_unique<drill::AnswerSheet>(state_.ANSWER, w, [this] { Leave(); });
    // Returns true only if something was given to tk::Say. French() is virtual and is called when
    // speech is wanted, so a derived screen's version is the one used.
    sheet_->Speak = [this](int box) {
        if (!state_.speaking)
            return false;
        const QString french = French(box);
        if (french.isEmpty())
            return false;
        tk::Say(french, QStringLiteral("fr"));
        return true;
    };
    // F2, beside F1's hint: a function key types nothing in a box or list,
    // no key of the drills uses it, and a screen reader (Orca) leaves it alone.
    tk::OnWindowKey(this, Qt::Key_F2, [this] { ToggleSpeech(); });
    V_CONJ.front()->SetFocus();
}

// Speaks the stored answer, not what the learner typed; box must be a valid index into ANSWER.
QString DrillScreen::French(int box) {
    return drill::SpokenForm(state_.ANSWER[static_cast<size_t>(box)].Text());
}

void DrillScreen::ToggleSpeech() {
    // Both flags are in the program state, so they hold across the drills. After a refusal F2 no
    // longer looks for a voice: the first time a box gives the reason, later presses only announce
    // it.
    if (state_.speechRefused) {
        tk::Announce(this, data::Words::SpeechUnavailable());
        return;
    }
    if (state_.speaking) {
        state_.speaking = false;
        tk::Hush();
        tk::Announce(this, data::Words::SpeechOff());
        return;
    }
    // The voice is looked for at each switching on, and speaking is set only when one is ready.
    switch (tk::FindVoice(QStringLiteral("fr"))) {
        case tk::Voice::Ready:
            state_.speaking = true;
            tk::Announce(this, data::Words::SpeechOn());
            return;
        case tk::Voice::NoServer:
            state_.speechRefused = true;
            tk::MsgBox(this, data::Words::SpeechNoServer());
            return;
        case tk::Voice::NoVoice:
            state_.speechRefused = true;
            tk::MsgBox(this, data::Words::SpeechNoVoice());
            return;
    }
}

void DrillScreen::Leave() {
    // Dropped before anything moves the focus: the handler waits for "キャンセル" to lose it, and would
    // then check the choice of a drill already left.
    leftForCancel_ = nullptr;
    Hide();
    // "キャンセル" has blanked the answers: a choice left showing would not be
    // what the screen drills when the learner comes back ("suis" would be
    // "Faux " under "e^tre" and the present). Hidden, the window moves its
    // focus without raising LostFocus or GotFocus.
    for (tk::ListBox* list : lists_) {
        list->SetListIndex(-1);
        list->scrollToTop();
    }
    // Set while still hidden, so the next visit begins in the first answer box.
    V_CONJ.front()->SetFocus();
    nav_.ShowScreen(ScreenId::Main);
}

void DrillScreen::OnListLeft(tk::ListBox* list, std::function<void()> handler) {
    // By the time this runs the focus has moved, so hasFocus() tells where it went. The handler is
    // copied into leftForCancel_, not moved, as the list can be left many times.
    list->LostFocus = [this, handler = std::move(handler)] {
        if (Command2->hasFocus())
            leftForCancel_ = handler;
        else
            handler();
    };
    // Each call sets this again to the same action. One slot serves several lists, since it holds
    // just the handler of the list last left for "キャンセル".
    Command2->LostFocus = [this] {
        // Emptied before the handler runs, so a handler that moves the focus itself cannot set off
        // the same wait twice.
        if (auto waiting = std::exchange(leftForCancel_, nullptr))
            waiting();
    };
}

tk::Label* DrillScreen::AddLabel(const QString& name, const QString& caption, const Rect& r,
                                 const QFont& font, bool centred, const QColor& text) {
    auto* label = new tk::Label(this, caption);
    label->setObjectName(name);
    tk::Place(label, r.left, r.top, r.width, r.height);
    label->setFont(font);
    label->setAlignment(Qt::AlignTop | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    tk::SetBackground(label, tk::LightYellow());
    tk::SetForeground(label, text);
    return label;
}

// Made from third to first but stored by person, so labels[0] is the first person, as NameBoxes
// needs for its rows. Each stands 120 twips below the top of its grid row: 2640 beside 2520.
std::array<tk::Label*, 3> DrillScreen::AddPersonLabels() {
    std::array<tk::Label*, 3> labels;
    labels[2] = AddLabel(QStringLiteral("Label1(2)"), data::Words::ThirdPerson(),
                         {360, 3600, 735, 255}, tk::PGothic(12), false);
    labels[1] = AddLabel(QStringLiteral("Label1(1)"), data::Words::SecondPerson(),
                         {360, 3120, 735, 255}, tk::PGothic(12), false);
    labels[0] = AddLabel(QStringLiteral("Label1(0)"), data::Words::FirstPerson(),
                         {360, 2640, 735, 255}, tk::PGothic(12), false);
    return labels;
}

// Goes directly behind List1 in the tab order, so a further list would come between List1 and this
// one.
tk::ListBox* DrillScreen::AddList(const QString& name, const Rect& r, const QFont& font) {
    auto* list = new tk::ListBox(this);
    list->setObjectName(name);
    tk::Place(list, r.left, r.top, r.width, r.height);
    list->setFont(font);
    setTabOrder(List1, list);
    lists_.push_back(list);
    return list;
}

// Takes over List1's font, so that must be set first. The member hides the free function of the
// same name, hence the "::" on the call that ties the two widgets together.
void DrillScreen::ShowVerbRows(const Rect& r) {
    Meaning = new tk::Label(this, QString());
    Meaning->setObjectName(QStringLiteral("Meaning"));
    tk::Place(Meaning, r.left, r.top, r.width, r.height);
    Meaning->setFont(List1->font());
    tk::SetForeground(Meaning, tk::SystemWindowText());
    ::ShowVerbRows(List1, Meaning);
}

// With three rows, box 4 gets row 4 % 3 = 1 and column 4 / 3 = 1: second person, plural. rows must
// not be empty, and columns, if given, must reach the last box.
void DrillScreen::NameBoxes(std::span<tk::Label* const> rows, std::span<tk::Label* const> columns) {
    for (size_t i = 0; i < V_CONJ.size(); ++i) {
        const QString row = rows[i % rows.size()]->text();
        V_CONJ[i]->setAccessibleName(
            columns.empty() ? row : data::Words::BoxName(row, columns[i / rows.size()]->text()));
    }
}

void DrillScreen::QueryUnload() {
    // Goes through the sheet and not straight to Leave(), which counts on the answers being
    // blanked already.
    sheet_->OnCancel();
}

// table and series are kept by reference and by span, so their owners must outlive the screen;
// only the message is copied.
TableDrill::TableDrill(ProgramState& state, Navigator& nav, const Layout& layout, Table& table,
                       std::span<const Series> series, const QString& noSelection)
    : DrillScreen(state, nav, layout), table_(table), series_(series), noSelection_(noSelection) {
    OnListLeft(List1, [this] { Start(); });
    Command1->Click = [this] { Start(); };
}

void TableDrill::Load() {
    // Labels are added in the order of the series, so a row's index in List1 is the index of its
    // series.
    QStringList labels;
    for (const Series& s : series_) labels << data::Words::TableRow(s.label);
    List1->AddItems(labels);
    // k runs on across the series without gaps. Each must have exactly as many forms as there are
    // answer boxes, or those after it would be out of step with the offset Start() works out.
    size_t k = 0;
    for (const Series& s : series_)
        for (const char* form : s.forms) table_[k++] = QString::fromLatin1(form);
}

void TableDrill::Start() {
    // Cleared before the choice is checked, so with nothing chosen the old answers do not stay
    // behind the message.
    Sheet().ClearSheet();
    const int s = List1->ListIndex();
    if (s == -1) {
        tk::MsgBox(this, noSelection_);
        List1->SetFocus();
        return;
    }
    const size_t n = V_CONJ.size();
    // With six boxes, series 2 takes the six entries from 12 to 17.
    Sheet().LoadAnswers(std::span(table_).subspan(static_cast<size_t>(s) * n, n));
    V_CONJ.front()->SetFocus();
}
