// SPDX-License-Identifier: GPL-2.0-or-later
// Speech through the desktop's speech server (speech-dispatcher), spoken to
// over its socket from this thread: no speech library, so no thread of its
// own in the program, and nothing here ever waits but the question whether a
// voice is there. Which words to say, and in which language, is the caller's.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tk {

// Whether the server can speak `language` (a language tag, "fr"): asked of it
// now, waiting for its answer a few seconds at most.
enum class Voice { Ready, NoServer, NoVoice };
Voice FindVoice(const QString& language);

// Says `text` in `language`, cutting what this program was still saying. It
// goes after what a screen reader says at that moment (both are messages to
// the same server, spoken in turn), and returns at once.
void Say(const QString& text, const QString& language);
// Stops what this program is saying.
void Hush();

// `handler` runs on `key` pressed anywhere in `window`, which types nothing.
void OnWindowKey(QWidget* window, int key, std::function<void()> handler);

}  // namespace tk
