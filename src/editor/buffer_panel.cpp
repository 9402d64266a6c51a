/*
 * Shows one tile in full size inside a grey frame and writes its code into two labels, decimal and
 * hexadecimal.
 */
#include "editor/buffer_panel.h"

#include "editor/rules/color_registers.h"

namespace mabri {

BufferPanel::BufferPanel(QWidget* parent) : Frame("BUFFR", parent) {
    auto* fraBuforZnak = Place<GreyFrame>(this, "fraBuforZnak", {120, 240, 735, 735});
    imgBufor = Place<TileImage>(fraBuforZnak, "imgBufor", {120, 120, 510, 510},
                                TileImage::Border::kAround);
    lblKodBufor = {Place<BoxLabel>(this, "lblKodBufor", {960, 360, 495, 255}, "0"),
                   Place<BoxLabel>(this, "lblKodBufor", {960, 600, 495, 255}, "$0")};
    // An explicit hide outlasts the showing of the window, so the labels stay out of sight while
    // Show goes on filling them.
    for (BoxLabel* label : lblKodBufor) label->hide();
}

void BufferPanel::Show(TileCode code, const TileSet& tiles) {
    imgBufor->Show(tiles[code].full_size);
    lblKodBufor[0]->setNum(code);
    lblKodBufor[1]->setText(QString::fromStdString(Hexadecimal(code)));
}

}  // namespace mabri
