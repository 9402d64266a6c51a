/*
 * Checks the conversion between Unicode text and the codes of the game, in both directions and for
 * codes that work in one direction only.
 */
#include "level/game_text.h"

#include "support/folder_test.h"

namespace mabri {

TEST(GameText, BothWays) {
    // Codes up to 63 are ASCII less 32, so G, 71, becomes 39.
    const std::pair<std::u32string, Bytes> cases[] = {
        {U"GOOD LUCK!", {39, 47, 47, 36, 0, 44, 53, 35, 43, 1}},
        {U"ĄĆĘŁŃÓŚŹŻ", {97, 99, 101, 108, 110, 111, 115, 120, 122}},
        {U"_`bą", {63, 96, 98, 185}},
    };
    for (const auto& [text, codes] : cases) {
        EXPECT_EQ(EncodeGameText(FromUnicode(text)), codes);
        EXPECT_EQ(ToUnicode(DecodeGameText(codes)), text);
    }
}

TEST(GameText, OneWayOnly) {
    // A plain "a" shares code 97 with Ą and would be read back as that.
    EXPECT_THAT(EncodeGameText("a"), ElementsAre(97));
    EXPECT_EQ(ToUnicode(DecodeGameText(Bytes{65, 95, 165})), U"Ą\x7FĄ");
    EXPECT_THROW(EncodeGameText("A\x1F"), Failure);
}

}  // namespace mabri
