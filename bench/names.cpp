// SPDX-License-Identifier: GPL-2.0-or-later
#include "names.h"

#include <array>

// Needs r >= 0, since r % 4 - 1 picks the gloss: 6 gives "verbe00006 食べる", 8 just "verbe00008".
QString BenchVerbName(int r) {
    static const std::array<QString, 3> glosses = {
        QStringLiteral("愛する"), QStringLiteral("食べる"), QStringLiteral("話す")};
    QString name = QStringLiteral("verbe%1").arg(r, 5, 10, QChar(u'0'));
    if (r % 4 != 0)
        name += u' ' + glosses[static_cast<size_t>(r % 4 - 1)];
    return name;
}
