// SPDX-License-Identifier: GPL-2.0-or-later
// The benchmark's counted run, under callgrind: the program set up as main()
// sets it up, the verb drill on the data in FOLDER (N records), then one list
// leave with a record read and two Enters (Vrai, Faux), each counted alone.
// A program of its own, without the teacher's window the benchmark links.
//   rbk_bench_instructions FOLDER N
#include "app/program.h"
#include "screens/rbk_main.h"
#include "screens/rbk_verb.h"

#include <valgrind/callgrind.h>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdlib>

namespace {

// Counts only what the operation runs: zeroed before, dumped after.
template <typename Op>
void Measured(const char* name, Op op) {
    CALLGRIND_ZERO_STATS;
    op();
    CALLGRIND_DUMP_STATS_AT(name);
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        tk::RunPending();
    }
}

void Expect(bool ok, const char* what) {
    if (!ok)
        qFatal("instructions run: %s", what);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    const int n = std::atoi(argv[2]);
    QApplication app(argc, argv);
    SetUpApplication();
    Program program;
    program.Start();
    Settle();
    static_cast<RBK_MAIN*>(program.Find(ScreenId::Main))->Command1->Click();
    Settle();
    auto* verb = static_cast<RBK_VERB*>(program.Find(ScreenId::Verb));
    Expect(verb && verb->List1->count() == n, "verb list");
    verb->List2->SetListIndex(2);
    verb->List1->SetListIndex(n / 2);
    const auto answer = [&](int i) {
        return program.state.ANSWER[static_cast<size_t>(i)].Text().trimmed();
    };
    const auto leave = [&](bool measured) {
        verb->List1->SetFocus();
        Settle();
        const auto op = [&] {
            QTest::keyClick(verb->List1, Qt::Key_Tab);
            tk::RunPending();
        };
        if (measured)
            Measured("leave", op);
        else
            op();
        Settle();
        Expect(QApplication::focusWidget() == verb->V_CONJ[0]->Widget(), "focus after the leave");
        Expect(
            answer(0) == QStringLiteral("v%1.%2").arg(n / 2 + 1, 5, 10, QChar(u'0')).arg(5 + 2 * 6),
            "answers after the leave");
    };
    const auto enter = [&](int i, bool right, bool measured) {
        tk::TextBox* box = verb->V_CONJ[static_cast<size_t>(i)];
        QTest::keyClicks(box->Widget(), right ? answer(i) : QStringLiteral("faux"));
        const auto op = [&] { QTest::keyClick(box->Widget(), Qt::Key_Return); };
        if (measured)
            Measured(right ? "enter-vrai" : "enter-faux", op);
        else
            op();
        Settle();
        Expect(verb->V_MSG->Text() == (right ? QStringLiteral("Vrai ") : QStringLiteral("Faux ")),
               "verdict");
    };
    // A first pass wakes what is made on first use (the converter, palettes).
    leave(false);
    enter(0, true, false);
    enter(1, false, false);
    leave(true);
    enter(0, true, true);
    enter(1, false, true);
    return 0;
}
