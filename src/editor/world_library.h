#pragma once

#include "editor/rules/color_registers.h"
#include "editor/tile_store.h"
#include "level/document.h"
#include "level/program_folder.h"

namespace mabri {

/// What the object editor has exported for the three worlds: tile pictures and standard colours.
/// A file that cannot be used is reported, in the name of `command`, and costs only its own world.
class WorldLibrary {
public:
    WorldLibrary(const ProgramFolder& folder, LevelState& level) : folder_(folder), level_(level) {}

    const TileSet& TilesOf(GameWorld world) const { return frmZestawy.Of(world); }
    const LevelColors& StandardColorsOf(GameWorld world) const { return standard_colors_[world]; }

    /// A colours file that is too short counts as missing.
    void BuildStandardColors(std::string_view command);

    /// The first three "*.ND" names of the export folder stand for the three worlds.
    void LoadTileSets(std::string_view command);

    /// A colours file that is too short gives what it has, and then fails.
    void ReloadStandardColors();

private:
    void LoadTileSet(const Path& name, GameWorld world);

    const ProgramFolder& folder_;
    LevelState& level_;
    TileStore frmZestawy;
    StandardColors standard_colors_ = kBuiltInStandardColors;
};

}  // namespace mabri
