/*
 * Checks how tile pictures are loaded from strips, shared out to worlds and drawn on the map, the
 * palette and the panel. Every tile of a strip has its own colour, so one pixel tells which world
 * and picture was drawn; grey means that there is none. Strips are written before Start or before
 * a reload, as these are the moments when they are read. A bad or missing strip is logged and
 * leaves the other worlds usable.
 */
#include "support/window_test.h"

namespace mabri {
namespace {

using Worlds = WindowTest;
constexpr QColor kEmpty(128, 128, 128);

TEST_F(Worlds, ChoosingAWorldChangesOnlyThePictures) {
    Put(Working(1), Patched(Patched(SampleLevel(1), 32 + 41, {128, 191}), 834, {2}));
    Start();
    EXPECT_TRUE(Find<QAbstractButton>("optObiektyNR", 2)->isChecked());
    LevelState expected = level;
    expected.world = 1;

    Click("optObiektyNR", 1);

    EXPECT_EQ(level, expected);
    EXPECT_EQ(CellColor(1, 1), TileColor(1, 64));
    EXPECT_EQ(CellColor(2, 1), TileColor(1, 127));
    EXPECT_EQ(ColorAt(Find("imgZnak"), {32 * 12 + 17, 17}), TileColor(1, 13));
    EXPECT_EQ(ColorAt(Find("imgBufor"), {17, 17}), TileColor(1, 0));
    EXPECT_EQ(ColorAt(Find("imgInfo", 5), {8, 8}), TileColor(1, 10));
}

TEST_F(Worlds, AStripGivesTheTilesItHoldsWhole) {
    // The strip is 191 pixels wide. Tile 1 fits, but tile 5 would need 6 * 32 = 192 and is left
    // empty without a message.
    PutStrip(Strip(0), 0, {5 * 32 + 31, 40});
    Start();
    EXPECT_EQ(CellColor(1, 1), TileColor(0, 1));
    EXPECT_EQ(CellColor(0, 0), kEmpty);
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(Worlds, AnUnusableStripCostsOnlyItsOwnWorld) {
    const Bytes good = Get(Strip(0));
    const std::pair<Bytes, const char*> cases[] = {
        {BytesOf("text"), "not a BMP"},
        {Slice(good, 0, good.size() - 1), "damaged or cut short"},
        {Patched(good, 22, {0, 60}), "far too large"},
        {Patched(good, 22, {31}), "too small"},
    };
    for (const auto& [content, cause] : cases) {
        Put(Strip(0), content);
        Start();
        EXPECT_THAT(Log(), ElementsAre(AllOf(HasSubstr(Strip(0).string()), HasSubstr(cause))));
        EXPECT_EQ(CellColor(1, 1), kEmpty);
        Click("optObiektyNR", 1);
        EXPECT_EQ(CellColor(1, 1), TileColor(1, 1));
    }
}

TEST_F(Worlds, NamesAreDealtOutInOrder) {
    // The later strips move up: the first world shows what was the second, and the third, index 2,
    // is left without pictures.
    std::filesystem::remove(exports / "FNT01.OBX.ND");
    Start();
    EXPECT_EQ(CellColor(1, 1), TileColor(1, 1));
    EXPECT_THAT(Log(), ElementsAre(HasSubstr("world 3")));
    Click("optObiektyNR", 2);
    EXPECT_EQ(CellColor(1, 1), kEmpty);
}

TEST_F(Worlds, ReloadingBringsNewPicturesAndTheShownWorldsColors) {
    Start();
    document.colors_locked = true;
    PutStrip(Strip(0), 9);
    Put(exports / "FNT01.OBX.ND.KOLORY", {20, 30, 40, 50, 60});
    // These colours belong to a world that is not shown and must not be used. The lock does not
    // stop the reload from replacing colours 5 to 9.
    Put(exports / "FNT21.OBX.ND.KOLORY", Bytes(5));
    ForceClick("cmdReload");
    EXPECT_EQ(CellColor(1, 1), TileColor(9, 1));
    EXPECT_EQ(Captions("lblKolor"), "1 2 3 4 20 30 40 50 60 10 11 12");
}

TEST_F(Worlds, TheInverseSetPaintsAndWallsWithInverseCodes) {
    Start();
    ForceClick("optNN", 1);
    EXPECT_EQ(ColorAt(Find("imgZnak"), {17, 17}), TileColor(0, 64));
    ClickPalette(2, 0);
    ClickCell(0, 0);
    ClickCell(1, 1);
    window->close();
    // The store walls the corner with the inverse code, 128 + 5, over the painted 130. Border
    // cells that already hold a wall keep their plain code.
    EXPECT_EQ(Get(Working(1)), Patched(Patched(SampleLevel(1), 32, {133}), 32 + 41, {130}));
}

}  // namespace
}  // namespace mabri
