#pragma once

#include <array>
#include <string>

#include "level/level_state.h"

namespace mabri {

/// The items of the info panel, in its order.
enum class InfoItem {
    kHeroine,
    kExit,
    kMasks,
    kMasksToCollect,
    kKeys,
    kDoors,
    kBombs,
    kTraps,
    kMagicItems,
    kMachines,
    kTorch,
};
inline constexpr int kInfoItems = 11;

/// The tile kind that an item is about.
TileCode KindOf(InfoItem item);

/// What a level holds, counted from scratch. Its warnings are advice and stop no command.
class LevelInfo {
public:
    explicit LevelInfo(const LevelState& level);

    std::string Caption(InfoItem item) const;
    bool IsWarning(InfoItem item) const;

    /// Whether `code`, in either of its forms, is a `UniqueTile` that is on the map already.
    bool IsUsedUp(TileCode code) const;

    /// The masks to collect that come nearest to all masks on the map.
    int MaskCountAsTarget() const;

private:
    int Value(InfoItem item) const;

    std::array<int, kInverse> count_of_kind_{};
    int masks_to_collect_;
};

}  // namespace mabri
