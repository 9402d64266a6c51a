#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QPainter;
class QWidget;

namespace mabri {

/// What the map, the palette and the tile buffer stand on.
inline constexpr QColor kGrey{128, 128, 128};

/// The line around a picture. Black would be lost among dark tiles.
inline constexpr QColor kPictureBorder{72, 72, 72};

/// Gives a window the style, font and colours that its fixed layout is made for, whatever the
/// desktop's theme.
void ApplyLook(QWidget& window);

/// The font of the text fields: eight pixels to a character at the most.
QFont FixedFont();

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

/// A one-pixel line just inside `box`. Unlike a pen's, it stays inside on a scaled display too.
void DrawBorder(QPainter& painter, const QRect& box, const QColor& color);

}  // namespace mabri
