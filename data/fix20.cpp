// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/fix20.h"

namespace data {

void FIX20::Assign(const QString& text) {
    // Count Unicode code points, not UTF-16 units, so a character outside the
    // basic plane is one character as everywhere else in the program.
    size_t n = 0;
    for (auto it = text.cbegin(); it != text.cend() && n < LEN; ++it) {
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        chars_[n++] = c;
    }
    for (; n < LEN; ++n) chars_[n] = U' ';
}

}  // namespace data
