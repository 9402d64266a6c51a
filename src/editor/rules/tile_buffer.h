#pragma once

#include "editor/rules/level_info.h"
#include "level/level_state.h"

namespace mabri {

/// What the right mouse button does on the map.
enum class RightClickMode { kPick, kClear };

/// The tile that the designer paints with.
class TileBuffer {
public:
    TileCode Code() const { return code_; }
    void Take(TileCode code) { code_ = code; }

    void Paint(TileCode& cell) const { cell = code_; }

    void RightClick(TileCode& cell, RightClickMode mode, PaletteSet set) {
        if (mode == RightClickMode::kPick) {
            code_ = cell;
        } else {
            cell = CodeIn(set, tile::kGround);
        }
    }

    /// Falls back to ground, so that a `UniqueTile` is not painted twice.
    void GiveUpIfUsedUp(const LevelInfo& info, PaletteSet set) {
        if (info.IsUsedUp(code_)) code_ = CodeIn(set, tile::kGround);
    }

private:
    TileCode code_ = tile::kNul;
};

}  // namespace mabri
