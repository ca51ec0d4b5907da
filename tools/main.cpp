// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-verbs: makes, examines and converts "fra_verb.dat" files.
#include "tools/command.h"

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
    // A reader that goes away (a closed pipe) or a file size limit is a
    // write error with a message, not a silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    return RunTool(app.arguments().mid(1), DefaultProjectDir());
}
