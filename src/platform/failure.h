#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace mabri {

using Path = std::filesystem::path;

/// Why a command cannot go on: the cause is `what()`.
class Failure : public std::runtime_error {
public:
    Failure(Path file, const std::string& cause) : runtime_error(cause), file_(std::move(file)) {}

    /// For code that works on bytes and cannot know their file; see `Concerning`.
    explicit Failure(const std::string& cause) : runtime_error(cause) {}

    const Path& File() const { return file_; }

private:
    Path file_;
};

/// Runs `work`, and names `file` in its failure.
template <class Work>
auto Concerning(const Path& file, Work work) {
    try {
        return work();
    } catch (const Failure& failure) {
        throw Failure(file, failure.what());
    }
}

/// Writes one line to standard error: the command, the file and the cause.
void Report(std::string_view command, const Failure& failure);

/// The one place where failures end: runs `work`, reports its failure, and tells whether it ran to
/// its end.
bool Attempt(std::string_view command, const std::function<void()>& work);

}  // namespace mabri
