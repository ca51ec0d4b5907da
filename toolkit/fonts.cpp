// SPDX-License-Identifier: GPL-2.0-or-later
#include "toolkit/fonts.h"

#include <QFontDatabase>

#include <array>

namespace tk {

namespace {

struct LayoutFont {
    const char16_t* layout;  // the name the layout gives
    const char16_t* ipa;     // the installed font that draws it
    bool installed;
};

enum { P_GOTHIC, GOTHIC, MINCHO, P_MINCHO };
std::array<LayoutFont, 4> layoutFonts = {{
    {u"ＭＳ Ｐゴシック", u"IPAPGothic", false},
    {u"ＭＳ ゴシック", u"IPAGothic", false},
    {u"ＭＳ 明朝", u"IPAMincho", false},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho", false},
}};
bool fontsMapped = false;

QString LayoutName(int font) {
    return QString::fromUtf16(layoutFonts[font].layout);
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
    for (LayoutFont& f : layoutFonts) {
        const QString layout = QString::fromUtf16(f.layout), ipa = QString::fromUtf16(f.ipa);
        f.installed = families.contains(ipa);
        // Without the IPA font the layout's name stays, and fontconfig is asked
        // for the IPA name in its place (or its own nearest match). Mapped
        // again, a name starts afresh.
        QFont::removeSubstitutions(layout);
        if (!f.installed)
            QFont::insertSubstitution(layout, ipa);
    }
    fontsMapped = true;
}

void RegisterFontSubstitutes() {
    // Not hasFamily(): it asks fontconfig to resolve each name again.
    MapLayoutFonts(QFontDatabase::families());
}

QString FontFamily(const QString& layoutName) {
    if (!fontsMapped)
        RegisterFontSubstitutes();
    // Asked for by its own name the installed font is found at once; the
    // layout's name, unknown here, would make fontconfig sort every font for
    // it, again for each size and script (a third of the start-up's work).
    for (const LayoutFont& f : layoutFonts)
        if (f.installed && layoutName == QStringView(f.layout))
            return QString::fromUtf16(f.ipa);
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
