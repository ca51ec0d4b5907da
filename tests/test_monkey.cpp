// SPDX-License-Identifier: GPL-2.0-or-later
// A seeded random walk of real events through every screen: letters, the
// right form now and then, Enter, Tab, Shift+Tab, arrows, clicks on every
// button, list row and box, "？", "キャンセル" and the close boxes. After each
// step: at most one screen shows, and it is the one the last navigation
// chose; ANSWER holds the forms of the item in play or blanks; no answer box
// is left red; only the expected prompts appear; the data file is as it was.
//
// Ending the program (終了, Enter on it, the main close box) is part of the
// walk: the test checks that it ended cleanly and starts the program again.
// A failure prints the seed, the step and the last actions. RBK_MONKEY_SEED
// and RBK_MONKEY_STEPS (read by this test only) replay or lengthen a walk.
#include "support.h"

#include "screens/rbk_main.h"
#include "screens/rbk_verb.h"

#include <QTest>

#include <deque>
#include <random>

using namespace data;

namespace {

constexpr quint64 DEFAULT_SEED = 20250607;
constexpr int DEFAULT_STEPS = 4000;

// The verbs of the walk: two that can be typed, one damaged in every field.
struct Verb {
    QString name;
    QStringList fields;  // 1 to 52
};

QList<Verb> MakeVerbs() {
    QList<Verb> verbs;
    for (const QString& stem : {QStringLiteral("ai"), QStringLiteral("fi")}) {
        Verb v{stem + "mer", {stem + "pp", stem + "pr", "avoir", "en " + stem}};
        for (int k = 0; k < CONJ_COUNT; ++k)
            v.fields << (k % 7 == 6 ? QString() : stem + QString::number(k));
        verbs << v;
    }
    return verbs;
}

const QList<Verb>& Verbs() {
    static const QList<Verb> verbs = MakeVerbs();
    return verbs;
}

QByteArray DataFile() {
    QByteArray file;
    for (const Verb& v : Verbs()) file += Record(QStringList{v.name} + v.fields);
    file += EveryField(DamagedField());
    return file;
}

// Field k of verb row v as the program should read it.
FIX20 FieldOf(int v, int k) {
    if (v == Verbs().size())
        return FIX20(DamagedText());
    const Verb& verb = Verbs()[v];
    return FIX20(k == 0 ? verb.name : verb.fields[k - 1]);
}

const QStringList PROMPTS{"動詞を選択してください", "時制を選択してください",
                          "代名詞を選択してください", "項目を選択してください"};

const QList<ScreenId> SCREENS{ScreenId::Main, ScreenId::Verb, ScreenId::Part, ScreenId::Noun,
                              ScreenId::Othr};

quint64 EnvNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 n = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? n : fallback;
}

}  // namespace

class TestMonkey : public QObject, ProgramOnData {
    Q_OBJECT

    ScriptedClock clock;
    std::mt19937_64 rng;
    std::deque<QString> log;  // the last actions
    // What the last navigation chose; nullopt once the program has ended.
    std::optional<ScreenId> expected = ScreenId::Main;
    int seenMessages = 0;
    QSet<int> visited;
    tk::Screen* shownBefore = nullptr;  // the screen the step began on
    int restarts = 0, rights = 0, wrongs = 0, hints = 0;

    int Pick(int n) { return static_cast<int>(rng() % static_cast<quint64>(n)); }
    template <class T>
    T PickOf(const QList<T>& items) {
        return items[Pick(static_cast<int>(items.size()))];
    }

    tk::Screen* Visible() const {
        for (ScreenId id : SCREENS)
            if (program->Find(id) && program->Find(id)->isVisible())
                return program->Find(id);
        return nullptr;
    }
    std::optional<ScreenId> IdOf(QWidget* w) const {
        for (ScreenId id : SCREENS)
            if (program->Find(id) == w)
                return id;
        return std::nullopt;
    }
    RBK_MAIN* Main() const { return static_cast<RBK_MAIN*>(program->Find(ScreenId::Main)); }

    // A click on a menu button, "終了" or "キャンセル" navigates: to the screen
    // it leads to, or (nullopt) to the end. Other widgets leave `expected` be.
    void Predict(QWidget* w) {
        RBK_MAIN* m = Main();
        if (w == m->Command1)
            expected = ScreenId::Verb;
        if (w == m->Command5)
            expected = ScreenId::Part;
        if (w == m->Command2)
            expected = ScreenId::Noun;
        if (w == m->Command4)
            expected = ScreenId::Othr;
        if (w == m->Command3)
            expected = std::nullopt;
        for (ScreenId id : SCREENS.mid(1)) {
            auto* d = static_cast<DrillScreen*>(program->Find(id));
            if (d && w == d->Command2)
                expected = ScreenId::Main;
        }
    }

    void Note(const QString& action) {
        log.push_back(action);
        if (log.size() > 25)
            log.pop_front();
    }

    // ---- one random action ------------------------------------------------

    void Act() {
        tk::Screen* screen = Visible();
        shownBefore = screen;
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == screen ? focus : screen;
        auto* drill = qobject_cast<DrillScreen*>(screen);
        const int roll = Pick(100);

        if (roll < 25) {
            const QString letters = QStringLiteral("aefimnoprsuv0123456789^,' ");
            const QChar c = letters[Pick(static_cast<int>(letters.size()))];
            Note(QStringLiteral("type '%1' into %2").arg(c).arg(Name(target)));
            if (c == u' ')
                Predict(target);  // a space clicks a focused button
            QTest::keyClick(target, c.toLatin1());
        } else if (roll < 35 && drill && IsAnswerBox(drill, target)) {
            // The right form for the box, as a learner who knows it would type it.
            const QString form =
                program->state.ANSWER[static_cast<size_t>(drill->Sheet().CUR_BOX)].Text().trimmed();
            if (form.contains(QChar(0)))
                return Act();
            Note(QStringLiteral("type the form \"%1\" into %2").arg(form, Name(target)));
            TypeText(target, form);
        } else if (roll < 50) {
            Note(QStringLiteral("Enter on %1").arg(Name(target)));
            Predict(target);
            QTest::keyClick(target, Qt::Key_Return);
        } else if (roll < 52) {
            Note(QStringLiteral("Space on %1").arg(Name(target)));
            Predict(target);
            QTest::keyClick(target, Qt::Key_Space);
        } else if (roll < 62) {
            Note(QStringLiteral("Tab from %1").arg(Name(target)));
            QTest::keyClick(target, Qt::Key_Tab);
        } else if (roll < 67) {
            Note(QStringLiteral("Shift+Tab from %1").arg(Name(target)));
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (roll < 72) {
            const bool down = Pick(2) == 0;
            Note(QStringLiteral("%1 on %2").arg(down ? "Down" : "Up", Name(target)));
            QTest::keyClick(target, down ? Qt::Key_Down : Qt::Key_Up);
        } else if (roll < 85) {
            QList<QWidget*> buttons;
            for (auto* b : screen->findChildren<tk::CommandButton*>()) buttons << b;
            QWidget* b = PickOf(buttons);
            Note(QStringLiteral("click %1").arg(Name(b)));
            Predict(b);
            if (drill && b == drill->Command3)
                ++hints;
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (roll < 93) {
            QList<tk::ListBox*> lists = screen->findChildren<tk::ListBox*>();
            if (lists.isEmpty())
                return Act();
            tk::ListBox* list = PickOf(lists);
            // A row, or now and then the empty space below the rows.
            const int row = Pick(list->count() + 1);
            QPoint at(list->viewport()->width() / 2, list->viewport()->height() - 2);
            if (row < list->count()) {
                list->scrollTo(list->model()->index(row, 0));
                at = list->RowRect(row).center();
            }
            Note(QStringLiteral("click %1 row %2")
                     .arg(Name(list))
                     .arg(row < list->count() ? row : -1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        } else if (roll < 98) {
            QList<QWidget*> boxes;
            for (auto* b : screen->findChildren<tk::TextBox*>()) boxes << b->Widget();
            if (boxes.isEmpty())
                return Act();
            QWidget* b = PickOf(boxes);
            Note(QStringLiteral("click %1").arg(Name(b)));
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            Note(QStringLiteral("close box of %1").arg(screen->windowTitle()));
            expected = screen == Main() ? std::nullopt : std::optional(ScreenId::Main);
            screen->close();
        }
        Settle();
    }

    static bool IsAnswerBox(DrillScreen* d, QWidget* w) {
        return std::any_of(d->V_CONJ.begin(), d->V_CONJ.end(),
                           [w](tk::TextBox* b) { return b->Widget() == w; });
    }

    QString Name(QWidget* w) const {
        if (!w)
            return QStringLiteral("nothing");
        auto* screen = static_cast<tk::Screen*>(w->window());
        QString where = screen->windowTitle();
        if (w == screen)
            return where;
        if (auto* d = qobject_cast<DrillScreen*>(screen)) {
            for (size_t i = 0; i < d->V_CONJ.size(); ++i)
                if (w == d->V_CONJ[i]->Widget())
                    return where + QStringLiteral(" V_CONJ(%1)").arg(i);
            if (w == d->V_MSG->Widget())
                return where + " V_MSG";
            if (w == d->List1)
                return where + " List1";
            if (auto* v = qobject_cast<RBK_VERB*>(d); v && w == v->List2)
                return where + " List2";
        }
        if (auto* b = qobject_cast<QPushButton*>(w))
            return where + " \"" + b->text() + '"';
        return where + ' ' + w->metaObject()->className();
    }

    // ---- the invariants ---------------------------------------------------

    // The forms of every item of a drill, and of the one its lists select now.
    QList<std::vector<FIX20>> Items(ScreenId id, std::vector<FIX20>* selected) const {
        auto* d = static_cast<DrillScreen*>(program->Find(id));
        const int row = d->List1->ListIndex();
        QList<std::vector<FIX20>> items;
        auto add = [&](std::vector<FIX20> forms, bool isSelected) {
            if (isSelected)
                *selected = forms;
            items << std::move(forms);
        };
        const int verbs = static_cast<int>(Verbs().size()) + 1;
        if (id == ScreenId::Verb) {
            const int tense = static_cast<RBK_VERB*>(d)->List2->ListIndex();
            for (int v = 0; v < verbs; ++v)
                for (int t = 0; t < TENSE_COUNT; ++t) {
                    std::vector<FIX20> forms;
                    for (int p = 0; p < PERSON_COUNT; ++p)
                        forms.push_back(FieldOf(v, HEAD_FIELDS + t * 6 + p));
                    add(forms, v == row && t == tense);
                }
        } else if (id == ScreenId::Part) {
            for (int v = 0; v < verbs; ++v)
                add({FieldOf(v, 1), FieldOf(v, 2), FieldOf(v, 3), FieldOf(v, 4)}, v == row);
        } else {
            const Table& table =
                id == ScreenId::Noun ? program->state.PRON_TBL : program->state.OTHR_TBL;
            const int n = static_cast<int>(d->V_CONJ.size());
            for (int s = 0; s < d->List1->count(); ++s)
                add(std::vector<FIX20>(table.begin() + s * n, table.begin() + s * n + n), s == row);
        }
        return items;
    }

    QString Broken() {
        for (int code : rec->endCodes)
            if (code != 0)
                return QStringLiteral("the program ended with %1: %2")
                    .arg(code)
                    .arg(rec->messages.join(" | "));
        for (; seenMessages < rec->messages.size(); ++seenMessages) {
            const QString m = rec->messages[seenMessages];
            if (!PROMPTS.contains(m))
                return "unexpected message: " + m;
            if (rec->messageParents[seenMessages] != shownBefore)
                return "a message over a screen not shown: " + m;
        }
        const QStringList written = dir->Written();
        if (!written.isEmpty())
            return "the data folder changed: " + written.join("; ");

        if (!expected)
            return {};  // ended: checked by the caller
        if (!rec->endCodes.isEmpty())
            return QStringLiteral("the program ended unchosen");
        int shown = 0;
        for (ScreenId id : SCREENS) shown += program->Find(id) && program->Find(id)->isVisible();
        if (shown > 1)
            return QStringLiteral("%1 screens shown at once").arg(shown);
        tk::Screen* screen = Visible();
        if (!screen || IdOf(screen) != expected)
            return QStringLiteral("shown: %1, chosen: %2")
                .arg(screen ? screen->windowTitle() : "nothing")
                .arg(int(*expected));
        visited << int(*expected);

        auto* d = qobject_cast<DrillScreen*>(screen);
        if (!d)
            return {};
        for (tk::TextBox* box : d->V_CONJ)
            if (box->ForeColor() != tk::Blue())
                return Name(box->Widget()) + " is left red";
        rights += d->V_MSG->Text() == "Vrai ";
        wrongs += d->V_MSG->Text() == "Faux ";

        const size_t n = d->V_CONJ.size();
        const std::vector<FIX20> answer(program->state.ANSWER.begin(),
                                        program->state.ANSWER.begin() + n);
        bool blank = true;
        for (const FIX20& a : answer) blank = blank && (a == FIX20::Spaces() || a == FIX20());
        if (blank)
            return {};
        std::vector<FIX20> selected;
        const QList<std::vector<FIX20>> items = Items(*expected, &selected);
        // Away from the lists, the item in play is the one they select; on a
        // list the selection may have moved on before the list is left.
        QWidget* focus = QApplication::focusWidget();
        const bool onList = qobject_cast<tk::ListBox*>(focus) != nullptr;
        if (onList ? items.contains(answer) : answer == selected)
            return {};
        QStringList shownAnswer;
        for (const FIX20& a : answer) shownAnswer << a.Text().trimmed();
        return QStringLiteral("ANSWER holds [%1], not %2")
            .arg(shownAnswer.join(", "), onList ? "any item's forms" : "the selected item's");
    }

    // The program ended: cleanly, with the file closed; then it starts again.
    QString Restart() {
        if (rec->endCodes != QList<int>{0})
            return QStringLiteral("the program should have ended once, with 0");
        if (program->state.VERB.IsOpen())
            return QStringLiteral("the data file is still open after the end");
        program.reset();
        rec->endCodes.clear();
        rec->messages.clear();
        rec->messageParents.clear();
        seenMessages = 0;
        tk::ResetEnding();
        program = StartProgram();
        expected = ScreenId::Main;
        ++restarts;
        return {};
    }

private slots:
    void randomWalk() {
        const quint64 seed = EnvNumber("RBK_MONKEY_SEED", DEFAULT_SEED);
        const int steps = static_cast<int>(EnvNumber("RBK_MONKEY_STEPS", DEFAULT_STEPS));
        rng.seed(seed);
        Start(DataFile());
        QVERIFY(QTest::qWaitForWindowActive(Main()));

        for (int step = 1; step <= steps; ++step) {
            Act();
            for (ScreenId id : SCREENS.mid(1))
                if (auto* d = static_cast<DrillScreen*>(program->Find(id)))
                    d->Sheet().clock = &clock;
            QString broken = Broken();
            if (broken.isEmpty() && !expected)
                broken = Restart();
            if (!broken.isEmpty()) {
                QString report =
                    QStringLiteral("seed %1, step %2: %3 (focus on %4)\nlast actions:\n")
                        .arg(seed)
                        .arg(step)
                        .arg(broken, Name(QApplication::focusWidget()));
                for (const QString& a : log) report += "  " + a + '\n';
                QFAIL(qPrintable(report));
            }
        }
        qInfo("seed %llu, %d steps: %d restarts, %d hints, steps ending on Vrai %d, on Faux %d",
              static_cast<unsigned long long>(seed), steps, restarts, hints, rights, wrongs);
        // A walk that never reached a screen proved nothing about it.
        QCOMPARE(visited.size(), SCREENS.size());
        QVERIFY(restarts > 0);
    }

    void cleanup() { Stop(); }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
