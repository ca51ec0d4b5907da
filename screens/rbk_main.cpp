// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/rbk_main.h"

#include "data/program_words.h"
#include "screens/pictures.h"

namespace {

// Serves the three labels of this screen only; the buttons have their own lambda in the
// constructor, because they need a flat flag and set no colours.
tk::Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int l, int t,
                     int w, int h, const QFont& font) {
    auto* label = new tk::Label(parent, caption);
    label->setObjectName(name);
    tk::Place(label, l, t, w, h);
    label->setFont(font);
    tk::SetBackground(label, tk::LightYellow());
    tk::SetForeground(label, tk::SystemWindowText());
    return label;
}

}  // namespace

// Builds the whole screen but reads no data: the verb file is first touched in Load. ProgramState
// and Navigator are kept by reference, so both must outlive this object.
RBK_MAIN::RBK_MAIN(ProgramState& state, Navigator& nav)
    : tk::Screen(tk::Title()), state_(state), nav_(nav) {
    SetScreenGeometry(1245, 2295, 7965, 5295);
    tk::SetBackground(this, tk::Blue());
    // Blue on blue: text that took both colours from the screen could not be read, which is why
    // MakeLabel gives each label its own pair.
    tk::SetForeground(this, tk::Blue());
    setWindowIcon(ProgramIcon());

    const QFont pGothic12 = tk::PGothic(12);
    const QFont gothic12 = tk::Gothic(12);
    const QFont gothic24 = tk::Gothic(24);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), data::Words::MakerName(), 960, 720, 5775,
                       495, gothic24);
    Label1->setWordWrap(true);
    // The version is joined to "V" by literal concatenation, so RBK_VERSION must be a macro for a
    // string literal, not a variable.
    Label2[0] = MakeLabel(this, QStringLiteral("Label2(0)"), QStringLiteral("V" RBK_VERSION), 3360,
                          1560, 735, 255, pGothic12);
    Label2[1] = MakeLabel(this, QStringLiteral("Label2(1)"), data::Words::ProgramSubtitle(), 1680,
                          2160, 3495, 255, pGothic12);

    // Created in tab order, so that "動詞" has the focus when the screen shows.
    auto button = [this](const QString& name, const QString& caption, int l, int t, int w, int h,
                         const QFont& font, bool flat) {
        auto* b = new tk::CommandButton(this, caption, flat);
        b->setObjectName(name);
        tk::Place(b, l, t, w, h);
        b->setFont(font);
        return b;
    };
    Command1 = button(QStringLiteral("Command1"), data::Words::VerbsButton(), 360, 3600, 975, 495,
                      gothic12, true);
    Command2 = button(QStringLiteral("Command2"), data::Words::PronounsButton(), 3240, 3600, 975,
                      495, pGothic12, true);
    Command3 = button(QStringLiteral("Command3"), data::Words::QuitButton(), 6120, 3600, 1332, 1092,
                      pGothic12, true);
    Command4 = button(QStringLiteral("Command4"), data::Words::OthersButton(), 4680, 3600, 975, 495,
                      pGothic12, true);
    Picture1 = new tk::PictureBox(this, FrenchFlag());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A tab stop: a screen reader reaching it should say what it shows.
    Picture1->setAccessibleName(data::Words::FlagPicture());
    tk::Place(Picture1, 240, 720, 480, 480);
    tk::SetBackground(Picture1, tk::Blue());
    Command5 = button(QStringLiteral("Command5"), data::Words::ParticiplesButton(), 1800, 3600, 975,
                      495, pGothic12, false);

    // Each call puts its second widget after its first, so the pairs must run in chain order. The
    // result isn't left to right: the left edges go 360, 3240, 6120, 4680, 240, 1800, with
    // Command5 last though it stands beside Command1.
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Picture1);
    setTabOrder(Picture1, Command5);
    Command1->SetFocus();

    Command1->Click = [this] { GoTo(ScreenId::Verb); };
    Command5->Click = [this] { GoTo(ScreenId::Part); };
    Command2->Click = [this] { GoTo(ScreenId::Noun); };
    Command4->Click = [this] { GoTo(ScreenId::Othr); };
    Command3->Click = [this] { EndNow(); };
}

// Opens the file that the verb and participle screens later read through the same state_.VERB, so
// it has to run before either is shown.
void RBK_MAIN::Load() {
    state_.VERB.OpenVerbFile();
    // Opening may itself have begun the program's end; returning here keeps the no-data message
    // from following it.
    if (tk::Ending())
        return;
    if (state_.VERB.REC_COUNT() == 0)
        EndWithoutData();
}

// Same end as EndNow, with the message first.
void RBK_MAIN::EndWithoutData() {
    tk::MsgBox(this, data::Words::NoVerbData());
    state_.VERB.CloseVerbFile();
    tk::EndProgram(0);
}

// Closing the window takes the same path as Command3, so the verb file is closed either way.
void RBK_MAIN::QueryUnload() {
    EndNow();
}

// Only hides this screen: the verb file stays open for the drill that follows.
void RBK_MAIN::GoTo(ScreenId id) {
    Hide();
    nav_.ShowScreen(id);
}

void RBK_MAIN::EndNow() {
    state_.VERB.CloseVerbFile();
    tk::EndProgram(0);
}
