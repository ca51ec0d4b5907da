// SPDX-License-Identifier: GPL-2.0-or-later
// The program exactly as main() starts it, ending itself once the main menu
// is on screen; with "verb" it then opens the verb drill, as a click on "動詞"
// does, and ends once that screen is on screen (for the peak memory).
#include "app/program.h"
#include "screens/rbk_main.h"
#include "shown.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool verb = argc > 1 && std::strcmp(argv[1], "verb") == 0;
    QApplication app(argc, argv);
    SetUpApplication();
    // A message box here means the benchmark's data is wrong: say so, do not wait.
    tk::TestHooks().msgBox = [](QWidget*, const QString& prompt) {
        std::fprintf(stderr, "MSG %s\n", prompt.toUtf8().constData());
        std::_Exit(2);
    };
    Program program;
    program.Start();
    auto* menu = static_cast<RBK_MAIN*>(program.Find(ScreenId::Main));
    AfterFirstPaint(menu, [&program, menu, verb] {
        if (!verb)
            EndNow();
        menu->Command1->Click();  // what a click runs
        AfterFirstPaint(program.Find(ScreenId::Verb), [] { EndNow(); });
    });
    return QApplication::exec();
}
