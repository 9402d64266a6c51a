#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace mabri {

/// Real message boxes, and the desktop's own file dialog where there is one.
class DesktopDialogs : public Dialogs {
public:
    /// The window that the dialogs stand over.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    bool Show(const Message& message) override;
    std::optional<std::filesystem::path> ChooseFile(const FileRequest& request) override;

private:
    QWidget* owner_ = nullptr;
};

}  // namespace mabri
