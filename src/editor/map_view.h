#pragma once

#include <QWidget>
#include <optional>

#include "editor/tile_store.h"
#include "editor/twips.h"

namespace mabri {

/// The 800 cells of the map, and the frame that follows the pointer over them.
class MapView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCellTwips = 240;

    MapView(const LevelMap& map, QWidget* parent);

    /// Redraws every cell. The view keeps using `tiles`.
    void Show(const TileSet& tiles);
    void RedrawCell(CellIndex cell);

signals:
    /// A press on a cell. A cell entered with the left button alone held counts as a left press.
    void CellPressed(mabri::CellIndex cell, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// The cell that the pointer last entered or pressed.
    CellIndex HoverCell() const { return hover_cell_; }
    void TrackMouseOnMap(CellIndex cell, Qt::MouseButtons held);

    const LevelMap& map_;
    const TileSet* tiles_ = nullptr;
    CellIndex hover_cell_ = 0;
    std::optional<CellIndex> framed_cell_;
    std::optional<QPoint> pointer_;  ///< Where it was last seen, while it is over the map.
};

}  // namespace mabri
