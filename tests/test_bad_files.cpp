// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on every kind of bad "fra_verb.dat", as a learner meets
// it: what it says, how it ends, that it never hangs, and that nothing in the
// working folder, the home folder or anywhere a link points to is written.
// Each run is rbk_driver in a fresh folder; where the program shows its menu
// the driver tours both verb screens and prints what they list and expect.
#include "support.h"

#include "data/verb_store.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace data;

namespace {

// One verb whose imperative ends in a form of all 20 bytes, so a file one
// byte short shows its cut; its other tenses hold "x".
QByteArray Aimer() {
    QStringList fields{"aimer 愛する", "aime'", "aimant", "avoir", "en aimant"};
    for (int k = 0; k < 42; ++k) fields << "x";
    fields += QStringList{"", "aime", "", "aimons", "aimez", "abcdefghijklmnopqrst"};
    return Record(fields);
}
const QStringList AIMER_IMPERATIVE{"", "aime", "", "aimons", "aimez", "abcdefghijklmnopqrst"};
const QStringList AIMER_PARTICIPLES{"aime'", "aimant", "avoir", "en aimant"};

QByteArray Finir() {
    return Record(
        {"finir", "fini", "finissant", "avoir", "en finissant", "finis", "finis", "finit"});
}

// A field whose last byte starts a two-byte character: the next field's
// first byte is not taken to finish it.
const QByteArray LEAD_AT_END = QByteArray(19, 'y') + "\x82";
const QString LEAD_AT_END_TEXT = QString(19, u'y') + QStringLiteral("\uFFFD");

// What the driver's tour prints for a file whose last verb expects these forms.
QStringList Tour(int count, const QString& first, const QString& last, const QStringList& verbForms,
                 const QStringList& partForms) {
    QStringList lines{"SHOWN ロンベリカ", "SHOWN 動詞の活用練習"};
    auto list = [&](const QString& screen) {
        lines << QStringLiteral("LIST %1 %2").arg(screen).arg(count)
              << "FIRST " + Bracketed(Padded(first)) << "LAST " + Bracketed(Padded(last));
    };
    list("動詞の活用練習");
    lines << "MSG 時制を選択してください";
    for (int i = 0; i < 6; ++i)
        lines << QStringLiteral("ANSWER %1 ").arg(i) + Bracketed(Padded(verbForms[i]));
    lines << "SHOWN ロンベリカ"
          << "SHOWN 分詞の活用練習";
    list("分詞の活用練習");
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("ANSWER %1 ").arg(i) + Bracketed(Padded(partForms[i]));
    lines << "SHOWN ロンベリカ"
          << "END";
    return lines;
}

const QStringList NO_DATA{"MSG 活用表データがありません"};
// Stands for the one report line of a failure: "MSG", the file, the cause.
const QString REPORT = QStringLiteral("{report}");

// Runs as an unprivileged user: setpriv as root, else the user we are.
// Empty with a reason in `why` when that cannot be done here.
QStringList Unprivileged(QString* why) {
    if (::geteuid() != 0)
        return {};
    QStringList setpriv{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    const auto runs = [&](const QString& driver) {
        QProcess probe;
        probe.start(setpriv.first(), setpriv.mid(1) + QStringList{"test", "-x", driver});
        return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
               probe.exitCode() == 0;
    };
    if (runs(DriverPath()))
        return setpriv;
    // nobody cannot reach the build tree (a clone under a folder only its
    // owner may enter): a copy of the driver in a folder open to all runs.
    static QTemporaryDir copies;
    const QString copy = copies.filePath("driver");
    if (!QFile::exists(copy) && QFile::copy(DriverPath(), copy))
        ::chmod(QFile::encodeName(copies.path()), 0755);
    if (!runs(copy)) {
        *why = "setpriv cannot run the driver as nobody here";
        return {};
    }
    qputenv("RBK_DRIVER", QFile::encodeName(copy));
    // The sanitizer tree's leak suppressions sit in the source tree, as far
    // out of nobody's reach: they go beside the copy.
    QByteArray lsan = qgetenv("LSAN_OPTIONS");
    const qsizetype at = lsan.indexOf("suppressions=");
    if (at >= 0) {
        const qsizetype from = at + qsizetype(sizeof "suppressions=") - 1;
        qsizetype end = lsan.indexOf(':', from);
        if (end < 0)
            end = lsan.size();
        const QString supp = copies.filePath("lsan.supp");
        if (!QFile::exists(supp) &&
            !QFile::copy(QFile::decodeName(lsan.mid(from, end - from)), supp)) {
            *why = "the leak suppressions cannot be copied where nobody may read them";
            return {};
        }
        lsan.replace(from, end - from, QFile::encodeName(supp));
        qputenv("LSAN_OPTIONS", lsan);
    }
    return setpriv;
}

}  // namespace

class TestBadFiles : public QObject {
    Q_OBJECT
private slots:
    void wholeProgram_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("bytes");  // the data file's, for "file"
        QTest::addColumn<QString>("mode");      // the driver's argument
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QString>("cause");  // in the report, for rows that fail

        const QByteArray aimer = Aimer();
        const QStringList blank(6, QString());
        QTest::newRow("absent: created empty, no data")
            << "absent" << QByteArray() << "tour" << 0 << NO_DATA << "";
        QTest::newRow("absent in a folder that has been removed")
            << "removed folder" << QByteArray() << "tour" << 1 << QStringList{REPORT}
            << "を作成できません: ファイルがありません";
        QTest::newRow("absent in a read-only folder, unprivileged")
            << "read-only folder" << QByteArray() << "tour" << 1 << QStringList{REPORT}
            << "を作成できません: アクセスが許可されていません";
        QTest::newRow("read-only file in a read-only folder, unprivileged: reads")
            << "read-only folder" << aimer << "tour" << 0
            << Tour(1, "aimer 愛する", "aimer 愛する", AIMER_IMPERATIVE, AIMER_PARTICIPLES) << "";
        QTest::newRow("a directory") << "dir" << QByteArray() << "tour" << 1 << QStringList{REPORT}
                                     << "を開けません: フォルダーです";
        QTest::newRow("a FIFO: no hang")
            << "fifo" << QByteArray() << "tour" << 1 << QStringList{REPORT}
            << "を開けません: 名前付きパイプです";
        QTest::newRow("a link to a device") << "device link" << QByteArray() << "tour" << 1
                                            << QStringList{REPORT} << "を開けません: デバイスです";
        QTest::newRow("a dangling link: its target is not created")
            << "dangling link" << QByteArray() << "tour" << 1 << QStringList{REPORT}
            << "を開けません: リンク先がありません";
        QTest::newRow("a dangling link into another folder: nothing created there")
            << "dangling link elsewhere" << QByteArray() << "tour" << 1 << QStringList{REPORT}
            << "を開けません: リンク先がありません";
        QTest::newRow("a link loop")
            << "link loop" << QByteArray() << "tour" << 1 << QStringList{REPORT}
            << "を開けません: リンクが循環しています";
        QTest::newRow("a link to a file elsewhere: read through, untouched")
            << "link elsewhere" << aimer << "tour" << 0
            << Tour(1, "aimer 愛する", "aimer 愛する", AIMER_IMPERATIVE, AIMER_PARTICIPLES) << "";
        QTest::newRow("0 bytes") << "file" << QByteArray() << "tour" << 0 << NO_DATA << "";
        QTest::newRow("1 byte: no whole record")
            << "file" << QByteArray("a") << "tour" << 0 << NO_DATA << "";
        QStringList cut = AIMER_IMPERATIVE;
        cut[5] = "abcdefghijklmnopqrs";
        QTest::newRow("1059 bytes: one verb, the missing byte a space")
            << "file" << aimer.left(1059) << "tour" << 0
            << Tour(1, "aimer 愛する", "aimer 愛する", cut, AIMER_PARTICIPLES) << "";
        QTest::newRow("1060 bytes: one verb")
            << "file" << aimer << "tour" << 0
            << Tour(1, "aimer 愛する", "aimer 愛する", AIMER_IMPERATIVE, AIMER_PARTICIPLES) << "";
        QTest::newRow("1061 bytes: one verb, the extra byte ignored")
            << "file" << aimer + "Z"
            << "tour" << 0
            << Tour(1, "aimer 愛する", "aimer 愛する", AIMER_IMPERATIVE, AIMER_PARTICIPLES) << "";
        // 600 bytes hold the name, the participles and the first four tenses.
        QTest::newRow("a partial final record: what is missing is blank")
            << "file" << aimer + aimer + Finir().left(600) << "tour" << 0
            << Tour(3, "aimer 愛する", "finir", blank,
                    {"fini", "finissant", "avoir", "en finissant"})
            << "";
        QTest::newRow("undecodable and NUL bytes in every field")
            << "file" << EveryField(DamagedField()) + EveryField(LEAD_AT_END) << "tour" << 0
            << Tour(2, DamagedText(), LEAD_AT_END_TEXT, QStringList(6, LEAD_AT_END_TEXT),
                    QStringList(4, LEAD_AT_END_TEXT))
            << "";
        // Reported as the file is opened at start-up, before a list is made
        // (a list of its 8 billion records would exhaust the memory).
        QTest::newRow("a sparse 8 TiB file: too many records")
            << "sparse" << QByteArray::number(qint64(8) << 40) << "tour" << 1 << QStringList{REPORT}
            << "を開けません: レコードが多すぎます";
        QTest::newRow("one record past the bound")
            << "sparse" << QByteArray::number((VerbStore::MAX_RECORDS + 1) * RECORD_BYTES) << "tour"
            << 1 << QStringList{REPORT} << "を開けません: レコードが多すぎます";
        // A regular file whose first bytes fail with EIO, as a failing disk's
        // do: the program's own memory, whose low addresses are not mapped.
        QTest::newRow("a read error at the opening: reported, the program ends")
            << "unreadable link" << QByteArray() << "tour" << 1 << QStringList{REPORT}
            << "を読めません: 読み込みエラーです";
    }
    void wholeProgram() {
        QFETCH(QString, setup);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mode);
        QFETCH(int, exitCode);
        QFETCH(QStringList, out);
        QFETCH(QString, cause);

        WorkDir dir;
        QTemporaryDir elsewhere;  // for links out of the working folder
        const QByteArray name = VERB_FILE_NAME;
        QStringList prefix;
        QStringList env;
        QTemporaryDir runtime;  // the unprivileged user's own XDG_RUNTIME_DIR
        if (setup == "file")
            dir.WriteData(bytes);
        if (setup == "sparse") {
            dir.WriteData(QByteArray());
            QVERIFY(QFile::resize(dir.FilePath(name), bytes.toLongLong()));
        }
        if (setup == "dir")
            QVERIFY(QDir(dir.Path()).mkdir(name));
        if (setup == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        if (setup == "device link")
            QCOMPARE(::symlink("/dev/null", name.constData()), 0);
        if (setup == "dangling link")
            QCOMPARE(::symlink("verbs.dat", name.constData()), 0);
        if (setup == "dangling link elsewhere")
            QCOMPARE(
                ::symlink(QFile::encodeName(elsewhere.filePath("verbs.dat")), name.constData()), 0);
        if (setup == "link loop")
            QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        if (setup == "unreadable link")
            QCOMPARE(::symlink("/proc/self/mem", name.constData()), 0);
        if (setup == "link elsewhere") {
            QFile target(elsewhere.filePath("verbs.dat"));
            QVERIFY(target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size());
            target.close();
            QCOMPARE(::symlink(QFile::encodeName(target.fileName()), name.constData()), 0);
        }
        if (setup == "removed folder") {
            // The folder goes after the program starts in it, before it opens the file.
            prefix =
                QStringList{"/bin/sh", "-c", "cd \"$1\" && rmdir \"$1\" && shift && exec \"$@\"",
                            "sh", dir.Path()};
            dir.ExpectChanges();  // the folder itself goes, by the test's hand
        }
        if (setup == "read-only folder") {
            QString why;
            prefix = Unprivileged(&why);
            if (!why.isEmpty())
                RBK_SKIP(why);
            if (!bytes.isEmpty())
                dir.WriteData(bytes);
            if (!prefix.isEmpty()) {
                QCOMPARE(::chown(QFile::encodeName(runtime.path()), 65534, 65534), 0);
                env << "XDG_RUNTIME_DIR=" + runtime.path();
            }
            if (!bytes.isEmpty())
                QCOMPARE(::chmod(name.constData(), 0444), 0);
            QCOMPARE(::chmod(QFile::encodeName(dir.Path()), 0555), 0);
        }
        dir.Snapshot();
        const FolderState elsewhereBefore = FolderState::Of(elsewhere.path());
        const FolderState runtimeBefore = FolderState::Of(runtime.path());

        DriverRun run = RunDriver(dir.Path(), {mode}, prefix, env);
        QVERIFY2(run.finished, "the program hung");

        // The report names the file where it is; in a folder that is gone, by its bare name.
        const QString named =
            setup == "removed folder"
                ? QString::fromLatin1(name)
                : QFileInfo(dir.Path()).canonicalFilePath() + u'/' + QString::fromLatin1(name);
        const QStringList lines = run.OutLines();
        QCOMPARE(lines.size(), out.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (out[i] != REPORT) {
                QCOMPARE(lines[i], out[i]);
                continue;
            }
            // The report names the file and the cause, in the box and on standard error.
            QVERIFY2(lines[i].startsWith("MSG " + named + " " + cause), qPrintable(lines[i]));
            QCOMPARE(lines[i].mid(4), run.err.trimmed().split(u'\n').last());
        }
        QCOMPARE(run.exitCode, exitCode);

        // Nothing written: here, where a link points, in the home folders.
        if (setup == "removed folder")
            QVERIFY(!QFileInfo::exists(dir.Path()));
        QCOMPARE(dir.Written(), QStringList());
        QCOMPARE(elsewhereBefore.Diff(FolderState::Of(elsewhere.path())), QStringList());
        QCOMPARE(runtimeBefore.Diff(FolderState::Of(runtime.path())), QStringList());
        if (setup == "absent") {
            QFileInfo data(dir.FilePath(name));
            QVERIFY(data.isFile() && !data.isSymLink());
            QCOMPARE(data.size(), 0);
        }
        if (setup == "read-only folder") {
            dir.ExpectChanges();  // the test gives the folder back its write bit to clean up
            QCOMPARE(::chmod(QFile::encodeName(dir.Path()), 0700), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestBadFiles)
#include "test_bad_files.moc"
