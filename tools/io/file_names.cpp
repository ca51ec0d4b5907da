// SPDX-License-Identifier: GPL-2.0-or-later
// File names as the bytes given, as messages show them, and which names are
// one file.
#include "tools/io/file_io.h"

#include "tools/io/file_calls.h"
#include "tools/io/io_words.h"
#include "tools/words/message.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

using namespace file_calls;

QString NameFromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned lead = p[i];
        // One UTF-8 sequence in its shortest form, not a surrogate, at most U+10FFFF.
        const int length = lead < 0x80                    ? 1
                           : lead >= 0xc2 && lead <= 0xdf ? 2
                           : lead >= 0xe0 && lead <= 0xef ? 3
                           : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                          : 0;
        char32_t c = length == 1 ? lead : lead & (0x7f >> length);
        bool whole = length > 0 && i + length <= n;
        for (int k = 1; whole && k < length; ++k) {
            whole = (p[i + k] & 0xc0) == 0x80;
            c = c << 6 | (p[i + k] & 0x3f);
        }
        if (whole && length == 3)
            whole = c >= 0x800 && (c < 0xd800 || c > 0xdfff);
        if (whole && length == 4)
            whole = c >= 0x10000 && c <= 0x10ffff;
        if (whole) {
            name += QStringView(QChar::fromUcs4(c));
            i += length;
        } else {
            name += QChar(char16_t(0xdc00 + lead));
            ++i;
        }
    }
    return name;
}

QByteArray NameBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (u < 0xdc80 || u > 0xdcff || (i > 0 && name[i - 1].isHighSurrogate()))
            continue;
        bytes += QStringView(name).mid(from, i - from).toUtf8();
        bytes += char(u - 0xdc00);
        from = i + 1;
    }
    bytes += QStringView(name).mid(from).toUtf8();
    return bytes;
}

QStringList ToolArguments(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << NameFromBytes(argv[i]);
    return args;
}

bool NameExists(const QString& path) {
    struct stat st {};
    return ::stat(NameBytes(path).constData(), &st) == 0;
}

QString FileShown(const QString& path, bool output) {
    if (path == u"-")
        return output ? IoWords::StandardOutputName() : IoWords::StandardInputName();
    return NameShown(path);
}

bool OutputApart(const QString& output, const QStringList& inputs, QString* error) {
    // The named output, then the standard output and error, which every
    // command writes to: a listing or a message appended to an input is as
    // much damage as a file written over it.
    struct Output {
        QString shown;
        int fd;  // a standard one, or -1 for the named output
        struct stat st;
    };
    QList<Output> outputs;
    const auto add = [&](const QString& shown, int fd) {
        Output out{shown, fd, {}};
        const bool seen = fd >= 0 ? ::fstat(fd, &out.st) == 0
                                  : ::stat(NameBytes(output).constData(), &out.st) == 0;
        // Nothing there yet, or nothing a write replaces or appends to.
        if (seen && S_ISREG(out.st.st_mode))
            outputs.append(out);
    };
    if (!output.isEmpty() && output != u"-")
        add(IoWords::TheOutput(NameShown(output)), -1);
    add(IoWords::TheStandardOutput(), STDOUT_FILENO);
    add(IoWords::TheStandardError(), STDERR_FILENO);
    bool apart = true;
    bool errorIsInput = false;
    for (const QString& input : inputs) {
        struct stat in {};
        const bool seen = input == u"-" ? ::fstat(STDIN_FILENO, &in) == 0
                                        : ::stat(NameBytes(input).constData(), &in) == 0;
        if (!seen)
            continue;
        for (const Output& out : outputs) {
            if (in.st_dev != out.st.st_dev || in.st_ino != out.st.st_ino)
                continue;
            // The first pair found is named; every pair is looked at, since
            // standard error that is an input must be known whatever else is.
            if (apart)
                *error = IoWords::SameFile(out.shown, input == u"-"
                                                          ? IoWords::TheStandardInput()
                                                          : IoWords::TheInput(NameShown(input)));
            apart = false;
            errorIsInput = errorIsInput || out.fd == STDERR_FILENO;
        }
    }
    // Not even this message goes into the input: the status alone tells.
    if (errorIsInput) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    return apart;
}
