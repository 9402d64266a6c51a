#pragma once

#include <array>
#include <vector>

#include "builder/game_image.h"
#include "platform/failure.h"

namespace mabri::starter {

/// Each world's tile strip as a BMP file, drawn from tiles.txt and inks.txt.
std::array<Bytes, kWorlds> MakeTileStrips(const Path& sources);

/// All 32 levels: those of levels.txt, then empty ones.
std::vector<LevelImage> MakeLevels(const Path& sources);

/// An XEX file that fits the byte map and shows what was spliced into it. Its slots are empty.
GameTemplate MakeStandInTemplate();

}  // namespace mabri::starter
