/*
 * Lays out numbered square cells by arithmetic and translates paint, tool tip and mouse events
 * into cell numbers. BoxOf gives the place of a cell, and CellUnder searches those boxes for a
 * point. Subclasses supply the content, the tip and the reaction to a click.
 */
#include "editor/cell_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "editor/look.h"
#include "editor/twips.h"

namespace mabri {

CellGrid::CellGrid(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

bool CellGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const auto cell = CellUnder(help->pos())) {
        QToolTip::showText(help->globalPos(), ToolTip(*cell), this, BoxOf(*cell));
    }
    // Also true where no cell lies, so the request does not go on to the parent.
    return true;
}

void CellGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    for (int cell = 0; cell < shape_.columns * shape_.rows; ++cell) {
        PaintCell(painter, BoxOf(cell).adjusted(1, 1, -1, -1), cell);
        DrawBorder(painter, BoxOf(cell), kPictureBorder);
    }
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = CellUnder(event->pos());
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A release elsewhere cancels the click, as on a button.
    if (pressed_ && BoxOf(*pressed_).contains(event->pos())) Click(*pressed_);
}

QRect CellGrid::BoxOf(int cell) const {
    const auto [columns, rows, pitch, side] = shape_;
    // With 8 columns and a pitch of 240, cell 10 lies in column 2 of row 1, at 480, 240; a side of
    // 255 reaches 15 twips into the next cell.
    return Twips{cell % columns * pitch, cell / columns * pitch, side, side}.Rect();
}

std::optional<int> CellGrid::CellUnder(QPoint point) const {
    // Where two overlap, the later one lies on top.
    for (int cell = shape_.columns * shape_.rows - 1; cell >= 0; --cell) {
        if (BoxOf(cell).contains(point)) return cell;
    }
    return std::nullopt;
}

}  // namespace mabri
