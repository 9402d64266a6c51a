/*
 * Holds the pointers through which MainWindow reaches the controls of its window. The constructor
 * creates the controls and sets the pointers; afterwards MainWindow connects their signals and
 * fills them from the document. The widgets belong to their Qt parents, so the form deletes none
 * of them.
 */
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <array>

#include "editor/buffer_panel.h"
#include "editor/color_panel.h"
#include "editor/info_panel.h"
#include "editor/map_view.h"
#include "editor/text_field.h"
#include "editor/tile_palette.h"
#include "level/document.h"

namespace mabri {

/// The main window's controls and their places. What they do is `MainWindow`'s matter.
class MainForm {
public:
    MainForm(QWidget* frmQV, Document& document);

    // None of these pointers has an initial value. A control added here must also be created in
    // one of the Place methods, or using it is undefined.
    OptionGroup* optEtapNR;
    QCheckBox* chkOstatni;
    MapView* imgPG;
    InfoPanel* frmInfo;
    OptionGroup* optObiektyNR;
    ColorPanel* fraKolory;
    QPushButton* cmdCzysc;

    TilePalette* imgZnak;
    OptionGroup* optNN;
    OptionGroup* optPPM;
    BufferPanel* fraBufor;

    TextField* txtNazwa;
    TextField* txtAutor;
    std::array<TextField*, kTitleLineCount> txtAutorGry;
    QPushButton* cmdBlokuj;

    QPushButton* cmdLoad;
    QPushButton* cmdSave;
    QPushButton* cmdLoadArch;
    QPushButton* cmdSaveArch;
    QPushButton* cmdTest;
    QPushButton* cmdCreate;
    QPushButton* cmdReload;
    QPushButton* cmdOBX;

    /// The fields whose texts are stored.
    std::array<TextField*, 5> TextFields() const {
        // Spelled out for exactly three title lines; another kTitleLineCount needs a change here
        // and in the array size. A field missing from this list would be neither finished before a
        // command nor refreshed by ShowDocument.
        return {txtNazwa, txtAutor, txtAutorGry[0], txtAutorGry[1], txtAutorGry[2]};
    }

private:
    void PlaceLevelChoice(QWidget* fraPole);
    void PlaceMap(QWidget* fraPole, const LevelMap& map);
    void PlaceWorldAndColors(QWidget* fraPole);
    void PlacePaletteStrip(QWidget* frmQV);
    void PlaceLevelTexts(QWidget* frmQV, QWidget* fraPole, LevelState& level);
    void PlaceTitleLines(QWidget* frmQV, TitleLines& lines);
    void PlaceCommands(QWidget* frmQV);

    // txtData is built on this string, so the form must not move to another address.
    WindowText date_;  ///< Stored nowhere.
};

}  // namespace mabri
