#include "cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

// One converter per direction and thread, opened on first use and kept.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return cd_; }

private:
    iconv_t cd_;
};

}  // namespace

QString DecodeCp932(const char* bytes, qsizetype n) {
    bool ascii = true;
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return QString::fromLatin1(bytes, n);

    thread_local Converter conv("UTF-16LE", "CP932");
    QString result;
    if (!conv.Ok()) {  // no CP932 in this C library: keep ASCII, mark the rest
        for (qsizetype i = 0; i < n; ++i) {
            unsigned char b = static_cast<unsigned char>(bytes[i]);
            result += b < 0x80 ? QChar(b) : QChar(QChar::ReplacementCharacter);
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
        if (rc != static_cast<size_t>(-1)) break;
        if (err == E2BIG) continue;
        // EILSEQ or a sequence cut short at the end: this byte does not decode.
        result += QChar(QChar::ReplacementCharacter);
        ++in;
        --inLeft;
        iconv(conv.Get(), nullptr, nullptr, nullptr, nullptr);
    }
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

    thread_local Converter conv("CP932", "UTF-8");
    if (!conv.Ok()) return false;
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
        if (rc != static_cast<size_t>(-1)) break;
        if (err != E2BIG) return false;
    }
    return true;
}
