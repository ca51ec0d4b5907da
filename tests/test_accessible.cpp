// SPDX-License-Identifier: GPL-2.0-or-later
// What assistive technology reads of the screens: every control that takes the
// focus has a name and a role, each answer box is named after the labels of
// its row and column, and the verdict and the focused box can be read. The
// verdict and the hint are announced once each, without a change on the
// screen; list rows are read trimmed and in real letters; only one object
// is focused at a time. Events are those Qt hands to its AT-SPI bridge.
#include "support.h"

#include "screens/rbk_main.h"
#include "screens/rbk_verb.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

QWidget* Focus() {
    return QApplication::focusWidget();
}

// The announcements a window has made: the notifications among its
// controls, oldest first (a few of the latest are kept).
std::vector<QPointer<QWidget>> Notifications(QWidget* window) {
    std::vector<QPointer<QWidget>> found;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (QAccessible::queryAccessibleInterface(w)->role() == QAccessible::Notification)
            found.emplace_back(w);
    return found;
}

// What was announced since `before`: the texts of the notifications made since.
QStringList Announced(QWidget* window, const std::vector<QPointer<QWidget>>& before) {
    QStringList said;
    for (const QPointer<QWidget>& w : Notifications(window))
        if (std::find(before.begin(), before.end(), w) == before.end())
            said << QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    return said;
}

// The boundary kinds a screen reader asks by, with their names for messages.
struct Boundary {
    QAccessible::TextBoundaryType type;
    const char* name;
};
constexpr Boundary BOUNDARIES[] = {
    {QAccessible::CharBoundary, "char"},         {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"},         {QAccessible::NoBoundary, "no boundary"},
};

// One answer of the text interface: the text and where it starts and ends.
struct Piece {
    QString text;
    int start, end;
    bool operator==(const Piece&) const = default;
};
char* toString(const Piece& p) {
    return QTest::toString(QStringLiteral("\"%1\" %2-%3").arg(p.text).arg(p.start).arg(p.end));
}

Piece Ask(QAccessibleTextInterface* t, int which, int offset, QAccessible::TextBoundaryType type) {
    Piece p{{}, -9, -9};
    p.text = which < 0   ? t->textBeforeOffset(offset, type, &p.start, &p.end)
             : which > 0 ? t->textAfterOffset(offset, type, &p.start, &p.end)
                         : t->textAtOffset(offset, type, &p.start, &p.end);
    return p;
}

}  // namespace

class TestAccessible : public QObject, ProgramOnData {
    Q_OBJECT

    tk::Screen* Open(ScreenId id) { return ShowAlone(*program, id); }
    static void Row(const char* screen, const char* control, const QString& name,
                    QAccessible::Role role) {
        const ScreenId id = QByteArray(screen) == "main"          ? ScreenId::Main
                            : QByteArray(screen) == "verbs"       ? ScreenId::Verb
                            : QByteArray(screen) == "participles" ? ScreenId::Part
                            : QByteArray(screen) == "pronouns"    ? ScreenId::Noun
                                                                  : ScreenId::Othr;
        QTest::addRow("%s %s", screen, control) << int(id) << control << name << int(role);
    }
    // The controls every drill has, with its list's name.
    static void DrillRows(const char* screen, const QString& list) {
        Row(screen, "List1", list, QAccessible::List);
        Row(screen, "V_MSG", "判定", QAccessible::EditableText);
        Row(screen, "Command1", "開始", QAccessible::Button);
        Row(screen, "Command2", "キャンセル", QAccessible::Button);
        Row(screen, "Command3", "ヒント", QAccessible::Button);
    }

    // The verb drill with the verb and the tense chosen by mouse: the focus
    // is on box 0.
    RBK_VERB* StartDrill(int tense) {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        ClickRow(s->List1, 0);
        ClickRow(s->List2, tense);
        return s;
    }
    static void ClickRow(tk::ListBox* list, int row) {
        list->scrollTo(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
        Settle();
    }

private slots:
    void init() {
        // The present tense in box order, then the imperative (no je form).
        QStringList fields{"pre'fe'rer 好む", "pre'fe're'", "pre'fe'rant", "avoir",
                           "en pre'fe'rant"};
        fields << "pre'fe`re"
               << "pre'fe`res"
               << "pre'fe`re"
               << "pre'fe'rons"
               << "pre'fe'rez"
               << "pre'fe`rent";
        for (int k = 0; k < 6 * 6; ++k) fields << QString();
        fields << QString() << "pre'fe`re" << QString() << "pre'fe'rons"
               << "pre'fe'rez" << QString();
        Start(Record(fields));
        // A screen reader listens, as Qt's bridge tells the program when Orca runs.
        QAccessible::setActive(true);
    }
    void cleanup() { Stop(); }

    void namesAndRoles_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");

        Row("main", "Command1", "動詞", QAccessible::Button);
        Row("main", "Command5", "分詞", QAccessible::Button);
        Row("main", "Command2", "代名詞", QAccessible::Button);
        Row("main", "Command4", "その他", QAccessible::Button);
        Row("main", "Command3", "終了", QAccessible::Button);
        Row("main", "Picture1", "フランス国旗", QAccessible::Graphic);
        Row("main", "Label1", "ロンベリカソフト", QAccessible::StaticText);

        const char* persons[] = {"１人称 単数", "２人称 単数", "３人称 単数",
                                 "１人称 複数", "２人称 複数", "３人称 複数"};
        for (int i = 0; i < 6; ++i) {
            const QByteArray box = "V_CONJ(" + QByteArray::number(i) + ")";
            Row("verbs", box, persons[i], QAccessible::EditableText);
            Row("pronouns", box, persons[i], QAccessible::EditableText);
        }
        DrillRows("verbs", "動詞");
        Row("verbs", "List2", "時制", QAccessible::List);
        DrillRows("pronouns", "代名詞");

        const char* participles[] = {"過去分詞", "現在分詞", "助動詞", "ジェロンディフ"};
        const char* articles[] = {"男性 単数", "女性 単数", "男性 複数", "女性 複数"};
        for (int i = 0; i < 4; ++i) {
            const QByteArray box = "V_CONJ(" + QByteArray::number(i) + ")";
            Row("participles", box, participles[i], QAccessible::EditableText);
            Row("articles", box, articles[i], QAccessible::EditableText);
        }
        DrillRows("participles", "動詞");
        DrillRows("articles", "項目");
    }
    void namesAndRoles() {
        QFETCH(int, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        tk::Screen* s = Open(ScreenId(screen));
        auto* w = s->findChild<QWidget*>(control);
        QVERIFY2(w, qPrintable(control + " is missing"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a && a->isValid());
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(int(a->role()), role);
        // Reachable from the window, as a screen reader walks it.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s);
        QVERIFY(window->indexOfChild(a) >= 0);
        // A window (a frame to AT-SPI), named by its caption.
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), s->windowTitle());
    }

    // Each judged Enter and each hint is announced once, as a notification,
    // while the screen shows what it always shows and the focus goes where it
    // always goes.
    void announcements_data() {
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("hint");      // the hint instead of an entry
        QTest::addColumn<QString>("typed");  // the entry, then Enter
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("verdict");  // what V_MSG shows afterwards
        QTest::addColumn<QString>("focus");    // where the focus is afterwards

        QTest::newRow("right") << 0 << 0 << false << "pre'fe`re"
                               << "正解 Vrai"
                               << "Vrai "
                               << "V_CONJ(1)";
        QTest::newRow("wrong") << 0 << 0 << false << "pre'fe`res"
                               << "不正解 Faux"
                               << "Faux "
                               << "V_CONJ(0)";
        QTest::newRow("last box right") << 0 << 5 << false << "pre'fe`rent"
                                        << "正解 Vrai"
                                        << ""
                                        << "List1";
        QTest::newRow("blank form, empty box") << 7 << 0 << false << ""
                                               << "正解 Vrai"
                                               << "Vrai "
                                               << "V_CONJ(1)";
        QTest::newRow("hint") << 0 << 1 << true << ""
                              << "２人称 単数: préfères"
                              << ""
                              << "V_CONJ(1)";
        QTest::newRow("hint, blank form") << 7 << 0 << true << ""
                                          << "１人称 単数: 空欄"
                                          << ""
                                          << "V_CONJ(0)";
    }
    void announcements() {
        QFETCH(int, tense);
        QFETCH(int, box);
        QFETCH(bool, hint);
        QFETCH(QString, typed);
        QFETCH(QString, spoken);
        QFETCH(QString, verdict);
        QFETCH(QString, focus);
        RBK_VERB* s = StartDrill(tense);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        if (box != 0) {
            QTest::mouseClick(s->V_CONJ[box]->Widget(), Qt::LeftButton);
            Settle();
        }
        const auto before = Notifications(s);
        if (!hint) {
            TypeText(Focus(), typed);
            QTest::keyClick(Focus(), Qt::Key_Return);
            Settle();
            QCOMPARE(Announced(s, before), QStringList{spoken});
            const bool right = spoken.startsWith(u"正解");
            QCOMPARE(s->V_MSG->ForeColor(), right ? tk::Blue() : tk::Red());
        } else {
            // The hint is told before the pause: a screen reader can speak it
            // while the form is on the screen.
            ScriptedClock clock;
            QStringList duringPause;
            QString shownDuringPause;
            clock.onWait = [&] {
                duringPause = Announced(s, before);
                shownDuringPause = s->V_CONJ[box]->Text();
            };
            s->Sheet().clock = &clock;
            QTest::mouseClick(s->Command3, Qt::LeftButton);
            Settle();
            s->Sheet().clock = &drill::SystemClock();
            QCOMPARE(duringPause, QStringList{spoken});
            QCOMPARE(Announced(s, before), QStringList{spoken});
            // The screen shows the form as stored, padding and notation included.
            const QString stored = program->state.ANSWER[static_cast<size_t>(box)].Text();
            QCOMPARE(shownDuringPause, stored.section(QChar(u'\0'), 0, 0));
        }
        QCOMPARE(s->V_MSG->Text(), verdict);
        QCOMPARE(Focus()->objectName(), focus);
        // The announcement takes no room on the screen and never the focus.
        for (const QPointer<QWidget>& w : Notifications(s)) {
            QVERIFY(w->size().isEmpty());
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
    }

    // F1 in an answer box asks the hint for that box, as the learner who
    // tabbed past it and back is in it; the ？ button reached by Tab answers
    // for the last box the Tab went through, which the announcement names.
    void keyboardHint_data() {
        QTest::addColumn<bool>("button");  // Space on ？ instead of F1 in the box
        QTest::addColumn<int>("box");      // the box the hint is for
        QTest::addColumn<QString>("spoken");
        QTest::newRow("F1 in the box") << false << 1 << "２人称 単数: préfères";
        QTest::newRow("Space on the button") << true << 5 << "３人称 複数: préfèrent";
    }
    void keyboardHint() {
        QFETCH(bool, button);
        QFETCH(int, box);
        QFETCH(QString, spoken);
        RBK_VERB* s = StartDrill(0);
        // Past box 1 to box 3 and back to box 1.
        for (auto mods : {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                          Qt::ShiftModifier}) {
            QTest::keyClick(Focus(), Qt::Key_Tab, mods);
            Settle();
        }
        QCOMPARE(Focus(), s->V_CONJ[1]->Widget());
        if (button) {
            while (Focus() != s->Command3) {
                QTest::keyClick(Focus(), Qt::Key_Tab);
                Settle();
            }
        }
        const auto before = Notifications(s);
        ScriptedClock clock;
        QString shown;
        QWidget* focusDuringPause = nullptr;
        clock.onWait = [&] {
            shown = s->V_CONJ[static_cast<size_t>(box)]->Text();
            focusDuringPause = Focus();
        };
        s->Sheet().clock = &clock;
        QTest::keyClick(Focus(), button ? Qt::Key_Space : Qt::Key_F1);
        Settle();
        s->Sheet().clock = &drill::SystemClock();
        QCOMPARE(shown, program->state.ANSWER[static_cast<size_t>(box)].Text());
        QCOMPARE(focusDuringPause, s->V_CONJ[static_cast<size_t>(box)]->Widget());
        QCOMPARE(Announced(s, before), QStringList{spoken});
        // F1 typed nothing, and the box is empty again after the pause.
        QCOMPARE(s->V_CONJ[static_cast<size_t>(box)]->Text(), QString());
        QCOMPARE(Focus(), s->V_CONJ[static_cast<size_t>(box)]->Widget());
    }

    // Each verdict and hint is spoken once: a drill left by キャンセル or its
    // close box and opened again shows none of its old announcements (a
    // screen reader announces every notification that shows with a window),
    // and the next one is heard as usual.
    void nothingStaleOnReopening_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("キャンセル") << false;
        QTest::newRow("close box") << true;
    }
    void nothingStaleOnReopening() {
        QFETCH(bool, closeBox);
        RBK_VERB* s = StartDrill(0);
        TypeText(Focus(), QStringLiteral("xx"));
        QTest::keyClick(Focus(), Qt::Key_Return);
        ScriptedClock clock;
        s->Sheet().clock = &clock;
        QTest::keyClick(Focus(), Qt::Key_F1);
        s->Sheet().clock = &drill::SystemClock();
        Settle();
        QCOMPARE(Notifications(s).size(), 2u);
        if (closeBox)
            s->close();
        else
            QTest::mouseClick(s->Command2, Qt::LeftButton);
        Settle();
        QVERIFY(!s->isVisible());
        s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        QVERIFY(s->isVisible());
        const auto old = Notifications(s);
        for (const QPointer<QWidget>& w : old) {
            QVERIFY(!w->isVisible());
            QVERIFY(QAccessible::queryAccessibleInterface(w)->state().invisible);
        }
        QTest::mouseClick(s->V_CONJ[0]->Widget(), Qt::LeftButton);
        TypeText(Focus(), QStringLiteral("xx"));
        QTest::keyClick(Focus(), Qt::Key_Return);
        Settle();
        QCOMPARE(Announced(s, old), QStringList{"不正解 Faux"});
        QVERIFY(Notifications(s).back()->isVisible());
    }

    // After a click on a tense row the drill starts in box 0, and no row of
    // the lists reports the focus any more (Qt takes a list's current row for
    // focused, whether the list has the focus or not).
    void oneFocusedObject() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        ClickRow(s->List1, 0);
        ClickRow(s->List2, 0);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        QVERIFY(QAccessible::queryAccessibleInterface(s->V_CONJ[0]->Widget())->state().focused);
        for (tk::ListBox* list : {s->List1, s->List2}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
            QVERIFY(!a->state().focused);
            for (int i = 0; i < a->childCount(); ++i)
                QVERIFY2(!a->child(i)->state().focused,
                         qPrintable(a->child(i)->text(QAccessible::Name)));
        }
        // The chosen rows stay selected, and are exposed so.
        QAccessibleInterface* tenses = QAccessible::queryAccessibleInterface(s->List2);
        QVERIFY(tenses->child(0)->state().selected);
        QCOMPARE(tenses->tableInterface()->selectedRows(), QList<int>{0});
        // Back in the list by keyboard, its selected row is the focused one
        // and the keys go on from it.
        QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ShiftModifier);  // V_CONJ(0) back to List2
        Settle();
        QCOMPARE(Focus(), s->List2);
        QVERIFY(tenses->child(0)->state().focused);
        QTest::keyClick(s->List2, Qt::Key_Down);
        QCOMPARE(s->List2->ListIndex(), 1);
        QVERIFY(tenses->child(1)->state().focused);
    }

    // List rows are read trimmed and in real letters; the screen shows them
    // as stored. A screen reader that starts after the lists were filled
    // hears the same names.
    void rowNames_data() {
        QTest::addColumn<bool>("startsLater");
        QTest::newRow("listening from the start") << false;
        QTest::newRow("starting after the lists were filled") << true;
    }
    void rowNames() {
        QFETCH(bool, startsLater);
        if (startsLater)
            QAccessible::setActive(false);
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        if (startsLater)
            QAccessible::setActive(true);
        QAccessibleInterface* verbs = QAccessible::queryAccessibleInterface(s->List1);
        QCOMPARE(verbs->child(0)->text(QAccessible::Name), "préférer 好む");
        QCOMPARE(s->List1->ItemText(0), Padded("pre'fe'rer 好む"));
        QAccessibleInterface* tenses = QAccessible::queryAccessibleInterface(s->List2);
        QCOMPARE(tenses->child(7)->text(QAccessible::Name), "命令法");
    }

    // With no screen reader listening nothing is announced, and the drill
    // goes on as always.
    void nobodyListening() {
        RBK_VERB* s = StartDrill(0);
        QAccessible::setActive(false);
        const auto before = Notifications(s);
        TypeText(Focus(), QStringLiteral("pre'fe`re"));
        QTest::keyClick(Focus(), Qt::Key_Return);
        Settle();
        QAccessible::setActive(true);
        QCOMPARE(Announced(s, before), QStringList{});
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        QCOMPARE(Focus(), s->V_CONJ[1]->Widget());
    }

    // Every boundary at every offset of a box, the end of its text included,
    // answers at once and rightly: the pieces of each kind lie end to end over
    // the text, the piece before and after an offset are its neighbours, and
    // the end is in no character, word or sentence but on the one line.
    // Qt 6.4.2's own answer loops for ever at the end (word and sentence), so
    // the toolkit serves this itself; on a later Qt those questions go to
    // Qt's own line edit too, and a pass there shows the toolkit's can go.
    void textAtEveryOffset_data() {
        QTest::addColumn<bool>("qtOwn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        struct Row {
            const char* name;
            QString text;
            QStringList words;
        };
        const Row rows[] = {
            {"empty", QString(), {}},
            {"one word", QStringLiteral("suis"), {"suis"}},
            {"words, trailing space", QStringLiteral("nous sommes "), {"nous", " ", "sommes", " "}},
            {"verdict", QStringLiteral("Vrai "), {"Vrai", " "}},
            // A hint as the box shows it: the notation, all 20 characters.
            {"hint, 20 characters",
             QStringLiteral("pre'fe`rent         "),
             {"pre'fe", "`", "rent", "         "}},
            {"longest form",
             QStringLiteral("nous inte'ressassions"),
             {"nous", " ", "inte'ressassions"}},
        };
        for (const Row& r : rows) QTest::addRow("%s", r.name) << false << r.text << r.words;
#if QT_VERSION > QT_VERSION_CHECK(6, 4, 2)
        for (const Row& r : rows)
            QTest::addRow("Qt's own, %s", r.name) << true << r.text << r.words;
#endif
    }
    void textAtEveryOffset() {
        QFETCH(bool, qtOwn);
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QWidget window;
        QLineEdit qtBox(&window);
        tk::TextBox box(&window);
        QWidget* w = qtOwn ? static_cast<QWidget*>(&qtBox) : box.Widget();
        if (qtOwn)
            qtBox.setText(text);
        else
            box.SetText(text);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QAccessibleTextInterface* t = a->textInterface();
        QVERIFY(t);
        QCOMPARE(t->characterCount(), text.size());
        const int length = int(text.size());
        if (qtOwn) {
            // Only what loops in Qt 6.4.2: an answer at all is the pass.
            for (auto type : {QAccessible::WordBoundary, QAccessible::SentenceBoundary})
                Ask(t, 0, length, type);
            return;
        }
        for (const Boundary& b : BOUNDARIES) {
            const bool whole = b.type == QAccessible::LineBoundary ||
                               b.type == QAccessible::ParagraphBoundary ||
                               b.type == QAccessible::NoBoundary;
            QStringList pieces;
            for (int offset = 0; offset <= length; ++offset) {
                const QByteArray where = QByteArray(b.name) + " at " + QByteArray::number(offset);
                const Piece at = Ask(t, 0, offset, b.type);
                const Piece before = Ask(t, -1, offset, b.type);
                const Piece after = Ask(t, 1, offset, b.type);
                for (const Piece& p : {at, before, after}) {
                    QVERIFY2(0 <= p.start && p.start <= p.end && p.end <= length, where);
                    QVERIFY2(p.text == text.mid(p.start, p.end - p.start), where);
                }
                if (whole) {
                    QVERIFY2((at == Piece{text, 0, length}), where);
                    QVERIFY2(before.text.isEmpty() && after.text.isEmpty(), where);
                    continue;
                }
                if (offset == length) {
                    // After the last piece: nothing at the end, the last piece before it.
                    QVERIFY2((at == Piece{{}, length, length}), where);
                    QVERIFY2((after == Piece{{}, length, length}), where);
                    QVERIFY2(before.end == length &&
                                 (length == 0 ? before.text.isEmpty() : !before.text.isEmpty()),
                             where);
                    if (length > 0)
                        QVERIFY2(before.text == pieces.back(), where);
                    continue;
                }
                QVERIFY2(at.start <= offset && offset < at.end, where);
                QVERIFY2(before.end == at.start || (at.start == 0 && before.text.isEmpty()), where);
                QVERIFY2(after.start == at.end || (at.end == length && after.text.isEmpty()),
                         where);
                if (at.start == offset)
                    pieces << at.text;
            }
            if (whole)
                continue;
            QCOMPARE(pieces.join(QString()), text);
            if (b.type == QAccessible::CharBoundary)
                QCOMPARE(pieces.size(), text.size());
            else if (b.type == QAccessible::WordBoundary)
                QCOMPARE(pieces, words);
            else
                QCOMPARE(pieces, text.isEmpty() ? QStringList{} : QStringList{text});
        }
        // The caret's offset (-2, AT-SPI's) and the end (-1, Qt's).
        if (qtOwn)
            qtBox.setCursorPosition(0);
        else
            box.SetText(text);
        QCOMPARE(Ask(t, 0, -2, QAccessible::WordBoundary), Ask(t, 0, 0, QAccessible::WordBoundary));
        QCOMPARE(Ask(t, 0, -1, QAccessible::WordBoundary),
                 Ask(t, 0, length, QAccessible::WordBoundary));
    }

    // What a screen reader reads after a wrong entry: the box it is in, the
    // verdict, the emptied box.
    void verdictIsAnnounced() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        QTest::mouseClick(s->List1->viewport(), Qt::LeftButton, {}, s->List1->RowRect(0).center());
        // The click on a tense leaves the verb list with both chosen: the drill starts.
        QTest::mouseClick(s->List2->viewport(), Qt::LeftButton, {}, s->List2->RowRect(0).center());
        Settle();
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(s->V_CONJ[0]->Widget());
        QVERIFY(box->state().focused);

        QCOMPARE(box->text(QAccessible::Name), "１人称 単数");
        QTest::keyClicks(Focus(), "aimee");
        QTest::keyClick(Focus(), Qt::Key_Return);
        Settle();
        QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(s->V_MSG->Widget());
        QCOMPARE(verdict->textInterface()->text(0, verdict->textInterface()->characterCount()),
                 "Faux ");
        QCOMPARE(box->textInterface()->characterCount(), 0);
    }
};

QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
