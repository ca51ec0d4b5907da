// SPDX-License-Identifier: GPL-2.0-or-later
// The default verb data as the learner sees it in the verb lists of the verb
// and participle drills, in the list's own font and visible width: every
// verb's name whole, the first letters typed jumping to a verb, the data
// tool's column limit true to that width; and a form too long for its field, stored cut, still
// right when typed whole.
#include "support.h"

#include "data/verb_record.h"
#include "screens/drill_screen.h"
#include "screens/rbk_verb.h"
#include "screens/verb_rows.h"
#include "tools/formats/records.h"
#include "tools/verbiste/verb_builder.h"

#include <QFile>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace data;

namespace {

QByteArray DefaultData() {
    return ReadFile(QStringLiteral(RBK_DEFAULT_DATA));
}

}  // namespace

class TestVerbNames : public QObject, ProgramOnData {
    Q_OBJECT

    // The verb list of a drill, shown, and if asked the width its first row
    // shows text in: from the item's text margin to the viewport's edge (a
    // row of 20 characters is wider than the list), or to the item's right
    // margin.
    tk::ListBox* ShownList(ScreenId id, int* visible = nullptr) {
        auto* screen = static_cast<DrillScreen*>(ShowAlone(*program, id));
        if (!screen || !QTest::qWaitForWindowExposed(screen))
            qFatal("the drill did not show");
        tk::ListBox* list = screen->List1;
        if (!visible)
            return list;
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QRect item = list->RowRect(0);
        *visible =
            std::min(item.right() + 1 - margin, list->viewport()->width()) - (item.left() + margin);
        return list;
    }

private slots:
    void init() { Start(DefaultData()); }
    void cleanup() { Stop(); }

    void everyNameShowsWhole_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::newRow("verb drill") << ScreenId::Verb;
        QTest::newRow("participle drill") << ScreenId::Part;
    }
    void everyNameShowsWhole() {
        QFETCH(ScreenId, screen);
        int visible = 0;
        tk::ListBox* list = ShownList(screen, &visible);
        const QByteArray data = DefaultData();
        QCOMPARE(list->count(), data.size() / RECORD_BYTES);
        // A long list has its vertical scroll bar, which takes from the width.
        QVERIFY(list->verticalScrollBar()->isVisible());
        QStringList cut;
        for (int i = 0; i < list->count(); ++i) {
            // The gloss may be elided; the verb may not. A name wider than
            // the list is drawn narrower, never below nine tenths.
            const QString name = VerbOfName(list->ItemText(i));
            const DrawnVerbRow row = VerbRows::Shown(*list, i);
            const int drawn = QFontMetrics(row.nameFont).horizontalAdvance(name);
            const int stretch = row.nameFont.stretch();
            if (row.name != name || drawn > visible ||
                (stretch != QFont::AnyStretch && stretch < 90))
                cut << QStringLiteral("%1 (%2 px at %3%)").arg(name).arg(drawn).arg(stretch);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("visible %1 px: ").arg(visible) +
                                           cut.join(QStringLiteral(", "))));
    }

    // The first letters typed in a verb list, in our notation, select the
    // first verb they begin (the guide tells learners so: 490 verbs in a
    // three-row box).
    void typingJumpsToAVerb_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verb");
        QTest::newRow("letters") << "mang"
                                 << "manger";
        QTest::newRow("a mark") << "pre's"
                                << "pre'senter";
    }
    void typingJumpsToAVerb() {
        QFETCH(QString, typed);
        QFETCH(QString, verb);
        int visible = 0;
        tk::ListBox* list = ShownList(ScreenId::Verb, &visible);
        list->SetFocus();
        Settle();
        QTest::keyClicks(list, typed);
        Settle();
        QVERIFY(list->ListIndex() >= 0);
        QCOMPARE(VerbOfName(list->ItemText(list->ListIndex())), verb);
    }

    // The tool's limit is the list's: a name of LIST_COLUMNS columns is drawn
    // whole (narrower than the list's font draws it), one more is not.
    void columnLimitIsTheListsWidth_data() {
        QTest::addColumn<QString>("halfWidth");
        QTest::addColumn<QString>("fullWidth");
        QTest::newRow("letters") << "m"
                                 << "";
        QTest::newRow("kana") << ""
                              << "あ";
        QTest::newRow("kanji and letters") << "e"
                                           << "漢";
        // Two CP932 bytes each, so two columns each: the Japanese fonts draw them full-width.
        QTest::newRow("Greek") << ""
                               << "α";
        QTest::newRow("Cyrillic") << ""
                                  << "Ж";
    }
    void columnLimitIsTheListsWidth() {
        QFETCH(QString, halfWidth);
        QFETCH(QString, fullWidth);
        // Half the columns (or all) in full-width characters, the rest in letters.
        const int full = fullWidth.isEmpty() ? 0 : (halfWidth.isEmpty() ? LIST_COLUMNS / 2 : 4);
        const QString fits = fullWidth.repeated(full) + halfWidth.repeated(LIST_COLUMNS - 2 * full);
        const QString over = fits + (halfWidth.isEmpty() ? QStringLiteral("a") : halfWidth);
        Stop();
        // Enough rows for the scroll bar, which takes from the width.
        Start(Record({fits}) + Record({over}) + Record({QStringLiteral("aimer")}).repeated(20));
        int visible = 0;
        tk::ListBox* list = ShownList(ScreenId::Verb, &visible);
        QVERIFY(list->verticalScrollBar()->isVisible());
        const auto drawn = [list](int row) {
            const DrawnVerbRow shown = VerbRows::Shown(*list, row);
            return QFontMetrics(shown.nameFont).horizontalAdvance(shown.name);
        };
        QCOMPARE(VerbRows::Shown(*list, 0).name, fits);
        QVERIFY2(drawn(0) <= visible, qPrintable(fits));
        QCOMPARE(VerbRows::Shown(*list, 1).name, over);
        QVERIFY2(drawn(1) > visible, qPrintable(over));
    }

    // s'intéresser's subjunctive imperfect nous has 21 characters ("nous
    // inte'ressassions"): built, it is stored cut, and the learner who types it
    // whole on the verb screen is right.
    void aLongFormTypedWholeIsRight() {
        Stop();
        QTemporaryDir out;
        BuildRequest request;
        request.projectDir = QStringLiteral(RBK_PROJECT_DATA);
        request.output = out.filePath(QStringLiteral("fra_verb.dat"));
        request.verbs = QStringList{QStringLiteral("s'intéresser")};
        BuildReport report;
        QString error;
        QVERIFY2(BuildFile(request, &report, &error), qPrintable(error));
        QCOMPARE(report.cut,
                 QStringList{"s'intéresser: field 32 (subjunctive imperfect nous) \"nous "
                             "inte'ressassions\" is longer than 20 characters; stored as \"nous "
                             "inte'ressassion\""});
        QFile f(request.output);
        QVERIFY(f.open(QIODevice::ReadOnly));
        Start(f.readAll());

        auto* screen = static_cast<RBK_VERB*>(ShowAlone(*program, ScreenId::Verb));
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        const auto click = [](tk::ListBox* list, int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
            Settle();
        };
        click(screen->List1, 0);
        click(screen->List2, 4);  // subjunctive imperfect
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        QCOMPARE(QApplication::focusWidget(), screen->V_CONJ[0]->Widget());
        const QStringList forms{"m'inte'ressasse", "t'inte'ressasses", "s'inte'ressa^t",
                                "nous intéressassions"};
        for (const QString& form : forms) {
            TypeText(QApplication::focusWidget(), form);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Settle();
            QCOMPARE(screen->V_MSG->Text(), QStringLiteral("Vrai "));
        }
        QCOMPARE(QApplication::focusWidget(), screen->V_CONJ[4]->Widget());
        QCOMPARE(screen->V_CONJ[3]->Text(), QStringLiteral("nous inte'ressassions"));
    }
};

QTEST_MAIN(TestVerbNames)
#include "test_verb_names.moc"
