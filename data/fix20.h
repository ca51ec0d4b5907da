// SPDX-License-Identifier: GPL-2.0-or-later
// FIX20: the fixed 20-character text every record field, expected answer and
// typed entry is held in. Assigning pads with spaces or keeps the first 20
// characters; equality looks at all 20 characters, letter case included.
#pragma once

#include <QString>

#include <array>

namespace data {

class FIX20 {
public:
    static constexpr int LEN = 20;

    // A fresh field holds 20 NUL characters, which no typed entry can equal.
    FIX20() { chars_.fill(U'\0'); }
    FIX20(const QString& text) { Assign(text); }  // NOLINT: assignment from text is the point
    FIX20& operator=(const QString& text) {
        Assign(text);
        return *this;
    }

    // All 20 characters, trailing spaces included.
    QString Text() const { return QString::fromUcs4(chars_.data(), LEN); }

    char32_t At(int i) const { return chars_[static_cast<size_t>(i)]; }

    bool operator==(const FIX20& other) const = default;

    // A blank form, as a field of spaces reads (the answers Cancel leaves).
    static FIX20 Spaces() { return FIX20(QString()); }

    // The 20 bytes as characters of their own value: what assigning their
    // text does for plain ASCII, without making the text first.
    static FIX20 FromAscii(const char* bytes) {
        FIX20 f;
        for (size_t i = 0; i < LEN; ++i) f.chars_[i] = static_cast<unsigned char>(bytes[i]);
        return f;
    }

private:
    void Assign(const QString& text);

    std::array<char32_t, LEN> chars_;
};

}  // namespace data
