#include "builder/game_image.h"

#include "level/game_text.h"

namespace mabri {
namespace {

using namespace byte_map;

/// One line of the title screen: a centring byte, the text, and fill bytes.
using GameTitleLine = Bytes;

constexpr std::uint8_t kFill = 155;

/// The centring byte of a full line. It grows by one for every two characters less.
constexpr std::size_t kLeftMargin = 2;

std::string_view TrimSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

void Replace(Bytes& image, std::size_t offset, std::size_t length, const Bytes& bytes) {
    const auto start = image.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto gap = image.erase(start, start + static_cast<std::ptrdiff_t>(length));
    image.insert(gap, bytes.begin(), bytes.end());
}

/// Where the text stands in its field does not matter: the game centres it.
GameTitleLine MakeGameTitleLine(std::string_view text) {
    const GameText codes = EncodeGameText(TrimSpaces(text));
    const std::size_t centring = (kTitleLineWidth - codes.size()) / 2 + kLeftMargin;
    GameTitleLine line = codes;
    line.insert(line.begin(), static_cast<std::uint8_t>(centring));
    line.resize(kTitleLineSize, kFill);
    return line;
}

}  // namespace

GameImage SpliceGameImage(GameTemplate game, std::span<const LevelImage> levels,
                          const TitleLines& title_lines) {
    for (int number = 1; const LevelImage& level : levels) {
        Replace(game, LevelSlot(number++) + kSlotHeadSize, kLevelImageSize, level);
    }
    for (std::size_t offset = kTitleLines; const WindowText& line : title_lines) {
        Replace(game, offset, kTitleLineSize, MakeGameTitleLine(line));
        offset += kTitleLineSize;
    }
    return game;
}

}  // namespace mabri
