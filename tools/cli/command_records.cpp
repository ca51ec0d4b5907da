// SPDX-License-Identifier: GPL-2.0-or-later
// What the commands that read a verb file share (list, show, export, print):
// the file read whole and refused as text or empty, and the records named.
// Apart from command_parts.cpp: build, and with it the default data, needs
// none of check's or the records' code.
#include "tools/cli/command_parts.h"

#include "data/verb_record.h"
#include "tools/cli/command_words.h"
#include "tools/formats/check.h"
#include "tools/formats/format_words.h"
#include "tools/formats/records.h"
#include "tools/io/io_words.h"
#include "tools/words/near_names.h"
#include "tools/words/tool_words.h"

#include <optional>

using namespace data;

namespace cli {

bool ReadData(Command& c, const QString& path, QByteArray* bytes, int* exit) {
    QString error;
    c.WorksOn(path);
    if (!ReadWhole(path, DATA_LIMIT, bytes, &error)) {
        *exit = Fail(CommandWords::Failed(c.Name(), error));
        return false;
    }
    QString why;
    if (LooksLikeText(*bytes, &why)) {
        *exit = Fail(CommandWords::CommandFileFailed(c.Name(), FileShown(path), why));
        return false;
    }
    return true;
}

bool NotEmpty(const Command& c, const QString& path, const QByteArray& bytes, int* exit) {
    if (!bytes.isEmpty())
        return true;
    *exit = Fail(CommandWords::Failed(
        c.Name(), IoWords::FileFailed(FileShown(path),
                                      IoWords::WithNothingWritten(FormatWords::EmptyFile()))));
    return false;
}

bool Selected(const Command& c, const QStringList& positional, const QByteArray& bytes,
              QList<qint64>* records, int* exit) {
    const QString& path = positional.constFirst();
    const QStringList names = positional.mid(1);
    const qint64 count = RecordCount(bytes.size());
    if (names.isEmpty())
        for (qint64 n = 1; n <= count; ++n) *records << n;
    // Made at the first name: record numbers alone need no names decoded.
    std::optional<VerbIndex> index;
    for (const QString& name : names) {
        bool number = false;
        const qint64 n = name.toLongLong(&number);
        if (number) {
            if (n < 1 || n > count) {
                *exit = Fail(CommandWords::NoRecord(c.Name(), n, FileShown(path),
                                                    ToolWords::Records(count)));
                return false;
            }
            *records << n;
            continue;
        }
        if (!index)
            index.emplace(bytes);
        const QList<qint64> found = index->Find(name);
        if (found.isEmpty()) {
            *exit = Fail(CommandWords::NoVerb(c.Name(), Shown(name), FileShown(path),
                                              DidYouMean(NearNames(name, index->Names()))));
            return false;
        }
        *records += found;
    }
    return true;
}

}  // namespace cli
