// The program as main() starts it, except that message boxes are answered at
// once and written to standard output ("MSG <prompt>"): the tests run it in a
// folder of their own to see how it starts and ends as a whole process.
#include "program.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();
    tk::TestHooks().msgBox = [](QWidget*, const QString& prompt) {
        std::printf("MSG %s\n", prompt.toUtf8().constData());
        std::fflush(stdout);
    };
    Program program;
    program.Start();
    return QApplication::exec();
}
