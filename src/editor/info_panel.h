#pragma once

#include <QScrollBar>
#include <array>

#include "editor/controls.h"
#include "editor/rules/level_info.h"
#include "editor/tile_image.h"
#include "editor/tile_store.h"

namespace mabri {

/// The frame "INFO": the `LevelInfo`, and the scroll bar for the masks to collect.
class InfoPanel : public Frame {
    Q_OBJECT

public:
    explicit InfoPanel(QWidget* parent);

    void ShowIcons(const TileSet& tiles, PaletteSet set);
    void Show(const LevelState& level, const LevelInfo& info);

signals:
    void MasksToCollectChanged(int count);
    void ItemClicked(mabri::InfoItem item);

private:
    std::array<TileImage*, kInfoItems - 1> imgInfo;  ///< The torch has no icon.
    std::array<BoxLabel*, kInfoItems> lblInfo;
    QScrollBar* hscMonet;
};

}  // namespace mabri
