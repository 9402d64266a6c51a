#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace mabri {

/// Adds no extension, rewrites no name and asks nothing.
std::optional<std::filesystem::path> RunFileDialog(const FileRequest& request, QWidget* owner);

}  // namespace mabri
