/*
 * Counts the tiles of a level once, in the constructor, and answers questions about captions,
 * warnings and used-up tiles from those counts. The object does not follow later edits, so a new
 * one is made after each change.
 */
#include "editor/rules/level_info.h"

#include <algorithm>

namespace mabri {
namespace {

/// Whether a kind is a `UniqueTile`: one that may be painted only while none is on the map.
bool IsUniqueTile(TileCode kind) {
    return kind == tile::kMachine || kind == tile::kMabri || kind == tile::kExit ||
           kind == tile::kTorch;
}

}  // namespace

using enum InfoItem;

TileCode KindOf(InfoItem item) {
    // Follows the order of InfoItem, which is the index. Both mask items share one kind; Value
    // tells them apart.
    constexpr std::array<TileCode, kInfoItems> kKinds = {
        tile::kMabri, tile::kExit, tile::kMask,      tile::kMask,    tile::kKey,  tile::kDoor,
        tile::kBomb,  tile::kTrap, tile::kMagicItem, tile::kMachine, tile::kTorch};
    return kKinds[static_cast<int>(item)];
}

LevelInfo::LevelInfo(const LevelState& level) : masks_to_collect_(level.masks_to_collect) {
    // KindOf folds both forms of a tile into one kind, which keeps the index below kInverse.
    for (const TileCode code : level.map) ++count_of_kind_[KindOf(code)];
}

std::string LevelInfo::Caption(InfoItem item) const {
    switch (item) {
        case kHeroine:
        case kExit: return Value(item) > 0 ? "OK" : "!";
        case kTorch: return Value(item) > 0 ? "1" : "0";
        default: return std::to_string(Value(item));
    }
}

bool LevelInfo::IsWarning(InfoItem item) const {
    switch (item) {
        case kHeroine:
        case kExit: return Value(item) == 0;
        case kMasks:
        case kMasksToCollect: return Value(kMasks) < Value(kMasksToCollect);
        case kKeys:
        case kDoors: return Value(kKeys) < Value(kDoors);
        // Magic items are expected in pairs: 3 % 2 is 1 and warns, while 0 and 2 do not.
        case kMagicItems: return Value(item) % 2 != 0;
        default: return false;
    }
}

bool LevelInfo::IsUsedUp(TileCode code) const {
    return IsUniqueTile(KindOf(code)) && count_of_kind_[KindOf(code)] > 0;
}

int LevelInfo::MaskCountAsTarget() const {
    return std::clamp(Value(kMasks), kFewestMasks, kMostMasks);
}

int LevelInfo::Value(InfoItem item) const {
    // The target is a setting of the level, not a count, so it must not be looked up by kind.
    return item == kMasksToCollect ? masks_to_collect_ : count_of_kind_[KindOf(item)];
}

}  // namespace mabri
