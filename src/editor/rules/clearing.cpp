#include "editor/rules/clearing.h"

namespace mabri {

void ClearLevel(Document& document) {
    LevelState& level = document.level;
    level.map = WalledMap(CodeIn(document.palette_set, tile::kHorizontalWall));
    // The side walls take the top corners and stand on the bottom row.
    const TileCode side_wall = CodeIn(document.palette_set, tile::kVerticalWall);
    for (int row = 0; row < kRows - 1; ++row) {
        level.map[CellAt(0, row)] = side_wall;
        level.map[CellAt(kColumns - 1, row)] = side_wall;
    }
    level.masks_to_collect = kFewestMasks;
    level.welcome_text.assign(kWelcomeTextWidth, ' ');
    level.description.assign(kDescriptionWidth, ' ');
    document.changed();
}

}  // namespace mabri
