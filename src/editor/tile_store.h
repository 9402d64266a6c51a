#pragma once

#include <QPixmap>
#include <array>

#include "level/level_state.h"
#include "platform/failure.h"

namespace mabri {

/// Both pictures are null, and so draw nothing, for a code that has no picture.
struct TilePicture {
    QPixmap full_size;  ///< For the palette and the buffer.
    QPixmap cell_size;  ///< For the map and the info icons.
};

/// One world's pictures, by `TileCode`.
using TileSet = std::array<TilePicture, 256>;

/// The pictures of all three worlds, cut and scaled once.
class TileStore {
public:
    const TileSet& Of(GameWorld world) const { return worlds_[world]; }

    /// Gives a world the tiles that a `TileStrip` holds whole, scaled for a display with
    /// `pixel_ratio`. On failure the world keeps the pictures it had.
    void LoadStrip(const Path& file, GameWorld world, qreal pixel_ratio);

private:
    std::array<TileSet, kWorlds> worlds_;
};

}  // namespace mabri
