#pragma once

#include <array>

#include "editor/controls.h"
#include "editor/tile_image.h"
#include "editor/tile_store.h"

namespace mabri {

/// The frame "BUFFR", which shows the `TileBuffer`.
class BufferPanel : public Frame {
public:
    explicit BufferPanel(QWidget* parent);

    void Show(TileCode code, const TileSet& tiles);

private:
    TileImage* imgBufor;
    std::array<BoxLabel*, 2> lblKodBufor;
};

}  // namespace mabri
