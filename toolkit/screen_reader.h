// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader hears: announcements, screens as windows. It is made
// only while one listens (Qt's accessibility bridge tells its activation
// observers).
#pragma once

#include <QString>

class QWidget;

namespace tk {

// Has a screen reader say `text` once, now (the verdict, a hint), as a
// notification of the window `near` is in. Neither the focus nor what the
// screen shows changes.
void Announce(QWidget* near, const QString& text);

// The toolkit's own: whether a screen reader listens now.
bool ScreenReaderListening();
// Installs the accessible kinds of our widgets and the activation observer.
void InstallScreenReader();

}  // namespace tk
