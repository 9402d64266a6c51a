#pragma once

#include "level/workbench.h"

// The commands that enter and leave a level. Each has steps that follow even a failure, so each
// reports its failures itself.

namespace mabri {

/// At start-up: shows level 1 and reads the title lines. Writes nothing.
void OpenFirstLevel(Workbench& bench);

/// Stores the current level and shows level `number`. If the store fails, the level stays current.
void SwitchLevel(Workbench& bench, int number);

enum class ClosedBy {
    kDesigner,
    kSystem,  ///< Nobody is there to answer a question.
};

/// Stores the current level and the title lines. Never stops the close.
void SaveOnClose(Workbench& bench, ClosedBy closed_by);

}  // namespace mabri
