// SPDX-License-Identifier: GPL-2.0-or-later
// The program as main() starts it, except that message boxes are answered at
// once and written to standard output ("MSG <prompt>"): the tests run it in a
// folder of their own to see how it starts and ends as a whole process.
//
// With the argument "tour" it then goes through the verb screens as a learner
// would, with real key and mouse events, and prints what they show: each
// verb list's length, first and last entries, and the forms the drill
// expects for the last verb (the imperative on the verb screen); then it
// ends with "終了".
#include "helpers.h"

#include "app/program.h"
#include "screens/rbk_main.h"
#include "screens/rbk_part.h"
#include "screens/rbk_verb.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace data;

namespace {

void Print(const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();  // NULs included
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

void Click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    Settle();
}

void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    Settle();
}

void Shown(Program& program) {
    QStringList shown;
    for (ScreenId id :
         {ScreenId::Main, ScreenId::Verb, ScreenId::Part, ScreenId::Noun, ScreenId::Othr})
        if (program.Find(id) && program.Find(id)->isVisible())
            shown << program.Find(id)->windowTitle();
    Print(QStringLiteral("SHOWN ") + shown.join(u' '));
}

void PrintList(DrillScreen* s) {
    const int n = s->List1->count();
    Print(QStringLiteral("LIST %1 %2").arg(s->windowTitle()).arg(n));
    if (n == 0)
        return;
    Print(QStringLiteral("FIRST ") + Bracketed(s->List1->ItemText(0)));
    Print(QStringLiteral("LAST ") + Bracketed(s->List1->ItemText(n - 1)));
}

void PrintAnswers(Program& program, int n) {
    for (int i = 0; i < n; ++i)
        Print(QStringLiteral("ANSWER %1 ").arg(i) +
              Bracketed(program.state.ANSWER[static_cast<size_t>(i)].Text()));
}

void Tour(Program& program) {
    auto* main = static_cast<RBK_MAIN*>(program.Find(ScreenId::Main));
    Shown(program);

    Click(main->Command1);
    Shown(program);
    auto* verbs = static_cast<RBK_VERB*>(program.Find(ScreenId::Verb));
    PrintList(verbs);
    // The last verb, then the last tense (Down selects the first row, End the
    // last); leaving the verb list asks for a tense first.
    verbs->List1->SetFocus();
    Key(Qt::Key_Down);
    Key(Qt::Key_End);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down);
    Key(Qt::Key_End);
    Key(Qt::Key_Tab);
    PrintAnswers(program, PERSON_COUNT);
    Click(verbs->Command2);
    Shown(program);

    Click(main->Command5);
    Shown(program);
    auto* parts = static_cast<RBK_PART*>(program.Find(ScreenId::Part));
    PrintList(parts);
    parts->List1->SetFocus();
    Key(Qt::Key_Down);
    Key(Qt::Key_End);
    Click(parts->Command1);
    PrintAnswers(program, 4);
    Click(parts->Command2);
    Shown(program);

    Print(QStringLiteral("END"));
    Click(main->Command3);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();
    tk::TestHooks().msgBox = [](QWidget*, const QString& prompt) {
        Print(QStringLiteral("MSG ") + prompt);
    };
    Program program;
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    program.Start();
    if (mode == QLatin1String("tour"))
        QTimer::singleShot(0, qApp, [&] { Tour(program); });
    return QApplication::exec();
}
