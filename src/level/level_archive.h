#pragma once

#include "level/workbench.h"

namespace mabri {

/// "Load archive": replaces the title lines and all 32 working files, then shows the current level.
void LoadLevelArchive(Workbench& bench);

/// "Save archive as...": stores the document, then saves the title lines and the 32 working files.
void SaveLevelArchive(Workbench& bench);

}  // namespace mabri
