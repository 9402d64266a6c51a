#pragma once

#include <optional>
#include <string>

#include "level/document.h"
#include "platform/bytes.h"

namespace mabri {

/// One level as bytes: a level file, a working file, an entry of an archive, a level of the game.
using LevelImage = Bytes;

inline constexpr std::size_t kLevelImageSize = 931;

/// Where the fields of a `LevelImage` start. The gaps are reserved: written as 0 and never read.
namespace level_offset {
inline constexpr std::size_t kColors = 16;
inline constexpr std::size_t kMap = 32;
inline constexpr std::size_t kMasksToCollect = 832;
inline constexpr std::size_t kFinalFlag = 833;
inline constexpr std::size_t kWorld = 834;
inline constexpr std::size_t kWelcomeText = 835;
inline constexpr std::size_t kDescription = 867;

static_assert(kColors + kColorRegisters + 4 == kMap);
static_assert(kMap + kCells == kMasksToCollect);
static_assert(kMasksToCollect + 3 == kWelcomeText);
static_assert(kWelcomeText + kWelcomeTextWidth == kDescription);
static_assert(kDescription + kDescriptionWidth == kLevelImageSize);
}  // namespace level_offset

/// The level as it is stored: walled in, and with the heroine never in inverse video.
LevelState Storable(LevelState level, PaletteSet set);

/// Makes the document's level `Storable`, a change that stays, and returns its image. The image has
/// `kLevelImageSize` bytes only when both texts have their full width.
LevelImage EncodeLevelImage(Document& document);

/// Why an image cannot be shown, if it cannot: the first value that is out of range.
std::optional<std::string> FindFault(const LevelImage& image);

/// Makes the image the document's level, or fails and changes nothing.
void DecodeLevelImage(const LevelImage& image, Document& document);

}  // namespace mabri
