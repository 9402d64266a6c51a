/*
 * Runs the open and save dialogs from one remembered path, which may name a file or a folder.
 */
#include "level/file_chooser.h"

#include "level/messages.h"

namespace mabri {

std::optional<Path> FileChooser::ChooseToOpen(const Filters& filters) {
    return dialogs_.ChooseFile({FileRequest::Purpose::kOpen, filters, StartFolder(), ""});
}

std::optional<Path> FileChooser::ChooseToSave(const Filters& filters,
                                              const std::string& default_name) {
    std::optional<Path> file =
        dialogs_.ChooseFile({FileRequest::Purpose::kSave, filters, StartFolder(), default_name});
    // Cancelling the dialog and refusing to replace the file look the same to the caller, and
    // neither changes the remembered path.
    if (!file || !AskReplaceFile(*file)) return std::nullopt;
    Remember(*file);
    return file;
}

Path FileChooser::StartFolder() const {
    // A remembered file, or a folder that is gone, gives its parent.
    return IsFolder(remembered_path_) ? remembered_path_ : remembered_path_.parent_path();
}

bool FileChooser::AskReplaceFile(const Path& file) {
    return !Exists(file) ||
           dialogs_.Show(Warning("File exists!      \nReplace?", Message::Buttons::kOkCancel));
}

}  // namespace mabri
