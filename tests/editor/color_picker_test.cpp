/*
 * Drives the colour registers through the real window: picking, locking, standard colours and the
 * palette file. The expected captions rest on the sample level, whose twelve registers hold 1 to
 * 12, so a value that moved or stayed is easy to tell.
 */
#include "support/window_test.h"

namespace mabri {
namespace {

class Colors : public WindowTest {
protected:
    // Cells are 16 pixels wide and high, and the click lands in the middle of one. A cell stands
    // for 16 * hue + 2 * column, so hue 15 and column 7 give 254.
    void Pick(int hue, int column) {
        ClickAt(Find("picPaleta"), QPoint(16 * column + 8, 16 * hue + 8));
    }
    QColor Swatch(int index) const { return ColorAt(Find("lblKolor", index), {2, 2}); }

    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (int i = 0; i < 12; ++i) {
            const QColor ink = Find("lblKolor", i)->palette().color(QPalette::WindowText);
            if (ink == QColor(255, 192, 192)) marked.push_back(i);
        }
        return marked;
    }
};

TEST_F(Colors, ThePickerWritesIntoTheMarkedRegister) {
    Start();
    Click("lblKolor", 2);
    EXPECT_EQ(Captions("lblWybrany"), "3, $3");
    Pick(15, 7);
    EXPECT_EQ(Swatch(2), QColor(255, 203, 131));
    EXPECT_EQ(Captions("lblWybrany"), "254, $FE");

    Click("lblKolor", 11);
    EXPECT_THAT(Marked(), ElementsAre(11));
    Pick(3, 7);
    // The last register takes only the hue: 16 * 3 + 14 would be 62, but the brightness stays at
    // 4, which gives 52.
    EXPECT_EQ(Captions("lblWybrany"), "52, $34");
    EXPECT_EQ(Captions("lblKolor"), "1 2 254 4 5 6 7 8 9 10 11 52");

    Click("cmzZamknij");
    EXPECT_THAT(Marked(), IsEmpty());
    EXPECT_FALSE(Find("dlgPaleta")->isVisible());
}

TEST_F(Colors, TheLockRefusesAllButAnOpenPickerAndCarriesColorsAlong) {
    Start();
    // The picker must be open before the lock is ticked, since the lock refuses to open it.
    Click("lblKolor", 0);
    ClickAt(Find("chkZachowajKolory"), QPoint(6, 8));
    Click("lblKolor", 1);
    Click("cmdResetKolory");
    Pick(2, 1);
    Click("optEtapNR", 4);

    const std::string refusal =
        "Alert!|exclamation|OK|You can not change colors because \n\"Lock colors\" check box is "
        "ticked.";
    EXPECT_THAT(dialogs.asked, ElementsAre(refusal, refusal));
    // Shows that level 5 was really opened, so the colours below were carried over to it.
    EXPECT_EQ(level.masks_to_collect, 5);
    EXPECT_EQ(Captions("lblKolor"), "34 2 3 4 5 6 7 8 9 10 11 12");
}

TEST_F(Colors, StandardColorsFollowTheWorldAndItsFile) {
    // Six bytes, of which the first five go to the fifth to ninth registers. The name in lower
    // case must be found too.
    Put(exports / "fnt11.obx.nd.kolory", {10, 20, 30, 40, 50, 60});
    Put(exports / "FNT21.OBX.ND.KOLORY", {1, 2, 3, 4});
    Start();
    EXPECT_THAT(Log(), ElementsAre(HasSubstr("FNT21.OBX.ND.KOLORY: too short")));

    const char* const expected[] = {"34 192 64 128 180 44 238 116 0 0 0 228",
                                    "34 192 64 128 10 20 30 40 50 0 0 164",
                                    "34 192 64 128 246 250 222 116 0 0 0 4"};
    for (int world = 0; world < 3; ++world) {
        Click("optObiektyNR", world);
        Click("cmdResetKolory");
        EXPECT_EQ(Captions("lblKolor"), expected[world]);
    }
    EXPECT_EQ(Swatch(0), QColor(159, 36, 30));
}

TEST_F(Colors, APaletteFileReplacesTheBuiltInTableUnlessItIsShort) {
    // Three bytes make a colour, so offset 3 is colour 1, the value in the first register. Bytes
    // beyond 768 do no harm.
    Put(root / "PLIKI/PALETY/Vemtok.act", Patched(Bytes(800), 3, {11, 22, 33}));
    Start();
    EXPECT_EQ(Swatch(0), QColor(11, 22, 33));

    // One byte short, so the whole file is passed over.
    Put(root / "PLIKI/PALETY/Vemtok.act", Bytes(767));
    Start();
    EXPECT_EQ(Swatch(0), QColor(28, 28, 28));
    EXPECT_THAT(Log(), ElementsAre(HasSubstr("Vemtok.act: too short")));
}

}  // namespace
}  // namespace mabri
