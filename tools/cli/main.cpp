// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-verbs: makes, examines and converts "fra_verb.dat" files.
#include "tools/cli/command.h"
#include "tools/io/file_io.h"
#include "tools/words/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    const ToolProcess process;
    QCoreApplication app(argc, argv);
    InstallToolTranslation();  // Japanese under a Japanese locale
    // Not app.arguments(), which decodes them lossily: file names stay their bytes.
    return RunTool(ToolArguments(argc, argv), DefaultProjectDir());
}
