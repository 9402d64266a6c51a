#pragma once

#include <array>
#include <functional>

#include "level/level_state.h"

namespace mabri {

/// The game's levels are numbered from 1 to this.
inline constexpr int kLevelCount = 32;

inline constexpr int kTitleLineCount = 3;
inline constexpr std::size_t kTitleLineWidth = 20;

/// The text of the game's title screen.
using TitleLines = std::array<WindowText, kTitleLineCount>;

/// What the window shows and the designer edits.
struct Document {
    LevelState level;
    TitleLines title_lines = {"MABRI VAZAVOVIZAD!  ", "                    ",
                              "                    "};

    /// "Lock colors": a level that is shown takes over the colours on screen.
    bool colors_locked = false;
    PaletteSet palette_set = PaletteSet::kNormal;

    /// Called by a command that has changed the document, so that the window redraws and recounts.
    std::function<void()> changed = [] {};
};

}  // namespace mabri
