// SPDX-License-Identifier: GPL-2.0-or-later
// The floors for the start and memory benchmarks: minimal Qt Widgets programs
// showing one window the size of the main menu, ending the same way as the
// product's.
//   rbk_bench_floor          an empty window
//   rbk_bench_floor text     Qt's hello world, one line of text in a label: a
//                            window without text never starts the font system
//                            (fontconfig), which any window with text has to
//   rbk_bench_floor list N   a Japanese label and a list of the benchmark's
//                            N verb names, as the verb screen shows them
#include "names.h"
#include "shown.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    const bool list = argc > 2 && std::strcmp(argv[1], "list") == 0;
    QApplication app(argc, argv);
    QLabel window;
    window.resize(531, 353);
    if (text)
        window.setText(QStringLiteral("Hello, world"));
    if (list) {
        auto* title = new QLabel(QStringLiteral("動詞"), &window);
        title->setGeometry(104, 24, 41, 17);
        auto* names = new QListWidget(&window);
        names->setGeometry(64, 48, 137, 68);
        const int n = std::atoi(argv[2]);
        QStringList items;
        items.reserve(n);
        for (int r = 1; r <= n; ++r) items.append(BenchVerbName(r).leftJustified(20));
        names->addItems(items);
    }
    window.show();
    AfterFirstPaint(&window, [] { EndNow(); });
    return QApplication::exec();
}
