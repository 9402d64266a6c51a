/*
 * Offers a grid of colours in a tool window, beside a large sample and a description of the
 * current one. Open remembers which register is being edited and shows its value. A click in the
 * grid changes nothing here: it emits ColorClicked, and the sample follows when ShowCurrent is
 * called with the new value.
 */
#include "editor/color_picker.h"

#include <QPainter>
#include <QPushButton>

#include "editor/cell_grid.h"
#include "editor/look.h"
#include "editor/rules/color_registers.h"

namespace mabri {
namespace {

constexpr int kLuminances = 8;
constexpr int kHues = 16;

class ColorGrid : public CellGrid {
public:
    // The grid measures 7 * 240 + 255 = 1935 by 15 * 240 + 255 = 3855 twips, the size that the
    // constructor of ColorPicker gives it. Change them together.
    ColorGrid(const PaletteTable& table, ColorPicker& picker, QWidget* parent)
        : CellGrid({.columns = kLuminances, .rows = kHues, .pitch = 240, .side = 255}, parent),
          table_(table),
          picker_(picker) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void PaintCell(QPainter& painter, const QRect& inside, int cell) const override {
        painter.fillRect(inside, QColor(table_[ValueOf(cell)]));
    }

    QString ToolTip(int cell) const override {
        return QString::fromStdString(DescribeColor(ValueOf(cell)));
    }

    // The signal belongs to the picker, so its listeners need not know the grid.
    void Click(int cell) override { emit picker_.ColorClicked(ValueOf(cell)); }

private:
    // The row becomes the high hexadecimal digit and twice the column the low one: cell 10, in row
    // 1 and column 2, gives 20, or $14. The last cell, 127, gives 254, which still fits a byte.
    static AtariColor ValueOf(int cell) { return static_cast<AtariColor>(2 * cell); }

    const PaletteTable& table_;
    ColorPicker& picker_;
};

}  // namespace

ColorPicker::ColorPicker(const PaletteTable& table, QWidget* owner)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(table) {
    setObjectName("dlgPaleta");
    setWindowTitle("Atari pal.");
    setFixedSize(Pixels(3150), Pixels(5055));
    ApplyLook(*this);

    AddHeads();
    auto* fraPaleta = Place<QWidget>(this, "fraPaleta", {360, 240, 1935, 3855});
    Place<ColorGrid>(fraPaleta, "picPaleta", {0, 0, 1935, 3855}, table, *this);
    picWybrany = Place<BoxLabel>(this, "picWybrany", {2400, 240, 615, 3855}, "");
    lblWybrany = Place<BoxLabel>(this, "lblWybrany", {360, 4200, 2655, 255}, "0");
    lblWybrany->setFont(FixedFont());
    auto* cmzZamknij = Place<QPushButton>(this, "cmzZamknij", {360, 4560, 2655, 375}, "Close");
    connect(cmzZamknij, &QPushButton::clicked, this, &ColorPicker::CloseColorPicker);
}

void ColorPicker::Open(ColorRegister edited, AtariColor value) {
    edited_register_ = edited;
    ShowCurrent(value);
    // Centred on the owner only when it was hidden: a picker that is already open stays where the
    // designer has moved it, even if another register is chosen.
    if (isHidden()) move(parentWidget()->frameGeometry().center() - rect().center());
    show();
    raise();
}

void ColorPicker::ShowCurrent(AtariColor value) {
    SetColor(*picWybrany, QPalette::Base, QColor(table_[value]));
    lblWybrany->setText(QString::fromStdString(DescribeColor(value)));
}

void ColorPicker::AddHeads() {
    // A row head and a column head together spell the value of a cell: row 1 and column head 4
    // meet at $14. The offsets 360 and 240 are those of the grid, so the heads line up with its
    // cells.
    const auto add = [this](int left, int top, int digit) {
        auto* lblPaleta = Place<QLabel>(this, "lblPaleta", {left, top, 255, 255},
                                        QString::number(digit, 16).toUpper());
        lblPaleta->setAlignment(Qt::AlignCenter);
        lblPaleta->setFont(FixedFont());
    };
    for (int column = 0; column < kLuminances; ++column) add(360 + 240 * column, 0, 2 * column);
    for (int hue = 0; hue < kHues; ++hue) add(0, 240 + 240 * hue, hue);
}

}  // namespace mabri
