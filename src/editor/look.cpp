/*
 * Gives the windows one look on every platform: the Fusion style, a fixed light palette and fonts
 * measured in pixels, so that text fits a layout with fixed places. ApplyLook sets up a whole
 * window, while SetColor and DrawBorder serve single controls. Fonts are picked from lists of
 * names in order of preference.
 */
#include "editor/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace mabri {
namespace {

QFont Font(const QStringList& families, int pixel_size, QFont::StyleHint last_resort) {
    // Given the whole list, Qt would search for a substitute for each name that is missing.
    static const QStringList installed = QFontDatabase::families();
    const auto found = std::ranges::find_first_of(families, installed);
    // If no name is installed, the last one is asked for and the style hint guides Qt's
    // substitute.
    QFont font(found != families.end() ? *found : families.last());
    font.setStyleHint(last_resort);
    font.setPixelSize(pixel_size);
    font.setWeight(QFont::Normal);
    return font;
}

QPalette LightPalette() {
    const QColor face(239, 239, 239);
    // The arguments are, in order: window text, button, light, dark, mid, text, bright text, base
    // and window.
    QPalette palette(Qt::black, face, Qt::white, face.darker(150), face.darker(130), Qt::black,
                     Qt::white, Qt::white, face);
    palette.setColor(QPalette::Highlight, QColor(38, 110, 190));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Set for the disabled state alone, so a disabled field takes on the colour of the window
    // around it.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Text, kGrey);
    return palette;
}

}  // namespace

void ApplyLook(QWidget& window) {
    // The style belongs to the whole application, and setting it again would make Qt restyle every
    // widget for each new window.
    if (QApplication::style()->name() != "fusion") QApplication::setStyle("fusion");
    window.setPalette(LightPalette());
    window.setFont(
        Font({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"}, 11, QFont::SansSerif));
}

QFont FixedFont() {
    return Font({"Fixedsys", "DejaVu Sans Mono", "Consolas"}, 13, QFont::Monospace);
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    // Setting a palette causes a repaint even if nothing differs, and panels call this for all
    // their labels on each refresh.
    if (palette.color(role) == color) return;
    palette.setColor(role, color);
    widget.setPalette(palette);
}

void DrawBorder(QPainter& painter, const QRect& box, const QColor& color) {
    painter.fillRect(box.left(), box.top(), box.width(), 1, color);
    // QRect counts the bottom and right edges as inside: a box 17 pixels high from 0 has its
    // bottom at 16, so the border never leaves the box.
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, color);
    painter.fillRect(box.left(), box.top(), 1, box.height(), color);
    painter.fillRect(box.right(), box.top(), 1, box.height(), color);
}

}  // namespace mabri
