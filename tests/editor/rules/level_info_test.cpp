/*
 * Checks the eleven items of the level panel and the tiles that may be placed only once. Each case
 * puts a few tiles into a new level and joins all captions into one string, so an expected line
 * shows counts and warnings together.
 */
#include "editor/rules/level_info.h"

#include <gtest/gtest.h>

#include <vector>

namespace mabri {

TEST(LevelInfo, CountsBothFormsOfATileAndMarksProblems) {
    // A code and the same code plus 128 count as one kind: nine tiles of 12 and one of 140 make 10
    // masks. The mask items carry a warning while the map has fewer masks than are to be
    // collected, as with 1 and 2 in the last case.
    const struct {
        std::vector<TileCode> tiles;
        int masks_to_collect;
        const char* panel;  // Each warning has an asterisk.
    } cases[] = {
        {{}, 1, "!* !* 0* 1* 0 0 0 0 0 0 0 "},
        {{34, 23, 50, 58, 62}, 1, "!* !* 0* 1* 0 0 0 0 0 0 0 "},
        {{191, 63, 137, 57, 185, 56, 184}, 1, "OK OK 0* 1* 0 0 0 0 0 2 1 "},
        {{12, 12, 12, 12, 12, 12, 12, 12, 12, 140}, 9, "!* !* 10 9 0 0 0 0 0 0 0 "},
        {{12, 13, 10, 138, 55, 55, 183}, 1, "!* !* 1 1 1* 2* 0 0 3* 0 0 "},
        {{12, 141, 10, 14, 2, 130, 55, 55}, 2, "!* !* 1* 2* 1 1 1 2 2 0 0 "},
    };
    for (const auto& [tiles, masks_to_collect, expected] : cases) {
        LevelState level;
        std::ranges::copy(tiles, level.map.end() - std::ssize(tiles));
        level.masks_to_collect = masks_to_collect;
        const LevelInfo info(level);
        std::string panel;
        for (int i = 0; i < kInfoItems; ++i) {
            panel += info.Caption(InfoItem{i}) + (info.IsWarning(InfoItem{i}) ? "* " : " ");
        }
        EXPECT_EQ(panel, expected);
    }
}

TEST(LevelInfo, OnlyFourKindsGetUsedUp) {
    LevelState level;
    // Each kind is present once, in its inverse form only, yet is asked for by its plain code.
    for (TileCode kind = 0; kind < 64; ++kind) level.map[kind] = kind + 128;
    std::vector<int> used_up;
    for (TileCode kind = 0; kind < 64; ++kind) {
        if (LevelInfo(level).IsUsedUp(kind)) used_up.push_back(kind);
    }
    EXPECT_EQ(used_up, (std::vector{9, 56, 57, 63}));
}

}  // namespace mabri
