/*
 * Holds two tables that work together: one gives a name for each tile kind, the other says which
 * kinds the palette offers and in which cell. A palette cell number picks a kind from the second
 * table, and that kind picks the name from the first. The order of the names is therefore fixed by
 * the tile codes, while the order of the offered kinds only decides where they appear.
 */
#pragma once

#include <array>

#include "level/level_state.h"

namespace mabri {

/// The name of each tile kind.
using TileCatalogue = std::array<const char*, kTileKinds>;

// The position is the tile code, so a name left out would shift all names after it and leave a
// null pointer at the end. The compiler rejects only a surplus name, not a missing one.
inline constexpr TileCatalogue kTileCatalogue = {
    "NUL",                           // 0
    "GROUND",                        // 1
    "TRAP",                          // 2
    "TRCE",                          // 3
    "CLAY POT",                      // 4
    "INDESTRUCTIBLE VERTICAL WALL",  // 5
    "INDESTRUCTIBLE HORIZONTAL W.",  // 6
    "BREAKABLE W.",                  // 7
    "THICKET",                       // 8
    "EXIT",                          // 9
    "DOOR",                          // 10
    "AQUA",                          // 11
    "MASK",                          // 12
    "KEY",                           // 13
    "BOMB",                          // 14
    "CHEST",                         // 15
    "BOTTLE OF POTION",              // 16
    "BLCK",                          // 17
    "RADIATOR",                      // 18
    "BEAM LEFT",                     // 19
    "BEAM RIGHT",                    // 20
    "BEAM UP",                       // 21
    "BEAM DOWN",                     // 22
    "LIGHTED BOMB",                  // 23
    "GHST",                          // 24
    "BEASTIE",                       // 25
    "CREATURE L.",                   // 26
    "CREATURE R.",                   // 27
    "GUARD WALKING DOWN",            // 28
    "GUARD WALKING UP",              // 29
    "BLOW_1",                        // 30
    "BLOW_2",                        // 31
    "BLOW_3",                        // 32
    "BLOW_4",                        // 33
    "COIN",                          // 34
    "FIRE",                          // 35
    "SEEKER WALKING LEFT",           // 36
    "SEEKER WALKING RIGHT",          // 37
    "SEEKER WALKING UP",             // 38
    "SEEKER WALKING DOWN",           // 39
    "THROW",                         // 40
    "THROWER",                       // 41
    "SPITTR",                        // 42
    "POISONED ARROW LEFT",           // 43
    "POISONED ARROW RIGHT",          // 44
    "ROCK THROWN LEFT",              // 45
    "ROCK THROWN RIGHT",             // 46
    "ROCK THROWN UP",                // 47
    "ROCK THROWN DOWN",              // 48
    "SWAMP",                         // 49
    "MABRI TO EYES IN SWAMP",        // 50
    "MABRI DEEP TO ARMPITS",         // 51
    "MABRI KNEE-DEEP IN SWAMP",      // 52
    "MABRI AFTER OUT OF SWAMP",      // 53
    "BLOW EPICENTER",                // 54
    "MAGIC ITEM",                    // 55
    "MACHINE",                       // 56
    "TORCH",                         // 57
    "MABRI SCREAMS",                 // 58
    "MABRI WALKING DWN",             // 59
    "MABRI WALKING RIGHT",           // 60
    "MABRI WALKING LEFT",            // 61
    "MABRI WALKING UP",              // 62
    "MABRI",                         // 63
};

// Cells count along the rows: cell 21 is the last of the first row and holds kind 22, and cell 22
// starts the second row with kind 12. Changing the column count moves kinds to other places even
// if the total stays the same.
inline constexpr int kPaletteColumns = 22;
inline constexpr int kPaletteRows = 2;

/// The kinds that the palette offers, row by row. The others arise only while the game is played.
inline constexpr auto kOfferedKinds = std::to_array<TileCode>({
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    12, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 37, 38, 39, 40, 41, 42, 49, 55, 56, 57, 63,
});
// The list takes its length from its entries, so this catches a kind added or dropped without a
// matching grid: 22 * 2 = 44. With fewer entries, the last cells would read past the end of the
// list.
static_assert(kOfferedKinds.size() == std::size_t{kPaletteColumns} * kPaletteRows);

}  // namespace mabri
