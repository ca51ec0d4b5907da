// SPDX-License-Identifier: GPL-2.0-or-later
// What assistive technology reads of the screens: every control that takes the
// focus has a name and a role, each answer box is named after the labels of
// its row and column, and the verdict and the focused box can be read.
#include "support.h"

#include "screens/rbk_main.h"
#include "screens/rbk_verb.h"

#include <QAccessible>
#include <QTest>

namespace {

QWidget* Focus() {
    return QApplication::focusWidget();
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

private slots:
    void init() {
        QStringList fields{"aimer", "aime'", "aimant", "avoir", "en aimant"};
        fields << "aime"
               << "aimes"
               << "aime"
               << "aimons"
               << "aimez"
               << "aiment";
        Start(Record(fields));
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
        QCOMPARE(window->text(QAccessible::Name), s->windowTitle());
    }

    // What a screen reader reads after a wrong entry: the box it is in, the
    // verdict, the emptied box.
    void verdictIsAnnounced() {
        auto* s = static_cast<RBK_VERB*>(Open(ScreenId::Verb));
        QTest::mouseClick(s->List1->viewport(), Qt::LeftButton, {},
                          s->List1->visualItemRect(s->List1->item(0)).center());
        // The click on a tense leaves the verb list with both chosen: the drill starts.
        QTest::mouseClick(s->List2->viewport(), Qt::LeftButton, {},
                          s->List2->visualItemRect(s->List2->item(0)).center());
        Settle();
        QCOMPARE(Focus(), s->V_CONJ[0]);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(s->V_CONJ[0]);
        QVERIFY(box->state().focused);

        QCOMPARE(box->text(QAccessible::Name), "１人称 単数");
        QTest::keyClicks(Focus(), "aimee");
        QTest::keyClick(Focus(), Qt::Key_Return);
        Settle();
        QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(s->V_MSG);
        QCOMPARE(verdict->textInterface()->text(0, verdict->textInterface()->characterCount()),
                 "Faux ");
        QCOMPARE(box->textInterface()->characterCount(), 0);
    }
};

QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
