// SPDX-License-Identifier: GPL-2.0-or-later
// The verb store on real files in a temporary working folder.
#include "support.h"

#include "data/verb_store.h"

#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace data;

namespace {

// Gathers what FillVerbList hands over, so that a test can compare the names themselves and also
// how many AddItems calls they arrived in.
struct Names : ListSink {
    QStringList items;
    int batches = 0;
    void AddItems(const QStringList& more) override {
        items += more;
        ++batches;
    }
};

// The handles of this process open on the file at `path`.
QList<int> HandlesOn(const QString& path) {
    // The links under /proc/self/fd name the resolved file, so the path is resolved before it is
    // compared. For a path that does not exist canonicalFilePath() is empty, and the test on
    // target below then keeps the list empty instead of matching entries that have no link target
    // either.
    const QString target = QFileInfo(path).canonicalFilePath();
    QList<int> fds;
    const QDir proc(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : proc.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (!target.isEmpty() && QFileInfo(proc.filePath(fd)).symLinkTarget() == target)
            fds << fd.toInt();
    return fds;
}

// A store whose failures are recorded instead of ending the program.
struct Store {
    // A test reads reports after each step: an empty list means that no failure was raised, and
    // one entry that a single failure was.
    VerbStore store;
    QStringList reports;
    Store() {
        // The handler captures this, so a Store has to stay at the address where it was built; the
        // tests keep it as a local variable.
        store.onFatal = [this](const QString& r) { reports << r; };
    }
};

}  // namespace

// Each test makes its own folder first and its store second, so the store is destroyed before the
// folder goes. A record is 53 fields of 20 bytes, 1060 in all; record numbers start at 1 and field
// numbers at 0.
class TestVerbStore : public QObject {
    Q_OBJECT
private slots:
    // The count is the size divided by 1060, rounded to the nearest whole number, and a tie goes
    // to the even one: 1589 bytes give 1 and 1591 give 2, while 2650 (2.5) gives 2 and 3710 (3.5)
    // gives 4.
    void countsByLength_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("records");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one record") << 1060 << 1;
        QTest::newRow("one byte short of one and a half") << 1589 << 1;
        QTest::newRow("one byte over one and a half") << 1591 << 2;
        QTest::newRow("two and a half") << 2650 << 2;
        QTest::newRow("three and a half") << 3710 << 4;
    }
    // The listing has to agree with the count in every row, also where the last record is partly
    // missing or a tail of the file is left out.
    void countsByLength() {
        QFETCH(int, bytes);
        QFETCH(int, records);
        WorkDir dir;
        dir.WriteData(QByteArray(bytes, ' '));
        Store s;
        s.store.OpenVerbFile();
        QCOMPARE(s.store.REC_COUNT(), qint64(records));
        Names names;
        s.store.FillVerbList(names);
        QCOMPARE(names.items.size(), records);
        QVERIFY(s.reports.isEmpty());
    }

    // The names are out of alphabetical order on purpose of the check: a list that sorted them
    // would fail the first comparison.
    void listsInFileOrderWithTrailingSpaces() {
        WorkDir dir;
        dir.WriteData(NumberedRecord("venir") + NumberedRecord("aimer") + NumberedRecord("finir"));
        Store s;
        s.store.OpenVerbFile();
        Names names;
        s.store.FillVerbList(names);
        QCOMPARE(names.items, QStringList({Padded("venir"), Padded("aimer"), Padded("finir")}));
        // The whole list arrives in a single AddItems call, so a sink is not updated once per
        // name.
        QCOMPARE(names.batches, 1);
        QCOMPARE(names.items[1], "aimer" + QString(15, u' '));
        // A second list gets the same names, decoded once for both.
        Names again;
        s.store.FillVerbList(again);
        QCOMPARE(again.items, names.items);
        // This compares addresses, not text: equal pointers show that both lists share one decoded
        // string, where a second decoding would give an equal string at another address.
        QCOMPARE(again.items[2].constData(), names.items[2].constData());
    }

    void readsOneRecordAsItsFields() {
        WorkDir dir;
        dir.WriteData(NumberedRecord("venir") + NumberedRecord("aimer"));
        Store s;
        s.store.OpenVerbFile();
        // Before the first read the record number is 0, which is no record's number.
        QCOMPARE(s.store.REC_NO(), qint64(0));
        // One read is seen in three ways: through the returned view, through REC_NO(), and through
        // VERB_REC(), which shows the same record. NumberedRecord puts the field's number after
        // the name, so "aimer.5" proves that the first person of the present is field 5, and
        // "aimer.52" that the last imperative form is field 52.
        const RecordView r = s.store.ReadVerbRec(2);
        QCOMPARE(s.store.REC_NO(), qint64(2));
        QCOMPARE(r.Field(NAME_FIELD).Text(), Padded("aimer"));
        QCOMPARE(r.Field(PAST_PART_FIELD).Text(), Padded("aimer.1"));
        QCOMPARE(r.Field(GERUND_FIELD).Text(), Padded("aimer.4"));
        QCOMPARE(r.Conj(IND_PRESENT, JE).Text(), Padded("aimer.5"));
        QCOMPARE(r.Conj(IMPERATIVE, ILS).Text(), Padded("aimer.52"));
        QCOMPARE(s.store.VERB_REC().Field(NAME_FIELD).Text(), Padded("aimer"));
        // A number outside the records reads as a blank record.
        for (qint64 n : {qint64(0), qint64(3)}) {
            const RecordView none = s.store.ReadVerbRec(n);
            QCOMPARE(none.Field(NAME_FIELD), FIX20::Spaces());
            QCOMPARE(none.Conj(IMPERATIVE, ILS), FIX20::Spaces());
        }
    }

    void oddBytesListWithoutFailing() {
        WorkDir dir;
        QByteArray bad = Record({"x"});
        // The length 6 is given because the bytes hold a NUL, where a plain C string would end.
        // The literal is split after \xfd since the letters a and b are hex digits and would
        // otherwise be read as part of that escape.
        bad.replace(0, 6,
                    QByteArray("\x80\xfd"
                               "ab\0c",
                               6));
        dir.WriteData(Record({"aimer 愛する"}) + bad);
        Store s;
        s.store.OpenVerbFile();
        Names names;
        s.store.FillVerbList(names);
        QCOMPARE(names.items.size(), 2);
        QCOMPARE(names.items[0], Padded("aimer 愛する"));
        // The name still has its 20 characters: bytes that cannot be decoded become U+FFFD one for
        // one, and the NUL does not cut the text short.
        QCOMPARE(names.items[1].size(), 20);
        QVERIFY(names.items[1].startsWith(QStringLiteral("\uFFFD\uFFFDab")));
        QVERIFY(s.reports.isEmpty());
    }

    void partialLastRecordReadsAsSpaces() {
        WorkDir dir;
        // Two and a half records count 2; one and a half plus a byte counts 2 too.
        dir.WriteData(NumberedRecord("aimer") + NumberedRecord("finir").left(531));
        Store s;
        s.store.OpenVerbFile();
        QCOMPARE(s.store.REC_COUNT(), qint64(2));
        const RecordView r = s.store.ReadVerbRec(2);
        QCOMPARE(r.Field(NAME_FIELD).Text(), Padded("finir"));
        QCOMPARE(r.Field(25).Text(), Padded("finir.25"));  // bytes 500..519, all there
        QCOMPARE(r.Field(26).Text(), Padded("finir.26"));  // cut after its text: the rest is spaces
        QCOMPARE(r.Field(27), FIX20::Spaces());            // wholly missing
        QCOMPARE(r.Field(52), FIX20::Spaces());
        Names names;
        s.store.FillVerbList(names);
        QCOMPARE(names.items, QStringList({Padded("aimer"), Padded("finir")}));
    }

    void absentFileIsCreatedEmpty() {
        WorkDir dir;
        Store s;
        s.store.OpenVerbFile();
        QCOMPARE(s.store.REC_COUNT(), qint64(0));
        QVERIFY(s.reports.isEmpty());
        // HandlesOn also gives an empty list for a file that does not exist, so the check of
        // exists() below is needed to give this one its meaning.
        QVERIFY(HandlesOn(dir.FilePath("fra_verb.dat")).isEmpty());
        QFileInfo info(dir.FilePath("fra_verb.dat"));
        QVERIFY(info.exists());
        QCOMPARE(info.size(), 0);
        QVERIFY(info.isFile() && !info.isSymLink());
    }

    void neverWrites() {
        WorkDir dir;
        const QByteArray bytes = NumberedRecord("aimer") + NumberedRecord("finir");
        dir.WriteData(bytes);
        const QByteArray path = dir.FilePath("fra_verb.dat").toLocal8Bit();
        struct stat before {};
        QCOMPARE(::stat(path.constData(), &before), 0);
        {
            // The store lives in a block of its own, so that it is destroyed before the second
            // stat and a write made on closing would show too.
            Store s;
            s.store.OpenVerbFile();
            Names names;
            s.store.FillVerbList(names);
            s.store.ReadVerbRec(1);
            s.store.OpenVerbFile();  // a second opening changes nothing
            s.store.ReadVerbRec(2);
        }
        struct stat after {};
        QCOMPARE(::stat(path.constData(), &after), 0);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        // The nanoseconds matter: rewriting the file with the same bytes would leave size and
        // content equal, and within one second the seconds as well.
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QFile f(QString::fromLocal8Bit(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        // QDir::Hidden is included so that a lock or temporary file left beside the data would be
        // found.
        QCOMPARE(QDir(dir.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"fra_verb.dat"});
    }

    // The handle is closed once the bytes are in: at once for a small file,
    // after ReadNow (the menu's first paint) for a large one, which until then
    // is open for reading only.
    void handleClosedOnceRead_data() {
        QTest::addColumn<int>("records");
        QTest::newRow("small") << 3;
        // 990 is the smallest count that reaches 1 MiB: 990 × 1060 = 1049400 bytes against
        // 1048576, while 989 records give 1048340.
        QTest::newRow("1 MiB or more") << 990;
    }
    void handleClosedOnceRead() {
        QFETCH(int, records);
        WorkDir dir;
        QByteArray bytes;
        for (int n = 1; n <= records; ++n) bytes += NumberedRecord(QStringLiteral("v%1").arg(n));
        dir.WriteData(bytes);
        const QString path = dir.FilePath("fra_verb.dat");
        Store s;
        s.store.OpenVerbFile();
        QCOMPARE(s.store.REC_COUNT(), qint64(records));
        const QList<int> open = HandlesOn(path);
        if (bytes.size() >= (1 << 20)) {
            QCOMPARE(open.size(), 1);
            // Writing through the store's own descriptor fails if it was opened for reading only.
            // Trying to open the file for writing would prove nothing, since root may do that
            // whatever the mode says.
            QCOMPARE(::write(open[0], "x", 1), ssize_t(-1));  // whatever the file's permissions
            QVERIFY(s.store.ReadNow());
        }
        QCOMPARE(HandlesOn(path), QList<int>());
        // The last field of the last record is the end of the file, so this shows that the whole
        // file was read before the handle went.
        QCOMPARE(s.store.ReadVerbRec(records).Conj(IMPERATIVE, ILS).Text(),
                 Padded(QStringLiteral("v%1.52").arg(records)));
        QVERIFY(s.reports.isEmpty());
    }

    void failuresAreReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a directory") << "dir"
                                     << "フォルダーです";
        QTest::newRow("a FIFO") << "fifo"
                                << "名前付きパイプです";
        QTest::newRow("a link to a device") << "device"
                                            << "デバイスです";
        QTest::newRow("a dangling link") << "dangling"
                                         << "リンク先がありません";
        QTest::newRow("a link loop") << "loop"
                                     << "リンクが循環しています";
        QTest::newRow("a folder where nothing can be created") << "gone"
                                                               << "を作成できません";
        // A regular file whose first bytes fail with EIO: the process's own
        // memory, whose low addresses are not mapped.
        QTest::newRow("a file that cannot be read") << "unreadable"
                                                    << "を読めません: 読み込みエラーです";
    }
    // Each kind puts something other than a readable data file at the name, or takes the folder
    // away. The store must report once, name the file and the cause, and stay closed with a count
    // of 0.
    void failuresAreReported() {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        WorkDir dir;
        const QByteArray name = "fra_verb.dat";
        if (kind == "dir")
            QVERIFY(QDir(dir.Path()).mkdir(name));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        if (kind == "device")
            QCOMPARE(::symlink("/dev/null", name.constData()), 0);
        if (kind == "dangling")
            QCOMPARE(::symlink("elsewhere.dat", name.constData()), 0);
        // The link names itself, so following it ends in ELOOP.
        if (kind == "loop")
            QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        if (kind == "gone")
            QVERIFY(QDir(dir.Path()).removeRecursively());
        if (kind == "unreadable")
            QCOMPARE(::symlink("/proc/self/mem", name.constData()), 0);
        dir.Snapshot();

        Store s;
        s.store.OpenVerbFile();  // a FIFO must not block here
        QCOMPARE(s.reports.size(), 1);
        QVERIFY2(s.reports[0].contains("fra_verb.dat"), qPrintable(s.reports[0]));
        QVERIFY2(s.reports[0].contains(cause), qPrintable(s.reports[0]));
        QCOMPARE(s.store.REC_COUNT(), qint64(0));
        QVERIFY(!s.store.IsOpen());
        // Opening with O_CREAT follows a dangling link and would make the file it points to, so
        // the link's target must still be absent.
        if (kind == "dangling")
            QVERIFY(!QFileInfo::exists(dir.FilePath("elsewhere.dat")));
    }

    void removedWhileOpenStillReads() {
        WorkDir dir;
        dir.WriteData(NumberedRecord("aimer"));
        Store s;
        s.store.OpenVerbFile();
        dir.ExpectChanges();
        QVERIFY(QFile::remove(dir.FilePath("fra_verb.dat")));
        // One record is far below 1 MiB, so its bytes were read at the opening and the name is no
        // longer needed.
        QCOMPARE(s.store.ReadVerbRec(1).Field(NAME_FIELD).Text(), Padded("aimer"));
        QVERIFY(s.reports.isEmpty());
    }

    // What the first opening read is what every later list and read give,
    // however the file is written meanwhile.
    void writtenOverWhileOpenReadsAsFirstRead_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("copied over with other records") << "copy";
        QTest::newRow("truncated to fewer") << "truncate";
        QTest::newRow("truncated to nothing") << "empty";
        QTest::newRow("appended to") << "append";
    }
    // The file holds two records at the first opening. Afterwards it holds 3, 1, 0 or 3 according
    // to the row, yet the expected values below are the same for all rows.
    void writtenOverWhileOpenReadsAsFirstRead() {
        QFETCH(QString, change);
        WorkDir dir;
        dir.WriteData(NumberedRecord("aimer") + NumberedRecord("finir"));
        Store s;
        s.store.OpenVerbFile();
        dir.ExpectChanges();
        QFile f(dir.FilePath("fra_verb.dat"));
        if (change == "copy") {  // as cp does: the same file, truncated and written
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray other =
                NumberedRecord("luire") + NumberedRecord("venir") + NumberedRecord("aller");
            QCOMPARE(f.write(other), other.size());
        }
        // resize() works on the closed file by its name and leaves exactly the first record.
        if (change == "truncate")
            QVERIFY(f.resize(1060));
        if (change == "empty")
            QVERIFY(f.resize(0));
        if (change == "append") {
            QVERIFY(f.open(QIODevice::Append));
            QCOMPARE(f.write(NumberedRecord("venir")), qint64(RECORD_BYTES));
        }
        f.close();

        s.store.OpenVerbFile();  // opening again changes nothing
        QCOMPARE(s.store.REC_COUNT(), qint64(2));
        Names names;
        s.store.FillVerbList(names);
        QCOMPARE(names.items, QStringList({Padded("aimer"), Padded("finir")}));
        const RecordView second = s.store.ReadVerbRec(2);
        QCOMPARE(second.Field(NAME_FIELD).Text(), Padded("finir"));
        QCOMPARE(second.Conj(IMPERATIVE, ILS).Text(), Padded("finir.52"));
        QCOMPARE(s.store.ReadVerbRec(1).Conj(IND_PRESENT, JE).Text(), Padded("aimer.5"));
        QVERIFY(s.reports.isEmpty());
    }

    // A file beyond the record bound is a fault at its opening, before a list
    // is filled from it; up to the bound every record lists.
    void recordBound_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("fits");
        // The rows lie around the rounding edge: half a record is 530 bytes, so the bound plus 530
        // is a tie and rounds down to the even bound, and one byte more rounds up past it.
        const qint64 bound = VerbStore::MAX_RECORDS * RECORD_BYTES;
        QTest::newRow("exactly the bound") << bound << true;
        QTest::newRow("half a record more: the tie rounds to the even bound")
            << bound + 530 << true;
        QTest::newRow("one byte more: past the bound") << bound + 531 << false;
        QTest::newRow("a sparse 8 TiB file") << (qint64(8) << 40) << false;
    }
    void recordBound() {
        QFETCH(qint64, bytes);
        QFETCH(bool, fits);
        WorkDir dir;
        dir.WriteData(QByteArray());
        QVERIFY(QFile::resize(dir.FilePath("fra_verb.dat"), bytes));  // sparse: nothing written
        dir.Snapshot();
        Store s;
        s.store.OpenVerbFile();
        // A refused file must leave nothing usable behind, so there is no list to check and the
        // test ends in this branch.
        if (!fits) {
            QCOMPARE(s.reports.size(), 1);
            QVERIFY2(s.reports[0].contains("fra_verb.dat を開けません: レコードが多すぎます"),
                     qPrintable(s.reports[0]));
            QVERIFY2(s.reports[0].contains(QString::number(VerbStore::MAX_RECORDS)),
                     qPrintable(s.reports[0]));
            QCOMPARE(s.store.REC_COUNT(), qint64(0));
            QVERIFY(!s.store.IsOpen());
            return;
        }
        QVERIFY(s.reports.isEmpty());
        QCOMPARE(s.store.REC_COUNT(), VerbStore::MAX_RECORDS);
        Names names;
        s.store.FillVerbList(names);
        QCOMPARE(names.items.size(), qsizetype(VerbStore::MAX_RECORDS));
        // Padded("") shows that a name of NUL bytes is listed as blanks, like a name of spaces.
        QCOMPARE(names.items.last(), Padded(""));  // NULs only: an empty name
    }

    // The file opened first serves every later opening, whatever the name
    // names meanwhile: the data tool replaces the file by rename.
    void laterOpeningsKeepTheFirstFile() {
        WorkDir dir;
        dir.WriteData(NumberedRecord("aimer") + NumberedRecord("finir") + NumberedRecord("venir"));
        Store s;
        s.store.OpenVerbFile();
        dir.ExpectChanges();
        QFile next(dir.FilePath("next.dat"));
        QVERIFY(next.open(QIODevice::WriteOnly));
        QCOMPARE(next.write(NumberedRecord("manger")), qint64(RECORD_BYTES));
        next.close();
        // rename() puts another file under the name, while the first one lives on without it. A
        // store that went back to the name would now count 1 record instead of 3.
        QCOMPARE(::rename("next.dat", "fra_verb.dat"), 0);

        s.store.OpenVerbFile();
        QCOMPARE(s.store.REC_COUNT(), qint64(3));
        Names names;
        s.store.FillVerbList(names);
        QCOMPARE(names.items, QStringList({Padded("aimer"), Padded("finir"), Padded("venir")}));
        QCOMPARE(s.store.ReadVerbRec(1).Conj(IND_PRESENT, JE).Text(), Padded("aimer.5"));
        QVERIFY(s.reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVerbStore)
#include "test_verb_store.moc"
