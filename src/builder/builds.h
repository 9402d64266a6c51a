#pragma once

#include "level/workbench.h"
#include "platform/launcher.h"

namespace mabri {

/// "Create game...": stores the current level and builds the game from the 32 working files.
void BuildGameImage(Workbench& bench, Launcher& launcher);

/// "Test level": builds a game whose first and final level is the one on screen. Stores nothing.
void BuildTestImage(Workbench& bench, Launcher& launcher);

}  // namespace mabri
