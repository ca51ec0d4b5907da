// SPDX-License-Identifier: GPL-2.0-or-later
// The program as a desktop installs it: `cmake --install` into a fresh prefix
// and the Debian package from CPack. The desktop entry and the metainfo pass
// the desktop's own validators, the entry starts the program in its data
// folder, the icons are the very picture of the main screen's window icon, and
// the learner's guide finds the screenshots it shows beside it.
#include "support.h"

#include "screens/pictures.h"
#include "screens/rbk_main.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace {

const QString APP_ID = QStringLiteral(RBK_APP_ID);
const QString BUILD_DIR = QStringLiteral(RBK_BUILD_DIR);

struct Run {
    int exitCode = -1;
    QString out;  // standard output and error together
};

// Runs a tool to its end (a minute at most).
Run RunTool(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, args);
    Run run;
    if (!proc.waitForStarted(10000)) {
        run.out = program + QStringLiteral(" did not start");
        return run;
    }
    if (!proc.waitForFinished(60000)) {
        proc.kill();
        proc.waitForFinished();
        run.out = program + QStringLiteral(" took over a minute");
        return run;
    }
    run.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    run.out = QString::fromUtf8(proc.readAll());
    return run;
}

// A desktop tool the test command installs; its absence fails the test.
QString Tool(const char* name) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        qWarning("%s is missing: scripts/test installs it", name);
    return path;
}

// The keys of a desktop entry's [Desktop Entry] group.
QHash<QString, QString> EntryKeys(const QString& file) {
    QHash<QString, QString> keys;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inGroup = line == QLatin1String("[Desktop Entry]");
        const qsizetype eq = line.indexOf(u'=');
        if (inGroup && eq > 0)
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

QByteArray Contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pictures a Markdown page shows (![text](path)), as written there.
QStringList PicturesShown(const QString& page) {
    QStringList paths;
    static const QRegularExpression image(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
    for (const QRegularExpressionMatch& m : image.globalMatch(QString::fromUtf8(Contents(page))))
        paths << m.captured(1);
    return paths;
}

}  // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;
    QString Installed(const QString& relative) const { return prefix.filePath(relative); }
    QString EntryFile() const { return Installed("share/applications/" + APP_ID + ".desktop"); }

private slots:
    void initTestCase() {
        QVERIFY(prefix.isValid());
        const Run run =
            RunTool(QStringLiteral(RBK_CMAKE), {"--install", BUILD_DIR, "--prefix", prefix.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out));
    }

    void installedFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "bin/ronberika" << true;
        if (RBK_HAS_DATA_TOOL)
            QTest::newRow("data tool") << "bin/ronberika-verbs" << true;
        QTest::newRow("desktop entry") << "share/applications/" + APP_ID + ".desktop" << false;
        QTest::newRow("metainfo") << "share/metainfo/" + APP_ID + ".metainfo.xml" << false;
        for (int size : {16, 32, 48})
            QTest::addRow("icon %d", size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(APP_ID)
                << false;
        QTest::newRow("learner's guide") << "share/doc/ronberika/guide/ja.md" << false;
        QTest::newRow("README for Japanese readers") << "share/doc/ronberika/README.ja.md" << false;
    }
    void installedFiles() {
        QFETCH(QString, file);
        QFETCH(bool, executable);
        const QFileInfo info(Installed(file));
        QVERIFY2(info.isFile(), qPrintable(file + " is not installed"));
        QCOMPARE(info.isExecutable(), executable);
    }

    // The default data goes into the folder the desktop entry starts the
    // program in, as the build made it.
    void verbData() {
        const QString built = QStringLiteral(RBK_DATA_FILE);
        const QString installed = Installed("share/ronberika/fra_verb.dat");
        if (!RBK_HAS_DATA_TOOL && !QFileInfo::exists(built))
            QSKIP("this build makes no default data");
        QVERIFY2(QFileInfo(installed).isFile(), "fra_verb.dat is not installed");
        QCOMPARE(Contents(installed), Contents(built));
    }

    // Every picture the installed guide shows is found beside it, as the
    // screenshot script took it; and the guide shows each screen.
    void guidePictures() {
        const QString guide = Installed("share/doc/ronberika/guide/ja.md");
        const QStringList pictures = PicturesShown(guide);
        QVERIFY2(!pictures.isEmpty(), "the installed guide shows no picture");
        for (const QString& picture : pictures) {
            const QString installed = QFileInfo(guide).dir().filePath(picture);
            QVERIFY2(QFileInfo(installed).isFile(), qPrintable(picture + " does not resolve"));
            QVERIFY2(!QImage(installed).isNull(), qPrintable(picture + " is not a picture"));
            const QString taken = QStringLiteral(RBK_SOURCE_DIR "/docs/guide/") + picture;
            QVERIFY2(Contents(installed) == Contents(taken),
                     qPrintable(picture + " differs from docs/screenshots"));
        }
        for (const char* screen : {"main", "verb", "participle", "pronoun", "article"})
            QVERIFY2(std::any_of(pictures.cbegin(), pictures.cend(),
                                 [&](const QString& p) {
                                     return p.startsWith(QStringLiteral("../screenshots/") +
                                                         QLatin1String(screen));
                                 }),
                     qPrintable(QStringLiteral("no picture of the %1 screen").arg(screen)));
        // Nothing beyond what the guide shows goes with it.
        const QStringList shipped = QDir(Installed("share/doc/ronberika/screenshots"))
                                        .entryList(QDir::Files | QDir::NoDotAndDotDot);
        QCOMPARE(shipped.size(), QSet<QString>(pictures.cbegin(), pictures.cend()).size());
    }

    void desktopEntry() {
        const QHash<QString, QString> keys = EntryKeys(EntryFile());
        QCOMPARE(keys.value("Type"), "Application");
        QCOMPARE(keys.value("Name"), "ロンベリカ");
        QVERIFY(!keys.value("Comment").isEmpty());
        QVERIFY(!keys.value("Comment[en]").isEmpty());
        QCOMPARE(keys.value("Categories"), "Education;Languages;");
        QCOMPARE(keys.value("Icon"), APP_ID);
        // Started from the menu, the program runs in its data folder.
        QCOMPARE(keys.value("Exec"), Installed("bin/ronberika"));
        QCOMPARE(keys.value("Path"), Installed("share/ronberika"));

        const QString validate = Tool("desktop-file-validate");
        QVERIFY(!validate.isEmpty());
        const Run run = RunTool(validate, {EntryFile()});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, 0);
    }

    // Validates the metainfo and that it names the installed desktop entry.
    void metainfo() {
        const QString appstream = Tool("appstreamcli");
        QVERIFY(!appstream.isEmpty());
        const Run run =
            RunTool(appstream, {"validate-tree", "--no-net", "--strict", prefix.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out));
        QVERIFY(Contents(Installed("share/metainfo/" + APP_ID + ".metainfo.xml"))
                    .contains("<launchable type=\"desktop-id\">" + APP_ID.toUtf8() + ".desktop<"));
    }

    void icons_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }
    void icons() {
        QFETCH(int, size);
        const QImage installed(Installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(APP_ID)));
        QCOMPARE(installed.size(), QSize(size, size));
        const QImage drawn = IconImage(size).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(installed.convertToFormat(QImage::Format_RGB32), drawn);
        if (size == 48)
            return;  // the window icon has 16 and 32 only
        ProgramOnData on;
        on.Start(NumberedRecord("aimer"));
        const QIcon windowIcon = on.program->Find(ScreenId::Main)->windowIcon();
        QCOMPARE(windowIcon.pixmap(size).toImage().convertToFormat(QImage::Format_RGB32), drawn);
    }

    // The package: its dependencies, its files, and its desktop entry's paths
    // under /usr.
    void debPackage() {
        const QString dpkgDeb = Tool("dpkg-deb");
        QVERIFY(!dpkgDeb.isEmpty());
        QTemporaryDir out;
        const Run cpack =
            RunTool(QStringLiteral(RBK_CPACK),
                    {"-G", "DEB", "-B", out.path(), "--config", BUILD_DIR + "/CPackConfig.cmake"});
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out));
        const QStringList debs = QDir(out.path()).entryList({"*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = out.filePath(debs.first());

        const Run fields = RunTool(dpkgDeb, {"-f", deb, "Package", "Depends"});
        QVERIFY(fields.out.contains("Package: ronberika"));
        for (const char* dependency :
             {"libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-qpa-plugins",
              "fonts-ipafont-gothic", "fonts-ipafont-mincho"})
            QVERIFY2(fields.out.contains(QString::fromLatin1(dependency)),
                     qPrintable(QStringLiteral("no %1 in %2").arg(dependency, fields.out)));

        const Run list = RunTool(dpkgDeb, {"-c", deb});
        QCOMPARE(list.exitCode, 0);
        for (const QString& file :
             {QStringLiteral("./usr/bin/ronberika"),
              "./usr/share/applications/" + APP_ID + ".desktop",
              "./usr/share/metainfo/" + APP_ID + ".metainfo.xml",
              "./usr/share/icons/hicolor/48x48/apps/" + APP_ID + ".png",
              QStringLiteral("./usr/share/doc/ronberika/guide/ja.md"),
              QStringLiteral("./usr/share/doc/ronberika/screenshots/main.png"),
              QStringLiteral("./usr/share/doc/ronberika/README.ja.md")})
            QVERIFY2(list.out.contains(u' ' + file + u'\n'), qPrintable(file + " is not packed"));

        QTemporaryDir unpacked;
        QCOMPARE(RunTool(dpkgDeb, {"-x", deb, unpacked.path()}).exitCode, 0);
        const QHash<QString, QString> keys =
            EntryKeys(unpacked.filePath("usr/share/applications/" + APP_ID + ".desktop"));
        QCOMPARE(keys.value("Exec"), "/usr/bin/ronberika");
        QCOMPARE(keys.value("Path"), "/usr/share/ronberika");
    }
};

QTEST_MAIN(TestInstall)
#include "test_install.moc"
