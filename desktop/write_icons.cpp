// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the program icon as PNG files for the desktop's icon theme, one per
// size, drawn by the same code that draws the main screen's window icon.
// Usage: rbk_write_icons <folder> <size>... (writes <folder>/<size>.png)
#include "screens/pictures.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <size>...\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString file = QDir(folder).filePath(QStringLiteral("%1.png").arg(size));
        if (size <= 0 || !IconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write the %s px icon to %s\n", argv[i], qPrintable(file));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
