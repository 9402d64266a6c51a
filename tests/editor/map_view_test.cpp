/*
 * Paints on the map with simulated mouse events and checks which cells change, what the buffer and
 * captions show and which areas are repainted. A palette click chooses the code for the left
 * button; the right button picks a code from the map or clears a cell, depending on optPPM. Cells
 * are numbered row by row, 40 to a row, so column 4 of row 1 is cell 44. Tests may write to
 * level.map directly, but only after the constructor has started the window.
 */
#include "support/window_test.h"

namespace mabri {
namespace {

class Painting : public WindowTest {
protected:
    Painting() { Start(); }

    // Gives the middle of a 16-pixel cell in window coordinates. Row -1 is allowed and gives a
    // point above the map.
    QPoint At(int column, int row) const {
        return Find("imgPG")->mapTo(window.get(), QPoint(16 * column + 8, 16 * row + 8));
    }

    /// Presses on the first point, jumps to each of the others, and lets go.
    void Stroke(const std::vector<QPoint>& points, Qt::MouseButton also = Qt::NoButton) {
        // The events go to the top-level window, so Qt itself decides which widget gets them, also
        // while a button is held outside the map.
        QWindow* top = window->windowHandle();
        QTest::mousePress(top, Qt::LeftButton, {}, points.front());
        if (also) QTest::mousePress(top, also, {}, points.front());
        for (const QPoint point : points) QTest::mouseMove(top, point);
        if (also) QTest::mouseRelease(top, also, {}, points.back());
        QTest::mouseRelease(top, Qt::LeftButton, {}, points.back());
    }

    std::vector<int> CellsWith(TileCode code) const {
        std::vector<int> cells;
        for (int cell = 0; cell < 800; ++cell) {
            if (level.map[cell] == code) cells.push_back(cell);
        }
        return cells;
    }

    // The frame is recognised by a white pixel in the cell's top left corner.
    bool IsFramed(int column, int row) const {
        return ColorAt(Find("imgPG"), {16 * column, 16 * row}) == Qt::white;
    }
};

TEST_F(Painting, APaletteTileGoesIntoTheCellAndIsCounted) {
    ClickPalette(0, 1);
    ClickCell(39, 19);
    EXPECT_THAT(CellsWith(12), ElementsAre(799));
    EXPECT_EQ(CellColor(39, 19), TileColor(0, 12));
    EXPECT_EQ(ColorAt(Find("imgBufor"), {17, 17}), TileColor(0, 12));
    EXPECT_EQ(Captions("lblInfo"), "*!* *!* 1 1 0 0 0 0 0 0 0");
}

TEST_F(Painting, AFastStrokeHasNoGapsAndNoLineAcrossTheOutside) {
    // The gaps are filled along the line: 41 to 44 in row 1, then 85 and 126 diagonally down.
    Stroke({At(1, 1), At(4, 1), At(6, 3)});
    EXPECT_THAT(CellsWith(0), ElementsAre(41, 42, 43, 44, 85, 126));

    ClickPalette(2, 0);
    // The stroke leaves at the top through cell 20 and comes back at 230 (5 * 40 + 30). No cells
    // are joined between the two.
    Stroke({At(20, 1), At(20, -1), At(30, 5)});
    EXPECT_THAT(CellsWith(2), ElementsAre(20, 60, 230));

    ClickPalette(3, 0);
    // A second button ends the stroke, so only the first cell, 401, is painted.
    Stroke({At(1, 10), At(9, 10)}, Qt::MiddleButton);
    EXPECT_THAT(CellsWith(3), ElementsAre(401));
}

TEST_F(Painting, AUniqueTileIsPlacedOnceAndOfferedAgainWhenItIsGone) {
    level.map[43] = 7;
    ClickPalette(21, 1);
    // The unique tile goes into the first cell only, and the rest of the stroke paints ground,
    // code 1, over the 7 in cell 43.
    Stroke({At(1, 1), At(3, 1)});
    EXPECT_THAT(CellsWith(63), ElementsAre(41));
    EXPECT_EQ(level.map[43], 1);

    ClickPalette(2, 0);
    // Code 63 is still on the map, so the palette refuses it and the buffer keeps 2. Picking it
    // from the map gives ground instead.
    ClickPalette(21, 1);
    EXPECT_EQ(Captions("lblKodBufor"), "2 $2");
    ClickCell(1, 1, Qt::RightButton);
    EXPECT_EQ(Captions("lblKodBufor"), "1 $1");

    ClickCell(1, 1);
    ClickPalette(21, 1);
    EXPECT_EQ(Captions("lblKodBufor"), "63 $3F");
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, At(5, 5));
    EXPECT_THAT(CellsWith(63), IsEmpty()) << "the second press paints ground";
}

TEST_F(Painting, TheRightButtonPicksOrClears) {
    level.map[41] = 134;
    ClickCell(1, 1, Qt::RightButton);
    EXPECT_EQ(Captions("lblKodBufor"), "134 $86");
    ClickCell(2, 1);
    ClickCell(3, 1, Qt::MiddleButton);
    // Codes from 128 use the pictures from 64 on: 134 - 128 + 64 = 70.
    EXPECT_EQ(CellColor(2, 1), TileColor(0, 70));

    Click("optPPM", 1);
    ClickCell(1, 1, Qt::RightButton);
    EXPECT_THAT(CellsWith(134), ElementsAre(42));
    EXPECT_EQ(level.map[41], 1);
}

TEST_F(Painting, TheFrameFollowsThePointerAndStaysWhenItLeaves) {
    QTest::mouseMove(window->windowHandle(), At(0, 0));
    EXPECT_FALSE(IsFramed(0, 0));
    for (const QPoint point : {At(1, 0), At(2, 0), At(2, -1)}) {
        QTest::mouseMove(window->windowHandle(), point);
    }
    EXPECT_FALSE(IsFramed(1, 0));
    EXPECT_TRUE(IsFramed(2, 0));
}

TEST_F(Painting, RepaintsOnlyWhatChanged) {
    struct PaintSpy : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                const QRect area = static_cast<QPaintEvent*>(event)->rect();
                painted.push_back(watched->objectName().toStdString() + " " +
                                  std::to_string(area.width()));
            }
            // False lets the event go on to its widget; the spy only listens.
            return false;
        }
        std::vector<std::string> painted;
    } spy;
    ClickPalette(13, 0);
    ClickCell(1, 1);
    // Paints still waiting from the setup must be done before the spy listens, or they would be
    // counted too.
    QApplication::processEvents();
    qApp->installEventFilter(&spy);

    ClickCell(2, 1);
    QApplication::processEvents();

    // The cell with the old hover cell beside it, and the count of bombs.
    EXPECT_THAT(spy.painted, testing::UnorderedElementsAre("imgPG 32", "lblInfo 33"));
}

}  // namespace
}  // namespace mabri
