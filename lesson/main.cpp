// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-lesson FILE: the drill on a teacher's lesson file (what a
// double-click on a .ronberika file runs).
#include "lesson/launcher.h"

int main(int argc, char** argv) {
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i) args << QByteArray(argv[i]);
    return lesson::Launch(args, lesson::DrillBeside(), lesson::ShowProblem);
}
