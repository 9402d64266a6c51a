#pragma once

#include "level/workbench.h"

// A `LevelFile` is one `LevelImage` in a file of the designer's choosing.

namespace mabri {

/// "Load level": shows a level file as the current level. No working file is written.
void LoadLevelFile(Workbench& bench);

/// "Save level as..."
void SaveLevelFile(Workbench& bench);

}  // namespace mabri
