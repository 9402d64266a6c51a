#pragma once

#include "platform/launcher.h"

namespace mabri {

/// Starts real processes. A batch file is run by the command interpreter on Windows and by `sh`
/// elsewhere.
class ProcessLauncher : public Launcher {
public:
    void StartScript(const std::filesystem::path& script,
                     const std::filesystem::path& folder) override;
    void StartProgram(const std::filesystem::path& program) override;
};

}  // namespace mabri
