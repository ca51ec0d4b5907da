// SPDX-License-Identifier: GPL-2.0-or-later
// The teacher's window's models without the window: what the search finds
// in the default data and in which order, a lesson's moves at its ends, the
// students' file it makes, and a verb added to a file whose last record is
// held in part. Built in both trees, so the sanitizers watch these too.
#include "data/verb_record.h"
#include "teacher/verb_list.h"

#include <QFile>
#include <QTest>

using teacher::Lesson;
using teacher::VerbList;
using teacher::VerbSearch;

namespace {

QByteArray DefaultData() {
    QFile f(QStringLiteral(RBK_DATA_FILE));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Found(const VerbSearch& search, const VerbList& verbs, int max = 1000) {
    QStringList names;
    for (int i = 0; i < std::min(search.rowCount(), max); ++i)
        names << verbs.Name(search.SourceRow(i));
    return names;
}

}  // namespace

class TestTeacherModels : public QObject {
    Q_OBJECT

private slots:
    void folded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("real letters") << "Être"
                                      << "etre";
        QTest::newRow("notation") << "e^tre"
                                  << "etre";
        QTest::newRow("decomposed") << "e\u0302tre"
                                    << "etre";
        QTest::newRow("ligature") << "manœuvrer"
                                  << "manoeuvrer";
        QTest::newRow("notation, two marks") << "pre'fe`re"
                                             << "prefere";
        QTest::newRow("apostrophe kept") << "s'appeler"
                                         << "s'appeler";
        QTest::newRow("Japanese as it is") << "行く"
                                           << "行く";
    }
    void folded() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(teacher::Folded(text), folded);
    }

    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("first");
        // Names that begin with the query come before names that hold it,
        // and both before glosses.
        QTest::newRow("beginning, then inside") << "venir" << QStringList{"venir", "devenir"};
        QTest::newRow("three spellings, one verb") << "e^tre" << QStringList{"être"};
        QTest::newRow("gloss") << "行く" << QStringList{"aller"};
        QTest::newRow("spaces simplified") << "  se   lever " << QStringList{"se lever"};
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QStringList, first);
        VerbList verbs;
        verbs.SetBytes(DefaultData());
        QVERIFY(verbs.rowCount() > 400);
        VerbSearch search(&verbs);
        QCOMPARE(search.rowCount(), verbs.rowCount());
        search.SetQuery(query);
        const QStringList found = Found(search, verbs);
        QVERIFY2(found.size() >= first.size(), qPrintable(found.join(u',')));
        QCOMPARE(found.mid(0, first.size()), first);
        if (query == u"venir")
            for (const QString& name : found) QVERIFY2(name.contains(u"venir"), qPrintable(name));
        // Cleared, every verb again.
        search.SetQuery(QString());
        QCOMPARE(search.rowCount(), verbs.rowCount());
    }

    void lessonMovesAndFile() {
        VerbList verbs;
        const QByteArray data = DefaultData();
        verbs.SetBytes(data);
        Lesson lesson(&verbs);
        for (qint64 n : {5, 1, 9}) lesson.Add(n);
        QVERIFY(!lesson.Move(0, -1));
        QVERIFY(!lesson.Move(2, 1));
        QVERIFY(lesson.Move(2, -1));
        QCOMPARE(lesson.Records(), (QList<qint64>{5, 9, 1}));
        QVERIFY(lesson.Move(0, 1));
        QCOMPARE(lesson.Records(), (QList<qint64>{9, 5, 1}));
        lesson.Remove(7);  // no such row: nothing
        lesson.Remove(1);
        QCOMPARE(lesson.Records(), (QList<qint64>{9, 1}));
        const int r = data::RECORD_BYTES;
        QCOMPARE(lesson.FileBytes(), data.mid(8 * r, r) + data.mid(0, r));
        // A new file clears the lesson.
        verbs.SetBytes(data.left(3 * r));
        QCOMPARE(lesson.rowCount(), 0);
    }

    void appendAfterARecordHeldInPart() {
        const QByteArray data = DefaultData();
        const int r = data::RECORD_BYTES;
        VerbList verbs;
        // Two records and most of a third: three rows, the third filled out.
        verbs.SetBytes(data.left(2 * r + 1000));
        QCOMPARE(verbs.rowCount(), 3);
        const qint64 n = verbs.Append(data.mid(10 * r, r));
        QCOMPARE(n, 4);
        QCOMPARE(verbs.Bytes().size(), 4 * r);
        QCOMPARE(verbs.Record(3), data.mid(2 * r, 1000) + QByteArray(r - 1000, ' '));
        QCOMPARE(verbs.Record(4), data.mid(10 * r, r));
        QCOMPARE(verbs.RowOf(verbs.Typed(3)), 3);
    }
};

QTEST_GUILESS_MAIN(TestTeacherModels)
#include "test_teacher_models.moc"
