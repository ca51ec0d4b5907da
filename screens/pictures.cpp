// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/pictures.h"

#include <QPainter>

namespace {

// Paints a framed blue, white and red flag, once as a fixed pixmap and once as a square icon
// scaled to the size asked for. Both use one stripe painter, which gives the middle stripe the
// pixels left over from the division by three: a width of 20 splits into 6, 8 and 6.
void DrawTricolour(QPainter& p, const QRect& r) {
    const int third = r.width() / 3;
    p.fillRect(QRect(r.left(), r.top(), third, r.height()), QColor(0, 0, 255));
    p.fillRect(QRect(r.left() + third, r.top(), r.width() - 2 * third, r.height()), Qt::white);
    p.fillRect(QRect(r.right() - third + 1, r.top(), third, r.height()), QColor(255, 0, 0));
}

}  // namespace

QPixmap FrenchFlag() {
    QPixmap pm(32, 32);
    pm.fill(QColor(0, 0, 255));
    QPainter p(&pm);
    QRect flag(1, 5, 30, 22);
    DrawTricolour(p, flag);
    p.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
    // shrinking.
    p.drawRect(flag.adjusted(0, 0, -1, -1));
    return pm;
}

QImage IconImage(int size) {
    QImage pm(size, size, QImage::Format_RGB32);
    pm.fill(QColor(255, 255, 0));
    QPainter p(&pm);
    // Size 16 gives m = 2 and a 12 x 8 flag at (2, 4).
    const int m = size / 8;
    QRect flag(m, m + size / 8, size - 2 * m, size - 2 * m - size / 4);
    DrawTricolour(p, flag);
    p.setPen(Qt::black);
    p.drawRect(flag.adjusted(0, 0, -1, -1));
    return pm;
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(IconImage(16)));
    icon.addPixmap(QPixmap::fromImage(IconImage(32)));
    return icon;
}
