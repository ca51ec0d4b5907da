// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include <array>

namespace tk {

namespace {

struct LayoutFont {
    const char16_t* layout;  // the name the layout gives
    const char16_t* ipa;     // the installed font that draws it
};

enum { P_GOTHIC, GOTHIC, MINCHO, P_MINCHO };
constexpr std::array<LayoutFont, 4> LAYOUT_FONTS = {{
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ 明朝", u"IPAMincho"},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},
}};

// Which IPA fonts are installed, as the application's fonts were mapped: the
// application owns it, as it owns the substitutions made with it.
class FontMap : public QObject {
    Q_OBJECT
public:
    std::array<bool, LAYOUT_FONTS.size()> installed{};
};

FontMap* Map() {
    return qApp->findChild<FontMap*>(QString(), Qt::FindDirectChildrenOnly);
}

QString LayoutName(int font) {
    return QString::fromUtf16(LAYOUT_FONTS[static_cast<size_t>(font)].layout);
}

}  // namespace

QFont PGothic(int points) {
    return MakeFont(LayoutName(P_GOTHIC), points);
}
QFont Gothic(int points, bool bold) {
    return MakeFont(LayoutName(GOTHIC), points, bold);
}
QFont Mincho(int points) {
    return MakeFont(LayoutName(MINCHO), points);
}

void MapLayoutFonts(const QStringList& families) {
    FontMap* map = Map();
    if (!map) {
        map = new FontMap;
        map->setParent(qApp);
    }
    for (size_t i = 0; i < LAYOUT_FONTS.size(); ++i) {
        const QString layout = QString::fromUtf16(LAYOUT_FONTS[i].layout),
                      ipa = QString::fromUtf16(LAYOUT_FONTS[i].ipa);
        map->installed[i] = families.contains(ipa);
        // Without the IPA font the layout's name stays, and fontconfig is asked
        // for the IPA name in its place (or its own nearest match). Mapped
        // again, a name starts afresh.
        QFont::removeSubstitutions(layout);
        if (!map->installed[i])
            QFont::insertSubstitution(layout, ipa);
    }
}

void RegisterFontSubstitutes() {
    // Not hasFamily(): it asks fontconfig to resolve each name again.
    MapLayoutFonts(QFontDatabase::families());
}

QString FontFamily(const QString& layoutName) {
    const FontMap* map = Map();
    if (!map) {
        RegisterFontSubstitutes();
        map = Map();
    }
    // Asked for by its own name the installed font is found at once; the
    // layout's name, unknown here, would make fontconfig sort every font for
    // it, again for each size and script (a third of the start-up's work).
    for (size_t i = 0; i < LAYOUT_FONTS.size(); ++i)
        if (map->installed[i] && layoutName == QStringView(LAYOUT_FONTS[i].layout))
            return QString::fromUtf16(LAYOUT_FONTS[i].ipa);
    return layoutName;
}

QFont MakeFont(const QString& family, int points, bool bold) {
    QFont f(FontFamily(family), points);
    f.setBold(bold);
    // Unhinted glyphs take their advances from the font's design metrics: the
    // menu's Japanese text is then laid out without loading every glyph twice
    // (a tenth of the start-up), and with antialiasing it looks the same.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace tk

#include "fonts.moc"
