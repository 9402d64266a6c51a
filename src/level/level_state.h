#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/code_page.h"

namespace mabri {

/// A map cell: a tile kind, 0 to 63, or the kind plus `kInverse` for its inverse-video form.
using TileCode = std::uint8_t;

inline constexpr int kTileKinds = 64;
inline constexpr TileCode kInverse = 128;

/// The kinds that some rule knows by name.
namespace tile {
inline constexpr TileCode kNul = 0;
inline constexpr TileCode kGround = 1;
inline constexpr TileCode kTrap = 2;
inline constexpr TileCode kVerticalWall = 5;
inline constexpr TileCode kHorizontalWall = 6;
inline constexpr TileCode kExit = 9;
inline constexpr TileCode kDoor = 10;
inline constexpr TileCode kMask = 12;
inline constexpr TileCode kKey = 13;
inline constexpr TileCode kBomb = 14;
inline constexpr TileCode kMagicItem = 55;
inline constexpr TileCode kMachine = 56;
inline constexpr TileCode kTorch = 57;
inline constexpr TileCode kMabri = 63;
}  // namespace tile

constexpr TileCode KindOf(TileCode code) { return code % kInverse; }
constexpr bool IsTileCode(std::uint8_t byte) { return KindOf(byte) < kTileKinds; }

/// Which form of the tiles the palette offers: "STD" or "INV".
enum class PaletteSet { kNormal, kInverseVideo };

constexpr TileCode CodeIn(PaletteSet set, TileCode kind) {
    return set == PaletteSet::kNormal ? kind : static_cast<TileCode>(kind + kInverse);
}

inline constexpr int kColumns = 40;
inline constexpr int kRows = 20;
inline constexpr int kCells = kColumns * kRows;

using CellIndex = int;
using LevelMap = std::array<TileCode, kCells>;

constexpr CellIndex CellAt(int column, int row) { return row * kColumns + column; }
constexpr int ColumnOf(CellIndex cell) { return cell % kColumns; }
constexpr int RowOf(CellIndex cell) { return cell / kColumns; }

constexpr bool IsOnBorder(CellIndex cell) {
    return RowOf(cell) == 0 || RowOf(cell) == kRows - 1 || ColumnOf(cell) == 0 ||
           ColumnOf(cell) == kColumns - 1;
}

constexpr LevelMap WalledMap(TileCode wall) {
    LevelMap map{};
    for (CellIndex cell = 0; cell < kCells; ++cell) {
        map[cell] = IsOnBorder(cell) ? wall : tile::kGround;
    }
    return map;
}

/// An Atari colour value: the hue in the upper four bits, the luminance in the lower four.
using AtariColor = std::uint8_t;

/// One of a level's colours, by its index.
using ColorRegister = int;
inline constexpr int kColorRegisters = 12;
using LevelColors = std::array<AtariColor, kColorRegisters>;

/// Which tile pictures a level uses, counted from 0. The designer sees it counted from 1.
using GameWorld = int;
inline constexpr int kWorlds = 3;

inline constexpr int kFewestMasks = 1;
inline constexpr int kMostMasks = 99;

/// The values are the stored ones. `kGreyed` only ever comes from a file, and goes back unchanged.
enum class FinalFlag : std::uint8_t { kNotFinal = 0, kFinal = 1, kGreyed = 2 };

inline constexpr std::size_t kWelcomeTextWidth = 32;
inline constexpr std::size_t kDescriptionWidth = 64;

/// One level, as the designer edits it. The defaults are what the window shows until it has read a
/// level. A text is shorter than its width only while the designer is typing it.
struct LevelState {
    LevelColors colors{};
    LevelMap map = WalledMap(tile::kVerticalWall);
    int masks_to_collect = kFewestMasks;
    FinalFlag final_flag = FinalFlag::kNotFinal;
    GameWorld world = 0;
    WindowText welcome_text = "           GOOD LUCK!           ";
    WindowText description = "MADE WITH THE MABRI VAZAVOVIZAD LEVEL EDITOR                    ";

    bool operator==(const LevelState&) const = default;
};

}  // namespace mabri
