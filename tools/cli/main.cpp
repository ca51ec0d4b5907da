// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-verbs: makes, examines and converts "fra_verb.dat" files.
#include "tools/cli/command.h"
#include "tools/io/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <csignal>

namespace {

// Our project files: installed beside the tool, or the source tree's.
QString DefaultProjectDir() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../" RBK_INSTALL_DATADIR "/verbdata"));
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QStringLiteral(RBK_SOURCE_DATA_DIR);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A file size limit or a FIFO named by -o whose reader goes away is a
    // write error with a message, not a silent end by signal. Standard
    // output whose reader goes still ends by the signal (file_io.cpp).
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    GuardStandardStreams();
    RemoveTemporaryOnSignals();
    QCoreApplication app(argc, argv);
    // Not app.arguments(), which decodes them lossily: file names stay their bytes.
    return RunTool(ToolArguments(argc, argv), DefaultProjectDir());
}
