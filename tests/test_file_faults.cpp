// SPDX-License-Identifier: GPL-2.0-or-later
// The data file under strain while the program runs, driven as a learner
// does: more records than a 16-bit count holds, a file written over,
// truncated, appended to, removed or replaced under the open program, and
// forms that cannot be typed.
#include "support.h"

#include "screens/rbk_main.h"
#include "screens/rbk_part.h"
#include "screens/rbk_verb.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

using namespace data;
using namespace drill;

namespace {

QString NameOf(int n) {
    return QStringLiteral("v%1").arg(n, 5, 10, QChar(u'0'));
}

// Record n names itself; its imperative is "n.0" to "n.5".
QByteArray Numbered(int n) {
    QStringList fields{NameOf(n), "pp", "pr", "avoir", "en pr"};
    for (int k = 0; k < 42; ++k) fields << "x";
    for (int p = 0; p < 6; ++p) fields << QStringLiteral("%1.%2").arg(n).arg(p);
    return Record(fields);
}

// `count` records, each named by its number; only the last has its own forms
// (writing 40,000 records one by one through the encoder takes too long).
QByteArray ManyRecords(int count) {
    QByteArray file;
    file.reserve(qsizetype(count) * RECORD_BYTES);
    const QByteArray base = Numbered(0);
    for (int n = 1; n < count; ++n) {
        QByteArray rec = base;
        rec.replace(0, FIELD_BYTES, NameOf(n).toLatin1().leftJustified(FIELD_BYTES, ' '));
        file += rec;
    }
    file += Numbered(count);
    return file;
}

QStringList Imperative(int n) {
    QStringList forms;
    for (int p = 0; p < 6; ++p) forms << QStringLiteral("%1.%2").arg(n).arg(p);
    return forms;
}

// Runs `run` once, at the first paint of any window, before the window's own
// event filters see it.
class FirstPaint : public QObject {
    Q_OBJECT
public:
    std::function<void()> run;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (run && e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow())
            std::exchange(run, nullptr)();
        return false;
    }
};

}  // namespace

class TestFileFaults : public QObject, ProgramOnData {
    Q_OBJECT

    RBK_MAIN* Main() { return static_cast<RBK_MAIN*>(program->Find(ScreenId::Main)); }
    QWidget* Focus() { return QApplication::focusWidget(); }
    void Key(Qt::Key key) {
        QTest::keyClick(Focus(), key);
        Settle();
    }
    void Click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        Settle();
    }
    template <class S>
    S* Open(tk::CommandButton* button, ScreenId id) {
        Click(button);
        auto* s = static_cast<S*>(program->Find(id));
        if (!s || !QTest::qWaitForWindowActive(s))
            qFatal("the drill did not show");
        return s;
    }
    // The last verb and the last tense, by keys: Down selects the first row,
    // End the last; leaving the verb list asks for the tense first.
    void PickLastVerbAndTense(RBK_VERB* s) {
        s->List1->SetFocus();
        Key(Qt::Key_Down);
        Key(Qt::Key_End);
        Key(Qt::Key_Tab);
        QCOMPARE(rec->messages.last(), "時制を選択してください");
        QCOMPARE(Focus(), s->List2);
        Key(Qt::Key_Down);
        Key(Qt::Key_End);
        Key(Qt::Key_Tab);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
    }
    // Types each form and Enter; every one is right, the last clears the sheet.
    void AnswerAll(DrillScreen* s, const QStringList& forms) {
        for (int i = 0; i < forms.size(); ++i) {
            QCOMPARE(Focus(), s->V_CONJ[static_cast<size_t>(i)]->Widget());
            QTest::keyClicks(Focus(), forms[i]);
            Key(Qt::Key_Return);
            if (i + 1 < forms.size())
                QCOMPARE(s->V_MSG->Text(), "Vrai ");
        }
        QCOMPARE(Focus(), s->List1);
        QCOMPARE(s->V_MSG->Text(), QString());
        for (tk::TextBox* box : s->V_CONJ) QCOMPARE(box->Text(), QString());
    }
    void StartOn(const QByteArray& bytes) {
        Start(bytes);
        QVERIFY(QTest::qWaitForWindowActive(Main()));
    }

private slots:
    void cleanup() { Stop(); }

    void moreRecordsThanASixteenBitCount_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("32,767") << 32767;
        QTest::newRow("32,768") << 32768;
        QTest::newRow("40,000") << 40000;
    }
    void moreRecordsThanASixteenBitCount() {
        QFETCH(int, count);
        StartOn(ManyRecords(count));
        QCOMPARE(program->state.VERB.REC_COUNT(), qint64(count));
        auto* s = Open<RBK_VERB>(Main()->Command1, ScreenId::Verb);
        QCOMPARE(s->List1->count(), count);
        for (int n = 1; n <= count; ++n) {
            if (s->List1->ItemText(n - 1) != Padded(NameOf(n)))
                QFAIL(qPrintable(
                    QStringLiteral("row %1 shows %2").arg(n - 1).arg(s->List1->ItemText(n - 1))));
        }
        PickLastVerbAndTense(s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(s->List1->ListIndex(), count - 1);
        QCOMPARE(program->state.VERB.REC_NO(), qint64(count));
        QCOMPARE(program->state.VERB.VERB_REC().Field(NAME_FIELD), FIX20(NameOf(count)));
        AnswerAll(s, Imperative(count));
        QCOMPARE(rec->messages, QStringList{"時制を選択してください"});

        Click(s->Command2);
        auto* part = Open<RBK_PART>(Main()->Command5, ScreenId::Part);
        QCOMPARE(part->List1->count(), count);
        QCOMPARE(part->List1->ItemText(count - 1), Padded(NameOf(count)));
    }

    // Whatever is written into the file or to its name after the verb
    // screen has shown, both screens list and drill what the start found.
    void fileChangedWhileRunning_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("copied over with other records (cp)") << "copy";
        QTest::newRow("truncated to fewer records") << "truncate 1060";
        QTest::newRow("truncated inside the last record") << "truncate 2200";
        QTest::newRow("truncated to nothing") << "truncate 0";
        QTest::newRow("appended to") << "append";
        QTest::newRow("removed") << "remove";
        QTest::newRow("replaced by rename") << "replace";
    }
    void fileChangedWhileRunning() {
        QFETCH(QString, change);
        StartOn(Numbered(1) + Numbered(2) + Numbered(3));
        auto* s = Open<RBK_VERB>(Main()->Command1, ScreenId::Verb);
        QCOMPARE(s->List1->count(), 3);

        dir->ExpectChanges();
        const QString path = dir->FilePath("fra_verb.dat");
        // Other verbs with other forms, as another data file holds them.
        QByteArray other;
        for (const char* verb : {"luire", "venir", "aller", "finir"}) {
            QStringList fields{verb, "lui", "luisant", "e^tre", "en luisant"};
            for (int k = 0; k < 48; ++k) fields << "luis";
            other += Record(fields);
        }
        QFile f(path);
        if (change == "copy") {  // as cp does: the same file, truncated and written anew
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(other), other.size());
        }
        if (change.startsWith("truncate"))
            QVERIFY(f.resize(change.section(' ', 1).toInt()));
        if (change == "append") {
            QVERIFY(f.open(QIODevice::Append));
            QCOMPARE(f.write(other), other.size());
        }
        f.close();
        if (change == "remove")
            QVERIFY(QFile::remove(path));
        if (change == "replace") {
            QFile next(dir->FilePath("next.dat"));
            QVERIFY(next.open(QIODevice::WriteOnly) && next.write(other) == other.size());
            next.close();
            QCOMPARE(::rename("next.dat", "fra_verb.dat"), 0);
        }

        // The list keeps the three verbs; the last one's forms are the start's.
        PickLastVerbAndTense(s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(s->List1->ItemText(0), Padded(NameOf(1)));
        QCOMPARE(s->List1->ItemText(2), Padded(NameOf(3)));
        QCOMPARE(program->state.VERB.VERB_REC().Field(NAME_FIELD), FIX20(NameOf(3)));
        AnswerAll(s, Imperative(3));
        QCOMPARE(rec->messages, QStringList{"時制を選択してください"});

        // The participle screen, shown after the change, lists the same three;
        // its row 0 drills record 1.
        Click(s->Command2);
        auto* part = Open<RBK_PART>(Main()->Command5, ScreenId::Part);
        QCOMPARE(part->List1->count(), 3);
        for (int n = 1; n <= 3; ++n) QCOMPARE(part->List1->ItemText(n - 1), Padded(NameOf(n)));
        QTest::mouseClick(part->List1->viewport(), Qt::LeftButton, {},
                          part->List1->RowRect(0).center());
        Settle();
        Click(part->Command1);
        QCOMPARE(program->state.VERB.VERB_REC().Field(NAME_FIELD), FIX20(NameOf(1)));
        AnswerAll(part, {"pp", "pr", "avoir", "en pr"});
        QCOMPARE(rec->messages, QStringList{"時制を選択してください"});
        QVERIFY(rec->endCodes.isEmpty());
        if (change == "remove")
            QVERIFY(!QFileInfo::exists(path));  // not created anew under the name
    }

    // A large file is read whole once the menu is on screen: written over
    // before any list is made, it still lists and drills what it held then.
    void largeFileWrittenOverWhileTheMenuShows() {
        StartOn(ManyRecords(1000));  // over a megabyte
        QVERIFY(QTest::qWaitForWindowExposed(Main()));
        Settle();
        dir->ExpectChanges();
        QFile f(dir->FilePath("fra_verb.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(Numbered(7)), qint64(RECORD_BYTES));
        f.close();

        auto* s = Open<RBK_VERB>(Main()->Command1, ScreenId::Verb);
        QCOMPARE(s->List1->count(), 1000);
        QCOMPARE(s->List1->ItemText(0), Padded(NameOf(1)));
        PickLastVerbAndTense(s);
        if (QTest::currentTestFailed())
            return;
        AnswerAll(s, Imperative(1000));
        QVERIFY(rec->endCodes.isEmpty());
    }

    // A large file emptied after it was counted and before it is read (just
    // after the menu shows): the same message and end as an empty one at the
    // start, not an empty verb list.
    void largeFileEmptiedBeforeItIsRead() {
        dir = std::make_unique<WorkDir>();
        dir->WriteData(ManyRecords(1000));  // over a megabyte: counted, read later
        dir->ExpectChanges();
        rec = std::make_unique<Recorder>();
        // At the menu's first paint, before the program's own look at it.
        FirstPaint emptied;
        qApp->installEventFilter(&emptied);
        emptied.run = [] { QVERIFY(::truncate("fra_verb.dat", 0) == 0); };
        program = StartProgram();
        QVERIFY(!emptied.run);
        QTRY_COMPARE(rec->endCodes, QList<int>{0});
        QCOMPARE(rec->messages, QStringList{"活用表データがありません"});
        QCOMPARE(rec->messageParents, QList<QWidget*>{Main()});
    }

    // The file opened at start-up is the one both verb screens list and read,
    // though the name is given to another file (as the data tool writes one)
    // between their first showings.
    void oneFileForTheWholeRun() {
        StartOn(Numbered(1) + Numbered(2) + Numbered(3));
        auto* verb = Open<RBK_VERB>(Main()->Command1, ScreenId::Verb);
        QCOMPARE(verb->List1->count(), 3);
        Click(verb->Command2);

        dir->ExpectChanges();
        QStringList other{"manger", "mange'", "mangeant", "avoir", "en mangeant"};
        for (int k = 0; k < 48; ++k) other << "mange";
        QFile next(dir->FilePath("next.dat"));
        QVERIFY(next.open(QIODevice::WriteOnly) && next.write(Record(other)) == RECORD_BYTES);
        next.close();
        QCOMPARE(::rename("next.dat", "fra_verb.dat"), 0);

        auto* part = Open<RBK_PART>(Main()->Command5, ScreenId::Part);
        QCOMPARE(part->List1->count(), 3);
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(part->List1->ItemText(n - 1), Padded(NameOf(n)));
            QCOMPARE(verb->List1->ItemText(n - 1), Padded(NameOf(n)));
        }
        QTest::mouseClick(part->List1->viewport(), Qt::LeftButton, {},
                          part->List1->RowRect(1).center());
        Settle();
        Click(part->Command1);
        QCOMPARE(program->state.VERB.VERB_REC().Field(NAME_FIELD), FIX20(NameOf(2)));
        AnswerAll(part, {"pp", "pr", "avoir", "en pr"});
        Click(part->Command2);

        verb = Open<RBK_VERB>(Main()->Command1, ScreenId::Verb);
        QCOMPARE(verb->List1->count(), 3);
        PickLastVerbAndTense(verb);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(program->state.VERB.VERB_REC().Field(NAME_FIELD), FIX20(NameOf(3)));
        AnswerAll(verb, Imperative(3));
        QCOMPARE(rec->messages, QStringList{"時制を選択してください"});
        QVERIFY(rec->endCodes.isEmpty());
    }

    void formsThatCannotBeTyped() {
        // Conjugation entry 0 damaged (a NUL among bytes that do not decode); entry 1 blank.
        QByteArray bytes = Numbered(1);
        bytes.replace(100, FIELD_BYTES, DamagedField().leftJustified(FIELD_BYTES, ' '));
        bytes.replace(120, 20, QByteArray(20, ' '));
        StartOn(bytes);
        auto* s = Open<RBK_VERB>(Main()->Command1, ScreenId::Verb);
        QTest::mouseClick(s->List1->viewport(), Qt::LeftButton, {}, s->List1->RowRect(0).center());
        Settle();
        s->List2->SetFocus();
        Key(Qt::Key_Down);  // the present
        Key(Qt::Key_Tab);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());
        QCOMPARE(program->state.ANSWER[0].Text(), Padded(DamagedText()));

        // What the box can show is cut at the NUL: typing it is wrong, nothing breaks.
        TypeText(Focus(), QStringLiteral("\uFFFD\uFFFDab"));
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Faux ");
        ScriptedClock clock;
        QString seen;
        clock.onWait = [&] { seen = s->V_CONJ[0]->Text(); };
        s->Sheet().clock = &clock;
        Click(s->Command3);
        QCOMPARE(seen, QStringLiteral("\uFFFD\uFFFDab"));
        s->Sheet().clock = &SystemClock();

        // The blank entry is answered by Enter in the empty box.
        QTest::mouseClick(s->V_CONJ[1]->Widget(), Qt::LeftButton);
        Key(Qt::Key_Return);
        QCOMPARE(s->V_MSG->Text(), "Vrai ");
        QVERIFY(rec->endCodes.isEmpty());
    }

    // C tools pad with NULs, or leave one NUL before spaces (strcpy into a
    // space-filled field): every NUL in a form's padding reads as a space, so
    // the form is answered by typing it, and a field of NULs only is answered
    // by an empty Enter. A NUL between two letters stays: that form cannot be
    // typed (the tool's check reports it).
    void nulPaddedForms() {
        QByteArray bytes = Numbered(1);
        const auto field = [&](int k, const QByteArray& b, char pad) {
            bytes.replace(k * FIELD_BYTES, FIELD_BYTES, b.leftJustified(FIELD_BYTES, pad));
        };
        field(0, "e^tre", '\0');
        field(5, "suis", '\0');                       // je: NULs to the end
        field(6, QByteArray("es\0", 3), ' ');         // tu: one NUL, then spaces
        field(7, QByteArray("est \0\0 \0", 8), ' ');  // il: NULs and spaces mixed
        field(8, "sommes  ", '\0');                   // nous: spaces, then NULs
        field(9, QByteArray(), '\0');                 // vous: NULs only
        field(10, QByteArray("s\0ont", 5), ' ');      // ils: a NUL inside
        StartOn(bytes);
        auto* s = Open<RBK_VERB>(Main()->Command1, ScreenId::Verb);
        QCOMPARE(s->List1->ItemText(0), Padded("e^tre"));
        QTest::mouseClick(s->List1->viewport(), Qt::LeftButton, {}, s->List1->RowRect(0).center());
        Settle();
        s->List2->SetFocus();
        Key(Qt::Key_Down);  // the present
        Key(Qt::Key_Tab);
        QCOMPARE(Focus(), s->V_CONJ[0]->Widget());

        const QStringList typed{"suis", "es", "est", "sommes", ""};
        for (int i = 0; i < typed.size(); ++i) {
            QCOMPARE(Focus(), s->V_CONJ[static_cast<size_t>(i)]->Widget());
            QTest::keyClicks(Focus(), typed[i]);
            Key(Qt::Key_Return);
            QVERIFY2(s->V_MSG->Text() == "Vrai ", qPrintable(QStringLiteral("box %1").arg(i)));
        }
        QCOMPARE(Focus(), s->V_CONJ[5]->Widget());
        for (const char* entry : {"sont", "s", ""}) {
            QTest::keyClicks(Focus(), entry);
            Key(Qt::Key_Return);
            QCOMPARE(s->V_MSG->Text(), "Faux ");
            QCOMPARE(Focus(), s->V_CONJ[5]->Widget());
        }
        QVERIFY(rec->endCodes.isEmpty());
    }
};

QTEST_MAIN(TestFileFaults)
#include "test_file_faults.moc"
