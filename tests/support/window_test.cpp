/*
 * Opens the main window on the sample folder and works it with simulated mouse input. Tiles are
 * painted in colours computed from world and index, so a test can read a pixel back and know which
 * tile was drawn. Positions are given in cells and turned into pixels here.
 */
#include "support/window_test.h"

#include <QPainter>

namespace mabri {

WindowTest::WindowTest() {
    for (int world = 0; world < 3; ++world) {
        // Dropping two extensions turns FNT01.OBX.ND.TILES.BMP into FNT01.OBX.ND, which is created
        // empty beside its strip.
        Put(Strip(world).replace_extension().replace_extension(), {});
        PutStrip(Strip(world), world);
    }
}

void WindowTest::PutStrip(const Path& file, int world, QSize size) {
    QImage strip(size, QImage::Format_RGB32);
    QPainter painter(&strip);
    // The default width of 4096 gives 128 tiles, so the index still fits into a colour channel.
    for (int index = 0; index * 32 < size.width(); ++index) {
        painter.fillRect(index * 32, 0, 32, size.height(), TileColor(world, index));
    }
    ASSERT_TRUE(strip.save(QString::fromStdString(file), "bmp"));
}

Path WindowTest::Strip(int world) const {
    return exports / ("FNT" + std::to_string(world) + "1.OBX.ND.TILES.BMP");
}

void WindowTest::Start() {
    // The old window goes first, since otherwise two windows would share the bench while the new
    // one is built.
    window.reset();
    window = std::make_unique<MainWindow>(bench, launcher);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void WindowTest::ClickAt(QWidget* control, std::optional<QPoint> point, Qt::MouseButton button) {
    QWidget* top = control->window();
    // The click goes to the top window, so Qt itself finds the widget under the point, and a
    // disabled or covered control does not react.
    QTest::mouseClick(top->windowHandle(), button, {},
                      control->mapTo(top, point.value_or(control->rect().center())));
}

void WindowTest::ClickCell(int column, int row, Qt::MouseButton button) {
    // Cells are 16 pixels wide and the 8 aims at the middle: column 1, row 1 is clicked at (24,
    // 24).
    ClickAt(Find("imgPG"), QPoint(16 * column + 8, 16 * row + 8), button);
}

void WindowTest::ClickPalette(int column, int row) {
    ClickAt(Find("imgZnak"), QPoint(32 * column + 17, 32 * row + 17));
}

void WindowTest::ForceClick(const char* name, int index) {
    auto* button = Find<QAbstractButton>(name, index);
    // `click` does nothing on a disabled button. The button stays enabled afterwards.
    button->setEnabled(true);
    button->click();
}

QColor WindowTest::ColorAt(QWidget* control, QPoint point) {
    return control->grab().toImage().pixelColor(point);
}

QColor WindowTest::CellColor(int column, int row) const {
    return ColorAt(Find("imgPG"), {16 * column + 8, 16 * row + 8});
}

std::string WindowTest::Captions(const char* name) const {
    QStringList captions;
    for (const QLabel* label : window->findChildren<QLabel*>(name)) {
        // Only pure red counts. Labels "A" and a red "3" give "A *3*".
        const bool red = label->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
        captions << (red ? '*' + label->text() + '*' : label->text());
    }
    return captions.join(' ').toStdString();
}

}  // namespace mabri
