// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-verbs: makes, examines and converts "fra_verb.dat" files.
#include "tools/cli/command.h"
#include "tools/io/file_io.h"
#include "tools/words/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// Our project files: installed beside the tool, or the source tree's.
QString DefaultProjectDir() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../" RBK_INSTALL_DATADIR "/verbdata"));
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QStringLiteral(RBK_SOURCE_DATA_DIR);
}

// Memory that runs out before the command line is read (Qt's application,
// the translation) is told as RunTool tells it later, in English and without
// Qt, which could run out again: the command, and the first argument that is
// no option as its input. Not onto a file the line names (2>>in.dat).
int OutOfMemoryAtStart(int argc, char* argv[]) {
    struct stat err {};
    if (::fstat(STDERR_FILENO, &err) != 0)
        return 2;
    const char* input = nullptr;
    for (int i = 1; i < argc; ++i) {
        struct stat named {};
        if (::stat(argv[i], &named) == 0 && named.st_dev == err.st_dev &&
            named.st_ino == err.st_ino)
            return 2;
        if (i > 1 && !input && argv[i][0] != '-')
            input = argv[i];
    }
    char line[8192];
    const int n =
        std::snprintf(line, sizeof line, "ronberika-verbs: %s: not enough memory to read %s\n",
                      argc > 1 ? argv[1] : "ronberika-verbs", input ? input : "its input");
    if (n > 0)
        (void)!::write(STDERR_FILENO, line, std::min<size_t>(size_t(n), sizeof line - 1));
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const ToolProcess process;
        QCoreApplication app(argc, argv);
        InstallToolTranslation();  // Japanese under a Japanese locale
        // Not app.arguments(), which decodes them lossily: file names stay their bytes.
        return RunTool(ToolArguments(argc, argv), DefaultProjectDir());
    } catch (const std::bad_alloc&) {
        return OutOfMemoryAtStart(argc, argv);
    }
}
