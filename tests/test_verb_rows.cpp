// SPDX-License-Identifier: GPL-2.0-or-later
// The verb lists' rows as they are drawn on an X display (Xvfb of our own,
// the xcb platform, the IPA fonts): the shape of a row, the default data's
// rows measured against what a learner must see (every name whole, every
// gloss drawn where its first sense fits, no lone "…", nine glosses of ten
// whole, no two of the first 200 rows alike), the selected verb's whole
// meaning under the list for a learner at the keyboard, and every drill
// list's whole rows (four in its height, letters whole, a page a key).
#include "support.h"
#include "xvfb.h"

#include "screens/drill_screen.h"
#include "screens/verb_rows.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

QByteArray DefaultData() {
    return ReadFile(QStringLiteral(RBK_DEFAULT_DATA));
}

// Every row of `list` as its painting drew it: the list scrolled a page at a
// time and its viewport painted there.
QMap<int, DrawnVerbRow> PaintedRows(tk::ListBox* list) {
    auto* rows = qobject_cast<VerbRows*>(list->Look());
    QMap<int, DrawnVerbRow> painted;
    rows->Painted = [&painted](int row, const DrawnVerbRow& drawn) { painted[row] = drawn; };
    for (int row = 0; row < list->count(); ++row) {
        if (painted.contains(row))
            continue;
        list->scrollTo(list->model()->index(row, 0), QAbstractItemView::PositionAtTop);
        list->viewport()->grab();
    }
    rows->Painted = nullptr;
    list->scrollToTop();
    return painted;
}

// The pixel rows of `r` in `shot` that hold ink (anything but `paper`).
int InkHeight(const QImage& shot, QRect r, const QColor& paper) {
    r = r.intersected(shot.rect());
    int top = -1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.pixelColor(x, y) != paper) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// The ink height of texts drawn whole on one baseline, each in its font.
int WholeInkHeight(const QList<std::pair<QString, QFont>>& texts) {
    QImage image(1000, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    int x = 2;
    for (const auto& [text, font] : texts) {
        painter.setFont(font);
        painter.drawText(x, 60, text);
        x += QFontMetrics(font).horizontalAdvance(text) + 4;
    }
    painter.end();
    return InkHeight(image, image.rect(), Qt::white);
}

}  // namespace

class TestVerbRows : public QObject, ProgramOnData {
    Q_OBJECT

    DrillScreen* Shown(ScreenId id) {
        auto* screen = static_cast<DrillScreen*>(ShowAlone(*program, id));
        if (!screen || !QTest::qWaitForWindowExposed(screen))
            qFatal("the drill did not show");
        return screen;
    }

private slots:
    void cleanup() { Stop(); }

    // Every list of the drills shows whole rows only: as many as its height
    // was laid out for (four in 1020 twips, three in 780), no part of the
    // next, and in each the whole height of its letters, or the row's whole
    // height where they are taller (the IPA fonts' descent is deep). Page Down and Page Up
    // move the current row and the rows shown by a page.
    void wholeRowsOnly_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("rows");
        QTest::newRow("verbs") << ScreenId::Verb << "List1" << 4;
        QTest::newRow("tenses") << ScreenId::Verb << "List2" << 4;
        QTest::newRow("participles' verbs") << ScreenId::Part << "List1" << 4;
        QTest::newRow("pronoun series") << ScreenId::Noun << "List1" << 3;
        QTest::newRow("article series") << ScreenId::Othr << "List1" << 3;
    }
    void wholeRowsOnly() {
        QFETCH(ScreenId, screen);
        QFETCH(QString, list);
        QFETCH(int, rows);
        Start(DefaultData());
        DrillScreen* s = Shown(screen);
        auto* l = s->findChild<tk::ListBox*>(list);
        QVERIFY(l && l->count() > rows);
        QCOMPARE(l->RowsPerPage(), rows);
        const QRect shown = l->viewport()->rect();
        // (A row may be wider than the list: its names keep their trailing spaces.)
        for (int row = 0; row < rows; ++row)
            QVERIFY2(l->RowRect(row).top() >= 0 && l->RowRect(row).bottom() <= shown.bottom(),
                     qPrintable(QString::number(row)));
        QVERIFY(l->RowRect(rows).top() > shown.bottom());

        const QImage shot = l->viewport()->grab().toImage();
        const QColor paper = l->palette().color(QPalette::Base);
        auto* look = qobject_cast<VerbRows*>(l->Look());
        for (int row = 0; row < rows; ++row) {
            QList<std::pair<QString, QFont>> texts;
            if (look) {
                const DrawnVerbRow drawn = VerbRows::Shown(*l, row);
                texts << std::pair(drawn.name, drawn.nameFont);
                if (!drawn.gloss.isEmpty())
                    texts << std::pair(drawn.gloss, look->GlossFont());
            } else {
                texts << std::pair(l->ItemText(row).trimmed(), l->font());
            }
            const int whole = WholeInkHeight(texts);
            const int drawn = InkHeight(shot, l->RowRect(row), paper);
            QVERIFY2(drawn >= std::min(whole, l->RowHeight()),
                     qPrintable(QStringLiteral("row %1 \"%2\": %3 of %4 px")
                                    .arg(row)
                                    .arg(texts.first().first)
                                    .arg(drawn)
                                    .arg(whole)));
        }

        l->SetFocus();
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->ListIndex(), 0);
        // Row and first row shown as a page each time, within the list.
        int current = 0, first = 0;
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp}) {
            const int step = key == Qt::Key_PageDown ? rows : -rows;
            current = std::clamp(current + step, 0, l->count() - 1);
            first = std::clamp(first + step, 0, l->count() - rows);
            QTest::keyClick(l, key);
            QCOMPARE(l->ListIndex(), current);
            QCOMPARE(l->indexAt(QPoint(1, 1)).row(), first);
        }
        QCOMPARE(current, 0);
    }

    // The measures below mean something only in the fonts the learner has.
    void drawnInTheIpaFonts() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Start(Record({"aimer 好きだ"}));
        DrillScreen* screen = Shown(ScreenId::Verb);
        auto* rows = qobject_cast<VerbRows*>(screen->List1->Look());
        QVERIFY(rows);
        QCOMPARE(QFontInfo(screen->List1->font()).family(), QStringLiteral("IPAMincho"));
        QCOMPARE(QFontInfo(rows->GlossFont()).family(), QStringLiteral("IPAPGothic"));
        QVERIFY(QFontInfo(rows->GlossFont()).pixelSize() <
                QFontInfo(screen->List1->font()).pixelSize());
    }

    // A row draws its name whole and, in the smaller face, its gloss whole,
    // or its first senses whole and "…", or nothing of it; the gloss may
    // start in ASCII.
    void rowShapes_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gloss");  // as drawn
        QTest::newRow("gloss whole") << "aimer 好きだ"
                                     << "aimer"
                                     << "好きだ";
        QTest::newRow("senses cut") << "apprendre 学ぶ・習う"
                                    << "apprendre"
                                    << "学ぶ…";
        QTest::newRow("one sense, too wide") << "s'en aller 立ち去る"
                                             << "s'en aller"
                                             << "";
        QTest::newRow("no room beside the name") << "se pre'senter 名乗る"
                                                 << "se pre'senter"
                                                 << "";
        // 15 letters, wider than the list's room in its font: drawn narrower.
        QTest::newRow("a name wider than the list") << "se de'shabiller 脱ぐ"
                                                    << "se de'shabiller"
                                                    << "";
        QTest::newRow("a gloss that starts in ASCII") << "rouler (車で)走る"
                                                      << "rouler"
                                                      << "(車で)走る";
        QTest::newRow("no gloss, trailing spaces") << "pre'fe'rer"
                                                   << "pre'fe'rer"
                                                   << "";
    }
    void rowShapes() {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, gloss);
        // More verbs than the list shows: its scroll bar takes from the width.
        QByteArray records = Record({stored});
        for (int i = 0; i < 9; ++i) records += Record({"avoir 持つ"});
        Start(records);
        tk::ListBox* list = Shown(ScreenId::Verb)->List1;
        QVERIFY(list->verticalScrollBar()->isVisible());
        const DrawnVerbRow drawn = PaintedRows(list).value(0);
        QCOMPARE(drawn.name, name);
        QCOMPARE(drawn.gloss, gloss);
        QVERIFY(drawn.nameRect.right() <= drawn.textRect.right());
        if (!gloss.isEmpty()) {
            QVERIFY(drawn.glossRect.left() > drawn.nameRect.right());
            QVERIFY(drawn.glossRect.right() <= drawn.textRect.right());
        }
        QCOMPARE(VerbRows::Shown(*list, 0).gloss, gloss);  // as asked, as painted
        // And in the pixels: ink where the gloss is, none after a name drawn
        // alone (no cut mark).
        const QImage shot = list->viewport()->grab().toImage();
        const QColor paper = list->palette().color(QPalette::Base);
        const auto inked = [&](QRect r) {
            r = r.intersected(shot.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (shot.pixelColor(x, y) != paper)
                        return true;
            return false;
        };
        // Nothing drawn past the text's box, where the viewport would cut it.
        QVERIFY(!inked(QRect(QPoint(drawn.textRect.right() + 1, drawn.textRect.top()),
                             QPoint(shot.width() - 1, drawn.textRect.bottom()))));
        if (gloss.isEmpty())
            QVERIFY(!inked(QRect(QPoint(drawn.nameRect.right() + 2, drawn.textRect.top()),
                                 drawn.textRect.bottomRight())));
        else
            QVERIFY(inked(drawn.glossRect));
    }

    // Every default row of both verb lists, as painted, against the goals.
    void defaultRowsAsDrawn_data() {
        QTest::addColumn<ScreenId>("screen");
        QTest::newRow("verb drill") << ScreenId::Verb;
        QTest::newRow("participle drill") << ScreenId::Part;
    }
    void defaultRowsAsDrawn() {
        QFETCH(ScreenId, screen);
        Start(DefaultData());
        tk::ListBox* list = Shown(screen)->List1;
        auto* look = qobject_cast<VerbRows*>(list->Look());
        // A name leaves no room when not even two of the gloss face's widest
        // letters fit beside it (12 letters or more): that row draws no gloss.
        // Beside a shorter name a gloss too long for the room is not drawn
        // either; both are read on the line under the list.
        const int noRoom = 2 * QFontMetrics(look->GlossFont()).horizontalAdvance(u'漢');
        const QMap<int, DrawnVerbRow> painted = PaintedRows(list);
        QCOMPARE(painted.size(), list->count());
        int glossed = 0, whole = 0, senses = 0, tight = 0, longer = 0;
        QStringList faults;
        QMap<QString, int> seen;
        for (auto it = painted.begin(); it != painted.end(); ++it) {
            const DrawnVerbRow& row = it.value();
            const VerbRowParts parts = SplitVerbRow(list->ItemText(it.key()));
            const QString where =
                QStringLiteral("row %1 %2 %3: ").arg(it.key()).arg(parts.name, parts.gloss);
            if (row.name != parts.name || row.nameRect.right() > row.textRect.right())
                faults << where + QStringLiteral("the name is not whole");
            if (!row.gloss.isEmpty() && row.glossRect.right() > row.textRect.right())
                faults << where + QStringLiteral("the gloss runs past the edge");
            const QString shown = row.name + u' ' + row.gloss;
            if (it.key() < 200 && seen.contains(shown))
                faults << where + QStringLiteral("looks like row %1").arg(seen[shown]);
            seen.insert(shown, it.key());
            if (parts.gloss.isEmpty())
                continue;
            ++glossed;
            if (row.glossWhole) {
                ++whole;
            } else if (row.gloss.isEmpty()) {
                // Not drawn only when not even its first sense fits.
                ++(row.room < noRoom ? tight : longer);
                const QString first = parts.gloss.section(u'・', 0, 0);
                if (QFontMetrics(look->GlossFont()).horizontalAdvance(first) <= row.room)
                    faults << where + QStringLiteral("\"%1\" fits in %2 px, not drawn")
                                          .arg(first)
                                          .arg(row.room);
            } else {
                ++senses;
                const QString head = row.gloss.chopped(1);
                if (!row.gloss.endsWith(u'…') || head.size() < 2 ||
                    !parts.gloss.startsWith(head + u'・'))
                    faults << where + QStringLiteral("drawn \"%1\"").arg(row.gloss);
            }
        }
        const QString figures =
            QStringLiteral(
                "%1 rows, %2 with a gloss: %3 whole (%4%), %5 cut after a sense, "
                "%6 beside a name that leaves no room, %7 longer than the room")
                .arg(list->count())
                .arg(glossed)
                .arg(whole)
                .arg(100.0 * whole / glossed, 0, 'f', 1)
                .arg(senses)
                .arg(tight)
                .arg(longer);
        qInfo("%s", qPrintable(figures));
        for (const QString& fault : faults) qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 rows drawn wrong (above)").arg(faults.size())));
        QVERIFY2(whole * 10 >= glossed * 9, qPrintable(figures));
    }

    // The learner at the keyboard reads the selected verb's whole meaning
    // under the list, in free space of the screen: it covers nothing, and
    // every default row's meaning fits it.
    void keyboardLearnerReadsTheMeaning_data() { defaultRowsAsDrawn_data(); }
    void keyboardLearnerReadsTheMeaning() {
        QFETCH(ScreenId, screen);
        Start(DefaultData());
        DrillScreen* s = Shown(screen);
        tk::ListBox* list = s->List1;
        QVERIFY(s->Meaning && s->Meaning->isVisible());
        QCOMPARE(s->Meaning->text(), QString());
        for (QWidget* other : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != s->Meaning && other->isVisible())
                QVERIFY2(!other->geometry().intersects(s->Meaning->geometry()),
                         qPrintable(other->objectName()));

        list->SetFocus();
        Settle();
        QTest::keyClick(list, Qt::Key_Down);
        Settle();
        QCOMPARE(list->ListIndex(), 0);
        QCOMPARE(s->Meaning->text(), QStringLiteral("être である"));
        // A verb whose row has no room for its gloss: typed to, then read whole.
        QTest::keyClicks(list, "se pre's");
        Settle();
        QCOMPARE(SplitVerbRow(list->ItemText(list->ListIndex())).name,
                 QStringLiteral("se pre'senter"));
        QVERIFY(VerbRows::Shown(*list, list->ListIndex()).gloss.isEmpty());
        const VerbRowParts parts = SplitVerbRow(list->ItemText(list->ListIndex()));
        QCOMPARE(s->Meaning->text(), QStringLiteral("se présenter ") + parts.gloss);

        const QFontMetrics fm(s->Meaning->font());
        QStringList over;
        for (int row = 0; row < list->count(); ++row) {
            const QString text = qobject_cast<VerbRows*>(list->Look())->Spoken(list->ItemText(row));
            if (fm.horizontalAdvance(text) > s->Meaning->contentsRect().width())
                over << text;
        }
        QVERIFY2(over.isEmpty(), qPrintable(over.join(u'\n')));
    }
};

RBK_TEST_ON_OWN_DISPLAY(TestVerbRows)
#include "test_verb_rows.moc"
