// SPDX-License-Identifier: GPL-2.0-or-later
// The default verb data as the learner sees it in the verb lists of the verb
// and participle drills: every name and its gloss whole, in the list's own
// font and visible width, and the data tool's column limit true to that width.
#include "support.h"

#include "data/verb_record.h"
#include "screens/drill_screen.h"
#include "tools/verb_builder.h"

#include <QFile>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace data;

namespace {

QByteArray DefaultData() {
    QFile f(QStringLiteral(RBK_DEFAULT_DATA));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read the default data %s", RBK_DEFAULT_DATA);
    return f.readAll();
}

}  // namespace

class TestVerbNames : public QObject, ProgramOnData {
    Q_OBJECT

    // The verb list of a drill, shown, with the width its first row shows
    // text in: from the item's text margin to the viewport's edge (a row of
    // 20 characters is wider than the list), or to the item's right margin.
    tk::ListBox* ShownList(ScreenId id, int* visible) {
        auto* screen = static_cast<DrillScreen*>(ShowAlone(*program, id));
        if (!screen || !QTest::qWaitForWindowExposed(screen))
            qFatal("the drill did not show");
        tk::ListBox* list = screen->List1;
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QRect item = list->visualItemRect(list->item(0));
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
        const QFontMetrics fm(list->font());
        QStringList cut;
        for (int i = 0; i < list->count(); ++i) {
            const QString name = list->item(i)->text().trimmed();
            if (fm.horizontalAdvance(name) > visible)
                cut << QStringLiteral("%1 (%2 px)").arg(name).arg(fm.horizontalAdvance(name));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("visible %1 px: ").arg(visible) +
                                           cut.join(QStringLiteral(", "))));
    }

    // The tool's limit is the list's: LIST_COLUMNS columns show, one more does not.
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
        int visible = 0;
        tk::ListBox* list = ShownList(ScreenId::Verb, &visible);
        const QFontMetrics fm(list->font());
        // Half the columns (or all) in full-width characters, the rest in letters.
        const int full = fullWidth.isEmpty() ? 0 : (halfWidth.isEmpty() ? LIST_COLUMNS / 2 : 4);
        const QString fits = fullWidth.repeated(full) + halfWidth.repeated(LIST_COLUMNS - 2 * full);
        QVERIFY2(fm.horizontalAdvance(fits) <= visible, qPrintable(fits));
        const QString over = fits + (halfWidth.isEmpty() ? QStringLiteral("a") : halfWidth);
        QVERIFY2(fm.horizontalAdvance(over) > visible, qPrintable(over));
    }
};

QTEST_MAIN(TestVerbNames)
#include "test_verb_names.moc"
