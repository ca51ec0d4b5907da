// SPDX-License-Identifier: GPL-2.0-or-later
// The answer sheet on two small screens (six boxes and four) that share one
// ANSWER, driven with real key and mouse events.
#include "support.h"

#include "drill/answer_sheet.h"

#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace data;
using namespace drill;

namespace {

// A screen with an answer sheet on it and n answer boxes, wired to the caller's AnswerList. Two
// instances built on the same list therefore see each other's answers. The tests drive it through
// Answer, Box and Verdict, and reach into widgets, sheet and clock when they need the list, the
// buttons or the pause.
class SheetScreen : public tk::Screen {
public:
    // The AnswerList is taken by reference and has to outlive the screen, because the sheet goes
    // on reading and writing it after construction. The controls are made before the sheet, which
    // receives them through the Widgets struct.
    SheetScreen(AnswerList& answer, int n) : tk::Screen("sheet") {
        SetScreenGeometry(1305, 1965, 7965, 5175);
        AnswerSheet::Widgets w;
        for (int i = 0; i < n; ++i) {
            auto* box = new tk::TextBox(this);
            // Boxes fill columns of three, top to bottom. Box 4 is in column 4 / 3 = 1 and row 4 %
            // 3 = 1, so it is placed at 1320 + 2400 = 3720 and 2520 + 480 = 3000. The order of
            // V_CONJ is the order of the answers, so a box's index is also its index in ANSWER.
            tk::Place(box->Widget(), 1320 + 2400 * (i / 3), 2520 + 480 * (i % 3), 2415, 495);
            w.V_CONJ.push_back(box);
        }
        w.V_MSG = new tk::TextBox(this);
        tk::Place(w.V_MSG->Widget(), 6600, 2640, 855, 495);
        w.Command3 = new tk::CommandButton(this, "？");
        tk::Place(w.Command3, 6720, 4320, 732, 612);
        w.Command2 = new tk::CommandButton(this, "キャンセル");
        tk::Place(w.Command2, 4200, 4440, 1332, 492);
        // The list that gets the focus when the last box is answered right.
        w.home = new tk::ListBox(this);
        tk::Place(w.home, 960, 720, 2055, 1020);
        w.home->AddItems({"one", "two"});
        widgets = w;
        // The callback runs when the sheet is left by Command2. It counts its runs and hides the
        // screen, so a test can check that it was called exactly once and that the screen can be
        // shown again.
        sheet = std::make_unique<AnswerSheet>(answer, w, [this] {
            ++leaves;
            Hide();
        });
        // The pause of a hint runs on this scripted clock. Its onWait hook lets a test look at the
        // screen while the hint is still showing.
        sheet->clock = &clock;
        w.V_CONJ[0]->SetFocus();
    }
    tk::TextBox* Box(int i) const { return widgets.V_CONJ[static_cast<size_t>(i)]; }
    // Types into box i as a learner does: focus by click, the text, Enter.
    void Answer(int i, const QString& text) {
        // The click moves the focus as a learner's would, so the sheet learns which box is
        // current. QTest::keyClicks is meant for plain ASCII text; tests with accented letters use
        // TypeText instead.
        QTest::mouseClick(Box(i)->Widget(), Qt::LeftButton);
        QTest::keyClicks(Box(i)->Widget(), text);
        QTest::keyClick(Box(i)->Widget(), Qt::Key_Return);
    }
    // The verdict texts carry a trailing space, "Vrai " and "Faux ", and comparisons must include
    // it. An empty string means that nothing has been judged yet or that the sheet was cleared.
    QString Verdict() const { return widgets.V_MSG->Text(); }

    AnswerSheet::Widgets widgets;
    std::unique_ptr<AnswerSheet> sheet;
    // Starts a fifth of a second past a whole second, a start from which the pause lasts 0.8 s
    // (see the "rounds down" row of pause_data).
    ScriptedClock clock{36000.2};
    int leaves = 0;
};

// How long the pause lasts (monotonic seconds) from a wall-clock start, with
// the wall clock stepped by `stepBy` once `stepAt` seconds in.
double PauseLasts(double start, double stepAt, double stepBy) {
    // The step is set on the monotonic scale, counted from the clock's present reading. A stepAt
    // of 1e9 lies far beyond any pause, so those rows run with a steady wall clock.
    ScriptedClock clock(start);
    clock.stepAt = clock.mono + stepAt;
    clock.stepBy = stepBy;
    const double mono0 = clock.mono;
    Pause(clock);
    // Measured on the monotonic reading, which the wall-clock step does not move. The result is
    // the time really waited, even when the wall clock jumped an hour.
    return clock.mono - mono0;
}

// Turns texts into stored forms of 20 characters: a shorter text is padded with spaces and a
// longer one is cut. "aimes" becomes those five letters and 15 spaces. The number of texts should
// match the boxes of the sheet that loads them.
std::vector<FIX20> Forms(const QStringList& texts) {
    return std::vector<FIX20>(texts.begin(), texts.end());
}

// Entries 0 and 2 are the same form while entry 1 differs by one letter, so "aime" is right in box
// 0 and wrong in box 1. Some tests use this to get a wrong verdict.
const QStringList AIMER{"aime", "aimes", "aime", "aimons", "aimez", "aiment"};

}  // namespace

// Each test, and each data row, gets a blank AnswerList and two new screens from init. A typical
// test loads forms, answers a box by mouse and keyboard, then checks the verdict, the focus, the
// box's text and what the sheet recorded in TYPED.
class TestAnswerSheet : public QObject {
    Q_OBJECT

    AnswerList answer;
    // Both screens refer to the member answer. It is declared before them so that it is destroyed
    // after them.
    std::unique_ptr<SheetScreen> six;
    // Built for every test but left hidden; a test that needs it hides the other screen and shows
    // this one.
    std::unique_ptr<SheetScreen> four;

private slots:
    // The input gate, as the program has it: it holds what comes in the pause.
    void initTestCase() { tk::Install(); }
    // The list is reset before the screens are built, so no sheet starts with forms from the
    // previous row. The wait for the active window matters because focusWidget() is null until a
    // window of the program is active, and nearly all tests compare it.
    void init() {
        answer = AnswerList();
        six = std::make_unique<SheetScreen>(answer, 6);
        four = std::make_unique<SheetScreen>(answer, 4);
        six->Show();
        QVERIFY(QTest::qWaitForWindowActive(six.get()));
    }
    // Both screens go before the next init, so no window of an earlier row is left to hold the
    // focus.
    void cleanup() {
        four.reset();
        six.reset();
    }

    // In these rows both sides are compared as 20 characters padded with spaces, which decides the
    // edge cases below.
    void judges_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("the form") << "aime"
                                  << "aime" << true;
        // Both texts pad to the same 20 characters, so spaces at the end make no difference, while
        // one at the front shifts every letter.
        QTest::newRow("trailing spaces do not matter") << "aime"
                                                       << "aime   " << true;
        QTest::newRow("a leading space does") << "aime"
                                              << " aime" << false;
        QTest::newRow("letter case does") << "aime"
                                          << "Aime" << false;
        QTest::newRow("judged on the first 20 characters") << "abcdefghijklmnopqrst"
                                                           << "abcdefghijklmnopqrstuvw" << true;
        // The expected form has 19 letters and is stored with one space after them. The typed text
        // has the same 19 letters and a space, which makes 20 characters; the x is the 21st and is
        // not compared.
        QTest::newRow("20 characters and a wrong 21st still right")
            << "abcdefghijklmnopqrs"
            << "abcdefghijklmnopqrs x" << true;
        // An empty form is stored as 20 spaces and an empty box is read as 20 spaces, so the two
        // match.
        QTest::newRow("blank form: Enter in the empty box") << ""
                                                            << "" << true;
        QTest::newRow("blank form: something typed") << ""
                                                     << "x" << false;
        // The comma does not split the form into choices. The whole text has to be typed, as the
        // next two rows show.
        QTest::newRow("alternatives typed exactly") << "il,elle"
                                                    << "il,elle" << true;
        QTest::newRow("one alternative alone") << "il,elle"
                                               << "il" << false;
        QTest::newRow("alternatives with a space") << "il,elle"
                                                   << "il, elle" << false;
        QTest::newRow("caret notation") << "no^tre"
                                        << "notre" << false;
        // Stored as its first 20 characters; typed whole, it is right.
        QTest::newRow("a form longer than 20 typed whole") << "nous inte'ressassions"
                                                           << "nous inte'ressassions" << true;
    }
    // The tested form goes into box 1 and all other boxes expect "x", so a sheet that judged
    // against a neighbour's form would give a different verdict.
    void judges() {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QStringList forms(6, "x");
        forms[1] = expected;
        six->sheet->LoadAnswers(Forms(forms));
        six->Answer(1, typed);
        QCOMPARE(six->Verdict(), right ? "Vrai " : "Faux ");
        QCOMPARE(six->widgets.V_MSG->ForeColor(), right ? QColor(0, 0, 255) : QColor(255, 0, 0));
        // A right answer moves on to the next box; a wrong one keeps the learner in the same box.
        QCOMPARE(QApplication::focusWidget(),
                 right ? six->Box(2)->Widget() : six->Box(1)->Widget());
        // The box keeps every letter typed, also past the 20 compared.
        QCOMPARE(six->Box(1)->Text(), right ? typed : QString());
        // TYPED keeps the first 20 characters of the entry whatever the verdict, even when the box
        // itself has been emptied.
        QCOMPARE(six->sheet->TYPED[1], FIX20(typed));
    }

    // French typed with real accented letters is judged as the notation the
    // data is written in; after a right answer the box shows it so.
    void realLetters_data() {
        // Real letters are read as a base letter followed by its mark: é as e', è as e`, ê as e^,
        // ë as e: and ç as c;. The comparison is then made on that text, so "préfères" (8 letters)
        // is judged as "pre'fe`res" (10 characters).
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("read");  // what the box shows and TYPED holds
        const QString prefere = QStringLiteral("pre'fe`res");
        QTest::newRow("préfères") << prefere << "préfères" << true << prefere;
        QTest::newRow("pre'fe`res in the notation") << prefere << prefere << true << prefere;
        QTest::newRow("an accent left out") << prefere << "prefères" << false << "prefe`res";
        QTest::newRow("the wrong accent") << prefere << "préféres" << false << "pre'fe'res";
        QTest::newRow("the notation and a real letter mixed")
            << prefere << "pre'fères" << true << prefere;
        // Here each accent is a separate character after its e, and the entry has to read the same
        // as one with precomposed letters.
        QTest::newRow("combining accents (pasted text)")
            << prefere << QStringLiteral("pre\u0301fe\u0300res") << true << prefere;
        QTest::newRow("a leading space still counts")
            << prefere << " préfères" << false << " pre'fe`res";
        QTest::newRow("ça") << "c;a"
                            << "ça" << true << "c;a";
        QTest::newRow("ca without the cedilla") << "c;a"
                                                << "ca" << false << "ca";
        QTest::newRow("Été with capitals") << "E'te'"
                                           << "Été" << true << "E'te'";
        QTest::newRow("été where a capital is expected") << "E'te'"
                                                         << "été" << false << "e'te'";
        QTest::newRow("Été where a small letter is expected") << "e'te'"
                                                              << "Été" << false << "E'te'";
        QTest::newRow("E'te' in the notation") << "E'te'"
                                               << "E'te'" << true << "E'te'";
        QTest::newRow("circumflexes") << "a^e^i^o^u^"
                                      << "âêîôû" << true << "a^e^i^o^u^";
        QTest::newRow("capital circumflexes") << "A^E^I^O^U^"
                                              << "ÂÊÎÔÛ" << true << "A^E^I^O^U^";
        QTest::newRow("diaereses") << "e:i:u:y:"
                                   << "ëïüÿ" << true << "e:i:u:y:";
        QTest::newRow("capital diaereses") << "E:I:U:Y:"
                                           << "ËÏÜŸ" << true << "E:I:U:Y:";
        QTest::newRow("grave accents") << "a`e`u`"
                                       << "àèù" << true << "a`e`u`";
        QTest::newRow("capital grave accents and cedilla") << "A`E`U`C;"
                                                           << "ÀÈÙÇ" << true << "A`E`U`C;";
        // A ligature is read as its two letters, so œ gives oe and æ gives ae.
        QTest::newRow("ligatures") << "oeuvre ex aequo"
                                   << "œuvre ex æquo" << true << "oeuvre ex aequo";
        QTest::newRow("typographic apostrophe") << "m'appelle"
                                                << "m’appelle" << true << "m'appelle";
        QTest::newRow("modifier letter apostrophe") << "m'appelle"
                                                    << "mʼappelle" << true << "m'appelle";
        QTest::newRow("no^tre typed nôtre") << "no^tre"
                                            << "nôtre" << true << "no^tre";
        // The ò is not rewritten, so it stays in the text as typed and cannot match.
        QTest::newRow("a letter outside the notation stays wrong") << "no^tre"
                                                                   << "nòtre" << false << "nòtre";
        // 20 characters typed, 24 once read: judged on the first 20 of those.
        QTest::newRow("the 20-character cut after reading")
            << "pre'fe`respre'fe`res"
            << "préfèrespréfèrespréf" << true << "pre'fe`respre'fe`respre'f";
        // Ten é are read as 20 characters, which fill the whole comparison. The x becomes the 21st
        // and cannot make the answer wrong, though the box still shows it.
        QTest::newRow("the 20-character cut: a wrong letter beyond it")
            << "e'e'e'e'e'e'e'e'e'e'"
            << "ééééééééééx" << true << "e'e'e'e'e'e'e'e'e'e'x";
        // The é is read as two characters, e as the 20th and its mark as the 21st. The comparison
        // ends between them, so the form with a plain e matches.
        QTest::newRow("the 20-character cut: the mark of the 20th letter cut off")
            << "abcdefghijklmnopqrse"
            << "abcdefghijklmnopqrsé" << true << "abcdefghijklmnopqrse'";
    }
    void realLetters() {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, read);
        QStringList forms(6, "x");
        forms[2] = expected;
        six->sheet->LoadAnswers(Forms(forms));
        // Each letter arrives as one key event carrying it, as from a French
        // layout or a compose key.
        QTest::mouseClick(six->Box(2)->Widget(), Qt::LeftButton);
        TypeText(six->Box(2)->Widget(), typed);
        // Until Enter the box shows the letters exactly as they came in; the change to the
        // notation belongs to the judging.
        QCOMPARE(six->Box(2)->Text(), typed);
        QTest::keyClick(six->Box(2)->Widget(), Qt::Key_Return);
        QCOMPARE(six->Verdict(), right ? "Vrai " : "Faux ");
        QCOMPARE(six->widgets.V_MSG->ForeColor(), right ? QColor(0, 0, 255) : QColor(255, 0, 0));
        QCOMPARE(QApplication::focusWidget(),
                 right ? six->Box(3)->Widget() : six->Box(2)->Widget());
        // The box takes on the notation after a right answer and is emptied after a wrong one.
        // TYPED holds the text as read in both cases, cut to 20 characters.
        QCOMPARE(six->Box(2)->Text(), right ? read : QString());
        QCOMPARE(six->sheet->TYPED[2], FIX20(read));
    }

    // Text pasted from elsewhere (Ctrl+V), as a learner copies it from a web
    // page or a document: invisible differences do not make it wrong, and a
    // paste of any length is read only as far as its first 20 characters go.
    void pasted_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("read");   // what TYPED holds
        // Compared for right rows only, since a wrong answer empties the box whatever this column
        // says.
        QTest::addColumn<QString>("shown");  // what the box shows after Enter
        QTest::newRow("a no-break space")
            << "en e'tant" << QStringLiteral("en\u00a0étant") << true << "en e'tant"
            << "en e'tant";
        QTest::newRow("a narrow no-break space")
            << "en e'tant" << QStringLiteral("en\u202fétant") << true << "en e'tant"
            << "en e'tant";
        QTest::newRow("a trailing line break") << "suis"
                                               << "suis\n"
                                               << true << "suis"
                                               << "suis";
        // Trailing white space with a line break or a tab in it is dropped whole, the plain spaces
        // around it included. Plain spaces alone stay in the box, as the row "trailing spaces stay
        // as typed" expects.
        QTest::newRow("a trailing CR LF and spaces") << "suis"
                                                     << "suis \r\n " << true << "suis"
                                                     << "suis";
        QTest::newRow("a trailing tab") << "suis"
                                        << "suis\t" << true << "suis"
                                        << "suis";
        QTest::newRow("trailing spaces stay as typed") << "suis"
                                                       << "suis  " << true << "suis  "
                                                       << "suis  ";
        // Only white space at the end is forgiven. A tab before or between the letters is kept and
        // compared, and unlike a no-break space it does not count as a space.
        QTest::newRow("a leading tab is wrong") << "suis"
                                                << "\tsuis" << false << "\tsuis"
                                                << "\tsuis";
        QTest::newRow("a tab inside is wrong") << "en e'tant"
                                               << "en\te'tant" << false << "en\te'tant"
                                               << "en\te'tant";
        // A long paste is cut at the box's limit as it comes in; of what
        // stays, the first 20 letters are read and the rest kept as pasted.
        const int limit = tk::TextBox::LENGTH_LIMIT;
        // Two characters per letter, so 200,000 in all, to be cut at the box's limit.
        const QString decomposed = QStringLiteral("e\u0301").repeated(100000);
        // The 20 letters read take 40 pasted characters and become 40 characters of notation. The
        // remaining limit - 40 characters follow unchanged, so the box's text is still exactly at
        // the limit. The comparison sees the first 20 characters of the result, ten times e'.
        QTest::newRow("100,000 decomposed letters: the first 20 read")
            << "e'e'e'e'e'e'e'e'e'e'" << decomposed << true << QString("e'").repeated(20)
            << QString("e'").repeated(20) + decomposed.left(limit - 40);
        // The x is one of the 20 letters read, which leaves 19 for the accented ones.
        QTest::newRow("100,000 decomposed letters after a wrong one")
            << "e'e'e'e'e'e'e'e'e'e'"
            << "x" + decomposed << false << "x" + QString("e'").repeated(19) << "";
        // More marks on one letter than Unicode's stream-safe 30: read up to
        // there, and wrong, as it would be whole.
        const QString marks = QString(100000, QChar(0x0301));
        // Of the 30 marks read, the first joins the e and becomes its apostrophe and the other 29
        // stay as they are. The expected form has spaces in their place, so the entry is wrong.
        QTest::newRow("100,000 marks on one letter")
            << "e'"
            << "e" + marks << false << "e'" + QString(29, QChar(0x0301)) << "";
        // At the limit, a right answer in real letters the notation would
        // make longer stays as typed, to its last letter.
        const QString atTheLimit =
            QStringLiteral("préfères") + QString(12, ' ') + QString(limit - 20, 'x');
        // The 8 letters and 12 spaces are the 20 characters read, and the x's fill the box up to
        // its limit. Writing é and è in the notation would add two characters and push the last
        // two x's out.
        QTest::newRow("real letters at the limit")
            << "pre'fe`res" << atTheLimit << true << "pre'fe`res" << atTheLimit;
        QTest::newRow("10,000,000 letters") << QString(20, 'a') << QString(10000000, 'a') << true
                                            << QString(20, 'a') << QString(limit, 'a');
    }
    void pasted() {
        QFETCH(QString, expected);
        QFETCH(QString, pasted);
        QFETCH(bool, right);
        QFETCH(QString, read);
        QFETCH(QString, shown);
        QStringList forms(6, "x");
        forms[2] = expected;
        six->sheet->LoadAnswers(Forms(forms));
        QTest::mouseClick(six->Box(2)->Widget(), Qt::LeftButton);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(six->Box(2)->Widget(), Qt::Key_V, Qt::ControlModifier);
        // The cut at the limit happens on pasting, before any judging. Line breaks and tabs are
        // still in the box at this point; they are dealt with on Enter.
        QCOMPARE(six->Box(2)->Text(), pasted.left(tk::TextBox::LENGTH_LIMIT));
        QTest::keyClick(six->Box(2)->Widget(), Qt::Key_Return);
        QCOMPARE(six->Verdict(), right ? "Vrai " : "Faux ");
        QCOMPARE(QApplication::focusWidget(),
                 right ? six->Box(3)->Widget() : six->Box(2)->Widget());
        QCOMPARE(six->Box(2)->Text(), right ? shown : QString());
        QCOMPARE(six->sheet->TYPED[2], FIX20(read));
    }

    // A no-break space typed (AltGr+Space on some layouts) counts as a space.
    void noBreakSpaceTyped() {
        QStringList forms(6, "x");
        forms[0] = "en e'tant";
        six->sheet->LoadAnswers(Forms(forms));
        QTest::mouseClick(six->Box(0)->Widget(), Qt::LeftButton);
        TypeText(six->Box(0)->Widget(), QStringLiteral("en\u00a0e'tant"));
        QTest::keyClick(six->Box(0)->Widget(), Qt::Key_Return);
        QCOMPARE(six->Verdict(), "Vrai ");
        // After the right answer the box holds a plain space where the no-break space was typed.
        QCOMPARE(six->Box(0)->Text(), "en e'tant");
    }

    // A list that was never loaded holds NULs, not spaces. An empty box, read as 20 spaces,
    // therefore does not match it, unlike after Cancel, where the answers are set to spaces.
    void beforeAnyLoadEverythingIsWrong() {
        six->Answer(0, "");
        QCOMPARE(six->Verdict(), "Faux ");
        six->Answer(0, "je");
        QCOMPARE(six->Verdict(), "Faux ");
        // A hint shows an empty box: the NULs are cut.
        QString shown;
        // The hook runs inside the click on the hint button below, so shown is filled by the time
        // that click returns.
        six->clock.onWait = [&] { shown = six->Box(0)->Text(); };
        QTest::mouseClick(six->widgets.Command3, Qt::LeftButton);
        QCOMPARE(shown, QString());
    }

    void wrongEmptiesOnlyItsBox() {
        six->sheet->LoadAnswers(Forms(AIMER));
        six->Answer(0, "aime");
        six->Answer(1, "aime");
        QCOMPARE(six->Verdict(), "Faux ");
        QCOMPARE(six->Box(0)->Text(), "aime");
        QCOMPARE(six->Box(1)->Text(), QString());
        QCOMPARE(QApplication::focusWidget(), six->Box(1)->Widget());
        // The emptied box still has the focus, so a learner can try again at once. The second try
        // replaces the verdict and moves on.
        six->Answer(1, "aimes");
        QCOMPARE(six->Verdict(), "Vrai ");
        QCOMPARE(QApplication::focusWidget(), six->Box(2)->Widget());
    }

    void aWholeItemAnsweredWithTheKeyboard() {
        six->sheet->LoadAnswers(Forms(AIMER));
        six->Box(0)->SetFocus();
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(QApplication::focusWidget(), six->Box(i)->Widget());
            QTest::keyClicks(QApplication::focusWidget(), AIMER[i]);
            // Boxes 0, 2 and 4 are ended with Return and boxes 1, 3 and 5 with the keypad's Enter,
            // which is a different key code in Qt. Both have to judge.
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Enter : Qt::Key_Return,
                            i % 2 ? Qt::KeypadModifier : Qt::NoModifier);
            // The last right answer clears the verdict along with the boxes, so there is no "Vrai
            // " to find after box 5.
            if (i < 5)
                QCOMPARE(six->Verdict(), "Vrai ");
        }
        for (int i = 0; i < 6; ++i) QCOMPARE(six->Box(i)->Text(), QString());
        QCOMPARE(six->Verdict(), QString());
        QCOMPARE(QApplication::focusWidget(), six->widgets.home);
        // ANSWER keeps the item.
        QCOMPARE(answer[3], FIX20("aimons"));
    }

    // Answering the last box right ends the item, whether or not the boxes before it were judged.
    void lastBoxRightClearsEvenUnansweredBoxes() {
        six->sheet->LoadAnswers(Forms(AIMER));
        QTest::keyClicks(six->Box(0)->Widget(), "aim");  // typed, never judged
        six->Answer(5, "aiment");
        for (int i = 0; i < 6; ++i) QCOMPARE(six->Box(i)->Text(), QString());
        QCOMPARE(six->Verdict(), QString());
        QCOMPARE(QApplication::focusWidget(), six->widgets.home);
    }

    void otherKeysGoIntoTheBox() {
        six->sheet->LoadAnswers(Forms(AIMER));
        QTest::keyClicks(six->Box(0)->Widget(), "ai");
        QTest::keyClick(six->Box(0)->Widget(), Qt::Key_Shift);
        // Moves the caret between a and i, so the x lands there and gives "axi". Neither Shift nor
        // the arrow may set off a judgement.
        QTest::keyClick(six->Box(0)->Widget(), Qt::Key_Left);
        QTest::keyClicks(six->Box(0)->Widget(), "x");
        QCOMPARE(six->Box(0)->Text(), "axi");
        QCOMPARE(six->Verdict(), QString());
    }

    void hintShowsTheFormInRedForTheWait() {
        six->sheet->LoadAnswers(Forms(AIMER));
        six->Answer(0, "aime");  // CUR_BOX is now 1
        int paintsBeforeWait = 0;
        // Counts the paint events that reach the box and returns false, so the box still paints
        // itself as usual.
        struct PaintCounter : QObject {
            int* n;
            explicit PaintCounter(int* count) : n(count) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint)
                    ++*n;
                return false;
            }
        } counter(&paintsBeforeWait);
        six->Box(1)->Widget()->installEventFilter(&counter);
        QString shown;
        QColor colour;
        QWidget* focus = nullptr;
        int paintsSeen = -1;
        // All of this is recorded at the moment of the wait, because the text, colour and focus
        // may be different once the click has returned. The paint count is copied here too, so
        // paints after the wait do not count.
        six->clock.onWait = [&] {
            shown = six->Box(1)->Text();
            colour = six->Box(1)->ForeColor();
            focus = QApplication::focusWidget();
            paintsSeen = paintsBeforeWait;
            // Keys the learner types during the wait.
            for (QChar c : QStringView(u"ai"))
                QCoreApplication::postEvent(six->Box(1)->Widget(),
                                            new QKeyEvent(QEvent::KeyPress, c.unicode(), {}, c));
        };
        QTest::mouseClick(six->widgets.Command3, Qt::LeftButton);
        // The hint shows the stored form with its padding, 5 letters and 15 spaces.
        QCOMPARE(shown, "aimes" + QString(15, u' '));
        QCOMPARE(colour, QColor(255, 0, 0));
        QCOMPARE(focus, six->Box(1)->Widget());
        QVERIFY2(paintsSeen > 0, "the hint was not painted before the wait");
        // After the wait: blue, empty; the keys typed meanwhile arrive now, in order.
        QCOMPARE(six->Box(1)->ForeColor(), QColor(0, 0, 255));
        // Checked before Settle lets the event queue run. The box has to be cleared first and the
        // posted keys delivered afterwards, or the learner's letters would be wiped with the hint.
        QCOMPARE(six->Box(1)->Text(), QString());
        Settle();
        QCOMPARE(six->Box(1)->Text(), "ai");
        QCOMPARE(answer[1], FIX20("aimes"));
    }

    // On the machine's clock the pause turns the event loop: timers run (and a
    // screen reader's calls with them), but a handler deferred meanwhile and a
    // key posted meanwhile wait for its end, the handler first.
    void pauseRunsNoHandler() {
        six->sheet->LoadAnswers(Forms(AIMER));
        six->Box(0)->SetFocus();
        // The real clock is needed here because this test is about the event loop turning during
        // the pause.
        six->sheet->clock = &SystemClock();
        bool timerRan = false;
        QString deferredSaw = "not run";
        QString shownThen;
        // A steady pause lasts between 0.5 and 1.5 s, so a timer of 300 ms fires inside it
        // wherever the second happens to stand.
        QTimer::singleShot(300, six.get(), [&] {
            timerRan = true;
            shownThen = six->Box(0)->Text();
            QCoreApplication::postEvent(six->Box(0)->Widget(),
                                        new QKeyEvent(QEvent::KeyPress, 'a', {}, "a"));
            // Records the box's text when the deferred handler finally runs, which later tells
            // whether it ran before or after the posted key.
            tk::Defer([&] { deferredSaw = six->Box(0)->Text(); });
        });
        QTest::mouseClick(six->widgets.Command3, Qt::LeftButton);
        six->sheet->clock = &six->clock;
        QVERIFY(timerRan);
        QCOMPARE(shownThen, "aime" + QString(16, u' '));
        // The click has returned and the pause is over, yet the handler is still waiting for the
        // event loop.
        QCOMPARE(deferredSaw, "not run");
        QCOMPARE(six->Box(0)->Text(), QString());
        Settle();
        // An empty text instead of "not run" shows that the handler ran, and that it ran after the
        // hint was cleared and before the a arrived.
        QCOMPARE(deferredSaw, QString());
        QCOMPARE(six->Box(0)->Text(), "a");
    }

    void hintBeforeAnyBoxHadTheFocusShowsBoxZero() {
        // A separate screen is needed because box 0 of the shared one already has the focus from
        // init. Giving the focus to the list before Show keeps it out of the boxes here.
        SheetScreen fresh(answer, 6);
        fresh.widgets.home->setFocus();
        fresh.Show();
        QVERIFY(QTest::qWaitForWindowActive(&fresh));
        fresh.sheet->LoadAnswers(Forms(AIMER));
        QCOMPARE(fresh.sheet->CUR_BOX, qint16(0));
        QString shown;
        fresh.clock.onWait = [&] { shown = fresh.Box(0)->Text(); };
        // The key goes straight to the button, so no answer box is entered on the way and CUR_BOX
        // is still 0.
        QTest::keyClick(fresh.widgets.Command3, Qt::Key_Space);
        QCOMPARE(shown.trimmed(), "aime");
    }

    // Cancel empties the boxes and the verdict, sets the answers to spaces and then leaves by the
    // callback. The item is gone: after showing the screen again, an empty entry is judged right.
    void cancelBlanksTheAnswersInPlay() {
        six->sheet->LoadAnswers(Forms(AIMER));
        six->Answer(0, "aime");
        QTest::keyClicks(six->Box(1)->Widget(), "ai");
        QTest::mouseClick(six->widgets.Command2, Qt::LeftButton);
        QCOMPARE(six->leaves, 1);
        QVERIFY(!six->isVisible());
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(six->Box(i)->Text(), QString());
            QCOMPARE(answer[static_cast<size_t>(i)], FIX20::Spaces());
        }
        QCOMPARE(six->Verdict(), QString());
        // Right after Cancel an empty box is right.
        six->Show();
        QVERIFY(QTest::qWaitForWindowActive(six.get()));
        six->Answer(0, "");
        QCOMPARE(six->Verdict(), "Vrai ");
    }

    void fourBoxesLeaveTheLastTwoAnswersAlone() {
        six->sheet->LoadAnswers(Forms(AIMER));
        six->Hide();
        four->Show();
        QVERIFY(QTest::qWaitForWindowActive(four.get()));
        // Loading four forms overwrites entries 0 to 3 of the shared list. Entries 4 and 5 still
        // hold what the six-box screen loaded.
        four->sheet->LoadAnswers(Forms({"aimé", "aimant", "avoir", "en aimant"}));
        QCOMPARE(answer[4], FIX20("aimez"));
        QCOMPARE(answer[5], FIX20("aiment"));
        four->Answer(3, "en aimant");
        QCOMPARE(QApplication::focusWidget(), four->widgets.home);  // box 3 is its last
        QTest::mouseClick(four->widgets.Command2, Qt::LeftButton);
        // Cancel reaches as far as the sheet has boxes, so entry 3 is blanked and the two after it
        // are kept.
        QCOMPARE(answer[3], FIX20::Spaces());
        QCOMPARE(answer[4], FIX20("aimez"));
        QCOMPARE(answer[5], FIX20("aiment"));
    }

    // With a steady clock the pause ends one second after the start rounded to a whole second,
    // with ties going to the even one. From 36000.2 that is 36001, after 0.8 s; from 36000.6 it is
    // 36002, after 1.4 s. The times are seconds since midnight, so 86400 is where the wall clock
    // wraps.
    void pause_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stepAt");
        QTest::addColumn<double>("stepBy");
        QTest::addColumn<double>("lasts");
        QTest::newRow("rounds down") << 36000.2 << 1e9 << 0.0 << 0.8;
        QTest::newRow("rounds up") << 36000.6 << 1e9 << 0.0 << 1.4;
        // 36000.5 rounds to the even 36000 and ends at 36001, the shortest steady pause. 36001.5
        // in the next row rounds up to 36002 and ends at 36003, the longest.
        QTest::newRow("a tie to the even second below") << 36000.5 << 1e9 << 0.0 << 0.5;
        QTest::newRow("a tie to the even second above") << 36001.5 << 1e9 << 0.0 << 1.5;
        // 86399.7 rounds to 86400 and the end falls at 86401, one second into the new day. The
        // pause has to carry on over the wrap.
        QTest::newRow("midnight inside, rounded up") << 86399.7 << 1e9 << 0.0 << 1.3;
        QTest::newRow("ends at midnight") << 86399.2 << 1e9 << 0.0 << 0.8;
        QTest::newRow("wall clock back an hour: the monotonic bound")
            << 36000.2 << 0.1 << -3600.0 << 1.5;
        // Without the step this pause would last 1.4 s. Going back a second would stretch it to
        // 2.4 s, so the monotonic bound ends it at 1.5 s.
        QTest::newRow("wall clock back a second near midnight") << 86399.6 << 0.1 << -1.0 << 1.5;
        // The jump carries the wall clock past the end, so the pause stops at the step, 0.1 s in.
        QTest::newRow("wall clock forward an hour ends it") << 36000.2 << 0.1 << 3600.0 << 0.1;
    }
    void pause() {
        QFETCH(double, start);
        QFETCH(double, stepAt);
        QFETCH(double, stepBy);
        QFETCH(double, lasts);
        const double took = PauseLasts(start, stepAt, stepBy);
        QVERIFY2(qAbs(took - lasts) < 0.011, qPrintable(QString::number(took)));
    }

    // Every start over two seconds at noon and at midnight with a steady
    // clock, and a grid of wall-clock steps forward and back (across
    // midnight too) at several moments of the pause. Each wait lasts until
    // the nearest bound, so the pause never runs over one.
    void pauseStaysWithinBounds_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("stepAt");
        QTest::addColumn<double>("stepBy");
        // Each base gives 40 starts, 0.05 s apart, from base to base + 1.95. The ones from 86398.5
        // run up to 86400.45 and so pass over midnight.
        for (double base : {36000.0, 86398.5, 0.0})
            for (int i = 0; i < 40; ++i) {
                const double start = base + i * 0.05;
                QTest::addRow("steady from %.2f", start) << start << 1e9 << 0.0;
            }
        // 8 starts, 8 steps and 4 moments make 256 rows. In some the pause is over before the step
        // comes, for instance a step after 1.2 s from 36000.2, where the pause takes 0.8 s.
        for (double start : {36000.2, 36000.5, 36000.9, 86399.2, 86399.5, 86399.9, 0.1, 0.6})
            for (double stepBy : {-3600.0, -60.0, -1.0, -0.3, 0.3, 1.0, 60.0, 3600.0})
                for (double stepAt : {0.0, 0.3, 0.7, 1.2})
                    QTest::addRow("from %.1f, %+.1f s after %.1f s", start, stepBy, stepAt)
                        << start << stepAt << stepBy;
    }
    void pauseStaysWithinBounds() {
        QFETCH(double, start);
        QFETCH(double, stepAt);
        QFETCH(double, stepBy);
        const double lasts = PauseLasts(start, stepAt, stepBy);
        const double rounding = 1e-9;
        // The upper bound holds for every row, stepped or not.
        QVERIFY2(lasts <= MAX_PAUSE_SECONDS + rounding, qPrintable(QString::number(lasts)));
        // A step forward can end the pause early, so the lower bound and the exact length are
        // checked with a steady clock only.
        if (stepBy != 0)
            return;
        QVERIFY2(lasts >= 0.5 - rounding, qPrintable(QString::number(lasts)));
        // Until the whole second after the start rounded (nearbyint: ties to even).
        const double until = std::nearbyint(start) + 1 - start;
        QVERIFY2(lasts >= until - rounding && lasts <= until + rounding,
                 qPrintable(QString::number(lasts)));
    }
};

// QTEST_MAIN makes the application object and runs the private slots as tests. The .moc file is
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAnswerSheet)
#include "test_answer_sheet.moc"
