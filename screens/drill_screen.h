// SPDX-License-Identifier: GPL-2.0-or-later
// What the four drill screens have in common: the window (place, size, light
// green), the answer boxes, "開始", "キャンセル", "？", the verdict box and its
// label, the item list, the tab order, and the answer sheet bound to them.
// Each screen gives its own layout and its handlers for the list and "開始".
#pragma once

#include "data/program_words.h"
#include "drill/answer_sheet.h"
#include "screens/program_state.h"
#include "toolkit/toolkit.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct Rect {
    int left, top, width, height;  // twips
};

// Three rows of persons, singular on the left and plural on the right: box i
// holds person i (je, tu, il, nous, vous, ils).
std::vector<Rect> PersonGrid();

class DrillScreen : public tk::Screen {
    Q_OBJECT
public:
    Q_DISABLE_COPY_MOVE(DrillScreen)

    std::vector<tk::TextBox*> V_CONJ;
    tk::TextBox* V_MSG;
    tk::CommandButton* Command1;  // 開始
    tk::CommandButton* Command2;  // キャンセル
    tk::CommandButton* Command3;  // ？
    tk::ListBox* List1;
    tk::Label* Label3;  // the list's title
    tk::Label* Label5;  // 判定
    // The selected verb's whole name and gloss (the verb lists only).
    tk::Label* Meaning = nullptr;

    drill::AnswerSheet& Sheet() { return *sheet_; }

    struct Layout {
        QString caption;
        QColor textColour;
        QFont font;
        std::vector<Rect> boxes;
        Rect list1;
        QFont listFont = tk::Mincho(12);
        int startLeft = 1800;  // "開始"
        QString listTitle;
        Rect listTitleRect;
        bool listTitleCentred = true;
    };

protected:
    DrillScreen(ProgramState& state, Navigator& nav, const Layout& layout);

    // Adds a label on the light yellow of all labels.
    tk::Label* AddLabel(const QString& name, const QString& caption, const Rect& r,
                        const QFont& font, bool centred,
                        const QColor& text = tk::SystemWindowText());
    // "１人称" to "３人称" beside the person grid.
    std::array<tk::Label*, 3> AddPersonLabels();
    // A second list after List1 in the tab order (the verb screen's tenses).
    tk::ListBox* AddList(const QString& name, const Rect& r, const QFont& font);
    // List1 drawn as verb rows, and under it, in the free band at `r`, the
    // selected verb's whole name and gloss.
    void ShowVerbRows(const Rect& r);
    // Names each answer box for assistive technology after the labels of its
    // row and column ("１人称 単数"): box i stands in row i % rows.size() and
    // column i / rows.size(); a screen of one column gives no columns.
    void NameBoxes(std::span<tk::Label* const> rows, std::span<tk::Label* const> columns);

    // Binds a list's LostFocus to `handler`, but for a leave to "キャンセル":
    // its check for a missing choice would open a box that takes the click,
    // and the learner could never leave (held by test_drill_screens'
    // cancelFromEveryState). It waits until the focus leaves "キャンセル"
    // unclicked (a press let go off the button).
    void OnListLeft(tk::ListBox* list, std::function<void()> handler);

    // Closing the window by its close box leaves the drill as "キャンセル" does.
    void QueryUnload() override;

    // What box i's form says in French with speech on: the form alone here;
    // the verb screen adds its subject.
    virtual QString French(int box);

    ProgramState& state_;

private:
    // Back to the menu, the lists with no choice, as on the first visit.
    void Leave();
    // F2: French speech on or off, for every drill, the rest of the run.
    void ToggleSpeech();

    Navigator& nav_;
    std::unique_ptr<drill::AnswerSheet> sheet_;
    std::vector<tk::ListBox*> lists_;
    std::function<void()> leftForCancel_;  // a list's LostFocus waiting on "キャンセル"
};

// A drill whose forms come from a built-in table: series s fills entries
// s * N to s * N + N - 1, in the list's order.
class TableDrill : public DrillScreen {
    Q_OBJECT
public:
    struct Series {
        const char* label;
        std::vector<const char*> forms;  // N of them
    };
    Q_DISABLE_COPY_MOVE(TableDrill)

protected:
    TableDrill(ProgramState& state, Navigator& nav, const Layout& layout, Table& table,
               std::span<const Series> series, const QString& noSelection);
    // The series labels to List1, then the table filled.
    void Load() override;

private:
    void Start();  // LostFocus of List1 and Click of "開始"

    Table& table_;
    std::span<const Series> series_;
    QString noSelection_;
};
