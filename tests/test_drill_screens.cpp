// SPDX-License-Identifier: GPL-2.0-or-later
// The four drill screens, reached from the main menu and driven as a learner
// does: clicks and keys on lists, Tab, typing, Enter, "？" and "キャンセル".
#include "support.h"

#include "screens/rbk_main.h"
#include "screens/rbk_noun.h"
#include "screens/rbk_othr.h"
#include "screens/rbk_part.h"
#include "screens/rbk_verb.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace data;
using namespace drill;

namespace {

// Position in each list is the person and so the answer box: entry 0 goes with box 0, entry 5 with
// box 5. A form may occur twice, as "aime" does at 0 and 2, so a test that must know which box was
// judged has to look at the focus or the box too.
const QStringList AIMER_PRESENT{"aime", "aimes", "aime", "aimons", "aimez", "aiment"};
const QStringList AIMER_IMPARFAIT{"aimais", "aimais", "aimait", "aimions", "aimiez", "aimaient"};
const QStringList FINIR_PRESENT{"finis", "finis", "finit", "finissons", "finissez", "finissent"};
// The blanks at 0, 2 and 5 are persons with no imperative. They are stored as empty fields and
// keep their place, so "aimons" still belongs to box 3.
const QStringList AIMER_IMPERATIF{"", "aime", "", "aimons", "aimez", ""};

// A record: name, the four participle fields, then the eight tenses.
QByteArray Verb(const QString& name, const QStringList& head, const QList<QStringList>& tenses) {
    // Fields are found by position, so the order here is the record's layout. With four participle
    // fields, eight tenses and six persons a record has 1 + 4 + 48 = 53 fields.
    QStringList fields{name};
    fields += head;
    // A tense the caller leaves out is filled, not skipped, or the record would come out short.
    // The filler names its tense: finir, given the present alone, has "t1" for every person of
    // tense 1 and "t7" for tense 7, so a test can tell from an answer which tense was loaded.
    for (int t = 0; t < TENSE_COUNT; ++t)
        fields +=
            t < tenses.size() ? tenses[t] : QStringList(PERSON_COUNT, QStringLiteral("t%1").arg(t));
    return Record(fields);
}

// The index into tenses is the row of the tense list: 0 the present, 1 the imperfect, 7 the
// imperative. Tenses 2 to 6 hold "x" and serve only to fill the record. The participle is stored
// as "aime'", with the accent written after its letter.
QByteArray Aimer() {
    QList<QStringList> tenses;
    for (int t = 0; t < TENSE_COUNT; ++t) tenses << QStringList(PERSON_COUNT, "x");
    tenses[0] = AIMER_PRESENT;
    tenses[1] = AIMER_IMPARFAIT;
    tenses[7] = AIMER_IMPERATIF;
    return Verb("aimer 愛する", {"aime'", "aimant", "avoir", "en aimant"}, tenses);
}

// The second record in the data, so row 1 of the verb lists and record number 2. Only its present
// has real forms; the other tenses get the filler of Verb().
QByteArray Finir() {
    return Verb("finir", {"fini", "finissant", "avoir", "en finissant"}, {FINIR_PRESENT});
}

}  // namespace

// Each test opens a drill through the menu with Open(), acts on it through real widget events, and
// then compares three things: what the widgets show, where the focus is, and what the program
// holds (state, or the messages and end codes kept in rec). Most of the drills' work hangs on
// focus changes, so the helpers settle after each event; a check made earlier could see the state
// before the handlers ran. QObject has to stay the first base, as moc requires.
class TestDrillScreens : public QObject, ProgramOnData {
    Q_OBJECT

    RBK_MAIN* Main() { return static_cast<RBK_MAIN*>(program->Find(ScreenId::Main)); }
    // The cast is unchecked: S must be the class that belongs to id. Find() can give null for a
    // screen that is not loaded, so call this after Open().
    template <class S>
    S* Screen(ScreenId id) {
        return static_cast<S*>(program->Find(id));
    }
    // Asked anew at each use, because handlers move the focus between two keys. Qt gives null
    // while no window of the program is active, which is why init() and Open() wait for activation
    // first.
    QWidget* Focus() { return QApplication::focusWidget(); }

    // The main menu's button for a drill, clicked; returns the drill shown.
    DrillScreen* Open(ScreenId id) {
        // The last branch takes every id not named before it, so a fifth drill needs a branch of
        // its own or it would open through Command4.
        tk::CommandButton* button = id == ScreenId::Verb   ? Main()->Command1
                                    : id == ScreenId::Part ? Main()->Command5
                                    : id == ScreenId::Noun ? Main()->Command2
                                                           : Main()->Command4;
        // The event is sent to the button itself. builtInTables counts on that when it opens a
        // second drill without going back to the menu.
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        auto* screen = static_cast<DrillScreen*>(program->Find(id));
        // QVERIFY returns without a value when it fails, which a function returning a pointer
        // cannot do. qFatal ends the whole run instead, so no test goes on with a null or inactive
        // screen.
        if (!screen || !QTest::qWaitForWindowActive(screen))
            qFatal("the drill did not show");
        return screen;
    }
    // Item views take mouse events on their viewport, and the row's rectangle is in viewport
    // coordinates. The click also moves the focus, so the LostFocus of a list left by it has run
    // by the time this returns, and the focus may already be in box 0.
    void ClickRow(tk::ListBox* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
        Settle();
    }
    // The key goes to whichever widget has the focus before it. Settling afterwards lets the focus
    // handlers finish, so the next Focus() is the widget the learner would be in.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(Focus(), key, mods);
        Settle();
    }
    // Types each form into the focused box and presses Enter.
    void TypeAll(const QStringList& forms) {
        // A right answer moves the focus on and a wrong one leaves it in the emptied box, so the
        // forms land in successive boxes only while they are right. An empty form is just Enter.
        // Six right forms in a six-box drill end in List1, and a seventh would be typed there.
        for (const QString& f : forms) {
            QTest::keyClicks(Focus(), f);
            Key(Qt::Key_Return);
        }
    }
    QList<QWidget*> Visible() {
        // Comparing the result with a list of one screen checks two things at once: that screen is
        // shown and no other is. The order is fixed by the loop, not by the order of opening, and
        // screens not loaded are passed over.
        QList<QWidget*> shown;
        for (ScreenId id :
             {ScreenId::Main, ScreenId::Verb, ScreenId::Part, ScreenId::Noun, ScreenId::Othr})
            if (program->Find(id) && program->Find(id)->isVisible())
                shown << program->Find(id);
        return shown;
    }

private slots:
    // Runs before every test function and every data row, so no row sees the choices of another.
    // The order of the two records sets the rows: 0 is aimer, 1 is finir.
    void init() {
        Start(Aimer() + Finir());
        QVERIFY(QTest::qWaitForWindowActive(Main()));
    }
    void cleanup() { Stop(); }

    void eachDrillOpensAsLaidOut_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QStringList>("items");
        // Verb names come from a field of the record and are shown padded, hence Padded(). The
        // items of the pronoun and article lists are compared without padding.
        QTest::newRow("verbs") << int(ScreenId::Verb) << "動詞の活用練習" << 6
                               << QStringList{Padded("aimer 愛する"), Padded("finir")};
        QTest::newRow("participles") << int(ScreenId::Part) << "分詞の活用練習" << 4
                                     << QStringList{Padded("aimer 愛する"), Padded("finir")};
        // Seven series of six boxes make 42 forms, and the articles' five series of four boxes
        // make 20. builtInTables finds its entries by the same numbers.
        QTest::newRow("pronouns") << int(ScreenId::Noun) << "代名詞の活用練習" << 6
                                  << QStringList{"主語代名詞",
                                                 "所有代名詞(男性単数)",
                                                 "所有代名詞(女性単数)",
                                                 "所有代名詞(男性複数)",
                                                 "所有代名詞(女性複数)",
                                                 "直接目的語",
                                                 "間接目的語"};
        QTest::newRow("articles") << int(ScreenId::Othr) << "その他の活用練習" << 4
                                  << QStringList{"不定冠詞(子音)", "定冠詞(子音)", "定冠詞(母音)",
                                                 "ce", "celui"};
    }
    void eachDrillOpensAsLaidOut() {
        QFETCH(int, id);
        QFETCH(QString, caption);
        QFETCH(int, boxes);
        QFETCH(QStringList, items);
        DrillScreen* s = Open(ScreenId(id));
        // Opening a drill hides the menu: a menu still on show would make this list two screens
        // long.
        QCOMPARE(Visible(), QList<QWidget*>{s});
        QCOMPARE(s->windowTitle(), caption);
        QCOMPARE(s->pos(), QPoint(87, 131));
        QCOMPARE(s->size(), QSize(531, 345));
        QCOMPARE(s->palette().color(QPalette::Window), QColor(128, 255, 128));
        QCOMPARE(int(s->V_CONJ.size()), boxes);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        QStringList shown;
        for (int i = 0; i < s->List1->count(); ++i) shown << s->List1->ItemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(s->List1->ListIndex(), -1);
        // The input method is off in the answer boxes as Qt's input method
        // plug-ins ask (test_input_method types with one), on in the verdict.
        for (tk::TextBox* box : s->V_CONJ) {
            QCOMPARE(box->ForeColor(), QColor(0, 0, 255));
            QCOMPARE(box->Widget()->inputMethodQuery(Qt::ImEnabled), QVariant(false));
        }
        QCOMPARE(s->V_MSG->ForeColor(), QColor(0, 0, 255));
        QCOMPARE(s->V_MSG->Widget()->inputMethodQuery(Qt::ImEnabled), QVariant(true));
        QCOMPARE(s->Command3->text(), "？");
        QCOMPARE(s->Command2->text(), "キャンセル");
        QCOMPARE(s->Command1->text(), "開始");
    }

    // closeBoxActsAsCancel_data() calls this for its rows, so the column must keep the name "id"
    // and a row added here runs in both tests.
    void tabOrder_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("verbs") << int(ScreenId::Verb);
        QTest::newRow("participles") << int(ScreenId::Part);
        QTest::newRow("pronouns") << int(ScreenId::Noun);
        QTest::newRow("articles") << int(ScreenId::Othr);
    }
    void tabOrder() {
        QFETCH(int, id);
        DrillScreen* s = Open(ScreenId(id));
        // The list begins and ends with box 0, so the loop checks the way round as well as the
        // order. For the verbs it has 6 boxes, 5 common widgets, List2 and box 0 again: 13
        // entries, 12 presses of Tab. The other six-box drill has 12 entries, the four-box drills
        // 10.
        QList<QWidget*> order;
        for (tk::TextBox* box : s->V_CONJ) order << box->Widget();
        order << s->Command1 << s->Command2 << s->V_MSG->Widget() << s->Command3 << s->List1;
        if (ScreenId(id) == ScreenId::Verb)
            order << Screen<RBK_VERB>(ScreenId::Verb)->List2;
        order << s->V_CONJ[0]->Widget();
        // Tab with Command1's and the lists' handlers quiet: nothing is selected.
        s->List1->LostFocus = nullptr;
        // With the handler in place, tabbing off a list with nothing chosen raises a message and
        // sends the focus back, and the walk would never get past the lists.
        if (ScreenId(id) == ScreenId::Verb)
            Screen<RBK_VERB>(ScreenId::Verb)->List2->LostFocus = nullptr;
        for (int i = 1; i < order.size(); ++i) {
            Key(Qt::Key_Tab);
            QCOMPARE(Focus(), order[i]);
        }
    }

    void verbDrillAsALearnerDoesIt() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        QCOMPARE(s->List2->count(), 8);
        QCOMPARE(s->List2->ItemText(0), "直説法現在");
        QCOMPARE(s->List2->ItemText(7), "命令法");
        // Pick a verb, tab on: no tense yet.
        ClickRow(s->List1, 0);
        // List2 follows List1 in the tab order, and the missing tense sends the focus there too.
        // The message is what shows that leaving List1 ran the check.
        Key(Qt::Key_Tab);
        QCOMPARE(rec->messages, QStringList{"時制を選択してください"});
        QCOMPARE(rec->messageParents, QList<QWidget*>{s});
        QCOMPARE(Focus(), s->List2);
        // Pick the imperfect with the keyboard, tab on: box 0.
        Key(Qt::Key_Down);
        // With nothing chosen the first Down takes row 0, so it needs two to reach row 1, the
        // imperfect.
        Key(Qt::Key_Down);
        QCOMPARE(s->List2->ListIndex(), 1);
        Key(Qt::Key_Tab);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        // The last of the six forms is looked at: it shows that the whole tense was loaded, not
        // just the form for the box in focus.
        QCOMPARE(program->state.ANSWER[5], FIX20("aimaient"));
        // One letter short of "aimais". The next TypeAll starts again with "aimais" for box 0, so
        // it can only succeed if the wrong answer kept the focus there and emptied the box.
        QTest::keyClicks(Focus(), "aimai");
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Faux ");
        QCOMPARE(s->V_MSG->ForeColor(), QColor(255, 0, 0));
        TypeAll(AIMER_IMPARFAIT.mid(0, 5));
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        QCOMPARE(s->V_CONJ[4]->Text(), "aimiez");
        // The sixth right answer ends the series: the boxes, which kept their right answers until
        // now, are emptied and the focus goes back to the verb list for the next choice.
        TypeAll({AIMER_IMPARFAIT[5]});
        QCOMPARE(Focus(), s->List1);
        for (tk::TextBox* box : s->V_CONJ) QCOMPARE(box->Text(), QString());
        QCOMPARE(rec->messages.size(), 1);
    }

    void verbListLeftWithoutAVerb() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        QTest::keyClicks(s->V_CONJ[2]->Widget(), "xx");
        // The focus is given without a click, since a click on a row would choose that row and
        // there would be no missing verb to report.
        s->List1->SetFocus();
        Key(Qt::Key_Tab);  // to the tense list
        QCOMPARE(rec->messages, QStringList{"動詞を選択してください"});
        QCOMPARE(Focus(), s->List1);
        QCOMPARE(s->V_CONJ[2]->Text(), "xx");  // leaving the verb list clears nothing here
    }

    // The counterpart of verbListLeftWithoutAVerb: the same message and the same focus afterwards,
    // but leaving the tense list empties the boxes before it looks for a verb, while leaving the
    // verb list does not touch them.
    void tenseListLeftWithoutAVerbClearsFirst() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        QTest::keyClicks(s->V_CONJ[2]->Widget(), "xx");
        ClickRow(s->List2, 3);
        Key(Qt::Key_Tab);  // to box 0
        QCOMPARE(rec->messages, QStringList{"動詞を選択してください"});
        QCOMPARE(Focus(), s->List1);
        QCOMPARE(s->V_CONJ[2]->Text(), QString());
    }

    void verbChosenTenseMissing_data() {
        QTest::addColumn<bool>("viaStart");
        QTest::newRow("leaving the verb list keeps the boxes") << false;
        QTest::newRow("開始 clears them first") << true;
    }
    void verbChosenTenseMissing() {
        QFETCH(bool, viaStart);
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        QTest::keyClicks(s->V_CONJ[2]->Widget(), "xx");
        ClickRow(s->List1, 1);
        if (viaStart) {
            QTest::mouseClick(s->Command1, Qt::LeftButton);
        } else {
            // A click on any box takes the focus off List1, and that alone runs the check. The box
            // clicked does not keep the focus, which goes to the tense list still to be chosen
            // from.
            QTest::mouseClick(s->V_CONJ[2]->Widget(), Qt::LeftButton);
        }
        Settle();
        // Only the last message is compared, not their number: on the way through 開始 the press
        // already leaves List1, before the click itself is handled.
        QCOMPARE(rec->messages.last(), "時制を選択してください");
        QCOMPARE(Focus(), s->List2);
        QCOMPARE(s->V_CONJ[2]->Text(), viaStart ? QString() : QString("xx"));
        // The record follows the verb even though the tense check failed.
        QCOMPARE(program->state.VERB.REC_NO(), qint64(2));
        QCOMPARE(program->state.VERB.VERB_REC().Field(NAME_FIELD), FIX20("finir"));
        QCOMPARE(program->state.ANSWER[0], FIX20());  // nothing loaded
    }

    // An empty box compared with a blank stored form counts as right, so a person without a form
    // is passed with Enter alone. In the imperative of aimer this happens at boxes 0, 2 and 5.
    void blankStoredFormIsAnsweredByEnter() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        ClickRow(s->List2, 7);  // imperative: no je form
        ClickRow(s->List1, 0);
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        Settle();
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        QCOMPARE(Focus(), s->V_CONJ[1]->Widget());
        // These four answer boxes 1 to 4, the empty one being box 2. The verdict is still readable
        // because box 5 is left; its Enter ends the series.
        TypeAll({"aime", "", "aimons", "aimez"});
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        Key(Qt::Key_Return);
        QCOMPARE(Focus(), s->List1);
    }

    void participleDrill() {
        DrillScreen* s = Open(ScreenId::Part);
        // The tab order is a ring with List1 just before box 0 in this drill, so one step back
        // reaches the list without a mouse.
        Key(Qt::Key_Backtab, Qt::ShiftModifier);  // from box 0 back to the verb list
        QCOMPARE(Focus(), s->List1);
        Key(Qt::Key_Down);
        QCOMPARE(s->List1->ListIndex(), 0);
        Key(Qt::Key_Tab);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        TypeAll({"aime'", "aimant", "avoir"});
        // Box 3 expects "en aimant". The form has to match as a whole, so the right word without
        // its "en" is wrong.
        QTest::keyClicks(Focus(), "aimant");
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Faux ");
        TypeAll({"en aimant"});
        QCOMPARE(Focus(), s->List1);
        // The end of a series also clears the verdict, so the "Vrai " of the last box cannot be
        // read here; the focus in List1 is what shows the answer was accepted.
        QCOMPARE(s->V_MSG->Text(), QString());
        QVERIFY(rec->messages.isEmpty());
    }

    void verbListsAgree() {
        DrillScreen* verbs = Open(ScreenId::Verb);
        // Back to the menu before the next drill is opened. The pointer stays good for the
        // comparison below, because a cancelled drill is hidden and kept, not destroyed.
        QTest::mouseClick(verbs->Command2, Qt::LeftButton);
        DrillScreen* parts = Open(ScreenId::Part);
        QCOMPARE(parts->List1->count(), verbs->List1->count());
        for (int i = 0; i < verbs->List1->count(); ++i)
            QCOMPARE(parts->List1->ItemText(i), verbs->List1->ItemText(i));
    }

    // The data file holds "aime'"; the learner types the real letter.
    void participleTypedWithRealLetters() {
        DrillScreen* s = Open(ScreenId::Part);
        ClickRow(s->List1, 0);
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        Settle();
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        // Typed with TypeText, as the other answers with accented letters are. The real letter is
        // read as the stored notation, é as e', and after the verdict the box holds "aime'", the
        // stored form, not what was typed.
        TypeText(Focus(), "aimé");
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        QCOMPARE(s->V_CONJ[0]->Text(), "aime'");
        QCOMPARE(Focus(), s->V_CONJ[1]->Widget());
        // The stored form is "aimant". An accent it does not have makes the answer wrong: accents
        // are converted to the notation, not dropped.
        TypeText(Focus(), "aimànt");
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Faux ");
        QCOMPARE(s->V_CONJ[1]->Text(), QString());
    }

    void pronounDrill() {
        DrillScreen* s = Open(ScreenId::Noun);
        ClickRow(s->List1, 0);
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        Settle();
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        TypeAll({"je", "tu"});
        // Box 2 expects the text "il,elle". Either half alone is wrong, and since a wrong answer
        // keeps the focus in its box, the full form further down is still typed into box 2.
        TypeAll({"il"});
        QCOMPARE(s->V_MSG->Text(), "Faux ");
        TypeAll({"elle"});
        QCOMPARE(s->V_MSG->Text(), "Faux ");
        TypeAll({"il,elle", "nous", "vous", "ils"});
        QCOMPARE(Focus(), s->List1);
        QVERIFY(rec->messages.isEmpty());
    }

    void pronounNotation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        // The form asked for is row 1, box 3: entry 1 * 6 + 3 = 9 of the pronoun table, "no^tre".
        // A typed ô becomes o^ and matches; ö does not, and neither does the plain o.
        QTest::newRow("caret notation") << "no^tre"
                                        << "Vrai ";
        QTest::newRow("accented letter, read as the caret notation") << "nôtre"
                                                                     << "Vrai ";
        QTest::newRow("the wrong accent") << "nötre"
                                          << "Faux ";
        QTest::newRow("no caret") << "notre"
                                  << "Faux ";
    }
    void pronounNotation() {
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        DrillScreen* s = Open(ScreenId::Noun);
        ClickRow(s->List1, 1);
        QTest::mouseClick(s->V_CONJ[3]->Widget(),
                          Qt::LeftButton);  // leaving the list starts the series
        Settle();
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        // The first click on this box was used up by leaving the list, which started the series
        // and put the focus in box 0. With the series running, a second click stays in box 3, and
        // the answer is judged against that box's own form.
        QTest::mouseClick(s->V_CONJ[3]->Widget(), Qt::LeftButton);
        TypeText(Focus(), typed);
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), verdict);
    }

    void articleForms_data() {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        // Series and box give the entry in the article table, four boxes to a series: 3 and 0 is
        // entry 12, "ce,cet", and 4 and 2 is entry 18, "ceux".
        QTest::newRow("ce,cet typed whole") << 3 << 0 << "ce,cet"
                                            << "Vrai ";
        QTest::newRow("ce alone") << 3 << 0 << "ce"
                                  << "Faux ";
        QTest::newRow("l' masculine, ASCII apostrophe") << 2 << 0 << "l'"
                                                        << "Vrai ";
        QTest::newRow("l' feminine, ASCII apostrophe") << 2 << 1 << "l'"
                                                       << "Vrai ";
        QTest::newRow("l' with a typographic apostrophe, read as the ASCII one") << 2 << 1 << "l’"
                                                                                 << "Vrai ";
        QTest::newRow("l' with an acute accent sign") << 2 << 1 << "l´"
                                                      << "Faux ";
        QTest::newRow("ceux") << 4 << 2 << "ceux"
                              << "Vrai ";
    }
    void articleForms() {
        QFETCH(int, series);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        DrillScreen* s = Open(ScreenId::Othr);
        s->List1->SetFocus();
        // One press more than the row number, since the first Down only takes row 0: series 3
        // needs four. Leaving the list with Tab then starts the series.
        for (int i = 0; i <= series; ++i) Key(Qt::Key_Down);
        Key(Qt::Key_Tab);  // to box 0
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        // Tab has already put the focus in box 0, so only the other boxes need a click.
        if (box > 0)
            QTest::mouseClick(s->V_CONJ[static_cast<size_t>(box)]->Widget(), Qt::LeftButton);
        TypeText(Focus(), typed);
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), verdict);
    }

    void builtInTables() {
        Open(ScreenId::Noun);
        Open(ScreenId::Othr);  // a drill shows over the other; the menu button is still there
        // Entries run series by series, so an index is series * 6 + box: 9 is series 1, box 3, and
        // 41 is series 6, box 5, the last form. Entry 42 is the first past the seven series and
        // has to be blank, as does 60.
        const Table& p = program->state.PRON_TBL;
        QCOMPARE(p[2], FIX20("il,elle"));
        QCOMPARE(p[9], FIX20("no^tre"));
        QCOMPARE(p[17], FIX20("leur"));
        QCOMPARE(p[32], FIX20("le,la"));
        QCOMPARE(p[41], FIX20("leur"));
        QCOMPARE(p[42], FIX20());
        QCOMPARE(p[60], FIX20());
        // The same with four boxes to a series: 8 is series 2, box 0, and 19 is series 4, box 3,
        // the last form, so the blanks begin at 20.
        const Table& o = program->state.OTHR_TBL;
        QCOMPARE(o[8], FIX20("l'"));
        QCOMPARE(o[12], FIX20("ce,cet"));
        QCOMPARE(o[19], FIX20("celles"));
        QCOMPARE(o[20], FIX20());
    }

    void missingSelection_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("message");
        // In the verb drill both the verb and the tense are missing here. The verb is asked for
        // first, and only one message comes.
        QTest::newRow("verbs") << int(ScreenId::Verb) << "動詞を選択してください";
        QTest::newRow("participles") << int(ScreenId::Part) << "動詞を選択してください";
        QTest::newRow("pronouns") << int(ScreenId::Noun) << "代名詞を選択してください";
        QTest::newRow("articles") << int(ScreenId::Othr) << "項目を選択してください";
    }
    void missingSelection() {
        QFETCH(int, id);
        QFETCH(QString, message);
        DrillScreen* s = Open(ScreenId(id));
        QTest::keyClicks(s->V_CONJ[0]->Widget(), "xx");
        // The lists have not had the focus in this test, so the one message expected comes from
        // the button and not from a list being left.
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        Settle();
        QCOMPARE(rec->messages, QStringList{message});
        QCOMPARE(Focus(), s->List1);
        QCOMPARE(s->V_CONJ[0]->Text(), QString());  // cleared before the check
        QCOMPARE(program->state.ANSWER[0], FIX20());
    }

    void theRealMessageBox() {
        rec.reset();  // real boxes from here
        DrillScreen* s = Open(ScreenId::Noun);
        QString caption, text;
        bool onlyOk = false, noIcon = false;
        // The message box runs an event loop of its own, and the key press that opens it returns
        // only once it is answered. The timer therefore has to be set beforehand: it fires inside
        // that loop, notes what the box looks like and closes it with Enter.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            text = box->text();
            onlyOk = box->standardButtons() == QMessageBox::Ok;
            noIcon = box->icon() == QMessageBox::NoIcon;
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(s->Command1, Qt::Key_Space);
        Settle();
        QCOMPARE(caption, "ロンベリカ");
        QCOMPARE(text, "代名詞を選択してください");
        QVERIFY(onlyOk);
        QVERIFY(noIcon);
        // The focus is only worth asking for once the drill is the active window again after the
        // box has closed.
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(Focus(), s->List1);
        rec = std::make_unique<Recorder>();
    }

    // Pressing a button while leaving a list with nothing selected: the list's
    // message box opens inside the press, and takes the release (the window
    // under the mouse is blocked). After OK no button is left drawn pressed.
    // ("キャンセル" raises no box: cancelFromEveryState.)
    void pressThatRaisesABox_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("開始") << "開始";
    }
    void pressThatRaisesABox() {
        QFETCH(QString, button);
        rec.reset();  // the real box
        DrillScreen* s = Open(ScreenId::Noun);
        // The list must have the focus before the press, for it is the focus leaving it that opens
        // the box. Row -1 is checked below to be sure that a choice is missing.
        s->List1->SetFocus();
        Settle();
        QCOMPARE(s->List1->ListIndex(), -1);
        tk::CommandButton* pressed = button == "開始" ? s->Command1 : s->Command2;
        QCOMPARE(pressed->text(), button);
        QString text;
        bool upWhileBoxShows = false;
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            // The learner lets the button go while the box is up, then answers it.
            QTest::mouseRelease(pressed, Qt::LeftButton);
            // Read while the box is still open, before the Enter that closes it: a button raised
            // only afterwards would fail the test.
            upWhileBoxShows = !pressed->isDown();
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Returns only after the timer has answered the box, so everything the lambda notes is set
        // by the next line.
        QTest::mousePress(pressed, Qt::LeftButton);
        Settle();
        QCOMPARE(text, "代名詞を選択してください");
        QVERIFY(upWhileBoxShows);
        QCOMPARE(clicks.count(), 0);  // the press went with the box: no click
        QVERIFY(QTest::qWaitForWindowActive(s));
        // All the screen's buttons are looked at, not only the one pressed, so a press handed on
        // to another button would show as well.
        for (auto* b : s->findChildren<tk::CommandButton*>())
            QVERIFY2(!b->isDown(), qPrintable(b->text() + " is drawn pressed"));
        QCOMPARE(Focus(), s->List1);
        QCOMPARE(Visible(), QList<QWidget*>{s});
        rec = std::make_unique<Recorder>();
        // The next click is an ordinary one.
        QTest::mouseClick(s->Command2, Qt::LeftButton);
        Settle();
        QCOMPARE(Visible(), QList<QWidget*>{Main()});
    }

    // "キャンセル" goes back to the menu whatever the lists hold and wherever
    // the focus is, with no message; back in, the lists show no choice, as on
    // the first visit, and the first item chosen is drilled.
    void cancelFromEveryState_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("form");  // the first form of row 0 (and the present)
        const QList<std::pair<ScreenId, QString>> screens{{ScreenId::Verb, "aime"},
                                                          {ScreenId::Part, "aime'"},
                                                          {ScreenId::Noun, "je"},
                                                          {ScreenId::Othr, "un"}};
        // Three states for each of the four drills and two more for the verbs, which have a second
        // list: 14 rows in all.
        for (const auto& [id, form] : screens) {
            QStringList states{"nothing chosen, in the list", "a row chosen, in the list",
                               "drilling, in a box"};
            if (id == ScreenId::Verb)
                states << "a tense chosen, in the tenses"
                       << "a verb chosen, in the tenses";
            const char* name = id == ScreenId::Verb   ? "verbs"
                               : id == ScreenId::Part ? "participles"
                               : id == ScreenId::Noun ? "pronouns"
                                                      : "articles";
            for (const QString& state : states)
                QTest::addRow("%s, %s", name, qPrintable(state)) << int(id) << state << form;
        }
    }
    void cancelFromEveryState() {
        QFETCH(int, id);
        QFETCH(QString, state);
        QFETCH(QString, form);
        DrillScreen* s = Open(ScreenId(id));
        // Null in the drills with one list; the steps below that concern tenses are skipped by
        // testing it.
        tk::ListBox* tenses =
            ScreenId(id) == ScreenId::Verb ? Screen<RBK_VERB>(ScreenId::Verb)->List2 : nullptr;
        if (state == "nothing chosen, in the list") {
            s->List1->SetFocus();
        } else if (state == "a row chosen, in the list") {
            ClickRow(s->List1, 1);
        } else if (state == "drilling, in a box") {
            // The tense has to be chosen as well, or 開始 would raise the message for the missing
            // tense and no drill would be running when it is cancelled.
            if (tenses)
                ClickRow(tenses, 1);
            ClickRow(s->List1, 1);
            QTest::mouseClick(s->Command1, Qt::LeftButton);
        } else if (state == "a tense chosen, in the tenses") {
            ClickRow(static_cast<RBK_VERB*>(s)->List2, 1);
        } else {  // the verb list left for the tenses: its message first
            tk::ListBox* list2 = static_cast<RBK_VERB*>(s)->List2;
            ClickRow(s->List1, 1);
            list2->SetFocus();
            Settle();
            QCOMPARE(rec->messages, QStringList{"時制を選択してください"});
            QCOMPARE(Focus(), list2);
        }
        Settle();
        // Taken after the state is set up, because one of the states raises a message of its own
        // on the way. From here on the list must not grow.
        const QStringList before = rec->messages;
        // The press takes the focus off a list whose choice may be missing. Anywhere else that
        // raises a message; on the way to this button it must not.
        QTest::mouseClick(s->Command2, Qt::LeftButton);
        Settle();
        QCOMPARE(rec->messages, before);
        QCOMPARE(Visible(), QList<QWidget*>{Main()});
        QVERIFY(QTest::qWaitForWindowActive(Main()));

        QCOMPARE(Open(ScreenId(id)), s);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        for (tk::ListBox* list : {s->List1, tenses}) {
            if (!list)
                continue;
            QCOMPARE(list->ListIndex(), -1);
            // The selection and Qt's current item are separate. A current item left behind would
            // not show, but the arrow keys would go on from it, and the first Down would no longer
            // take row 0.
            QVERIFY(!list->currentIndex().isValid());
        }
        if (s->Meaning)
            QCOMPARE(s->Meaning->text(), QString());
        // The first item, chosen as on the first visit, is the one drilled.
        if (tenses)
            ClickRow(tenses, 0);
        // In the verb drill this click leaves the tense list and already starts the series; in the
        // others the series starts when the click on box 0 leaves the list. Both ways end in box
        // 0.
        ClickRow(s->List1, 0);
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        Settle();
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        QTest::keyClicks(Focus(), form);
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        QCOMPARE(rec->messages, before);
    }

    // A press on "キャンセル" let go off the button is no click: the list
    // left for it is checked once the focus moves on, as any list left.
    void cancelPressedNotClicked_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("form");  // the first form of row 0; none: a message
        QTest::newRow("verbs") << int(ScreenId::Verb) << QString();
        QTest::newRow("participles") << int(ScreenId::Part) << "aime'";
        QTest::newRow("pronouns") << int(ScreenId::Noun) << "je";
        QTest::newRow("articles") << int(ScreenId::Othr) << "un";
    }
    void cancelPressedNotClicked() {
        QFETCH(int, id);
        QFETCH(QString, form);
        DrillScreen* s = Open(ScreenId(id));
        ClickRow(s->List1, 0);
        // The press alone moves the focus to the button, but the check of the list left is held
        // back, as the press may still become a click that cancels.
        QTest::mousePress(s->Command2, Qt::LeftButton);
        Settle();
        // Let go outside the button, which Qt does not count as a click: the drill stays open and
        // nothing has been reported yet.
        QTest::mouseRelease(s->Command2, Qt::LeftButton, {}, QPoint(-20, -20));
        Settle();
        QCOMPARE(rec->messages, QStringList());
        QCOMPARE(Visible(), QList<QWidget*>{s});
        // Now the focus moves on from the button, and the check held back is made. With a choice
        // complete the series starts in box 0; for the verbs, where no tense is chosen, the
        // message comes only now.
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        Settle();
        if (form.isEmpty()) {  // a verb and no tense
            QCOMPARE(rec->messages, QStringList{"時制を選択してください"});
            QCOMPARE(Focus(), static_cast<RBK_VERB*>(s)->List2);
            return;
        }
        QCOMPARE(rec->messages, QStringList());
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        QTest::keyClicks(Focus(), form);
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
    }

    void cancelAndComeBack() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        ClickRow(s->List2, 0);
        ClickRow(s->List1, 0);
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        Settle();
        TypeAll({"aime", "aimes"});
        // Two right answers, in boxes 0 and 1, have moved the current box to 2. Coming back must
        // set it to 0 again.
        QCOMPARE(s->Sheet().CUR_BOX, qint16(2));
        QTest::mouseClick(s->Command2, Qt::LeftButton);
        Settle();
        QCOMPARE(Visible(), QList<QWidget*>{Main()});
        QCOMPARE(program->state.ANSWER[0], FIX20::Spaces());
        for (tk::TextBox* box : s->V_CONJ) QCOMPARE(box->Text(), QString());
        // Back again: not reloaded, TYPED kept; no choice and box 0, as on
        // the first visit (cancelFromEveryState).
        DrillScreen* again = Open(ScreenId::Verb);
        QCOMPARE(again, static_cast<DrillScreen*>(s));
        QCOMPARE(s->List1->count(), 2);
        QCOMPARE(s->List2->count(), 8);
        QCOMPARE(s->List1->ListIndex(), -1);
        QCOMPARE(s->List2->ListIndex(), -1);
        // Cancelling empties the boxes on the screen but not TYPED, which still holds the second
        // answer. Nothing may take TYPED for what the boxes show.
        QCOMPARE(s->Sheet().TYPED[1], FIX20("aimes"));
        QCOMPARE(s->Sheet().CUR_BOX, qint16(0));
    }

    // Escape does what キャンセル does, from an answer box and from the list
    // with nothing chosen, where Tab and Shift+Tab only bring the message back.
    void escapeActsAsCancel_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("fromList");
        for (bool fromList : {false, true})
            for (auto [name, id] : {std::pair{"verbs", ScreenId::Verb},
                                    {"participles", ScreenId::Part},
                                    {"pronouns", ScreenId::Noun},
                                    {"articles", ScreenId::Othr}})
                QTest::addRow("%s, %s", name, fromList ? "list, nothing chosen" : "answer box")
                    << int(id) << fromList;
    }
    void escapeActsAsCancel() {
        QFETCH(int, id);
        QFETCH(bool, fromList);
        DrillScreen* s = Open(ScreenId(id));
        // Nothing has been loaded yet, so a mark is put in by hand; without it the check for
        // spaces at the end would not show that Escape wiped the answers.
        program->state.ANSWER[0] = QString("x");
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        QTest::keyClicks(Focus(), "xx");
        if (fromList) {
            QTest::mouseClick(s->Command1, Qt::LeftButton);  // nothing chosen: the message
            Settle();
            QCOMPARE(Focus(), s->List1);
            program->state.ANSWER[0] = QString("x");
        }
        // Counted and not expected to be zero, as the way through the list has already brought one
        // message. Escape must add none, though it leaves a list with nothing chosen.
        const qsizetype messages = rec->messages.size();
        Key(Qt::Key_Escape);
        QCOMPARE(Visible(), QList<QWidget*>{Main()});
        QCOMPARE(program->state.ANSWER[0], FIX20::Spaces());
        QCOMPARE(s->V_CONJ[0]->Text(), QString());
        QCOMPARE(rec->messages.size(), messages);
        QVERIFY(rec->endCodes.isEmpty());
    }

    void closeBoxActsAsCancel_data() { tabOrder_data(); }
    void closeBoxActsAsCancel() {
        QFETCH(int, id);
        DrillScreen* s = Open(ScreenId(id));
        program->state.ANSWER[0] = QString("x");
        s->close();
        Settle();
        QCOMPARE(Visible(), QList<QWidget*>{Main()});
        QCOMPARE(program->state.ANSWER[0], FIX20::Spaces());
        // Closing a drill only goes back to the menu. An end code here would mean that the whole
        // program had been ended.
        QVERIFY(rec->endCodes.isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(Main()));
        // The main window's close box still ends the program with drills loaded.
        Main()->close();
        QCOMPARE(rec->endCodes, QList<int>{0});
    }

    // A click on a row of the other list takes the focus there, and the list
    // left reads the selections then: the row clicked is already one of them.
    void aClickOnTheOtherListCountsBeforeTheListLeft() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        // A verb, then a tense: the drill starts at once.
        ClickRow(s->List1, 0);
        // List1 is left by this click and reads the tense list in its LostFocus. Row 1 is already
        // chosen by then, so "aimais" is loaded and no message asks for a tense.
        ClickRow(s->List2, 1);
        QCOMPARE(rec->messages, QStringList());
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        QCOMPARE(program->state.ANSWER[0], FIX20("aimais"));
        // From the tense list to another verb: that verb, not the one selected before.
        ClickRow(s->List2, 0);
        // The same the other way round: the tense list is left with tense 0, and the verb read is
        // finir, just clicked, where aimer would have given "aime".
        ClickRow(s->List1, 1);
        QCOMPARE(rec->messages, QStringList());
        QCOMPARE(s->List1->ListIndex(), 1);
        QCOMPARE(program->state.ANSWER[0], FIX20("finis"));
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        TypeAll(FINIR_PRESENT);
        QCOMPARE(Focus(), s->List1);
        // The tense half shown at the bottom of its list: that tense, though the list then scrolls.
        const QPoint bottom(s->List2->viewport()->width() / 2, s->List2->viewport()->height() - 2);
        const int tense = s->List2->indexAt(bottom).row();
        // Row 0 is the tense chosen so far, so the click has to land on another row to prove
        // anything.
        QVERIFY(tense > 0);
        QTest::mouseClick(s->List2->viewport(), Qt::LeftButton, {}, bottom);
        Settle();
        QCOMPARE(s->List2->ListIndex(), tense);
        // The verb is still finir, whose filler forms carry the number of their tense: had row 5
        // been clicked, the answer would be "t5". A click that was taken for another row after
        // scrolling would show here.
        QCOMPARE(program->state.ANSWER[0], FIX20(QStringLiteral("t%1").arg(tense)));
    }

    // Qt clears a single selection on a click below the rows, after the
    // list's LostFocus has read it: the item in play would then not be the
    // one the list shows. Such a click only gives the list the focus.
    void clickBelowTheRowsKeepsTheSelection() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        ClickRow(s->List2, 0);
        ClickRow(s->List1, 1);
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        Settle();
        QCOMPARE(program->state.ANSWER[0], FIX20("finis"));
        const qsizetype messages = rec->messages.size();
        const QPoint below(s->List1->viewport()->width() / 2, s->List1->viewport()->height() - 2);
        // Makes sure the point lies below the last row: with two verbs the list does not fill its
        // viewport.
        QVERIFY(!s->List1->indexAt(below).isValid());
        QTest::mouseClick(s->List1->viewport(), Qt::LeftButton, {}, below);
        Settle();
        QCOMPARE(Focus(), s->List1);
        QCOMPARE(s->List1->ListIndex(), 1);
        // The same click while leaving the tense list: the verb drilled is the one shown.
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        ClickRow(s->List2, 0);
        QCOMPARE(Focus(), s->List2);
        QTest::mouseClick(s->List1->viewport(), Qt::LeftButton, {}, below);
        Settle();
        // The click gave the focus to List1, but leaving the tense list with a verb and a tense
        // chosen started the series, and that moves the focus on to box 0.
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        QCOMPARE(program->state.ANSWER[0], FIX20("finis"));
        QCOMPARE(s->List1->ListIndex(), 1);
        QCOMPARE(rec->messages.size(), messages);
    }

    void hintOnADrill() {
        DrillScreen* s = Open(ScreenId::Othr);
        ClickRow(s->List1, 4);
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        Settle();
        QTest::mouseClick(s->V_CONJ[2]->Widget(), Qt::LeftButton);
        ScriptedClock clock(100.2);
        QString seen;
        // No caret can be at -1, so a wait that never happened fails the check below and does not
        // pass for position 0.
        int caret = -1;
        clock.onWait = [&] {
            seen = s->V_CONJ[2]->Text();
            caret = qobject_cast<QLineEdit*>(s->V_CONJ[2]->Widget())->cursorPosition();
        };
        // The hint is shown only during the wait and is gone when the click returns. The scripted
        // clock calls onWait in between, which is where the box can be read.
        s->Sheet().clock = &clock;
        QTest::mouseClick(s->Command3, Qt::LeftButton);
        // Row 4, box 2 is entry 4 * 4 + 2 = 18 of the article table. It is shown at its full
        // stored width, padding included.
        QCOMPARE(seen, Padded("ceux"));
        // Shown from its first letter: with the caret after the padding the
        // box would scroll to it, and the form's first letters out of sight.
        QCOMPARE(caret, 0);
        QCOMPARE(Focus(), s->V_CONJ[2]->Widget());
        QCOMPARE(s->V_CONJ[2]->Text(), QString());
        // Put back before the local clock goes out of scope, since the sheet holds only its
        // address.
        s->Sheet().clock = &SystemClock();
    }
};

// Makes the application object and runs the private slots as tests, with init() and cleanup()
// around each. The class is declared in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(TestDrillScreens)
#include "test_drill_screens.moc"
