/*
 * Converts between the document's level and the byte image that is stored. Encoding first changes
 * the document itself to what can be stored, then writes the fields at fixed offsets with the two
 * texts last. Decoding runs `FindFault` over the whole image before it changes the document, so a
 * bad image leaves the level as it was.
 */
#include "level/level_image.h"

#include <algorithm>

#include "level/game_text.h"
#include "platform/failure.h"

namespace mabri {
namespace {

using namespace level_offset;

bool MayStayOnBorder(TileCode code) {
    return code == tile::kNul || code == tile::kVerticalWall || code == tile::kHorizontalWall;
}

std::string OutOfRange(const std::string& name, int value) {
    return name + " is out of range: " + std::to_string(value);
}

/// The `BorderRule`: walls in the map. Empty cells and indestructible walls may stay on the border.
void ApplyBorderRule(LevelMap& map, TileCode wall) {
    for (CellIndex cell = 0; cell < kCells; ++cell) {
        // A coin on the border becomes a wall, while an empty cell there stays empty. Cells inside
        // the border are not touched.
        if (IsOnBorder(cell) && !MayStayOnBorder(map[cell])) map[cell] = wall;
    }
}

}  // namespace

LevelState Storable(LevelState level, PaletteSet set) {
    ApplyBorderRule(level.map, CodeIn(set, tile::kVerticalWall));
    // Whatever palette set was used for painting, Mabri is stored under the plain code.
    std::ranges::replace(level.map, CodeIn(PaletteSet::kInverseVideo, tile::kMabri), tile::kMabri);
    return level;
}

LevelImage EncodeLevelImage(Document& document) {
    // The result goes back into the document, and `changed` is called, so that the window shows
    // the same map as the image.
    document.level = Storable(document.level, document.palette_set);
    document.changed();

    const LevelState& level = document.level;
    // The image starts with all bytes before the welcome text, so the writes by offset stay inside
    // it. The texts are appended, so the description lands at its offset only if the welcome text
    // has its full width; callers check the total size.
    LevelImage image(kWelcomeText);
    std::ranges::copy(level.colors, &image[kColors]);
    std::ranges::copy(level.map, &image[kMap]);
    image[kMasksToCollect] = static_cast<std::uint8_t>(level.masks_to_collect);
    image[kFinalFlag] = static_cast<std::uint8_t>(level.final_flag);
    image[kWorld] = static_cast<std::uint8_t>(level.world);
    Append(image, EncodeGameText(level.welcome_text));
    Append(image, EncodeGameText(level.description));
    return image;
}

std::optional<std::string> FindFault(const LevelImage& image) {
    // Must come first, because the checks below index the image without testing its length.
    if (image.size() != kLevelImageSize) return "not the size of a level";
    for (CellIndex cell = 0; cell < kCells; ++cell) {
        const std::uint8_t code = image[kMap + cell];
        if (!IsTileCode(code)) return OutOfRange("cell " + std::to_string(cell), code);
    }
    const int masks = image[kMasksToCollect];
    if (masks < kFewestMasks || masks > kMostMasks) return OutOfRange("masks to collect", masks);
    const std::uint8_t flag = image[kFinalFlag];
    // `kGreyed` is the highest value accepted. Colours and texts are not checked, since any byte
    // is taken for them.
    if (FinalFlag{flag} > FinalFlag::kGreyed) return OutOfRange("final flag", flag);
    if (image[kWorld] >= kWorlds) return OutOfRange("world", image[kWorld]);
    return std::nullopt;
}

void DecodeLevelImage(const LevelImage& image, Document& document) {
    if (const auto fault = FindFault(image)) throw Failure(*fault);

    LevelState& level = document.level;
    // With locked colours the level keeps those on screen, and the image's own are ignored.
    if (!document.colors_locked) std::copy_n(&image[kColors], kColorRegisters, level.colors.data());
    std::copy_n(&image[kMap], kCells, level.map.data());
    level.masks_to_collect = image[kMasksToCollect];
    level.final_flag = FinalFlag{image[kFinalFlag]};
    level.world = image[kWorld];
    level.welcome_text = DecodeGameText({&image[kWelcomeText], kWelcomeTextWidth});
    level.description = DecodeGameText({&image[kDescription], kDescriptionWidth});
    document.changed();
}

}  // namespace mabri
