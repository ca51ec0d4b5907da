// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit's tricks on a small window of its own widgets: each test here
// fails when the trick it names is taken out of toolkit/.
#include "support.h"

#include "screens/drill_screen.h"
#include "toolkit/toolkit.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <type_traits>
#include <vector>

namespace {

// A text box offers its own calls and hides Qt's that would bypass them:
// setText keeps a NUL and leaves the caret at the end, setFocus skips
// nothing today but is one letter from SetFocus; and no QLineEdit pointer
// reaches it outside the toolkit.
template <class T>
concept OwnCalls = requires(T& t) {
    t.SetText(QString());
    t.SetFocus();
    t.Text();
};
template <class T>
concept QtSetText = requires(T& t) {
    t.setText(QString());
};
template <class T>
concept QtSetFocus = requires(T& t) {
    t.setFocus();
};
template <class T>
concept QtText = requires(const T& t) {
    t.text();
};
static_assert(OwnCalls<tk::TextBox>);
static_assert(!QtSetText<tk::TextBox> && !QtSetFocus<tk::TextBox> && !QtText<tk::TextBox>);
static_assert(QtSetText<QLineEdit>, "the check itself: a line edit has them");
static_assert(!std::is_convertible_v<tk::TextBox*, QLineEdit*> &&
              !std::is_convertible_v<tk::TextBox*, QWidget*>);

// A screen is shown through Show, which runs Load first; a button is clicked
// by a press and focused through SetFocus.
template <class T>
concept QtShow = requires(T& t) {
    t.show();
};
template <class T>
concept QtHide = requires(T& t) {
    t.hide();
};
template <class T>
concept QtClick = requires(T& t) {
    t.click();
};
static_assert(requires(tk::Screen & s, tk::CommandButton& b) {
    s.Show();
    s.Hide();
    b.SetFocus();
    b.Click();
});
static_assert(!QtShow<tk::Screen> && !QtHide<tk::Screen>);
static_assert(!QtClick<tk::CommandButton> && !QtSetFocus<tk::CommandButton>);
static_assert(QtShow<QWidget> && QtClick<QPushButton>, "the check itself");

// The list's own calls are the only way in: Qt's that would go round them
// (rows or a model not the list's own, a current row for the selection, a
// delegate without a row look, a second selection, sorting) do not compile.
template <typename List>
concept ReachesQtRows = requires(List& l) {
    l.addItem(QString());
}
|| requires(List& l) {
    l.addItems(QStringList());
}
|| requires(List& l) {
    l.insertItem(0, QString());
}
|| requires(List& l) {
    l.item(0);
}
|| requires(List& l) {
    l.takeItem(0);
}
|| requires(List& l) {
    l.clear();
}
|| requires(List& l) {
    l.setModel(nullptr);
}
|| requires(List& l) {
    l.setSelectionModel(nullptr);
};
template <typename List>
concept ReachesQtCurrentRow = requires(List& l) {
    l.currentRow();
}
|| requires(List& l) {
    l.setCurrentRow(0);
}
|| requires(List& l) {
    l.currentItem();
}
|| requires(List& l) {
    l.selectedItems();
};
template <typename List>
concept ReachesQtLook = requires(List& l) {
    l.setItemDelegate(nullptr);
}
|| requires(List& l) {
    l.setItemDelegateForRow(0, nullptr);
}
|| requires(List& l) {
    l.setSelectionMode(QAbstractItemView::MultiSelection);
}
|| requires(List& l) {
    l.setSortingEnabled(true);
}
|| requires(List& l) {
    l.sortItems();
};
// The checks check: Qt's own list reaches every one of them.
static_assert(ReachesQtRows<QListWidget> && ReachesQtCurrentRow<QListWidget> &&
              ReachesQtLook<QListWidget>);
static_assert(!ReachesQtRows<tk::ListBox>);
static_assert(!ReachesQtCurrentRow<tk::ListBox>);
static_assert(!ReachesQtLook<tk::ListBox>);

// A window with two lists and two boxes, in tab order, as a drill has them.
struct Window {
    tk::Screen screen{QStringLiteral("test")};
    tk::ListBox* list1 = new tk::ListBox(&screen);
    tk::ListBox* list2 = new tk::ListBox(&screen);
    tk::TextBox* box1 = new tk::TextBox(&screen);
    tk::TextBox* box2 = new tk::TextBox(&screen);

    Window() {
        list1->setObjectName("list1");
        list2->setObjectName("list2");
        box1->setObjectName("box1");
        box2->setObjectName("box2");
        tk::Place(list1, 0, 0, 1500, 1020);
        tk::Place(list2, 1600, 0, 1500, 1020);
        tk::Place(box1->Widget(), 0, 1200, 1500, 375);
        tk::Place(box2->Widget(), 0, 1700, 1500, 375);
        list1->AddItems({"un", "deux", "trois"});
        list2->AddItems({"pre'sent", "futur", "imparfait"});
        screen.SetScreenGeometry(0, 0, 3300, 2400);
        screen.Show();
    }
};

// What Qt hands a screen reader, recorded by an update handler of the test's
// own in place of the AT-SPI bridge.
struct Heard {
    QObject* object;
    int child;
};
std::vector<Heard> focusEvents;

void RecordFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        focusEvents.push_back({event->object(), event->child()});
}

}  // namespace

class TestToolkit : public QObject, ProgramOnData {
    Q_OBJECT

private slots:
    void initTestCase() { tk::Install(); }
    void cleanup() {
        Stop();
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        focusEvents.clear();
    }

    // Keys typed while a LostFocus handler waits reach the box the handler
    // has given the focus to, as the platform delivers them to the window.
    // Holds the input gate (input_gate.cpp): without it the handler runs
    // after the keys, which land in the box the learner left.
    void keysGoWhereTheFocusIs_data() {
        QTest::addColumn<bool>("handlerMoves");  // the handler moves the focus on
        QTest::addColumn<QString>("inBox1");
        QTest::addColumn<QString>("inBox2");
        QTest::newRow("the handler sends the focus on") << true << ""
                                                        << "aime";
        QTest::newRow("the handler leaves it") << false << "aime"
                                               << "";
    }
    void keysGoWhereTheFocusIs() {
        QFETCH(bool, handlerMoves);
        QFETCH(QString, inBox1);
        QFETCH(QString, inBox2);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.screen));
        int raised = 0;
        w.list1->LostFocus = [&] {
            ++raised;
            if (handlerMoves)
                w.box2->SetFocus();
        };
        w.list1->SetFocus();
        Settle();
        // The learner leaves the list and types at once: no turn of the event
        // loop between the focus change and the keys.
        w.box1->Widget()->setFocus(Qt::TabFocusReason);
        QCOMPARE(raised, 0);
        for (char c : QByteArrayView("aime")) QTest::keyClick(w.screen.windowHandle(), c);
        QCOMPARE(raised, 1);
        Settle();
        QCOMPARE(w.box1->Text(), inBox1);
        QCOMPARE(w.box2->Text(), inBox2);
        QCOMPARE(QApplication::focusWidget(), handlerMoves ? w.box2->Widget() : w.box1->Widget());
    }

    // A click on a row of the second list: its press gives that list the
    // focus, the first list's LostFocus handler sends it on to a box (a drill
    // starts), and only then does the press make the row current. A screen
    // reader is told of the box's focus and never of that row. Holds
    // ListBox::currentChanged (list_box.cpp): Qt would report the row as
    // focused and draw the screen reader back into the list.
    void lateCurrentRowIsNotFocus() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.screen));
        // Qt's accessibility on, as its bridge turns it on when Orca runs;
        // this also tells the toolkit's activation observer.
        QAccessible::installUpdateHandler(RecordFocus);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        w.list1->LostFocus = [&] { w.box1->SetFocus(); };
        w.list1->SetFocus();
        QTest::keyClick(w.list1, Qt::Key_Down);
        Settle();
        QCOMPARE(w.list1->ListIndex(), 0);
        focusEvents.clear();

        const QPoint row = w.list2->RowRect(1).center();
        QTest::mouseClick(w.list2->viewport(), Qt::LeftButton, {}, row);
        Settle();
        QCOMPARE(QApplication::focusWidget(), w.box1->Widget());
        QCOMPARE(w.list2->ListIndex(), 1);
        QVERIFY(!focusEvents.empty());
        QCOMPARE(focusEvents.back().object, w.box1->Widget());
        // The press gave the list the focus for a moment (heard as the list's
        // own), never one of its rows.
        for (const Heard& heard : focusEvents)
            QVERIFY2(heard.object != w.list2 || heard.child < 0,
                     qPrintable(QString("row %1 of list2 reported focused").arg(heard.child)));
    }

    // A list with a chosen row that gets the focus by the keyboard, from the
    // program or back from another window tells the chosen row as focused,
    // after the list itself: a screen reader speaks the row and where-am-I
    // gives it. Qt reports the list after the row it made current on the
    // way in, and the row went unspoken. Holds ListBox::focusInEvent.
    void chosenRowIsToldOnFocusIn_data() {
        QTest::addColumn<int>("how");     // 0 Tab, 1 SetFocus, 2 the window activated again
        QTest::addColumn<int>("chosen");  // -1: none
        QTest::newRow("Tab") << 0 << 2;
        QTest::newRow("SetFocus") << 1 << 1;
        QTest::newRow("back from another window") << 2 << 2;
        QTest::newRow("Tab, nothing chosen") << 0 << -1;
    }
    void chosenRowIsToldOnFocusIn() {
        QFETCH(int, how);
        QFETCH(int, chosen);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.screen));
        QAccessible::installUpdateHandler(RecordFocus);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        w.list2->SetListIndex(chosen);
        tk::Screen other(QStringLiteral("other"));
        if (how == 2) {
            w.list2->SetFocus();
            Settle();
            other.Show();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else {
            w.list1->SetFocus();
            Settle();
        }
        focusEvents.clear();
        if (how == 0)
            QTest::keyClick(w.list1, Qt::Key_Tab);
        else if (how == 1)
            w.list2->SetFocus();
        else {
            other.Hide();
            w.screen.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.screen));
        }
        Settle();
        QCOMPARE(QApplication::focusWidget(), w.list2);
        QVERIFY(!focusEvents.empty());
        QCOMPARE(focusEvents.back().object, w.list2);
        QCOMPARE(focusEvents.back().child, chosen);
        QCOMPARE(w.list2->ListIndex(), chosen);
    }

    // The first key in a list with no current row (just filled, or left
    // while a screen reader listens) goes where it says: End to the last
    // row, Page Down a page down from the top; Qt went to the first row for
    // every key. Holds ListBox::moveCursor.
    void keysFromNoCurrentRow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");  // -1: as Page Down from the first row
        QTest::newRow("End") << int(Qt::Key_End) << 29;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << -1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0;
    }
    void keysFromNoCurrentRow() {
        QFETCH(int, key);
        QFETCH(int, row);
        tk::Screen screen(QStringLiteral("test"));
        auto* list = new tk::ListBox(&screen);
        auto* other = new tk::ListBox(&screen);
        QStringList rows;
        for (int i = 0; i < 30; ++i) rows << QString::number(i);
        for (tk::ListBox* l : {list, other}) {
            l->AddItems(rows);
            tk::Place(l, l == list ? 0 : 1600, 0, 1500, 1500);
        }
        screen.SetScreenGeometry(0, 0, 3300, 1800);
        screen.Show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        if (row < 0) {  // where Page Down goes from the first row
            other->SetFocus();
            QTest::keyClick(other, Qt::Key_Home);
            QCOMPARE(other->ListIndex(), 0);
            QTest::keyClick(other, Qt::Key_PageDown);
            row = other->ListIndex();
            QVERIFY(row > 1 && row < 29);
        }
        list->SetFocus();
        Settle();
        QVERIFY(!list->currentIndex().isValid());
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(list->ListIndex(), row);
        QCOMPARE(list->currentIndex().row(), row);
    }

    // Another window taking the focus (a message box, another screen) is not
    // the learner leaving the list. Holds the focus-reason and same-window
    // checks of ListBox::focusOutEvent (either one alone suffices here).
    void anotherWindowIsNoLostFocus() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.screen));
        int raised = 0;
        w.list1->LostFocus = [&] { ++raised; };
        w.list1->SetFocus();
        Settle();
        tk::Screen other(QStringLiteral("other"));
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): other's child
        auto* box = new tk::TextBox(&other);
        other.Show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        box->SetFocus();
        Settle();
        QCOMPARE(QApplication::focusWidget(), box->Widget());
        QCOMPARE(raised, 0);
        // Back in the window, a move to the box is one.
        w.screen.Show();
        QVERIFY(QTest::qWaitForWindowActive(&w.screen));
        QCOMPARE(QApplication::focusWidget(), w.list1);
        w.box1->SetFocus();
        Settle();
        QCOMPARE(raised, 1);
    }

    // A click below the last row gives the list the focus and keeps its
    // selection (Qt would clear it). Holds ListBox::mousePressEvent.
    void clickBelowTheRows() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.screen));
        w.box1->SetFocus();
        w.list1->SetListIndex(1);
        QCOMPARE(w.list1->ListIndex(), 1);
        const QRect last = w.list1->RowRect(2);
        QVERIFY(last.bottom() + 5 < w.list1->viewport()->height());
        QTest::mouseClick(w.list1->viewport(), Qt::LeftButton, {},
                          QPoint(last.center().x(), last.bottom() + 5));
        Settle();
        QCOMPARE(QApplication::focusWidget(), w.list1);
        QCOMPARE(w.list1->ListIndex(), 1);
    }

    // Closing a screen asks it what that means; the window stays unless the
    // screen hides it. Holds Screen::closeEvent.
    void closeAsksTheScreen() {
        struct Asked : tk::Screen {
            Asked() : tk::Screen(QStringLiteral("asked")) {}
            void QueryUnload() override { ++asked; }
            int asked = 0;
        } s;
        s.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(!s.close());
        QCOMPARE(s.asked, 1);
        QVERIFY(s.isVisible());
    }

    // A list handed a row look speaks its rows, and shows them as tooltips,
    // as the look says: the verb rows' whole name and gloss in real letters,
    // while the row's text stays the field as stored (how the rows are
    // drawn is measured on a real display, test_verb_rows).
    void verbRows_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("whole");
        QTest::newRow("gloss") << "e^tre いる・ある"
                               << "être いる・ある";
        QTest::newRow("name with an apostrophe") << "s'en aller 立ち去る"
                                                 << "s'en aller 立ち去る";
        QTest::newRow("no gloss, trailing spaces") << "pre'fe'rer"
                                                   << "préférer";
        QTest::newRow("spaces only") << ""
                                     << "";
    }
    void verbRows() {
        QFETCH(QString, stored);
        QFETCH(QString, whole);
        QAccessible::setActive(true);  // a screen reader listens
        // More verbs than the list shows: its scroll bar takes from the width,
        // as with any real verb file.
        QByteArray records = Record({stored});
        for (int i = 0; i < 9; ++i) records += Record({"avoir 持つ"});
        Start(records);
        auto* s = static_cast<DrillScreen*>(ShowAlone(*program, ScreenId::Verb));
        QVERIFY(QTest::qWaitForWindowExposed(s));
        tk::ListBox* list = s->List1;
        QVERIFY(list->verticalScrollBar()->isVisible());
        QCOMPARE(list->ItemText(0), Padded(stored));
        const QRect row = list->RowRect(0);
        QHelpEvent ask(QEvent::ToolTip, row.center(), list->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(list->viewport(), &ask);
        QCOMPARE(QToolTip::text(), whole);
        QToolTip::hideText();
        QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(rows->child(0)->text(QAccessible::Name).trimmed(), whole);
    }
};

QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
