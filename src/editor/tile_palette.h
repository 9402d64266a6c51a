#pragma once

#include <bitset>

#include "editor/cell_grid.h"
#include "editor/rules/level_info.h"
#include "editor/tile_store.h"

namespace mabri {

/// The tile kinds on offer.
class TilePalette : public CellGrid {
    Q_OBJECT

public:
    explicit TilePalette(QWidget* parent);

    /// The palette keeps using `tiles`.
    void Show(const TileSet& tiles, PaletteSet set);

    /// Disables the kinds that are used up. They keep their pictures and ignore clicks.
    void Withhold(const LevelInfo& info);

signals:
    void KindClicked(mabri::TileCode kind);

protected:
    void PaintCell(QPainter& painter, const QRect& inside, int cell) const override;
    QString ToolTip(int cell) const override;
    void Click(int cell) override;

private:
    const TileSet* tiles_ = nullptr;
    PaletteSet set_ = PaletteSet::kNormal;
    std::bitset<kTileKinds> disabled_;
};

}  // namespace mabri
