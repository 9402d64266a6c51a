#include "editor/map_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "editor/look.h"

namespace mabri {
namespace {

constexpr int kSide = Pixels(MapView::kCellTwips);

QRect BoxOf(CellIndex cell) { return {ColumnOf(cell) * kSide, RowOf(cell) * kSide, kSide, kSide}; }

CellIndex CellUnder(QPoint point) { return CellAt(point.x() / kSide, point.y() / kSide); }

/// Not `pos()`: on a scaled display it rounds a cell's last pixels into the next cell.
QPoint PixelUnder(const QMouseEvent& event) {
    return {qFloor(event.position().x()), qFloor(event.position().y())};
}

}  // namespace

MapView::MapView(const LevelMap& map, QWidget* parent) : QWidget(parent), map_(map) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Qt would drop all but the last of the moves that wait, and with them a stroke's corners.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
}

void MapView::Show(const TileSet& tiles) {
    tiles_ = &tiles;
    update();
}

void MapView::RedrawCell(CellIndex cell) { update(BoxOf(cell)); }

void MapView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), kGrey);
    if (!tiles_) return;
    for (CellIndex cell = 0; cell < kCells; ++cell) {
        if (event->region().intersects(BoxOf(cell))) {
            painter.drawPixmap(BoxOf(cell), (*tiles_)[map_[cell]].cell_size);
        }
    }
    if (framed_cell_) DrawBorder(painter, BoxOf(*framed_cell_), Qt::white);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    // While one button is held, a second one is reported from outside the map too.
    const QPoint point = PixelUnder(*event);
    if (!rect().contains(point)) return;
    pointer_ = point;
    hover_cell_ = CellUnder(point);
    emit CellPressed(hover_cell_, event->button());
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    // A fast pointer jumps over cells, so follow the straight line, pixel by pixel.
    const QPoint to = PixelUnder(*event);
    const QPoint from = pointer_.value_or(to);
    const QPoint way = to - from;
    const int steps = std::max({std::abs(way.x()), std::abs(way.y()), 1});
    for (int step = 1; step <= steps; ++step) {
        const QPoint point = from + way * step / steps;
        if (rect().contains(point)) TrackMouseOnMap(CellUnder(point), event->buttons());
    }
    pointer_ = rect().contains(to) ? std::optional(to) : std::nullopt;
}

void MapView::leaveEvent(QEvent* /*event*/) { pointer_.reset(); }

void MapView::TrackMouseOnMap(CellIndex cell, Qt::MouseButtons held) {
    if (cell == HoverCell()) return;
    hover_cell_ = cell;
    if (held == Qt::LeftButton) emit CellPressed(cell, Qt::LeftButton);
    if (framed_cell_) RedrawCell(*framed_cell_);
    framed_cell_ = cell;
    RedrawCell(cell);
}

}  // namespace mabri
