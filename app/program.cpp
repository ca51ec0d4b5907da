// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/program.h"

#include "screens/rbk_main.h"
#include "screens/rbk_noun.h"
#include "screens/rbk_othr.h"
#include "screens/rbk_part.h"
#include "screens/rbk_verb.h"

#include <QApplication>
#include <QStyleFactory>

Program::Program() {
    state.VERB.onFatal = [](const QString& report) { tk::Fatal(report); };
}

Program::~Program() = default;

void Program::Start() {
    ShowScreen(ScreenId::Main);
}

tk::Screen* Program::Find(ScreenId id) const {
    return screens_[static_cast<size_t>(id)].get();
}

std::unique_ptr<tk::Screen> Program::Create(ScreenId id) {
    switch (id) {
        case ScreenId::Main:
            return std::make_unique<RBK_MAIN>(state, *this);
        case ScreenId::Verb:
            return std::make_unique<RBK_VERB>(state, *this);
        case ScreenId::Part:
            return std::make_unique<RBK_PART>(state, *this);
        case ScreenId::Noun:
            return std::make_unique<RBK_NOUN>(state, *this);
        case ScreenId::Othr:
            return std::make_unique<RBK_OTHR>(state, *this);
    }
    return nullptr;
}

void Program::ShowScreen(ScreenId id) {
    auto& slot = screens_[static_cast<size_t>(id)];
    if (!slot)
        slot = Create(id);
    slot->Show();
}

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("ronberika"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral(RBK_APP_ID));
    // The program ends itself, from the main screen; hiding every window is
    // only a step between two screens.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    tk::RegisterFontSubstitutes();
    tk::Install();
}
