// SPDX-License-Identifier: GPL-2.0-or-later
// Reading any verb data file: the faults `check` reports, and the
// tab-separated form that `import` and `export` turn records into and back.
#include "support.h"

#include "data/verb_record.h"
#include "tools/verb_file.h"

#include <QTest>

#include <set>

using namespace data;

namespace {

// A full, clean record: every slot filled but the imperative's je, il, ils.
QByteArray GoodRecord() {
    QStringList fields{"aimer 愛する", "aime'", "aimant", "avoir", "en aimant"};
    for (int k = 0; k < CONJ_COUNT; ++k) {
        const int person = k % PERSON_COUNT;
        const bool none = k / PERSON_COUNT == 7 && (person == 0 || person == 2 || person == 5);
        fields << (none ? QString() : QStringLiteral("aime%1").arg(k));
    }
    return Record(fields);
}

// An impersonal verb: only il forms, no present participle or gerund.
QByteArray ImpersonalRecord() {
    QStringList fields{"falloir", "fallu", "", "avoir", ""};
    for (int k = 0; k < CONJ_COUNT; ++k)
        fields << (k % PERSON_COUNT == 2 && k / PERSON_COUNT < 7 ? QStringLiteral("faut")
                                                                 : QString());
    return Record(fields);
}

QByteArray WithField(QByteArray rec, int k, const QByteArray& bytes) {
    return rec.replace(k * FIELD_BYTES, FIELD_BYTES, bytes.leftJustified(FIELD_BYTES, ' '));
}

using Kinds = std::set<int>;

}  // namespace

Q_DECLARE_METATYPE(Kinds)

class TestVerbFile : public QObject {
    Q_OBJECT
private slots:
    void check_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Kinds>("kinds");
        QTest::addColumn<qint64>("record");
        QTest::addColumn<int>("field");
        const QByteArray good = GoodRecord();
        QTest::newRow("good") << good + ImpersonalRecord() << Kinds{} << qint64(0) << -1;
        QTest::newRow("empty file") << QByteArray() << Kinds{Fault::NoRecords} << qint64(0) << -1;
        QTest::newRow("partial last record")
            << good + good.left(700) << Kinds{Fault::PartialRecord} << qint64(2) << -1;
        QTest::newRow("tab after the text") << good + WithField(good, 7, "aime\t\t")
                                            << Kinds{Fault::NotSpaceAfter} << qint64(2) << 7;
        QTest::newRow("text after a control byte")
            << WithField(good, 12,
                         "aim\x7f"
                         "ais")
            << Kinds{Fault::NotSpaceAfter} << qint64(1) << 12;
        QTest::newRow("NUL bytes") << WithField(good, 1, QByteArray("aime'\0\0\0", 8))
                                   << Kinds{Fault::NulBytes} << qint64(1) << 1;
        QTest::newRow("bytes that do not decode") << WithField(good, 0, "aimer \x88\x20\xff")
                                                  << Kinds{Fault::Undecodable} << qint64(1) << 0;
        QTest::newRow("more than 32,767 records")
            << good.repeated(32768) << Kinds{Fault::TooManyRecords} << qint64(0) << -1;
        QTest::newRow("empty past participle")
            << WithField(good, 1, "") << Kinds{Fault::EmptySlot} << qint64(1) << 1;
        QTest::newRow("empty form in a tense")
            << good + WithField(good, 30, "") << Kinds{Fault::EmptySlot} << qint64(2) << 30;
        QTest::newRow("imperative with a person missing")
            << WithField(good, 51, "") << Kinds{Fault::EmptySlot} << qint64(1) << 51;
    }
    void check() {
        QFETCH(QByteArray, file);
        QFETCH(Kinds, kinds);
        QFETCH(qint64, record);
        QFETCH(int, field);
        const QList<Fault> faults = CheckFile(file);
        Kinds found;
        for (const Fault& f : faults) found.insert(f.kind);
        QCOMPARE(found, kinds);
        if (kinds.empty())
            return;
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults[0].record, record);
        QCOMPARE(faults[0].field, field);
    }

    void checkNamesTheVerbAndField() {
        const QList<Fault> faults = CheckFile(WithField(GoodRecord(), 30, ""));
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults[0].message,
                 QStringLiteral("record 1 (aimer) field 30 (subjunctive imperfect tu): "
                                "empty, but a form is expected"));
    }

    void importExportRoundTrip() {
        QStringList aimer{"aimer 愛する", "aimé", "aimant", "avoir", "en aimant"};
        QStringList etre{"être", "été", "étant", "avoir", "en étant"};
        for (int f = HEAD_FIELDS; f < FIELD_COUNT; ++f) {
            aimer << (f == 31 ? QStringLiteral("aimât") : QStringLiteral("aim%1").arg(f));
            etre << (f == 44   ? QStringLiteral("fûmes")
                     : f == 48 ? QStringLiteral("sois")
                               : QString());
        }
        const QString tsv = aimer.join(u'\t') + u'\n' + etre.join(u'\t') + u'\n';
        QByteArray records;
        QString error;
        QVERIFY2(ImportTsv(tsv, "verbs.tsv", &records, &error), qPrintable(error));
        QCOMPARE(records.size(), 2 * RECORD_BYTES);
        // In the file: our notation, CP932, filled out with spaces.
        QCOMPARE(records.mid(0, 20),
                 QByteArray("aimer \x88\xa4\x82\xb7\x82\xe9") + QByteArray(8, ' '));
        QCOMPARE(records.mid(20, 20), QByteArray("aime'").leftJustified(20, ' '));
        QCOMPARE(records.mid(31 * 20, 20), QByteArray("aima^t").leftJustified(20, ' '));
        QCOMPARE(records.mid(RECORD_BYTES + 44 * 20, 20),
                 QByteArray("fu^mes").leftJustified(20, ' '));
        QVERIFY(CheckFile(records.left(RECORD_BYTES)).isEmpty());
        QCOMPARE(ExportTsv(records), tsv);

        // A line cut short of its last fields reads them as blank.
        QVERIFY(ImportTsv(etre.mid(0, 50).join(u'\t'), "short.tsv", &records, &error));
        QCOMPARE(ExportTsv(records), etre.join(u'\t') + u'\n');
    }

    // Found by fuzzing: a line ending "\r\r\n" (a file converted to CRLF
    // twice) kept one CR in its last field, which export then wrote at the end
    // of the line and a second import dropped.
    void carriageReturnsEndTheLineOnly() {
        const QString line = "aimer" + QString(52, u'\t') + "x";
        QByteArray records, again;
        QString error;
        QVERIFY(ImportTsv(line + "\r\r\n", "crlf.tsv", &records, &error));
        QCOMPARE(records.mid(52 * FIELD_BYTES, FIELD_BYTES),
                 QByteArray("x").leftJustified(20, ' '));
        QVERIFY(ImportTsv(ExportTsv(records), "again.tsv", &again, &error));
        QCOMPARE(again, records);
    }

    void importErrors_data() {
        QTest::addColumn<QString>("tsv");
        QTest::addColumn<QString>("message");
        QTest::newRow("form too long") << "aimer\taimé\n\nvenir\tdésapprovisionnement"
                                       << "in.tsv:3: field 1 (past participle) "
                                          "\"de'sapprovisionnement\" is longer than 20 bytes";
        QTest::newRow("gloss too long in CP932")
            << "aimer 愛する愛する愛する"
            << "in.tsv:1: field 0 (name) \"aimer 愛する愛する愛する\" "
               "is longer than 20 bytes";
        QTest::newRow("no CP932 form") << "aimer 😀"
                                       << "in.tsv:1: field 0 (name) \"aimer 😀\" has a "
                                          "character CP932 lacks";
        QTest::newRow("too many fields")
            << "aimer" + QString(53, u'\t') << "in.tsv:1: 54 fields, at most 53";
    }
    void importErrors() {
        QFETCH(QString, tsv);
        QFETCH(QString, message);
        QByteArray records;
        QString error;
        QVERIFY(!ImportTsv(tsv, "in.tsv", &records, &error));
        QCOMPARE(error, message);
    }
};

QTEST_GUILESS_MAIN(TestVerbFile)
#include "test_verb_file.moc"
