#pragma once

#include "level/program_folder.h"
#include "platform/launcher.h"

namespace mabri {

/// The script is given no file name: it is expected to run the test executable.
inline void StartEmulatorScript(const ProgramFolder& folder, Launcher& launcher) {
    launcher.StartScript(folder.EmulatorScript(), folder.Root());
}

inline void StartObjectEditor(const ProgramFolder& folder, Launcher& launcher) {
    launcher.StartProgram(folder.ObjectEditor());
}

}  // namespace mabri
