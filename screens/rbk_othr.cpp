// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/rbk_othr.h"

namespace {

// OTHR_TBL's series: entry s * 4 + b is box b of series s (masculine singular,
// feminine singular, masculine plural, feminine plural). "l'" is the plain
// ASCII apostrophe.
const std::array<TableDrill::Series, 5> ARTICLES{{
    {QT_TRANSLATE_NOOP("data::Words", "不定冠詞(子音)"), {"un", "une", "des", "des"}},
    {QT_TRANSLATE_NOOP("data::Words", "定冠詞(子音)"), {"le", "la", "les", "les"}},
    {QT_TRANSLATE_NOOP("data::Words", "定冠詞(母音)"), {"l'", "l'", "les", "les"}},
    {QT_TRANSLATE_NOOP("data::Words", "ce"), {"ce,cet", "cette", "ces", "ces"}},
    {QT_TRANSLATE_NOOP("data::Words", "celui"), {"celui", "celle", "ceux", "celles"}},
}};

DrillScreen::Layout OthrLayout() {
    DrillScreen::Layout l;
    l.caption = data::Words::OthersCaption();
    l.textColour = tk::SystemWindowText();
    l.font = tk::Mincho(24);
    // Masculine above feminine; singular on the left, plural on the right.
    l.boxes = {{1320, 2520, 2415, 495},
               {1320, 3000, 2415, 495},
               {3720, 2520, 2415, 495},
               {3720, 3000, 2415, 495}};
    l.list1 = {960, 840, 2055, 780};
    l.listFont = tk::PGothic(12);
    l.startLeft = 1920;
    l.listTitle = data::Words::OthersListTitle();
    l.listTitleRect = {1440, 360, 612, 252};
    return l;
}

}  // namespace

RBK_OTHR::RBK_OTHR(ProgramState& state, Navigator& nav)
    : TableDrill(state, nav, OthrLayout(), state.OTHR_TBL, ARTICLES, data::Words::ChooseOthers()) {
    Label2[0] = AddLabel(QStringLiteral("Label2(0)"), data::Words::Singular(),
                         {2160, 2040, 615, 255}, tk::Mincho(12), true);
    Label2[1] = AddLabel(QStringLiteral("Label2(1)"), data::Words::Plural(), {4440, 2040, 615, 255},
                         tk::Mincho(12), true);
    Label1[1] = AddLabel(QStringLiteral("Label1(1)"), data::Words::Feminine(),
                         {360, 3120, 495, 255}, tk::PGothic(12), false);
    Label1[0] = AddLabel(QStringLiteral("Label1(0)"), data::Words::Masculine(),
                         {360, 2640, 495, 255}, tk::PGothic(12), false);
    NameBoxes(Label1, Label2);
}
