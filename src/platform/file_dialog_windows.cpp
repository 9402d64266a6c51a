#include <QWidget>

#include "platform/file_dialog.h"

// In this order, and after Qt's headers.
#include <qt_windows.h>

#include <commdlg.h>

namespace mabri {
namespace {

constexpr DWORD kLongestPath = 32768;

std::wstring Wide(const std::string& text) { return QString::fromStdString(text).toStdWString(); }

}  // namespace

// Not `QFileDialog`: on Windows it makes the filter's extension the dialog's default extension.
std::optional<std::filesystem::path> RunFileDialog(const FileRequest& request, QWidget* owner) {
    std::wstring filters;
    for (const FileRequest::Filter& filter : request.filters) {
        filters += Wide(filter.label) + L'\0' + Wide(filter.pattern) + L'\0';
    }
    const auto folder = std::filesystem::path(request.start_folder).make_preferred();
    // Windows may prefer the folder last used to the initial one, but never to that of the name.
    std::wstring name;
    if (!request.default_name.empty()) name = folder / Wide(request.default_name);
    name.resize(kLongestPath);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    dialog.lpstrFilter = filters.c_str();
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = kLongestPath;
    dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

    const bool saving = request.purpose == FileRequest::Purpose::kSave;
    if (!(saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) return std::nullopt;
    return name.substr(0, name.find(L'\0'));
}

}  // namespace mabri
