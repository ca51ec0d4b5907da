// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader hears: announcements, screens as windows, and the
// answers to its questions during a wait. It is made only while one listens
// (Qt's accessibility bridge tells its activation observers).
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace tk {

// Has a screen reader say `text` once, now (the verdict, a hint), as a
// notification of the window `near` is in. Neither the focus nor what the
// screen shows changes.
void Announce(QWidget* near, const QString& text);

// During a wait in which no event is handled (the hint's pause), answers what
// a screen reader asks about the screens, so that it can speak meanwhile.
// No timer or input runs, but a screen reader's own action (moving the focus,
// selecting a row) does, with the handlers it raises.
void AnswerScreenReader();

// The toolkit's own: whether a screen reader listens now.
bool ScreenReaderListening();
// Installs the accessible kinds of our widgets and the activation observer.
void InstallScreenReader();
// Called by the input gate with the target of each posted call: the first
// one to Qt's AT-SPI bridge tells us the bridge.
void NoteScreenReaderBridge(QObject* target);

}  // namespace tk
