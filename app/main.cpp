// SPDX-License-Identifier: GPL-2.0-or-later
// ロンベリカ: French drills for Japanese-speaking learners.
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();
    Program program;
    program.Start();
    return QApplication::exec();
}
