// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/cp932.h"

#include <iconv.h>
#include <algorithm>
#include <array>
#include <cerrno>

namespace data {

namespace {

// One converter per direction, opened on first use and kept.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return cd_; }

private:
    iconv_t cd_;
};

// The C library's converter, run over the whole text: every byte that does
// not decode becomes one U+FFFD and the conversion goes on after it.
QString DecodeWithIconv(const char* bytes, qsizetype n) {
    static Converter conv("UTF-16LE", "CP932");
    QString result;
    if (!conv.Ok()) {  // no CP932 in this C library: keep ASCII, mark the rest
        for (qsizetype i = 0; i < n; ++i) {
            unsigned char b = static_cast<unsigned char>(bytes[i]);
            result += b < 0x80 ? QChar(char16_t(b)) : QChar(QChar::ReplacementCharacter);
        }
        return result;
    }

    iconv(conv.Get(), nullptr, nullptr, nullptr, nullptr);
    char16_t buf[256];
    char* in = const_cast<char*>(bytes);
    size_t inLeft = static_cast<size_t>(n);
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(buf);
        size_t outLeft = sizeof buf;
        size_t rc = iconv(conv.Get(), &in, &inLeft, &out, &outLeft);
        int err = errno;
        result.append(reinterpret_cast<const QChar*>(buf),
                      static_cast<qsizetype>((sizeof buf - outLeft) / sizeof(char16_t)));
        if (rc != static_cast<size_t>(-1))
            break;
        if (err == E2BIG)
            continue;
        // EILSEQ or a sequence cut short at the end: this byte does not decode.
        result += QChar(QChar::ReplacementCharacter);
        ++in;
        --inLeft;
        iconv(conv.Get(), nullptr, nullptr, nullptr, nullptr);
    }
    return result;
}

// What the converter makes of one byte, or of a lead byte and the one after
// it, remembered on first sight: a list of many thousand names then costs a
// table look-up a character instead of a call into the converter. CP932 has no
// shift states, so each character decodes the same wherever it stands. The
// program and the tool decode on one thread, so the tables are plain.
class Cp932Memo {
public:
    // Single-byte entries: a kind in the high half, the character in the low.
    enum Kind : quint32 {
        Unknown = 0,
        Char = 1u << 16,
        Bad = 2u << 16,
        Lead = 3u << 16,
        Other = 4u << 16
    };
    // Pair entries: the character, or these two non-characters, which CP932
    // never decodes to.
    static constexpr char16_t PAIR_BAD = 0xFFFE, PAIR_OTHER = 0xFFFF;

    static quint32 Single(unsigned char b) {
        quint32& e = single_[b];
        if (e == Unknown)
            e = LookUp(reinterpret_cast<const char*>(&b), 1);
        return e;
    }
    static char16_t Pair(unsigned char lead, unsigned char trail) {
        char16_t& c = pairs_[lead * 256u + trail];
        if (c == 0) {
            const char two[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const quint32 e = LookUp(two, 2);
            c = (e & 0xFFFF0000u) == Char && (e & 0xFFFFu) != 0 && (e & 0xFFFFu) < PAIR_BAD
                    ? static_cast<char16_t>(e & 0xFFFFu)
                : e == Bad ? PAIR_BAD
                           : PAIR_OTHER;
        }
        return c;
    }

private:
    static quint32 LookUp(const char* bytes, size_t n) {
        static Converter conv("UTF-16LE", "CP932");
        if (!conv.Ok())
            return Other;
        iconv(conv.Get(), nullptr, nullptr, nullptr, nullptr);
        char16_t buf[4];
        char* in = const_cast<char*>(bytes);
        size_t inLeft = n;
        char* out = reinterpret_cast<char*>(buf);
        size_t outLeft = sizeof buf;
        size_t rc = iconv(conv.Get(), &in, &inLeft, &out, &outLeft);
        int err = errno;
        const size_t units = (sizeof buf - outLeft) / sizeof(char16_t);
        const bool surrogate = units == 1 && QChar::isSurrogate(buf[0]);
        if (rc != static_cast<size_t>(-1) && inLeft == 0 && units == 1 && !surrogate)
            return Char | buf[0];
        if (rc == static_cast<size_t>(-1) && inLeft == n && units == 0) {
            if (err == EILSEQ)
                return Bad;
            if (err == EINVAL && n == 1)
                return Lead;
        }
        return Other;  // anything else: leave the text to the converter itself
    }

    static inline std::array<quint32, 256> single_{};
    static inline std::array<char16_t, 65536> pairs_{};
};

}  // namespace

qsizetype DecodeCp932To(const char* bytes, qsizetype n, QChar* out) {
    unsigned char any = 0;
    for (qsizetype i = 0; i < n; ++i) any |= static_cast<unsigned char>(bytes[i]);
    if (any < 0x80) {  // plain ASCII is itself
        for (qsizetype i = 0; i < n; ++i) out[i] = QChar(static_cast<char16_t>(bytes[i]));
        return n;
    }

    // The same result as DecodeWithIconv, from the remembered tables.
    qsizetype done = 0;
    for (qsizetype i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const quint32 e = Cp932Memo::Single(b);
        if ((e & 0xFFFF0000u) == Cp932Memo::Char) {
            out[done++] = QChar(static_cast<char16_t>(e & 0xFFFFu));
            ++i;
        } else if (e == Cp932Memo::Bad || (e == Cp932Memo::Lead && i + 1 == n)) {
            out[done++] = QChar(QChar::ReplacementCharacter);  // a lead byte cut short too
            ++i;
        } else if (e == Cp932Memo::Lead) {
            const char16_t c = Cp932Memo::Pair(b, static_cast<unsigned char>(bytes[i + 1]));
            if (c == Cp932Memo::PAIR_OTHER)
                return -1;
            if (c == Cp932Memo::PAIR_BAD) {
                out[done++] = QChar(QChar::ReplacementCharacter);  // the next byte starts afresh
                ++i;
            } else {
                out[done++] = QChar(c);
                i += 2;
            }
        } else {
            return -1;
        }
    }
    return done;
}

QString DecodeCp932(const char* bytes, qsizetype n) {
    QString result(n, Qt::Uninitialized);
    const qsizetype done = DecodeCp932To(bytes, n, result.data());
    if (done < 0)
        return DecodeWithIconv(bytes, n);
    result.truncate(done);
    return result;
}

bool EncodeCp932(const QString& text, QByteArray* out) {
    out->clear();
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        *out = text.toLatin1();
        return true;
    }

    // CP932 has no U+FEFF, and glibc's converter refuses one at the start as
    // anywhere else (EILSEQ), not taking it for a byte order mark.
    static Converter conv("CP932", "UTF-8");
    if (!conv.Ok())
        return false;
    iconv(conv.Get(), nullptr, nullptr, nullptr, nullptr);
    QByteArray utf8 = text.toUtf8();
    char* in = utf8.data();
    size_t inLeft = static_cast<size_t>(utf8.size());
    char buf[256];
    while (inLeft > 0) {
        char* o = buf;
        size_t outLeft = sizeof buf;
        size_t rc = iconv(conv.Get(), &in, &inLeft, &o, &outLeft);
        int err = errno;
        out->append(buf, static_cast<qsizetype>(sizeof buf - outLeft));
        if (rc != static_cast<size_t>(-1))
            break;
        if (err != E2BIG)
            return false;
    }
    return true;
}

}  // namespace data
