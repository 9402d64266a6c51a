#pragma once

#include <QPixmap>
#include <QWidget>

namespace mabri {

/// One tile picture with a single-line border.
class TileImage : public QWidget {
public:
    enum class Border { kAround, kOverTheEdge };

    TileImage(Border border, QWidget* parent) : QWidget(parent), border_(border) {}

    void Show(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Border border_;
    QPixmap picture_;
};

}  // namespace mabri
