// SPDX-License-Identifier: GPL-2.0-or-later
// ronberika-teacher: the teacher's window. Opens the verb file named on its
// command line, else the program's default data.
#include "teacher/teacher_window.h"
#include "tools/io/file_io.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include <unistd.h>

namespace {

// Installed beside the program (share/ronberika), or the build's.
QString Installed(const QString& name, const char* built) {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../" RBK_INSTALL_DATADIR "/") + name);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QString::fromUtf8(built);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The web engine's sandbox cannot start as root (a classroom's live
    // system, a container); the page it lays out is our own.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QStringList args = ToolArguments(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ronberika-teacher"));
    QApplication::setDesktopFileName(QStringLiteral(RBK_APP_ID ".Teacher"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(RBK_APP_ID)));
    // The drill's face and style.
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    teacher::InstallJapaneseWords();
    teacher::TeacherWindow window(Installed(QStringLiteral("verbdata"), RBK_SOURCE_DATA_DIR));
    window.resize(1100, 720);
    window.show();
    const QString file = args.isEmpty() ? Installed(QStringLiteral("fra_verb.dat"), RBK_BUILT_DATA)
                                        : args.constFirst();
    window.OpenFile(file);
    return QApplication::exec();
}
