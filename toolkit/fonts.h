// SPDX-License-Identifier: GPL-2.0-or-later
// The layout's fonts. The layout names Japanese Windows fonts ("ＭＳ ゴシック");
// each is drawn with the installed IPA font that stands for it, asked for by
// its own name.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tk {

// The fonts of the layouts, by the names the layout gives them.
QFont PGothic(int points);                    // ＭＳ Ｐゴシック
QFont Gothic(int points, bool bold = false);  // ＭＳ ゴシック
QFont Mincho(int points);                     // ＭＳ 明朝

// A font by the name the layout gives ("ＭＳ ゴシック"), drawn with the
// installed IPA font that stands for it.
QFont MakeFont(const QString& family, int points, bool bold = false);
// The family a font of the layout's name is made with: its IPA font when
// installed, else the layout's name itself (substituted by the IPA name).
QString FontFamily(const QString& layoutName);
// Finds which IPA fonts are installed; for a missing one the layout's name is
// given the IPA name as a substitute. MakeFont does it on first use.
void RegisterFontSubstitutes();
// The same against a given list of installed families (tests use it to
// stand for a system without some IPA font).
void MapLayoutFonts(const QStringList& families);

}  // namespace tk
