#pragma once

#include <array>
#include <optional>

#include "editor/controls.h"
#include "editor/rules/palette_table.h"

namespace mabri {

/// The frame "COLORS": a swatch for each `ColorRegister`, the standard colours and the lock.
class ColorPanel : public Frame {
    Q_OBJECT

public:
    explicit ColorPanel(QWidget* parent);

    void Show(const LevelColors& colors, const PaletteTable& table);

    /// Writes one register in light red and the others in white.
    void Mark(std::optional<ColorRegister> marked);

signals:
    void RegisterClicked(mabri::ColorRegister clicked);
    void StandardColorsClicked();
    void LockToggled(bool locked);

private:
    void AddRegister(ColorRegister index);

    std::array<BoxLabel*, kColorRegisters> lblKolor;
};

}  // namespace mabri
