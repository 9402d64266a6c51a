#pragma once

#include <array>
#include <cstdint>

#include "level/program_folder.h"

namespace mabri {

/// A colour on the screen, as 0xRRGGBB.
using ScreenColor = std::uint32_t;

/// The screen colour of each Atari colour value.
using PaletteTable = std::array<ScreenColor, 256>;

extern const PaletteTable kBuiltInPaletteTable;

/// The table of the palette file, or the built-in one if there is no such file. Fails on a file
/// that cannot be used.
PaletteTable ReadPaletteTable(const ProgramFolder& folder);

}  // namespace mabri
