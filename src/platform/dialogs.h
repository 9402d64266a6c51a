#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mabri {

struct Message {
    enum class Icon { kError, kExclamation, kInformation };
    enum class Buttons { kOk, kOkCancel, kYesNo };

    const char* title;
    const char* text;
    Icon icon;
    Buttons buttons = Buttons::kOk;
};

struct FileRequest {
    enum class Purpose { kOpen, kSave };

    struct Filter {
        std::string label;
        std::string pattern;  ///< As on Windows: "*.*" also matches a name without a dot.
    };

    Purpose purpose;
    std::vector<Filter> filters;
    std::filesystem::path start_folder;
    std::string default_name;
};

/// The modal ways to ask the designer something.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Whether the answer was OK or Yes.
    virtual bool Show(const Message& message) = 0;

    /// The full path as the designer gave it, whether or not it exists; nothing if cancelled.
    virtual std::optional<std::filesystem::path> ChooseFile(const FileRequest& request) = 0;
};

}  // namespace mabri
