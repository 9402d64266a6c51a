/*
 * Turns the cells of a grid into tile kinds through `kOfferedKinds`, for the picture, the tooltip
 * and the click alike. `Show` sets what is drawn, and `Withhold` sets which clicks are passed on
 * as `KindClicked`.
 */
#include "editor/tile_palette.h"

#include <QPainter>

#include "editor/art/palette_pointer.xpm"
#include "editor/rules/tile_catalogue.h"

namespace mabri {

TilePalette::TilePalette(QWidget* parent)
    : CellGrid({.columns = kPaletteColumns, .rows = kPaletteRows, .pitch = 480, .side = 510},
               parent) {
    setCursor(QCursor(QPixmap(kPalettePointer), 0, 0));
}

void TilePalette::Show(const TileSet& tiles, PaletteSet set) {
    // Only the address is kept, so the set must outlive its use here.
    tiles_ = &tiles;
    set_ = set;
    update();
}

void TilePalette::Withhold(const LevelInfo& info) {
    // Indexed by kind, not by cell. No repaint follows, since the pictures do not depend on it.
    for (const TileCode kind : kOfferedKinds) disabled_[kind] = info.IsUsedUp(kind);
}

void TilePalette::PaintCell(QPainter& painter, const QRect& inside, int cell) const {
    if (tiles_) painter.drawPixmap(inside, (*tiles_)[CodeIn(set_, kOfferedKinds[cell])].full_size);
}

QString TilePalette::ToolTip(int cell) const { return kTileCatalogue[kOfferedKinds[cell]]; }

void TilePalette::Click(int cell) {
    const TileCode kind = kOfferedKinds[cell];
    if (!disabled_[kind]) emit KindClicked(kind);
}

}  // namespace mabri
