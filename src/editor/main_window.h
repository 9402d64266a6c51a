#pragma once

#include <QWidget>

#include "editor/color_picker.h"
#include "editor/main_form.h"
#include "editor/rules/tile_buffer.h"
#include "editor/world_library.h"
#include "level/workbench.h"
#include "platform/launcher.h"

namespace mabri {

/// The editor's one window. It turns what the designer does into changes of the document and into
/// commands, and shows the document again.
class MainWindow : public QWidget {
public:
    /// Reads the program folder and shows level 1. `bench` and `launcher` must outlive the window.
    MainWindow(Workbench& bench, Launcher& launcher);

    /// Stores what closing the window would, without a question.
    void SaveForShutdown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Starting and ending.
    void InitializeEditor();
    void ConnectEditing();
    void ConnectCommands();
    void OnClick(QPushButton* button, const char* name, const std::function<void()>& command);
    void FinishEditing();
    void CloseEditorForms();

    // From the document to the screen.
    GameWorld ShownWorld() const { return level_.world; }
    const TileSet& ShownTiles() const { return worlds_.TilesOf(ShownWorld()); }
    void ShowDocument();
    void ShowColors();
    void ShowFinalFlag();
    void ApplyWorld();
    void RecountLevelInfo();

    // The map and its tools.
    void EditMapCell(CellIndex cell, Qt::MouseButton button);
    void SelectPaletteTile(TileCode kind);
    void SelectWorld(GameWorld world);
    void SwitchPaletteSet(int option);
    void ReloadTileSets();
    void ConfirmAndClearLevel();

    // The level's other values.
    void SelectLevel(int option);
    void ToggleFinalFlag();
    void UpdateMasksToCollect(int count);
    void TakeMaskCountAsTarget(InfoItem item);
    void ToggleDescriptionLock();

    // Colours.
    bool MayChangeColors();
    void SetStandardColors();
    void OpenColorPicker(ColorRegister clicked);
    void ApplyPickedColor(AtariColor clicked);
    void UnmarkEditedRegister();

    Workbench& bench_;
    Launcher& launcher_;
    Document& document_ = bench_.document;
    LevelState& level_ = document_.level;

    PaletteTable palette_table_ = kBuiltInPaletteTable;
    WorldLibrary worlds_{bench_.folder, level_};
    TileBuffer tile_buffer_;
    MainForm form_{this, document_};
    ColorPicker* dlgPaleta = nullptr;  ///< Made on first use.
};

}  // namespace mabri
