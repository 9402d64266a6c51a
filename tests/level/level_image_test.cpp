/*
 * Pins the byte layout of a level by decoding hand-patched images into a Document and encoding
 * them again. The 931 bytes hold twelve colours at 16, the 40 by 20 map at 32, masks, final flag
 * and world at 832 to 834, and two texts behind them. Bytes 0 to 15 and 28 to 31 are ignored on
 * decoding and come out as zero.
 */
#include "level/level_image.h"

#include "support/folder_test.h"

namespace mabri {

TEST(LevelImage, EveryFieldHasItsPlace) {
    // The codes 40 and 41 land at 835 and 836 and read "HI"; the 58 at 930, the last byte, is the
    // "Z" closing the 64-character description.
    Bytes image = Patched(SampleLevel(7), 832, {99, 2, 2, 40, 41});
    image[32 + 41] = 140;
    image[930] = 58;
    Document document;

    DecodeLevelImage(Patched(Patched(image, 0, Bytes(16, 9)), 28, Bytes(4, 9)), document);

    const LevelState& level = document.level;
    EXPECT_THAT(level.colors, ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18));
    EXPECT_EQ(level.map[41], 140);
    EXPECT_EQ(level.masks_to_collect, 99);
    EXPECT_EQ(level.final_flag, FinalFlag::kGreyed);
    EXPECT_EQ(level.world, 2);
    EXPECT_EQ(level.welcome_text, Padded("HI", 32));
    EXPECT_EQ(level.description, Padded("", 63) + "Z");
    EXPECT_EQ(EncodeLevelImage(document), image);
}

TEST(LevelImage, EncodingWallsTheMapInAndTurnsTheHeroineBack) {
    // Cell 759 is row 18, column 39, on the border, so 9 becomes wall 5, while 758 beside it keeps
    // 134. Codes 0 and 6 survive on the border. Inside, 191 drops by 128 to 63.
    const struct {
        int cell;
        TileCode before;
        TileCode after;
    } cases[] = {{0, 12, 5},  {1, 0, 0},   {2, 6, 6},     {39, 134, 5},   {40, 191, 5},
                 {759, 9, 5}, {770, 1, 5}, {41, 191, 63}, {758, 134, 134}};
    Document document;
    for (const auto& row : cases) document.level.map[row.cell] = row.before;

    const LevelImage image = EncodeLevelImage(document);

    for (const auto& row : cases) {
        EXPECT_EQ(image[32 + row.cell], row.after) << row.cell;
        // Encoding corrects the document too, not just the bytes it returns.
        EXPECT_EQ(document.level.map[row.cell], row.after) << row.cell;
    }
}

TEST(LevelImage, LockedColorsStay) {
    Document document;
    document.colors_locked = true;
    DecodeLevelImage(SampleLevel(7), document);
    EXPECT_EQ(EncodeLevelImage(document), Patched(SampleLevel(7), 16, Bytes(12)));
}

TEST(LevelImage, AValueOutOfRangeIsNamedAndNothingIsShown) {
    const std::tuple<int, std::uint8_t, const char*> cases[] = {
        {32, 64, "cell 0 is out of range: 64"},
        {831, 192, "cell 799 is out of range: 192"},
        {832, 0, "masks to collect is out of range: 0"},
        {832, 100, "masks to collect is out of range: 100"},
        {833, 3, "final flag is out of range: 3"},
        {834, 3, "world is out of range: 3"},
    };
    for (const auto& [offset, value, cause] : cases) {
        Document document;
        const LevelImage image = Patched(SampleLevel(7), offset, {value});
        EXPECT_THAT([&] { DecodeLevelImage(image, document); },
                    testing::ThrowsMessage<Failure>(testing::StrEq(cause)));
        // Even a bad world at 834, behind a good map, must leave the document untouched.
        EXPECT_EQ(document.level, LevelState());
    }
}

}  // namespace mabri
