#pragma once

#include <span>

#include "level/level_image.h"

namespace mabri {

/// The game's program, with places for the levels and the title lines. Its content is never tested.
using GameTemplate = Bytes;

/// The playable XEX file: the template with those places filled.
using GameImage = Bytes;

/// Where things lie in a `GameImage`. A `LevelSlot` is a head that the template keeps, followed by
/// a level. A `LevelBank` is 16 slots.
namespace byte_map {
inline constexpr std::size_t kImageSize = 118'433;

inline constexpr std::size_t kSlotHeadSize = 4;
inline constexpr std::size_t kLevelSlotSize = kSlotHeadSize + kLevelImageSize;
inline constexpr int kSlotsInBank = 16;
inline constexpr std::size_t kLevelBankSize = kSlotsInBank * kLevelSlotSize;
inline constexpr std::size_t kBankA = 29'720;
inline constexpr std::size_t kBankB = 44'685;

inline constexpr std::size_t kTitleLineSize = 1 + kTitleLineWidth + 1;
inline constexpr std::size_t kTitleLines = 116'180;

static_assert(2 * kSlotsInBank == kLevelCount);
static_assert(kBankA + kLevelBankSize + 5 == kBankB);
static_assert(kBankB + kLevelBankSize + 56'535 == kTitleLines);
static_assert(kTitleLines + kTitleLineCount * kTitleLineSize + 2'187 == kImageSize);

constexpr std::size_t LevelSlot(int number) {
    const std::size_t bank = number <= kSlotsInBank ? kBankA : kBankB;
    return bank + (number - 1) % kSlotsInBank * kLevelSlotSize;
}
}  // namespace byte_map

/// Puts `levels` into the slots from level 1 on; further slots keep the template's levels. A level
/// of the wrong length gives an image of the wrong length.
GameImage SpliceGameImage(GameTemplate game, std::span<const LevelImage> levels,
                          const TitleLines& title_lines);

}  // namespace mabri
