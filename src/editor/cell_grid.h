#pragma once

#include <QWidget>
#include <optional>

namespace mabri {

/// Square cells, numbered row by row, each with a tool tip and a single-line border that overlaps
/// its neighbours. It takes clicks, but not the focus.
class CellGrid : public QWidget {
    Q_OBJECT

public:
    /// `pitch` and `side` are in twips.
    struct Shape {
        int columns;
        int rows;
        int pitch;
        int side;
    };

    CellGrid(Shape shape, QWidget* parent);

protected:
    /// Draws a cell inside its border.
    virtual void PaintCell(QPainter& painter, const QRect& inside, int cell) const = 0;
    virtual QString ToolTip(int cell) const = 0;
    virtual void Click(int cell) = 0;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect BoxOf(int cell) const;
    std::optional<int> CellUnder(QPoint point) const;

    Shape shape_;
    std::optional<int> pressed_;
};

}  // namespace mabri
