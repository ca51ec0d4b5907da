// SPDX-License-Identifier: GPL-2.0-or-later
// Built by no target: scripts/analyze runs both tools on it first, with the
// compile command of a source of ours, and stops unless each reports the
// finding it must, so that a tool that reads nothing cannot pass as clean.
#include <QStringList>

QStringList Names();

// clazy: detaching-temporary.
QString FirstName() {
    return Names().first();
}

// clang-tidy: clang-analyzer-cplusplus.NewDeleteLeaks.
int Leaked() {
    int* n = new int(1);
    return *n;
}
