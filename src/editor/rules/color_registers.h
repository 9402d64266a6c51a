#pragma once

#include <array>
#include <string>

#include "level/level_state.h"
#include "platform/bytes.h"

namespace mabri {

inline constexpr std::array<const char*, kColorRegisters> kColorRegisterNames = {
    "keys",    "bombs", "masks, level", "energy, score", "land",       "face",
    "clothes", "aqua",  "back-frame",   "symbols",       "info signs", "panel"};

inline constexpr ColorRegister kLandRegister = 4;
inline constexpr ColorRegister kSymbolsRegister = 9;
inline constexpr ColorRegister kInfoSignsRegister = 10;
inline constexpr ColorRegister kPanelRegister = 11;

/// The colours that a level starts from, for each world.
using StandardColors = std::array<LevelColors, kWorlds>;

inline constexpr StandardColors kBuiltInStandardColors = {{
    {34, 192, 64, 128, 180, 44, 238, 116, 0, 0, 0, 228},
    {34, 192, 64, 128, 116, 42, 14, 68, 0, 0, 0, 164},
    {34, 192, 64, 128, 246, 250, 222, 116, 0, 0, 0, 4},
}};

/// A world colours file holds this many registers, from "land" on.
inline constexpr std::size_t kWorldColorsSize = 5;

/// Takes over the registers that `file_bytes`, at most `kWorldColorsSize` of them, cover.
void ApplyWorldColors(ByteView file_bytes, LevelColors& colors);

/// What a register receives when a colour is picked for it. The panel takes only the hue.
AtariColor PickedColor(ColorRegister target, AtariColor clicked);

/// "$3F": upper case, without leading zeros.
std::string Hexadecimal(std::uint8_t value);

/// "52, $34"
std::string DescribeColor(AtariColor value);

}  // namespace mabri
