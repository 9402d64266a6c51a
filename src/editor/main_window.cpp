/*
 * Connects the controls of the form with the document and the commands. A user's action arrives as
 * a signal, changes level_ or document_, and the matching Show method then brings the controls up
 * to date. Commands that replace larger parts report back through document_.changed, which shows
 * everything and recounts the map. Texts being typed reach the document only when their field
 * finishes, so commands, level switches and closing call FinishEditing first.
 */
#include "editor/main_window.h"

#include <QCloseEvent>
#include <QScreen>

#include "builder/builds.h"
#include "builder/outside_programs.h"
#include "editor/rules/clearing.h"
#include "level/level_archive.h"
#include "level/level_file.h"
#include "level/level_switching.h"
#include "level/messages.h"

namespace mabri {

// Starting and ending.

MainWindow::MainWindow(Workbench& bench, Launcher& launcher) : bench_(bench), launcher_(launcher) {
    // ClearLevel calls this without checking that it is set, so it is assigned before any command
    // can run. The recount comes second because it may empty the tile buffer that ShowDocument has
    // just drawn.
    document_.changed = [this] {
        ShowDocument();
        RecountLevelInfo();
    };
    ConnectEditing();
    ConnectCommands();
    InitializeEditor();
    // The form has already fixed the window's size, so rect() is final here. The available
    // geometry leaves out the space of taskbars.
    move(screen()->availableGeometry().center() - rect().center());
}

void MainWindow::InitializeEditor() {
    constexpr std::string_view kCommand = "InitializeEditor";
    setWindowTitle("Mabri Vazavovizad [ver. e " MABRI_VERSION "] / by the Mabri project");
    Attempt(kCommand, [&] { SetCurrentFolder(bench_.folder.Parent()); });
    // If reading throws, the assignment does not happen and palette_table_ keeps
    // kBuiltInPaletteTable.
    Attempt(kCommand, [&] { palette_table_ = ReadPaletteTable(bench_.folder); });
    worlds_.BuildStandardColors(kCommand);
    // Needs the standard colours built just above, and gives the level its colours before the
    // first level is opened.
    level_.colors = worlds_.StandardColorsOf(0);
    worlds_.LoadTileSets(kCommand);
    OpenFirstLevel(bench_);
    ShowDocument();
}

void MainWindow::ConnectEditing() {
    connect(form_.imgPG, &MapView::CellPressed, this, &MainWindow::EditMapCell);
    connect(form_.imgZnak, &TilePalette::KindClicked, this, &MainWindow::SelectPaletteTile);
    connect(form_.optObiektyNR, &OptionGroup::Chosen, this, &MainWindow::SelectWorld);
    connect(form_.optNN, &OptionGroup::Chosen, this, &MainWindow::SwitchPaletteSet);
    // The signal is clicked and not a state change, because ShowFinalFlag sets the box from code.
    // Qt does not emit clicked for that, so the flag is not toggled a second time.
    connect(form_.chkOstatni, &QCheckBox::clicked, this, &MainWindow::ToggleFinalFlag);
    connect(form_.cmdBlokuj, &QPushButton::clicked, this, &MainWindow::ToggleDescriptionLock);

    const InfoPanel* info = form_.frmInfo;
    connect(info, &InfoPanel::MasksToCollectChanged, this, &MainWindow::UpdateMasksToCollect);
    connect(info, &InfoPanel::ItemClicked, this, &MainWindow::TakeMaskCountAsTarget);

    const ColorPanel* colors = form_.fraKolory;
    connect(colors, &ColorPanel::RegisterClicked, this, &MainWindow::OpenColorPicker);
    connect(colors, &ColorPanel::StandardColorsClicked, this, &MainWindow::SetStandardColors);
    connect(colors, &ColorPanel::LockToggled, this,
            [this](bool locked) { document_.colors_locked = locked; });
}

void MainWindow::ConnectCommands() {
    // Connected without OnClick, so SelectLevel has to finish the text fields itself.
    connect(form_.optEtapNR, &OptionGroup::Chosen, this, &MainWindow::SelectLevel);
    OnClick(form_.cmdCzysc, "ConfirmAndClearLevel", [this] { ConfirmAndClearLevel(); });
    OnClick(form_.cmdLoad, "LoadLevelFile", [this] { LoadLevelFile(bench_); });
    OnClick(form_.cmdSave, "SaveLevelFile", [this] { SaveLevelFile(bench_); });
    OnClick(form_.cmdLoadArch, "LoadLevelArchive", [this] { LoadLevelArchive(bench_); });
    OnClick(form_.cmdSaveArch, "SaveLevelArchive", [this] { SaveLevelArchive(bench_); });
    OnClick(form_.cmdTest, "BuildTestImage", [this] { BuildTestImage(bench_, launcher_); });
    OnClick(form_.cmdCreate, "BuildGameImage", [this] { BuildGameImage(bench_, launcher_); });
    OnClick(form_.cmdReload, "ReloadTileSets", [this] { ReloadTileSets(); });
    OnClick(form_.cmdOBX, "StartObjectEditor",
            [this] { StartObjectEditor(bench_.folder, launcher_); });
}

// Finishes the text fields before the command runs, so that a save or a build sees the last typed
// characters. The connection keeps the bare pointer `name`, which must therefore stay valid as
// long as the window; string literals do.
void MainWindow::OnClick(QPushButton* button, const char* name,
                         const std::function<void()>& command) {
    connect(button, &QPushButton::clicked, this, [this, name, command] {
        FinishEditing();
        Attempt(name, command);
    });
}

/// A field finishes by itself when it is left, but closing does not leave it, and neither does a
/// click that arrives while the window is not yet active.
void MainWindow::FinishEditing() {
    for (TextField* field : form_.TextFields()) field->FinishEditing();
}

void MainWindow::SaveForShutdown() {
    FinishEditing();
    SaveOnClose(bench_, ClosedBy::kSystem);
}

// The event is accepted whatever SaveOnClose did, so nothing on this path keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    FinishEditing();
    SaveOnClose(bench_, ClosedBy::kDesigner);
    CloseEditorForms();
    event->accept();
}

void MainWindow::CloseEditorForms() {
    // Null until OpenColorPicker has run once.
    if (dlgPaleta) dlgPaleta->close();
}

// From the document to the screen.

void MainWindow::ShowDocument() {
    ShowColors();
    ShowFinalFlag();
    form_.optObiektyNR->Select(level_.world);
    // ApplyWorld reads level_.world and not the option group, so it does not depend on whether
    // Select sends a signal.
    ApplyWorld();
    for (TextField* field : form_.TextFields()) field->Refresh();
}

void MainWindow::ShowColors() { form_.fraKolory->Show(level_.colors, palette_table_); }

void MainWindow::ShowFinalFlag() {
    // Indexed by the number of the flag, so the order must match FinalFlag, and a fourth value
    // would read past the end. The third value shows as a half-ticked box.
    constexpr std::array kStateOfFlag = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    form_.chkOstatni->setCheckState(kStateOfFlag[static_cast<int>(level_.final_flag)]);
    form_.chkOstatni->setEnabled(!bench_.working_files.IsAtLastLevel());
}

// Hands the current world's tiles to each view that draws them. MapView keeps a pointer to the
// set, so this must run after a change of world and after tiles are reloaded. The colours are left
// alone.
void MainWindow::ApplyWorld() {
    form_.imgZnak->Show(ShownTiles(), document_.palette_set);
    form_.fraBufor->Show(tile_buffer_.Code(), ShownTiles());
    form_.imgPG->Show(ShownTiles());
    form_.frmInfo->ShowIcons(ShownTiles(), document_.palette_set);
}

void MainWindow::RecountLevelInfo() {
    const LevelInfo info(level_);
    form_.frmInfo->Show(level_, info);
    form_.imgZnak->Withhold(info);
    // Withdraws a tile from the buffer once it may not be painted again. When the only exit has
    // just been painted, for example, IsUsedUp turns true for it. The buffer is shown afterwards
    // because its code may have changed.
    tile_buffer_.GiveUpIfUsedUp(info, document_.palette_set);
    form_.fraBufor->Show(tile_buffer_.Code(), ShownTiles());
}

// The map and its tools.

void MainWindow::EditMapCell(CellIndex cell, Qt::MouseButton button) {
    // Buttons other than left and right change nothing. The cell is passed on as the map's own
    // element, so the buffer's rules write straight into the level.
    if (button == Qt::LeftButton) {
        tile_buffer_.Paint(level_.map[cell]);
    } else if (button == Qt::RightButton) {
        const RightClickMode mode{form_.optPPM->checkedId()};
        tile_buffer_.RightClick(level_.map[cell], mode, document_.palette_set);
    }
    // The view shares the map but is not told of changes to it, so the cell has to be redrawn from
    // here.
    form_.imgPG->RedrawCell(cell);
    RecountLevelInfo();
}

void MainWindow::SelectPaletteTile(TileCode kind) {
    // The palette reports just the kind; the current set decides which form of it is taken.
    // Switching the set later does not convert the tile that is already in the buffer.
    tile_buffer_.Take(CodeIn(document_.palette_set, kind));
    form_.fraBufor->Show(tile_buffer_.Code(), ShownTiles());
}

void MainWindow::SelectWorld(GameWorld world) {
    level_.world = world;
    ApplyWorld();
}

void MainWindow::SwitchPaletteSet(int option) {
    document_.palette_set = PaletteSet{option};
    form_.imgZnak->Show(ShownTiles(), document_.palette_set);
}

void MainWindow::ReloadTileSets() {
    worlds_.LoadTileSets("ReloadTileSets");
    ShowColors();
    worlds_.ReloadStandardColors();
    ApplyWorld();
}

void MainWindow::ConfirmAndClearLevel() {
    const Message question =
        Warning("Clearing will erase all map content!   \nContinue?", Message::Buttons::kYesNo);
    if (!bench_.dialogs.Show(question)) return;
    // ClearLevel ends by calling document_.changed, so no further redraw is needed here.
    ClearLevel(document_);
    // The description is blank now, so it is opened for typing even if it was locked.
    form_.txtAutor->setEnabled(true);
}

// The level's other values.

void MainWindow::SelectLevel(int option) {
    // Must come before the switch: the typed text belongs to the level that is being left.
    FinishEditing();
    SwitchLevel(bench_, option + 1);
    // A failed switch may have stayed at the old level, or reached the new one without showing it.
    form_.optEtapNR->Select(bench_.working_files.CurrentLevelNumber() - 1);
    // Whether the box is enabled depends on the level number, so it is set again after each
    // switch.
    ShowFinalFlag();
}

void MainWindow::ToggleFinalFlag() {
    // Only kNotFinal turns into kFinal; both other states go back to kNotFinal. The box's own idea
    // of its next state is overwritten by ShowFinalFlag.
    const bool was_clear = level_.final_flag == FinalFlag::kNotFinal;
    level_.final_flag = was_clear ? FinalFlag::kFinal : FinalFlag::kNotFinal;
    ShowFinalFlag();
}

void MainWindow::UpdateMasksToCollect(int count) {
    level_.masks_to_collect = count;
    RecountLevelInfo();
}

void MainWindow::TakeMaskCountAsTarget(InfoItem item) {
    if (item != InfoItem::kMasks && item != InfoItem::kMasksToCollect) return;
    // Clamped to the permitted range: with no mask on the map the target becomes kFewestMasks, not
    // 0.
    UpdateMasksToCollect(LevelInfo(level_).MaskCountAsTarget());
}

void MainWindow::ToggleDescriptionLock() {
    form_.txtAutor->setEnabled(!form_.txtAutor->isEnabled());
}

// Colours.

bool MainWindow::MayChangeColors() {
    if (!document_.colors_locked) return true;
    bench_.dialogs.Show(
        Alert("You can not change colors because \n\"Lock colors\" check box is ticked.",
              Message::Icon::kExclamation));
    return false;
}

void MainWindow::SetStandardColors() {
    if (!MayChangeColors()) return;
    level_.colors = worlds_.StandardColorsOf(level_.world);
    ShowColors();
}

void MainWindow::OpenColorPicker(ColorRegister clicked) {
    if (!MayChangeColors()) return;
    // The connections are made together with the picker, once. Repeating them at each opening
    // would apply every picked colour several times.
    if (!dlgPaleta) {
        dlgPaleta = new ColorPicker(palette_table_, this);
        connect(dlgPaleta, &ColorPicker::ColorClicked, this, &MainWindow::ApplyPickedColor);
        connect(dlgPaleta, &ColorPicker::finished, this, &MainWindow::UnmarkEditedRegister);
    }
    // The picker may still be open for another register, so the mark moves to the one clicked now.
    form_.fraKolory->Mark(clicked);
    dlgPaleta->Open(clicked, level_.colors[clicked]);
}

void MainWindow::ApplyPickedColor(AtariColor clicked) {
    const ColorRegister edited = dlgPaleta->EditedRegister();
    // The stored colour can differ from the clicked one, which is why the picker is then shown the
    // stored value. Clicking $3F for the panel stores $34.
    level_.colors[edited] = PickedColor(edited, clicked);
    ShowColors();
    dlgPaleta->ShowCurrent(level_.colors[edited]);
}

// Runs on the picker's finished signal, so that no register stays marked once the picker is gone.
void MainWindow::UnmarkEditedRegister() { form_.fraKolory->Mark(std::nullopt); }

}  // namespace mabri
