// SPDX-License-Identifier: GPL-2.0-or-later
// Every control of every screen against its layout table: place and size in
// pixels (twips / 15, rounded), caption, colours as painted and font as resolved on
// this system (the IPA substitutes), and each screen's place and client size.
// The tables are written out here from the layout, not from the screens' code.
#include "support.h"

#include "screens/rbk_main.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

namespace {

// Expected values are exact RGB: a shade off by one in any channel fails the comparison. BLUE
// serves both as a background (the main screen and its picture) and as a text colour (the answer
// boxes).
const QColor BLUE(0, 0, 255);
const QColor YELLOW(255, 255, 128);
const QColor GREEN(128, 255, 128);

// The Latin letters in these names are full-width, and P_GOTHIC differs from GOTHIC only by its
// "Ｐ". The strings are used as lookup keys in Substitute, so they must stay exactly as the layout
// spells them.
const QString P_GOTHIC = QStringLiteral("ＭＳ Ｐゴシック");
const QString GOTHIC = QStringLiteral("ＭＳ ゴシック");
const QString MINCHO = QStringLiteral("ＭＳ 明朝");
const QString P_MINCHO = QStringLiteral("ＭＳ Ｐ明朝");

// NotALabel makes Check skip the alignment test. The value travels through the test table as a
// plain int, so the enum needs no registration with Qt's type system.
enum Align { NotALabel, Left, Centred };

// What each named font must resolve to here.
QString Substitute(const QString& family) {
    // Built on the first call, by which time the name constants above it in this file have been
    // constructed.
    static const QHash<QString, QString> ipa{{P_GOTHIC, "IPAPGothic"},
                                             {GOTHIC, "IPAGothic"},
                                             {MINCHO, "IPAMincho"},
                                             {P_MINCHO, "IPAPMincho"}};
    // A name outside the table gives an empty string, which no resolved family equals, so a
    // mistyped font in a row fails its test instead of passing unnoticed.
    return ipa.value(family);
}

// The system colours the layout names, as this program's style has them.
QColor Window() {
    return tk::SystemWindow();
}
QColor WindowText() {
    return tk::SystemWindowText();
}
QColor ButtonText() {
    return tk::SystemButtonText();
}
QColor DefaultButton() {
    // Read from the application's palette at the time of the call, so it needs a running
    // QApplication. That is why it is a function and not a constant like BLUE, which is built
    // before main starts.
    return QApplication::palette().color(QPalette::Button);
}

void Columns() {
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("font");  // empty: the control shows no text
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("align");
}

// One control of a table (the screen itself is the row named after it), its
// place and size in pixels: the layout's twips / 15, to the nearest pixel,
// written out as numbers (1332 twips make 89 px, not 88).
void Row(const char* control, QRect pixels, const QString& caption, const QString& font, int points,
         const QColor& back, const QColor& text, Align align = NotALabel, bool bold = false) {
    QTest::newRow(control) << pixels << caption << font << points << bold << back << text
                           << int(align);
}

// The colour covering most of the widget as painted: its background.
QColor MostPainted(QWidget* w) {
    // Painting into a pixmap includes the widget's children but not its siblings, so a neighbour
    // lying over its edge does not count. Forcing the alpha byte to ff makes pixels of the same
    // colour share one key, whatever alpha the image carries.
    const QImage image = w->grab().toImage();
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y) | 0xff000000u];
    // Zero cannot be a key, since each counted colour has its alpha byte set. Its count therefore
    // reads as 0 and the first colour met replaces it. After that only a strictly larger count
    // wins: with 900 blue and 100 white pixels the result is blue in whichever order the hash
    // yields them.
    QRgb best = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(best))
            best = it.key();
    return QColor(best);
}

}  // namespace

class TestLayout : public QObject, ProgramOnData {
    Q_OBJECT

    tk::Screen* Open(ScreenId id) { return ShowAlone(*program, id); }

    // Checks the current row against the control of that name on the screen.
    void Check(ScreenId id, const char* screenName) {
        QFETCH(QRect, pixels);
        QFETCH(QString, caption);
        QFETCH(QString, font);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(QColor, back);
        QFETCH(QColor, text);
        QFETCH(int, align);

        tk::Screen* screen = Open(id);
        QVERIFY(screen && screen->isVisible());
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QWidget* w = name == QLatin1String(screenName) ? screen : screen->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name + " is missing"));

        const QRect& px = pixels;
        const QPalette pal = w->palette();
        QPalette::ColorRole backRole = QPalette::Window, textRole = QPalette::WindowText;
        QString shown;
        if (w == screen) {
            QCOMPARE(screen->pos(), px.topLeft());
            QCOMPARE(screen->size(), px.size());
            shown = screen->windowTitle();
        } else {
            QCOMPARE(w->geometry(), px);
            QVERIFY(w->isVisible());
            if (auto* b = qobject_cast<tk::CommandButton*>(w)) {
                shown = b->text(), backRole = QPalette::Button, textRole = QPalette::ButtonText;
            } else if (auto* t = tk::TextBox::Of(w)) {
                shown = t->Text(), backRole = QPalette::Base, textRole = QPalette::Text;
            } else if (qobject_cast<tk::ListBox*>(w)) {
                backRole = QPalette::Base, textRole = QPalette::Text;
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                shown = l->text();
            }
        }
        QCOMPARE(shown, caption);
        QCOMPARE(pal.color(backRole), back);
        QCOMPARE(pal.color(textRole), text);
        // The colour must also be what is painted, not only what is asked for.
        if (back != DefaultButton())
            QCOMPARE(MostPainted(w), back);

        if (auto* l = qobject_cast<QLabel*>(w); l && align != NotALabel) {
            const Qt::Alignment h = l->alignment() & Qt::AlignHorizontal_Mask;
            QCOMPARE(h, align == Centred ? Qt::AlignHCenter : Qt::AlignLeft);
        }
        if (font.isEmpty())
            return;
        // What the learner sees is the font as resolved, whatever name the
        // screen asked for it by.
        const QFontInfo info(w->font());
        QCOMPARE(info.family(), Substitute(font));
        QCOMPARE(info.pointSize(), points);
        QCOMPARE(info.bold(), bold);
        // Legible: a caption fits its control on one line (the title wraps).
        // A label's text stands at its top: its glyphs, not the font's whole
        // line, must end inside it.
        if (w != screen && !caption.isEmpty() && name != QLatin1String("Label1")) {
            const QFontMetrics fm(w->font());
            const int bottom = qobject_cast<QLabel*>(w)
                                   ? fm.ascent() + fm.tightBoundingRect(caption).bottom()
                                   : fm.height();
            QVERIFY2(fm.horizontalAdvance(caption) <= w->width() && bottom <= w->height(),
                     qPrintable(caption + " does not fit"));
        }
    }

private slots:
    void init() {
        // The data file needs at least one record: with an empty one the program reports that it
        // has no data and ends at start-up, so there would be no screen to measure.
        Start(Record({"aimer", "aime'", "aimant", "avoir", "en aimant"}));
        QVERIFY(rec->messages.isEmpty());
    }
    // Qt Test runs this after a failed row too, so a failure does not leave a program behind for
    // the next one.
    void cleanup() { Stop(); }

    void mainScreen_data() {
        Columns();
        Row("RBK_MAIN", {83, 153, 531, 353}, "ロンベリカ", "", 0, BLUE, BLUE);
        Row("Command5", {120, 240, 65, 33}, "分詞", P_GOTHIC, 12, DefaultButton(), ButtonText());
        Row("Picture1", {16, 48, 32, 32}, "", "", 0, BLUE, BLUE);
        Row("Command4", {312, 240, 65, 33}, "その他", P_GOTHIC, 12, Window(), ButtonText());
        Row("Command3", {408, 240, 89, 73}, "終了", P_GOTHIC, 12, Window(), ButtonText());
        Row("Command2", {216, 240, 65, 33}, "代名詞", P_GOTHIC, 12, Window(), ButtonText());
        Row("Command1", {24, 240, 65, 33}, "動詞", GOTHIC, 12, Window(), ButtonText());
        Row("Label2(1)", {112, 144, 233, 17}, "フランス語 活用練習ドリル", P_GOTHIC, 12, YELLOW,
            WindowText(), Left);
        Row("Label2(0)", {224, 104, 49, 17}, "V1.0.0", P_GOTHIC, 12, YELLOW, WindowText(), Left);
        Row("Label1", {64, 48, 385, 33}, "ロンベリカソフト", GOTHIC, 24, YELLOW, WindowText(),
            Left);
    }
    void mainScreen() { Check(ScreenId::Main, "RBK_MAIN"); }

    void verbScreen_data() {
        Columns();
        Row("RBK_VERB", {87, 131, 531, 345}, "動詞の活用練習", MINCHO, 24, GREEN, BLUE);
        Row("List2", {280, 48, 145, 68}, "", MINCHO, 12, Window(), WindowText());
        Row("List1", {64, 48, 137, 68}, "", MINCHO, 12, Window(), WindowText());
        Row("Command3", {448, 288, 49, 41}, "？", GOTHIC, 18, Window(), ButtonText(), NotALabel,
            true);
        Row("V_MSG", {440, 176, 57, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("Command2", {280, 296, 89, 33}, "キャンセル", P_GOTHIC, 12, Window(), ButtonText());
        Row("Command1", {120, 296, 81, 33}, "開始", P_GOTHIC, 12, Window(), ButtonText());
        Row("V_CONJ(5)", {248, 232, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(4)", {248, 200, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(3)", {248, 168, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(2)", {88, 232, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(1)", {88, 200, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(0)", {88, 168, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("Label5", {448, 144, 41, 17}, "判定", P_GOTHIC, 12, YELLOW, WindowText(), Centred);
        Row("Label4", {320, 24, 41, 17}, "時制", P_GOTHIC, 12, YELLOW, WindowText(), Centred);
        Row("Label3", {104, 24, 41, 17}, "動詞", P_GOTHIC, 12, YELLOW, WindowText(), Centred);
        Row("Label2(0)", {144, 144, 41, 17}, "単数", MINCHO, 12, YELLOW, WindowText(), Centred);
        Row("Label2(1)", {304, 144, 41, 17}, "複数", MINCHO, 12, YELLOW, WindowText(), Centred);
        Row("Label1(2)", {24, 240, 49, 17}, "３人称", P_GOTHIC, 12, YELLOW, WindowText(), Left);
        Row("Label1(1)", {24, 208, 49, 17}, "２人称", P_GOTHIC, 12, YELLOW, WindowText(), Left);
        Row("Label1(0)", {24, 176, 49, 17}, "１人称", P_GOTHIC, 12, YELLOW, WindowText(), Left);
    }
    void verbScreen() { Check(ScreenId::Verb, "RBK_VERB"); }

    void participleScreen_data() {
        Columns();
        Row("RBK_PART", {87, 131, 531, 345}, "分詞の活用練習", MINCHO, 24, GREEN, BLUE);
        Row("List1", {32, 48, 137, 68}, "", MINCHO, 12, Window(), WindowText());
        Row("Command3", {448, 288, 49, 41}, "？", GOTHIC, 18, Window(), ButtonText(), NotALabel,
            true);
        Row("V_MSG", {440, 176, 57, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("Command2", {280, 296, 89, 33}, "キャンセル", P_GOTHIC, 12, Window(), ButtonText());
        Row("Command1", {120, 296, 81, 33}, "開始", P_GOTHIC, 12, Window(), ButtonText());
        Row("V_CONJ(3)", {208, 232, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(2)", {208, 200, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(1)", {208, 168, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(0)", {208, 136, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("Label1(3)", {80, 240, 105, 17}, "ジェロンディフ", P_GOTHIC, 12, YELLOW, ButtonText(),
            Left);
        Row("Label1(2)", {80, 208, 57, 17}, "助動詞", P_GOTHIC, 12, YELLOW, ButtonText(), Left);
        Row("Label1(1)", {80, 176, 73, 17}, "現在分詞", P_GOTHIC, 12, YELLOW, ButtonText(), Left);
        Row("Label1(0)", {80, 144, 73, 17}, "過去分詞", P_GOTHIC, 12, YELLOW, ButtonText(), Left);
        Row("Label5", {448, 144, 41, 17}, "判定", P_GOTHIC, 12, YELLOW, WindowText(), Centred);
        Row("Label3", {72, 24, 41, 17}, "動詞", P_GOTHIC, 12, YELLOW, WindowText(), Centred);
    }
    void participleScreen() { Check(ScreenId::Part, "RBK_PART"); }

    void pronounScreen_data() {
        Columns();
        Row("RBK_NOUN", {87, 131, 531, 345}, "代名詞の活用練習", P_GOTHIC, 12, GREEN, WindowText());
        Row("List1", {64, 56, 193, 52}, "", P_GOTHIC, 12, Window(), WindowText());
        Row("Command3", {448, 288, 49, 41}, "？", GOTHIC, 18, Window(), ButtonText(), NotALabel,
            true);
        Row("V_MSG", {440, 176, 57, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("Command2", {280, 296, 89, 33}, "キャンセル", P_GOTHIC, 12, Window(), ButtonText());
        Row("Command1", {120, 296, 81, 33}, "開始", P_GOTHIC, 12, Window(), ButtonText());
        Row("V_CONJ(5)", {248, 232, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(4)", {248, 200, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(3)", {248, 168, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(2)", {88, 232, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(1)", {88, 200, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(0)", {88, 168, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("Label5", {448, 144, 41, 17}, "判定", P_GOTHIC, 12, YELLOW, WindowText(), Centred);
        Row("Label3", {112, 24, 49, 17}, "代名詞", P_GOTHIC, 12, YELLOW, WindowText(), Left);
        Row("Label2(0)", {144, 136, 41, 17}, "単数", MINCHO, 12, YELLOW, WindowText(), Centred);
        Row("Label2(1)", {288, 136, 41, 17}, "複数", MINCHO, 12, YELLOW, WindowText(), Centred);
        Row("Label1(2)", {24, 240, 49, 17}, "３人称", P_GOTHIC, 12, YELLOW, WindowText(), Left);
        Row("Label1(1)", {24, 208, 49, 17}, "２人称", P_GOTHIC, 12, YELLOW, WindowText(), Left);
        Row("Label1(0)", {24, 176, 49, 17}, "１人称", P_GOTHIC, 12, YELLOW, WindowText(), Left);
    }
    void pronounScreen() { Check(ScreenId::Noun, "RBK_NOUN"); }

    void articleScreen_data() {
        Columns();
        Row("RBK_OTHR", {87, 131, 531, 345}, "その他の活用練習", MINCHO, 24, GREEN, WindowText());
        Row("List1", {64, 56, 137, 52}, "", P_GOTHIC, 12, Window(), WindowText());
        Row("Command3", {448, 288, 49, 41}, "？", GOTHIC, 18, Window(), ButtonText(), NotALabel,
            true);
        Row("V_MSG", {440, 176, 57, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("Command2", {280, 296, 89, 33}, "キャンセル", P_GOTHIC, 12, Window(), ButtonText());
        Row("Command1", {128, 296, 81, 33}, "開始", P_GOTHIC, 12, Window(), ButtonText());
        Row("V_CONJ(3)", {248, 200, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(2)", {248, 168, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(1)", {88, 200, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("V_CONJ(0)", {88, 168, 161, 33}, "", MINCHO, 12, Window(), BLUE);
        Row("Label5", {448, 144, 41, 17}, "判定", P_GOTHIC, 12, YELLOW, WindowText(), Centred);
        Row("Label3", {96, 24, 41, 17}, "項目", P_GOTHIC, 12, YELLOW, WindowText(), Centred);
        Row("Label2(0)", {144, 136, 41, 17}, "単数", MINCHO, 12, YELLOW, WindowText(), Centred);
        Row("Label2(1)", {296, 136, 41, 17}, "複数", MINCHO, 12, YELLOW, WindowText(), Centred);
        Row("Label1(1)", {24, 208, 33, 17}, "女性", P_GOTHIC, 12, YELLOW, WindowText(), Left);
        Row("Label1(0)", {24, 176, 33, 17}, "男性", P_GOTHIC, 12, YELLOW, WindowText(), Left);
    }
    void articleScreen() { Check(ScreenId::Othr, "RBK_OTHR"); }

    // A verb's name is listed with its trailing spaces; where that is wider
    // than the list, the row is cut at the edge and looks like the bare name,
    // with no ellipsis standing for the spaces.
    void longRowsAreCutNotShortened() {
        QWidget window;
        tk::ListBox list(&window);
        tk::Place(&list, 960, 720, 2055, 1020);
        list.setFont(tk::MakeFont(MINCHO, 12));
        const QString name = QStringLiteral("aimer 愛する");
        list.AddItem(name.leftJustified(20, u' '));
        list.AddItem(name);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QFontMetrics(list.font()).horizontalAdvance(list.ItemText(0)) >
                list.viewport()->width());
        const QImage shown = list.viewport()->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        auto row = [&](int r) {
            const QRect logical = list.RowRect(r);
            return shown.copy(QRect(logical.topLeft() * ratio, logical.size() * ratio));
        };
        QCOMPARE(row(0), row(1));
    }

    // Each layout name is drawn with its IPA font. Installed, the font is asked
    // for by its own name, with no substitution for the layout's name (that
    // would make fontconfig sort every font at start-up); where the IPA font
    // is missing, the layout's name stays and is substituted by the IPA name.
    void layoutFontNames_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("ipaInstalled");
        // Two rows for each of the four names, eight in all, tagged with the IPA font's name.
        for (const QString& name : {P_GOTHIC, GOTHIC, MINCHO, P_MINCHO}) {
            QTest::addRow("%s installed", qPrintable(Substitute(name))) << name << true;
            QTest::addRow("%s missing", qPrintable(Substitute(name))) << name << false;
        }
    }
    void layoutFontNames() {
        QFETCH(QString, layout);
        QFETCH(bool, ipaInstalled);
        const QString ipa = Substitute(layout);
        const QStringList installed = QFontDatabase::families();
        // Needed for the "missing" rows as well: they only pretend that the font is absent, and
        // the drawn text must still resolve to it.
        QVERIFY2(installed.contains(ipa), qPrintable(ipa + " is not installed"));
        QStringList families = installed;
        // Only the list handed to MapLayoutFonts loses the font; the system's fonts are untouched.
        if (!ipaInstalled)
            families.removeAll(ipa);
        tk::MapLayoutFonts(families);
        // The mapping is shared by the whole process. The guard also runs when a failing QCOMPARE
        // returns early, so the altered mapping does not reach the next row.
        const auto restore = qScopeGuard([] { tk::RegisterFontSubstitutes(); });

        const QFont font = tk::MakeFont(layout, 12);
        // family() gives the name asked for, not the one matched, and so tells the two cases
        // apart.
        QCOMPARE(font.family(), ipaInstalled ? ipa : layout);
        // Qt keeps substitutes in lower case.
        QCOMPARE(QFont::substitutes(layout),
                 ipaInstalled ? QStringList() : QStringList{ipa.toLower()});
        // Either way the text is drawn with the IPA font (here it is installed).
        QCOMPARE(QFontInfo(font).family(), ipa);
        // The other names keep their own fonts.
        for (const QString& other : {P_GOTHIC, GOTHIC, MINCHO, P_MINCHO})
            if (other != layout)
                QCOMPARE(tk::FontFamily(other), Substitute(other));
    }
};

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestLayout)
#include "test_layout.moc"
