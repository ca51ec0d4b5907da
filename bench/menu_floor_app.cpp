// SPDX-License-Identifier: GPL-2.0-or-later
// The start benchmark's floor: a plain Qt window of the main menu's size
// after the program's own application set-up, drawing the menu's Japanese
// texts in the menu's IPA fonts with plain labels. What the product costs
// above it is its screens, its data file and its toolkit, not Qt's fonts.
#include "app/program.h"
#include "data/program_words.h"
#include "shown.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();
    QWidget window;
    window.setWindowTitle(QStringLiteral("ロンベリカ"));
    window.resize(531, 353);
    const QFont gothic12 = tk::Gothic(12), pGothic12 = tk::PGothic(12);
    auto label = [&window](const QString& text, const QFont& font, int x, int y) {
        auto* l = new QLabel(text, &window);
        l->setFont(font);
        l->move(x, y);
    };
    label(data::Words::MakerName(), tk::Gothic(24), 64, 48);
    label(QStringLiteral("V1.0.0"), pGothic12, 224, 104);
    label(data::Words::ProgramSubtitle(), pGothic12, 112, 144);
    label(data::Words::VerbsButton(), gothic12, 24, 240);
    label(data::Words::ParticiplesButton(), pGothic12, 120, 240);
    label(data::Words::PronounsButton(), pGothic12, 216, 240);
    label(data::Words::OthersButton(), pGothic12, 312, 240);
    label(data::Words::QuitButton(), pGothic12, 408, 240);
    window.show();
    AfterFirstPaint(&window, [] { EndNow(); });
    return QApplication::exec();
}
