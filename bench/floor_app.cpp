// SPDX-License-Identifier: GPL-2.0-or-later
// The floor for the start benchmark: a minimal Qt Widgets program showing one
// window the size of the main menu, ending the same way as the product's.
// With "text" the window is Qt's hello world, one line of text in a label: a
// window without text never starts the font system (fontconfig), which
// any window with text has to.
#include "shown.h"

#include <QApplication>
#include <QLabel>

#include <cstring>

int main(int argc, char** argv) {
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    QLabel window;
    if (text)
        window.setText(QStringLiteral("Hello, world"));
    window.resize(531, 353);
    window.show();
    AfterFirstPaint(&window, [] { EndNow(); });
    return QApplication::exec();
}
