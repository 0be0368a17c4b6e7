/*
 * Draws the project manager's icons with QPainter onto transparent pixmaps. page() is the shared
 * base: a ruled white sheet, with a red dot when the entry is the main file. entryIcon packs two
 * sizes of it, and stripIcon paints marks over a 16-pixel sheet.
 */
#include "project/EntryIcons.h"

#include <QPainter>
#include <QPixmap>

namespace project {

namespace {

QPixmap page(QSize size, bool main) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int w = size.width();
    const int h = size.height();
    // The sheet is inset by an eighth of the width on each side; at 16x16 that is QRect(2, 0, 11,
    // 15).
    const QRect sheet(w / 8, 0, w - w / 4 - 1, h - 1);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(QColor(0, 0, 160));
    // Rules every 3 pixels from a quarter of the height: y = 4, 7 and 10 at 16x16, and 6 to 18 at
    // 20x24.
    for (int y = h / 4; y < h - 3; y += 3)
        painter.drawLine(sheet.left() + 2, y, sheet.right() - 2, y);
    if (main) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 0, 0));
        // The dot is at least 5 pixels wide and sits in the bottom-right corner; at 16x16 it spans
        // 8 to 16.
        const int d = std::max(5, w / 2);
        painter.drawEllipse(QRect(w - d, h - d, d, d));
    }
    return pixmap;
}

QPixmap viewPicture(ListView view) {
    // Every view picture is drawn on a fixed 16x16 grid, whatever size the button shows.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    switch (view) {
    case ListView::LargeIcons:
        for (int x : {1, 9})
            for (int y : {1, 9})
                painter.drawRect(x, y, 6, 6);
        break;
    case ListView::SmallIcons:
        for (int x : {1, 6, 11})
            for (int y : {2, 7, 12})
                painter.drawRect(x, y, 3, 3);
        break;
    case ListView::List:
        for (int x : {1, 9})
            for (int y : {2, 7, 12}) {
                painter.drawRect(x, y, 2, 2);
                painter.drawRect(x + 3, y, 3, 2);
            }
        break;
    case ListView::Details:
        for (int y : {2, 6, 10, 14}) {
            painter.drawRect(1, y - 1, 2, 2);
            painter.drawRect(4, y - 1, 11, 2);
        }
        break;
    }
    return pixmap;
}

} // namespace

QIcon entryIcon(bool main) {
    QIcon icon;
    // Two pixmaps let QIcon pick the nearer size for the 16-pixel list and the larger 20x24 view.
    icon.addPixmap(page(QSize(16, 16), main));
    icon.addPixmap(page(QSize(20, 24), main));
    return icon;
}

QIcon viewIcon(ListView view) {
    return QIcon(viewPicture(view));
}

QIcon stripIcon(StripAction action) {
    // The strip icons never carry the main-file dot.
    QPixmap pixmap = page(QSize(16, 16), false);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (action) {
    case StripAction::Remove:
        painter.setPen(QPen(QColor(200, 0, 0), 2));
        painter.drawLine(3, 3, 13, 13);
        painter.drawLine(13, 3, 3, 13);
        break;
    case StripAction::Open:
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 180, 40));
        painter.drawPolygon(QPolygon({QPoint(0, 8), QPoint(12, 8), QPoint(16, 15), QPoint(0, 15)}));
        break;
    case StripAction::OpenAll:
        // A smaller 12-pixel sheet is drawn over the base one, and the bar below is painted last
        // so it covers both.
        painter.drawPixmap(4, 3, page(QSize(12, 12), false));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 180, 40));
        painter.drawPolygon(
            QPolygon({QPoint(0, 10), QPoint(12, 10), QPoint(16, 15), QPoint(0, 15)}));
        break;
    }
    return QIcon(pixmap);
}

} // namespace project
