// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/rbk_othr.h"

namespace {

// OTHR_TBL's series: entry s * 4 + b is box b of series s (masculine singular,
// feminine singular, masculine plural, feminine plural). "l'" is the plain
// ASCII apostrophe.
const std::array<TableDrill::Series, 5> ARTICLES{{
    {"不定冠詞(子音)", {"un", "une", "des", "des"}},
    {"定冠詞(子音)", {"le", "la", "les", "les"}},
    {"定冠詞(母音)", {"l'", "l'", "les", "les"}},
    {"ce", {"ce,cet", "cette", "ces", "ces"}},
    {"celui", {"celui", "celle", "ceux", "celles"}},
}};

DrillScreen::Layout OthrLayout() {
    DrillScreen::Layout l;
    l.caption = QStringLiteral("その他の活用練習");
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
    l.listTitle = QStringLiteral("項目");
    l.listTitleRect = {1440, 360, 612, 252};
    return l;
}

}  // namespace

RBK_OTHR::RBK_OTHR(ProgramState& state, Navigator& nav)
    : TableDrill(state, nav, OthrLayout(), state.OTHR_TBL, ARTICLES,
                 QStringLiteral("項目を選択してください")) {
    Label2[0] = AddLabel(QStringLiteral("Label2(0)"), QStringLiteral("単数"),
                         {2160, 2040, 615, 255}, tk::Mincho(12), true);
    Label2[1] = AddLabel(QStringLiteral("Label2(1)"), QStringLiteral("複数"),
                         {4440, 2040, 615, 255}, tk::Mincho(12), true);
    Label1[1] = AddLabel(QStringLiteral("Label1(1)"), QStringLiteral("女性"), {360, 3120, 495, 255},
                         tk::PGothic(12), false);
    Label1[0] = AddLabel(QStringLiteral("Label1(0)"), QStringLiteral("男性"), {360, 2640, 495, 255},
                         tk::PGothic(12), false);
    NameBoxes(Label1, Label2);
}
