#pragma once

#include <utility>

#include "platform/dialogs.h"
#include "platform/files.h"

namespace mabri {

/// What all file dialogs share: where they start, and the question before a file is replaced.
class FileChooser {
public:
    using Filters = std::vector<FileRequest::Filter>;

    FileChooser(Dialogs& dialogs, Path start_folder)
        : dialogs_(dialogs), remembered_path_(std::move(start_folder)) {}

    /// The folder in which the next dialog starts, or a file in that folder.
    const Path& RememberedPath() const { return remembered_path_; }
    void Remember(const Path& path) { remembered_path_ = path; }

    /// Remembers nothing: each command has its own moment for that.
    std::optional<Path> ChooseToOpen(const Filters& filters);

    /// A file that is new or that the designer agrees to replace. It is remembered.
    std::optional<Path> ChooseToSave(const Filters& filters, const std::string& default_name);

private:
    Path StartFolder() const;
    bool AskReplaceFile(const Path& file);

    Dialogs& dialogs_;
    Path remembered_path_;
};

}  // namespace mabri
