/*
 * Scales the picture to the widget and draws the border over it; an inset of one pixel keeps the
 * picture's edge clear of the line.
 */
#include "editor/tile_image.h"

#include <QPainter>

#include "editor/look.h"

namespace mabri {

void TileImage::Show(const QPixmap& picture) {
    // Equal keys mean equal contents, so no repaint is needed.
    if (picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = picture;
    update();
}

void TileImage::paintEvent(QPaintEvent* /*event*/) {
    const int inset = border_ == Border::kAround ? 1 : 0;
    QPainter painter(this);
    painter.drawPixmap(rect().adjusted(inset, inset, -inset, -inset), picture_);
    DrawBorder(painter, rect(), kPictureBorder);
}

}  // namespace mabri
