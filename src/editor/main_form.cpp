/*
 * Builds the editor window's controls at fixed places given in twips and keeps pointers to those
 * that are needed later. The constructor sets up the window itself, then the Place methods fill it
 * area by area. The map view and the text fields are handed parts of the document, not copies made
 * here, so the document has to stay where it is while they live. No signal is connected here;
 * MainWindow does that once the form stands. Some controls lie over a frame that is their sibling,
 * so the order of creation also decides what is visible.
 */
#include "editor/main_form.h"

#include "editor/art/icon.xpm"
#include "editor/look.h"

namespace mabri {

using enum TextField::Form;

// The controls are made in the order in which the Tab key visits them.
MainForm::MainForm(QWidget* frmQV, Document& document) {
    // MainWindow passes itself while its members are still being initialised, so only what plain
    // QWidget offers may be used on frmQV here.
    frmQV->setObjectName("frmQV");
    // CustomizeWindowHint turns off the default title bar hints, so just the listed parts appear.
    // There is no maximize button, in keeping with the fixed size below.
    frmQV->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    frmQV->setFixedSize(Pixels(13455), Pixels(9255));
    frmQV->setWindowIcon(QPixmap(kIcon));
    frmQV->setAttribute(Qt::WA_AlwaysShowToolTips);  // Also while the picker is the active window.
    ApplyLook(*frmQV);

    auto* fraPole = Place<Frame>(frmQV, "fraPole", {120, 0, 13215, 6735});
    PlaceLevelChoice(fraPole);
    PlaceMap(fraPole, document.level.map);
    PlaceWorldAndColors(fraPole);
    // The button lies within the area of fraPole but is a child of the window. Qt stacks later
    // siblings above earlier ones, so it must be made after fraPole or the frame would cover it.
    cmdCzysc = Place<QPushButton>(frmQV, "cmdCzysc", {11520, 5400, 1455, 375}, "CLR level");
    PlacePaletteStrip(frmQV);
    PlaceLevelTexts(frmQV, fraPole, document.level);
    PlaceTitleLines(frmQV, document.title_lines);
    PlaceCommands(frmQV);
}

void MainForm::PlaceLevelChoice(QWidget* fraPole) {
    constexpr int kInColumn = kLevelCount / 2;
    auto* fraEtapNR = Place<Frame>(fraPole, "fraEtapNR", {120, 120, 975, 4215}, "LEVEL");
    optEtapNR = new OptionGroup(fraEtapNR, "optEtapNR");
    for (int i = 0; i < kLevelCount; ++i) {
        // The first half of the levels fills the left column, the second half the right one.
        // Option 0 is "01" at x 120, y 240; option kInColumn starts the second column at x 120 +
        // 360 = 480, again at y 240. Options count from 0 and levels from 1, which
        // MainWindow::SelectLevel evens out.
        optEtapNR->Add({120 + 360 * (i / kInColumn), 240 + 240 * (i % kInColumn), 375, 255},
                       QString::number(i + 1).rightJustified(2, '0'));
    }

    auto* fraOstatni = Place<Frame>(fraPole, "fraOstatni", {120, 4440, 975, 735}, "FINAL");
    chkOstatni = Place<QCheckBox>(fraOstatni, "chkOstatni", {360, 240, 255, 375});
    chkOstatni->setToolTip("checked means that current level is final level");
}

void MainForm::PlaceMap(QWidget* fraPole, const LevelMap& map) {
    constexpr int kCell = MapView::kCellTwips;
    auto* fraPlansza = Place<GreyFrame>(fraPole, "fraPlansza", {1200, 120, 9855, 5055});
    // The view keeps a reference to the map and reads it whenever it paints. A changed cell
    // therefore needs a redraw, but never a new hand-over.
    imgPG = Place<MapView>(fraPlansza, "imgPG", {120, 120, kColumns * kCell, kRows * kCell}, map);
    frmInfo = Place<InfoPanel>(fraPole, "frmInfo", {1200, 5280, 9855, 615});
}

void MainForm::PlaceWorldAndColors(QWidget* fraPole) {
    auto* fraObiektyNR =
        Place<Frame>(fraPole, "fraObiektyNR", {11160, 120, 1935, 1095}, "GAME WORLD");
    optObiektyNR = new OptionGroup(fraObiektyNR, "optObiektyNR");
    for (GameWorld world = 0; world < kWorlds; ++world) {
        // The option number is the world itself and just the caption is one higher: world 2 stands
        // at x 120 + 600 * 2 = 1320 and reads "3".
        optObiektyNR->Add({120 + 600 * world, 240, 495, 255}, QString::number(world + 1));
    }
    auto* lblSwiatInfo = Place<QLabel>(fraObiektyNR, "lblSwiatInfo", {120, 600, 1695, 391},
                                       "change does not affect colors settings");
    lblSwiatInfo->setAlignment(Qt::AlignCenter);
    lblSwiatInfo->setWordWrap(true);

    fraKolory = Place<ColorPanel>(fraPole, "fraKolory", {11160, 1320, 1935, 3855});
}

void MainForm::PlacePaletteStrip(QWidget* frmQV) {
    auto* fraObiekty = Place<Frame>(frmQV, "fraObiekty", {120, 6720, 13215, 1575});
    auto* fraZnaki = Place<GreyFrame>(fraObiekty, "fraZnaki", {2280, 240, 10815, 1215});
    imgZnak = Place<TilePalette>(fraZnaki, "imgZnak", {120, 120, 10590, 990});

    optNN = new OptionGroup(fraObiekty, "optNN");
    // SwitchPaletteSet turns the option number straight into a PaletteSet, so these two must be
    // added in the order of that enum's values.
    Stow(optNN->Add({2280, 1560, 615, 255}, "STD"));
    Stow(optNN->Add({2880, 1560, 615, 255}, "INV"));

    // This frame and fraBufor lie over the left part of fraObiekty, yet are children of the
    // window. They have to be made after it to end up on top.
    auto* fraPPM = Place<Frame>(frmQV, "fraPPM", {240, 6960, 975, 1095}, "RMBClick");
    optPPM = new OptionGroup(fraPPM, "optPPM");
    // EditMapCell turns the checked number straight into a RightClickMode, so the order of these
    // two follows that enum.
    optPPM->Add({120, 240, 735, 315}, "pick");
    optPPM->Add({120, 600, 735, 315}, "clear");

    fraBufor = Place<BufferPanel>(frmQV, "fraBufor", {1320, 6960, 975, 1095});
}

void MainForm::PlaceLevelTexts(QWidget* frmQV, QWidget* fraPole, LevelState& level) {
    auto* fraNazwa = Place<Frame>(fraPole, "fraNazwa", {120, 6000, 4455, 615},
                                  "LEVEL WELCOME TEXT (32 letters and chars: . , : ! ?)");
    txtNazwa = Place<TextField>(fraNazwa, "txtNazwa", {120, 240, 4215, 285}, level.welcome_text,
                                kWelcomeTextWidth, kCentred);

    // Although it continues the row of fraNazwa, this frame is a child of the window and overlaps
    // fraPole. It is visible because it is made later.
    auto* fraAutor = Place<Frame>(frmQV, "fraAutor", {4920, 6000, 8295, 615},
                                  "ADDITIONAL LEVEL DESCRIPTION (64 chars) - e.g. level author / "
                                  "creation date (not visible in game)");
    txtAutor = Place<TextField>(fraAutor, "txtAutor", {120, 240, 8055, 285}, level.description,
                                kDescriptionWidth, kPadded);
    constexpr std::size_t kDateWidth = 32;
    // This field works on the form's own date_ instead of the document, and TextFields() leaves it
    // out.
    Stow(Place<TextField>(fraAutor, "txtData", {8160, 240, 240, 285}, date_, kDateWidth,
                          kUnlimited));
    cmdBlokuj = Place<QPushButton>(fraAutor, "cmdBlokuj", {120, 600, 375, 255}, "<!>");
    cmdBlokuj->setEnabled(false);
}

void MainForm::PlaceTitleLines(QWidget* frmQV, TitleLines& lines) {
    auto* fraAutorEtapow =
        Place<Frame>(frmQV, "fraAutorEtapow", {120, 8400, 7815, 735},
                     "TEXT ON TITLE SCREEN (3x20 characters) - author and any description");
    for (int i = 0; i < kTitleLineCount; ++i) {
        // The lines stand side by side at x 120, 2640 and 5160. A step of 2520 with a width of
        // 2535 lets neighbours overlap by 15 twips. They share one object name, so a lookup by
        // name can't tell them apart; use the array index.
        txtAutorGry[i] =
            Place<TextField>(fraAutorEtapow, "txtAutorGry", {120 + 2520 * i, 240, 2535, 285},
                             lines[i], kTitleLineWidth, kPadded);
    }
}

void MainForm::PlaceCommands(QWidget* frmQV) {
    const auto button = [frmQV](const char* name, Twips place, const char* caption) {
        return Place<QPushButton>(frmQV, name, place, caption);
    };
    cmdLoad = button("cmdLoad", {8040, 8400, 1695, 375}, "Load level");
    cmdSave = button("cmdSave", {8040, 8760, 1695, 375}, "Save level as...");
    cmdLoadArch = button("cmdLoadArch", {9840, 8400, 1815, 375}, "Load archive");
    cmdSaveArch = button("cmdSaveArch", {9840, 8760, 1815, 375}, "Save archive as...");
    cmdTest = button("cmdTest", {11760, 8400, 1575, 375}, "Test level");
    cmdCreate = button("cmdCreate", {11760, 8760, 1575, 375}, "Create game...");
    // These two have a y beyond the window's height of 9255 twips, so they lie below its visible
    // area.
    cmdReload = button("cmdReload", {960, 9480, 735, 255}, "Reload");
    cmdOBX = button("cmdOBX", {960, 9720, 735, 255}, "OBX");
    Stow(cmdReload);
    Stow(cmdOBX);
}

}  // namespace mabri
