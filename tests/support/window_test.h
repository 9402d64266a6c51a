#pragma once

#include <QImage>
#include <QTest>
#include <memory>

#include "editor/main_window.h"
#include "support/folder_test.h"

namespace mabri {

/// The real window on the sample folder. Each sample tile is one flat colour that tells its world
/// and its place in the strip.
class WindowTest : public FolderTest {
protected:
    WindowTest();

    static QColor TileColor(int world, int strip_index) { return {10 + world, strip_index, 200}; }
    static void PutStrip(const Path& file, int world, QSize size = {4096, 32});
    Path Strip(int world) const;

    void Start();

    template <class Control = QWidget>
    Control* Find(const char* name, int index = 0) const {
        return window->findChildren<Control*>(name).at(index);
    }

    /// Goes through the window as real input does, so that it also moves the focus.
    void Click(const char* name, int index = 0) { ClickAt(Find(name, index)); }
    static void ClickAt(QWidget* control, std::optional<QPoint> point = {},
                        Qt::MouseButton button = Qt::LeftButton);
    void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton);
    void ClickPalette(int column, int row);

    /// Presses a button that the designer cannot reach.
    void ForceClick(const char* name, int index = 0);

    static QColor ColorAt(QWidget* control, QPoint point);
    QColor CellColor(int column, int row) const;

    /// The captions of an array of labels, each red one between asterisks.
    std::string Captions(const char* name) const;

    std::unique_ptr<MainWindow> window;
};

}  // namespace mabri
