#pragma once

#include <filesystem>

namespace mabri {

/// Starts other programs: without arguments, not awaited, and free to outlive the editor. One that
/// cannot be started is a `Failure`.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Runs a batch file in `folder`, beneath which it lies, and shows no window for it.
    virtual void StartScript(const std::filesystem::path& script,
                             const std::filesystem::path& folder) = 0;

    virtual void StartProgram(const std::filesystem::path& program) = 0;
};

}  // namespace mabri
