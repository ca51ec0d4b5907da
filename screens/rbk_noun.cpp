// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/rbk_noun.h"

namespace {

// PRON_TBL's series: entry s * 6 + p is person p of series s. A circumflex is
// "^" after its vowel; two forms of one person are kept together with a comma.
const std::array<TableDrill::Series, 7> PRONOUNS{{
    {QT_TRANSLATE_NOOP("data::Words", "主語代名詞"),
     {"je", "tu", "il,elle", "nous", "vous", "ils"}},
    {QT_TRANSLATE_NOOP("data::Words", "所有代名詞(男性単数)"),
     {"mien", "tien", "sien", "no^tre", "vo^tre", "leur"}},
    {QT_TRANSLATE_NOOP("data::Words", "所有代名詞(女性単数)"),
     {"mienne", "tienne", "sienne", "no^tre", "vo^tre", "leur"}},
    {QT_TRANSLATE_NOOP("data::Words", "所有代名詞(男性複数)"),
     {"miens", "tiens", "siens", "no^tres", "vo^tres", "leurs"}},
    {QT_TRANSLATE_NOOP("data::Words", "所有代名詞(女性複数)"),
     {"miennes", "tiennes", "siennes", "no^tres", "vo^tres", "leurs"}},
    {QT_TRANSLATE_NOOP("data::Words", "直接目的語"), {"me", "te", "le,la", "nous", "vous", "les"}},
    {QT_TRANSLATE_NOOP("data::Words", "間接目的語"), {"me", "te", "lui", "nous", "vous", "leur"}},
}};

// A free function because the base class needs the finished layout before any member of RBK_NOUN
// exists. Fields not set here, such as startLeft, keep the defaults of DrillScreen::Layout.
DrillScreen::Layout NounLayout() {
    DrillScreen::Layout l;
    l.caption = data::Words::PronounCaption();
    l.textColour = tk::SystemWindowText();
    l.font = tk::PGothic(12);
    // The same grid as the verb drill, so a change to PersonGrid moves the boxes of both.
    l.boxes = PersonGrid();
    l.list1 = {960, 840, 2895, 780};
    l.listFont = tk::PGothic(12);
    l.listTitle = data::Words::PronounListTitle();
    l.listTitleRect = {1680, 360, 732, 252};
    l.listTitleCentred = false;
    return l;
}

}  // namespace

// Seven series of six forms fill entries 0 to 41 of the table's 61: "lui", person 2 of series 6,
// is entry 6 * 6 + 2 = 38. A new series needs six more entries.
RBK_NOUN::RBK_NOUN(ProgramState& state, Navigator& nav)
    : TableDrill(state, nav, NounLayout(), state.PRON_TBL, PRONOUNS, data::Words::ChoosePronoun()) {
    Label2[0] = AddLabel(QStringLiteral("Label2(0)"), data::Words::Singular(),
                         {2160, 2040, 615, 255}, tk::Mincho(12), true);
    Label2[1] = AddLabel(QStringLiteral("Label2(1)"), data::Words::Plural(), {4320, 2040, 615, 255},
                         tk::Mincho(12), true);
    Label1 = AddPersonLabels();
    // Must come last: the label arrays have no initialisers, so their pointers mean nothing until
    // the lines above have set them.
    NameBoxes(Label1, Label2);
}
