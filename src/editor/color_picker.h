#pragma once

#include <QDialog>

#include "editor/controls.h"
#include "editor/rules/palette_table.h"

namespace mabri {

/// The tool window that offers the 128 even Atari colours, one hue to a row.
class ColorPicker : public QDialog {
    Q_OBJECT

public:
    ColorPicker(const PaletteTable& table, QWidget* owner);

    ColorRegister EditedRegister() const { return edited_register_; }

    /// Shows the picker for a register that holds `value`.
    void Open(ColorRegister edited, AtariColor value);
    void ShowCurrent(AtariColor value);

signals:
    void ColorClicked(mabri::AtariColor value);

private:
    void AddHeads();
    void CloseColorPicker() { close(); }

    const PaletteTable& table_;
    ColorRegister edited_register_ = 0;
    BoxLabel* picWybrany;
    BoxLabel* lblWybrany;
};

}  // namespace mabri
