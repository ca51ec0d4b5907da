// SPDX-License-Identifier: GPL-2.0-or-later
// The program as a desktop installs it: `cmake --install` into a fresh prefix
// and the Debian package from CPack. The desktop entry and the metainfo pass
// the desktop's own validators, the entry starts the program in its data
// folder, a lesson file's entry runs the lesson launcher on it, the icons are
// the very picture of the main screen's window icon, and the learner's guide
// finds the screenshots it shows beside it. The package carries its documents
// and man pages and passes lintian.
#include "support.h"

#include "data/notation.h"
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
const QString VERSION = QStringLiteral(RBK_VERSION);
const QString DOC_DIR = QStringLiteral("share/doc/ronberika/");

// The man pages this build installs, as "ronberika.1" or "ja/ronberika.1".
QStringList ManPages() {
    return QStringLiteral(RBK_MAN_PAGES).split(u',', Qt::SkipEmptyParts);
}
// Where a man page is installed under the prefix.
QString ManPath(const QString& page) {
    const qsizetype slash = page.lastIndexOf(u'/');
    return QStringLiteral("share/man/%1man1/%2.gz").arg(page.left(slash + 1), page.mid(slash + 1));
}

struct Run {
    int exitCode = -1;
    QString out;  // standard output and error together
};

// Runs a tool to its end (a minute at most, unless told otherwise).
Run RunTool(const QString& program, const QStringList& args, int timeoutMs = 60000) {
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(program, args);
    Run run;
    if (!proc.waitForStarted(10000)) {
        run.out = program + QStringLiteral(" did not start");
        return run;
    }
    if (!proc.waitForFinished(timeoutMs)) {
        proc.kill();
        proc.waitForFinished();
        run.out = program + QStringLiteral(" took over %1 s").arg(timeoutMs / 1000);
        return run;
    }
    run.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    run.out = QString::fromUtf8(proc.readAll());
    return run;
}

// A desktop tool the test command installs; its absence fails the test.
QString Tool(const char* name) {
    QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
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

// A gzipped file's contents, through gzip itself.
QByteArray Gunzipped(const QString& file) {
    QProcess proc;
    proc.start(QStringLiteral("gzip"), {"-d", "-c", file});
    if (!proc.waitForFinished(60000) || proc.exitStatus() != QProcess::NormalExit ||
        proc.exitCode() != 0)
        return QByteArray();
    return proc.readAllStandardOutput();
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
    QTemporaryDir debDir;
    QString deb;         // the drill's package CPack made, once for the tests that read it
    QString teacherDeb;  // the teacher's window's, where it is built
    QString Installed(const QString& relative) const { return prefix.filePath(relative); }
    QString EntryFile() const { return Installed("share/applications/" + APP_ID + ".desktop"); }
    QString LessonEntryFile() const {
        return Installed("share/applications/" + APP_ID + ".Lesson.desktop");
    }

private slots:
    void initTestCase() {
        QVERIFY(prefix.isValid());
        const Run run =
            RunTool(QStringLiteral(RBK_CMAKE), {"--install", BUILD_DIR, "--prefix", prefix.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out));

        QVERIFY(debDir.isValid());
        const Run cpack = RunTool(
            QStringLiteral(RBK_CPACK),
            {"-G", "DEB", "-B", debDir.path(), "--config", BUILD_DIR + "/CPackConfig.cmake"},
            240000);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out));
        const QStringList debs = QDir(debDir.path()).entryList({"*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), RBK_HAS_TEACHER ? 2 : 1);
        deb = debDir.filePath("ronberika_" + VERSION + "_amd64.deb");
        QVERIFY2(debs.contains(QFileInfo(deb).fileName()), qPrintable(debs.join(u' ')));
        if (RBK_HAS_TEACHER) {
            teacherDeb = debDir.filePath("ronberika-teacher_" + VERSION + "_amd64.deb");
            QVERIFY2(debs.contains(QFileInfo(teacherDeb).fileName()), qPrintable(debs.join(u' ')));
        }
    }

    void installedFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "bin/ronberika" << true;
        if (RBK_HAS_DATA_TOOL)
            QTest::newRow("data tool") << "bin/ronberika-verbs" << true;
        QTest::newRow("lesson launcher") << "bin/ronberika-lesson" << true;
        QTest::newRow("desktop entry") << "share/applications/" + APP_ID + ".desktop" << false;
        QTest::newRow("lesson desktop entry")
            << "share/applications/" + APP_ID + ".Lesson.desktop" << false;
        QTest::newRow("lesson MIME type") << "share/mime/packages/ronberika-lesson.xml" << false;
        QTest::newRow("metainfo") << "share/metainfo/" + APP_ID + ".metainfo.xml" << false;
        for (int size : {16, 32, 48})
            QTest::addRow("icon %d", size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(APP_ID)
                << false;
        QTest::newRow("copyright") << DOC_DIR + "copyright" << false;
        QTest::newRow("changelog") << DOC_DIR + "changelog.gz" << false;
        QTest::newRow("README") << DOC_DIR + "README.md" << false;
        for (const QString& page : ManPages())
            QTest::addRow("man page %s", qPrintable(page)) << ManPath(page) << false;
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
            RBK_SKIP(QStringLiteral("this build makes no default data"));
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

    // The guide's table of letters says what the program reads each letter
    // as, for every letter the notation has.
    void guideNotationTable() {
        const QString guide =
            QString::fromUtf8(Contents(Installed("share/doc/ronberika/guide/ja.md")));
        static const QRegularExpression code(QStringLiteral("(`+) ?(.+?) ?\\1"));
        int letters = 0;
        for (const QString& line : guide.split(u'\n')) {
            const QStringList cells = line.split(u'|');
            // | letters | how they are typed | mark | where it is |
            if (cells.size() != 6 || cells[2].indexOf(u'`') < 0)
                continue;
            const QStringList shown = cells[1].split(u' ', Qt::SkipEmptyParts);
            QStringList typed;
            for (const QRegularExpressionMatch& m : code.globalMatch(cells[2]))
                typed << m.captured(2);
            QCOMPARE(typed.size(), shown.size());
            for (qsizetype i = 0; i < shown.size(); ++i) {
                QCOMPARE(data::EntryToNotation(shown[i]), typed[i]);
                QCOMPARE(data::ToNotation(shown[i]), typed[i]);
            }
            letters += int(shown.size());
        }
        // é, à è ù, â ê î ô û, ë ï ü ÿ, ç, œ æ
        QCOMPARE(letters, 16);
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

    // A lesson file opens in the launcher, which is not in the menu.
    void lessonEntry() {
        const QHash<QString, QString> keys = EntryKeys(LessonEntryFile());
        QCOMPARE(keys.value("Type"), "Application");
        QCOMPARE(keys.value("Exec"), Installed("bin/ronberika-lesson") + " %f");
        QCOMPARE(keys.value("MimeType"), "application/x-ronberika-lesson;");
        QCOMPARE(keys.value("NoDisplay"), "true");
        QCOMPARE(keys.value("Icon"), APP_ID);
        QVERIFY(!keys.contains("Path"));

        const QString validate = Tool("desktop-file-validate");
        QVERIFY(!validate.isEmpty());
        const Run run = RunTool(validate, {LessonEntryFile()});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, 0);
    }

    // The teacher's window from the menu (Education), in its own package.
    void teacherEntry() {
        if (!RBK_HAS_TEACHER)
            RBK_SKIP(QStringLiteral("the teacher's window is not built here"));
        const QString file = Installed("share/applications/" + APP_ID + ".Teacher.desktop");
        const QHash<QString, QString> keys = EntryKeys(file);
        QCOMPARE(keys.value("Type"), "Application");
        QCOMPARE(keys.value("Name"), "ロンベリカ 教師用");
        QCOMPARE(keys.value("Exec"), Installed("bin/ronberika-teacher") + " %f");
        QCOMPARE(keys.value("Categories"), "Education;Languages;");
        QCOMPARE(keys.value("Icon"), APP_ID);
        const Run run = RunTool(Tool("desktop-file-validate"), {file});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, 0);
        const QByteArray xml =
            Contents(Installed("share/metainfo/" + APP_ID + ".Teacher.metainfo.xml"));
        QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + APP_ID.toUtf8() +
                             ".Teacher.desktop<"));
    }

    // The students' package keeps its dependencies: the web engine is the
    // teacher's package's alone, with its program, entry, metainfo and pages.
    void teacherPackage() {
        if (!RBK_HAS_TEACHER)
            RBK_SKIP(QStringLiteral("the teacher's window is not built here"));
        const QString dpkgDeb = Tool("dpkg-deb");
        const Run students = RunTool(dpkgDeb, {"-f", deb, "Depends"});
        QVERIFY2(!students.out.contains("webengine") && !students.out.contains("pdf"),
                 qPrintable(students.out));
        const Run list = RunTool(dpkgDeb, {"-c", deb});
        QVERIFY(!list.out.contains("ronberika-teacher"));
        const Run fields = RunTool(dpkgDeb, {"-f", teacherDeb, "Package", "Depends"});
        QVERIFY2(fields.out.contains("Package: ronberika-teacher\n"), qPrintable(fields.out));
        for (const char* dependency : {"ronberika (= ", "libqt6webenginecore6", "libqt6pdfwidgets6",
                                       "libqt6webenginecore6-bin"})
            QVERIFY2(fields.out.contains(QString::fromLatin1(dependency)), qPrintable(fields.out));
        const Run files = RunTool(dpkgDeb, {"-c", teacherDeb});
        for (const QString& file : {QString("./usr/bin/ronberika-teacher"),
                                    "./usr/share/applications/" + APP_ID + ".Teacher.desktop",
                                    "./usr/share/metainfo/" + APP_ID + ".Teacher.metainfo.xml",
                                    QString("./usr/share/man/man1/ronberika-teacher.1.gz"),
                                    QString("./usr/share/man/ja/man1/ronberika-teacher.1.gz"),
                                    QString("./usr/share/doc/ronberika-teacher/copyright"),
                                    QString("./usr/share/doc/ronberika-teacher/changelog.gz")})
            QVERIFY2(files.out.contains(u' ' + file + u'\n'), qPrintable(file + " is not packed"));
    }

    // Validates the metainfo and that it names the installed desktop entry.
    void metainfo() {
        const QString appstream = Tool("appstreamcli");
        QVERIFY(!appstream.isEmpty());
        const Run run =
            RunTool(appstream, {"validate-tree", "--no-net", "--strict", prefix.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out));
        const QByteArray xml = Contents(Installed("share/metainfo/" + APP_ID + ".metainfo.xml"));
        QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + APP_ID.toUtf8() + ".desktop<"));
        QVERIFY(xml.contains("<project_license>GPL-2.0-or-later</project_license>"));
        // A software centre offers the program for a lesson file.
        QVERIFY(xml.contains("<mediatype>application/x-ronberika-lesson</mediatype>"));
        QVERIFY(xml.contains("<release version=\"" + VERSION.toUtf8() + "\""));
    }

    // Debian's copyright file in its machine-readable form (the source's
    // licence line left out).
    void copyright() {
        const QString text = QString::fromUtf8(Contents(Installed(DOC_DIR + "copyright")));
        QVERIFY(text.startsWith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
        QVERIFY(!text.contains(u'@' + QStringLiteral("PROJECT")));
        // Our code, and the default data made from verbiste's tables.
        QVERIFY(
            text.contains("Files: *\nCopyright: 2026 The Ronberika developers\nLicense: GPL-2+\n"));
        QVERIFY(text.contains("Files: */fra_verb.dat\nCopyright: 2003-2009 Pierre Sarrazin\n"));
        QVERIFY(text.contains("FreeDict"));
        QVERIFY(text.contains("\nLicense: GPL-2+\n This program is free software;"));
    }

    // The changelog and the man pages: gzipped with no name or time stamp
    // (the same bytes every build), at best compression, with the project's
    // version put in.
    void gzipped_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");  // what the text must match
        const QString version = QRegularExpression::escape(VERSION);
        QTest::newRow("changelog")
            << DOC_DIR + "changelog.gz"
            << "\\Aronberika \\(" + version +
                   "\\) unstable; urgency=medium\n\n(  .*\n|\n)+"
                   " -- Ronberika developers <ronberika@example.org>  "
                   "\\w{3}, \\d\\d \\w{3} \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}\n";
        for (const QString& page : ManPages())
            QTest::addRow("%s", qPrintable(page))
                << ManPath(page) << "^\\.TH \\S+ 1 .*\\b" + version + "\\b";
    }
    void gzipped() {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        const QByteArray bytes = Contents(Installed(file));
        QVERIFY2(bytes.size() > 18, qPrintable(file + " is missing or empty"));
        QCOMPARE(bytes.left(3), QByteArray("\x1f\x8b\x08"));
        QVERIFY2(!(bytes[3] & 0x08), "the file's name is inside");
        QCOMPARE(bytes.mid(4, 4), QByteArray(4, '\0'));  // no time stamp
        QCOMPARE(int(bytes[8]), 2);                      // gzip -9
        const QString text = QString::fromUtf8(Gunzipped(Installed(file)));
        // The row's pattern: no static one serves.
        const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
        // clazy:excludeall=use-static-qregularexpression
        const bool found = re.match(text).hasMatch();
        QVERIFY2(found, qPrintable(text.left(300)));
        QVERIFY(!text.contains(u'@' + QStringLiteral("PROJECT_VERSION@")));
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

    // The package: its fields, its files, and its desktop entry's paths under
    // /usr.
    void debPackage() {
        const QString dpkgDeb = Tool("dpkg-deb");
        QVERIFY(!dpkgDeb.isEmpty());
        QVERIFY2(!deb.isEmpty(), "no package was made");

        const Run fields =
            RunTool(dpkgDeb, {"-f", deb, "Package", "Version", "Depends", "Recommends"});
        QHash<QString, QString> field;
        for (const QString& line : fields.out.split(u'\n', Qt::SkipEmptyParts))
            field.insert(line.section(QStringLiteral(": "), 0, 0),
                         line.section(QStringLiteral(": "), 1));
        QCOMPARE(field.value("Package"), "ronberika");
        QCOMPARE(field.value("Version"), VERSION);
        const QString depends = field.value("Depends");
        for (const char* dependency :
             {"libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-qpa-plugins",
              "fonts-ipafont-gothic", "fonts-ipafont-mincho"})
            QVERIFY2(depends.contains(QString::fromLatin1(dependency)),
                     qPrintable(QStringLiteral("no %1 in %2").arg(dependency, depends)));
        // Public Qt API only: any Qt 6 patch release will do.
        QVERIFY2(!depends.contains("qt6-base-abi"), qPrintable(depends));
        // The teacher's tool builds from verbiste's tables; French speech
        // needs a speech server and its French voice, never required.
        QCOMPARE(field.value("Recommends"),
                 "verbiste, speech-dispatcher, speech-dispatcher-espeak-ng");
        for (const char* speech : {"speech-dispatcher", "espeak"})
            QVERIFY2(!depends.contains(QString::fromLatin1(speech)), qPrintable(depends));

        const Run list = RunTool(dpkgDeb, {"-c", deb});
        QCOMPARE(list.exitCode, 0);
        QStringList packed{"./usr/bin/ronberika",
                           "./usr/bin/ronberika-lesson",
                           "./usr/share/applications/" + APP_ID + ".desktop",
                           "./usr/share/applications/" + APP_ID + ".Lesson.desktop",
                           "./usr/share/mime/packages/ronberika-lesson.xml",
                           "./usr/share/metainfo/" + APP_ID + ".metainfo.xml",
                           "./usr/share/icons/hicolor/48x48/apps/" + APP_ID + ".png",
                           "./usr/" + DOC_DIR + "guide/ja.md",
                           "./usr/" + DOC_DIR + "screenshots/main.png",
                           "./usr/" + DOC_DIR + "README.ja.md",
                           "./usr/" + DOC_DIR + "copyright",
                           "./usr/" + DOC_DIR + "changelog.gz",
                           "./usr/" + DOC_DIR + "README.md"};
        for (const QString& page : ManPages())
            if (!page.contains("ronberika-teacher"))
                packed << "./usr/" + ManPath(page);
        for (const QString& file : packed)
            QVERIFY2(list.out.contains(u' ' + file + u'\n'), qPrintable(file + " is not packed"));

        QTemporaryDir unpacked;
        QCOMPARE(RunTool(dpkgDeb, {"-x", deb, unpacked.path()}).exitCode, 0);
        const QHash<QString, QString> keys =
            EntryKeys(unpacked.filePath("usr/share/applications/" + APP_ID + ".desktop"));
        QCOMPARE(keys.value("Exec"), "/usr/bin/ronberika");
        QCOMPARE(keys.value("Path"), "/usr/share/ronberika");
        QCOMPARE(
            EntryKeys(unpacked.filePath("usr/share/applications/" + APP_ID + ".Lesson.desktop"))
                .value("Exec"),
            "/usr/bin/ronberika-lesson %f");
        // The package's documents are the installed ones.
        for (const char* doc : {"copyright", "changelog.gz"})
            QCOMPARE(Contents(unpacked.filePath("usr/" + DOC_DIR + doc)),
                     Contents(Installed(DOC_DIR + doc)));
    }

    // What Debian's package checker says: no error and no warning (notes are
    // fine). Run where lintian is installed; the test command installs it.
    void lintianClean() {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty())
            RBK_SKIP(QStringLiteral("lintian is not installed"));
        QVERIFY2(!deb.isEmpty(), "no package was made");
        QStringList debs{deb};
        if (RBK_HAS_TEACHER)
            debs << teacherDeb;
        const Run run = RunTool(lintian, QStringList{"--fail-on", "error,warning"} + debs, 240000);
        QStringList complaints;
        for (const QString& line : run.out.split(u'\n'))
            if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
                complaints << line;
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(u'\n')));
        QVERIFY2(run.exitCode == 0, qPrintable(run.out));
    }
};

QTEST_MAIN(TestInstall)
#include "test_install.moc"
