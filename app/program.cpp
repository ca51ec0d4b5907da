// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/program.h"

#include "screens/rbk_main.h"
#include "screens/rbk_noun.h"
#include "screens/rbk_othr.h"
#include "screens/rbk_part.h"
#include "screens/rbk_verb.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>

Program::Program() {
    state.VERB.onFatal = [](const QString& report) { tk::Fatal(report); };
}

Program::~Program() = default;

namespace {

// Once the main menu has been painted, a large data file is read whole (see
// VerbStore::ReadNow): the menu shows as soon as with a small one
// (test_file_faults, largeFileWrittenOverWhileTheMenuShows). Found empty by
// then, it ends the program as an empty file does at the start
// (largeFileEmptiedBeforeItIsRead). A deferred handler, as every handler
// that waits: none runs inside the hint's pause (tk::HeldHandlers).
class AfterMenuPainted : public QObject {
    Q_OBJECT
public:
    AfterMenuPainted(RBK_MAIN* menu, data::VerbStore& store)
        : QObject(menu), menu_(menu), store_(store) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            tk::Defer([self = QPointer<AfterMenuPainted>(this)] {
                if (!self)
                    return;
                if (self->store_.ReadNow() && self->store_.REC_COUNT() == 0)
                    self->menu_->EndWithoutData();
                self->deleteLater();
            });
        }
        return false;
    }

private:
    RBK_MAIN* menu_;
    data::VerbStore& store_;
};

}  // namespace

void Program::Start() {
    ShowScreen(ScreenId::Main);
    if (auto* menu = static_cast<RBK_MAIN*>(Find(ScreenId::Main)); menu && state.VERB.IsOpen())
        menu->installEventFilter(new AfterMenuPainted(menu, state.VERB));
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

#include "program.moc"
