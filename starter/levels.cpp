/*
 * Turns levels.txt into one encoded image per level. ReadLevels goes through the file once,
 * collecting signs as it meets them and handing each other line to ReadLevel, which takes a header
 * and the map below it. MakeLevels then brings the list to its full length and encodes the levels
 * one by one through a single document.
 */
#include <algorithm>
#include <map>

#include "editor/rules/clearing.h"
#include "editor/rules/color_registers.h"
#include "editor/rules/level_info.h"
#include "editor/rules/text_forms.h"
#include "source_lines.h"
#include "starter.h"

namespace mabri::starter {
namespace {

using Signs = std::map<char, TileCode>;

LevelState ReadLevel(SourceLines& lines, const Signs& signs) {
    LevelState level;
    std::string keyword;
    auto words = lines.Words();
    words >> keyword >> level.world >> std::ws;
    std::getline(words, level.welcome_text);
    // The file counts worlds from 1. A world that is no number reads as 0, becomes -1 and is
    // refused below.
    --level.world;
    // Next comes last, so that a bad header is reported under its own line number. It also moves
    // to the first map row, where Rows begins.
    lines.Require(keyword == "level" && level.world >= 0 && level.world < kWorlds &&
                      level.welcome_text.size() <= kWelcomeTextWidth && lines.Next(),
                  "expected a level, its world and its welcome text");
    level.welcome_text = CenterWelcomeText(level.welcome_text);

    const std::vector<std::string> rows = lines.Rows(kColumns, kRows);
    for (CellIndex cell = 0; cell < kCells; ++cell) {
        const char sign = rows[RowOf(cell)][ColumnOf(cell)];
        lines.Require(signs.contains(sign), std::string("the map uses the unknown sign ") + sign);
        level.map[cell] = signs.at(sign);
    }
    level.masks_to_collect = LevelInfo(level).MaskCountAsTarget();
    return level;
}

std::vector<LevelState> ReadLevels(const Path& file) {
    std::vector<LevelState> levels;
    Signs signs;
    for (SourceLines lines(file); lines.Next();) {
        if (lines.Line().starts_with("sign ")) {
            std::string keyword;
            char sign = 0;
            int code = 0;
            lines.Words() >> keyword >> sign >> code;
            // Holds for the levels further down, until the sign is defined again.
            signs[sign] = static_cast<TileCode>(code);
        } else {
            levels.push_back(ReadLevel(lines, signs));
        }
    }
    return levels;
}

}  // namespace

std::vector<LevelImage> MakeLevels(const Path& sources) {
    Document document;
    ClearLevel(document);
    std::vector<LevelState> levels = ReadLevels(sources / "levels.txt");
    levels.resize(kLevelCount, document.level);
    // Only after the resize is the last element the last level of the game.
    levels.back().final_flag = FinalFlag::kFinal;

    std::vector<LevelImage> images;
    for (const LevelState& level : levels) {
        document.level = level;
        document.level.colors = kBuiltInStandardColors[level.world];
        images.push_back(EncodeLevelImage(document));
    }
    return images;
}

}  // namespace mabri::starter
