// The data file's text encoding: CP932, the code page of the Japanese systems
// the record format comes from. Plain ASCII is itself.
#pragma once

#include <QByteArray>
#include <QString>

// Decodes bytes; every byte that does not decode becomes one U+FFFD, so a
// damaged field still shows and nothing fails.
QString DecodeCp932(const char* bytes, qsizetype n);

// Encodes text; returns false (and leaves *out unspecified) when a character
// has no CP932 form.
bool EncodeCp932(const QString& text, QByteArray* out);
