// SPDX-License-Identifier: GPL-2.0-or-later
// The data file's text encoding: CP932, the code page of the Japanese systems
// the record format comes from. Plain ASCII is itself.
#pragma once

#include <QByteArray>
#include <QString>

namespace data {

// Decodes bytes; every byte that does not decode becomes one U+FFFD, so a
// damaged field still shows and nothing fails.
QString DecodeCp932(const char* bytes, qsizetype n);
// The same into `out`, which has room for n characters (n bytes never make
// more), none of them a surrogate; returns how many it wrote, or -1 for the
// rare text only the C library's converter itself can take (DecodeCp932 does).
qsizetype DecodeCp932To(const char* bytes, qsizetype n, QChar* out);

// Encodes text; returns false (and leaves *out unspecified) when a character
// has no CP932 form.
bool EncodeCp932(const QString& text, QByteArray* out);

}  // namespace data
