/*
 * Shows a level's colour registers as numbered swatches and reports clicks, the reset button and
 * the lock as signals. It keeps no colours of its own and changes none on a click: new values
 * appear when Show is called. Show sets the number and the background, Mark the text colour, so
 * neither undoes the other.
 */
#include "editor/color_panel.h"

#include <QCheckBox>
#include <QPushButton>

#include "editor/look.h"
#include "editor/rules/color_registers.h"

namespace mabri {

ColorPanel::ColorPanel(QWidget* parent) : Frame("COLORS", parent) {
    for (ColorRegister index = 0; index < kColorRegisters; ++index) AddRegister(index);
    // Needs the swatches, so it follows the loop that makes them.
    Mark(std::nullopt);

    // A button does not wrap its caption by itself.
    auto* cmdResetKolory = Place<QPushButton>(this, "cmdResetKolory", {120, 2760, 1695, 675},
                                              "Set standard colors\nof a chosen world");
    connect(cmdResetKolory, &QPushButton::clicked, this, &ColorPanel::StandardColorsClicked);

    auto* chkZachowajKolory =
        Place<QCheckBox>(this, "chkZachowajKolory", {240, 3480, 1455, 255}, "Lock colors");
    chkZachowajKolory->setToolTip("checked means that colors are protected from change");
    connect(chkZachowajKolory, &QCheckBox::toggled, this, &ColorPanel::LockToggled);
}

void ColorPanel::Show(const LevelColors& colors, const PaletteTable& table) {
    for (ColorRegister index = 0; index < kColorRegisters; ++index) {
        lblKolor[index]->setNum(colors[index]);
        SetColor(*lblKolor[index], QPalette::Base, QColor(table[colors[index]]));
    }
}

void ColorPanel::Mark(std::optional<ColorRegister> marked) {
    constexpr QColor kLightRed{255, 192, 192};
    for (ColorRegister index = 0; index < kColorRegisters; ++index) {
        // An empty `marked` equals no index, which leaves all numbers white.
        SetColor(*lblKolor[index], QPalette::WindowText, index == marked ? kLightRed : Qt::white);
    }
}

void ColorPanel::AddRegister(ColorRegister index) {
    // The panel register takes over the row of the symbols register, whose own controls are stowed
    // below.
    const int row = index == kPanelRegister ? kSymbolsRegister : index;
    // Row 2 starts at 720 and ends at 975, 15 twips into row 3, so that neighbouring borders fall
    // together.
    const int top = 240 + 240 * row;

    // From the frame's very edge, because "energy, score" needs the room in the stand-in font.
    auto* lblKoloryNazwy =
        Place<QLabel>(this, "lblKoloryNazwy", {0, top, 1095, 255}, kColorRegisterNames[index]);
    lblKoloryNazwy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    BoxLabel* swatch = Place<BoxLabel>(this, "lblKolor", {1200, top, 615, 255}, "0");
    QFont bold;
    bold.setBold(true);
    swatch->setFont(bold);
    connect(swatch, &BoxLabel::Clicked, this, [this, index] { emit RegisterClicked(index); });
    lblKolor[index] = swatch;

    // Stowed rather than left out, because Show and Mark go through every register and need a
    // label for each.
    if (index == kSymbolsRegister || index == kInfoSignsRegister) {
        Stow(lblKoloryNazwy);
        Stow(swatch);
    }
}

}  // namespace mabri
