// SPDX-License-Identifier: GPL-2.0-or-later
// Dead keys and the compose key for a box whose input method is off: the
// platform's input method would have composed them ("^" then "e" is ê), so
// the box does it with the same tables (xkbcommon's, for the user's locale).
#pragma once

#include <QString>

#include <memory>

namespace tk {

class Composer {
public:
    Composer();
    ~Composer();
    Composer(const Composer&) = delete;
    Composer& operator=(const Composer&) = delete;

    enum class Step { NotComposing, Swallowed, Composed };
    // One key pressed, by its keysym (0 when the platform gives none). On
    // Composed, `text` holds the letter made; a key that ends a sequence
    // without a letter is NotComposing, and goes on as typed.
    Step Feed(quint32 keysym, QString& text);
    void Reset();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tk
