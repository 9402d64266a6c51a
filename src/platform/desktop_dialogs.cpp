/*
 * Turns the editor's messages into modal Qt message boxes and passes file requests on to the
 * platform's file dialog. Both appear over `owner_`, or without a parent while it is null.
 */
#include "platform/desktop_dialogs.h"

#include <QMessageBox>

#include "platform/file_dialog.h"

namespace mabri {
namespace {

QMessageBox::Icon IconOf(const Message& message) {
    switch (message.icon) {
        case Message::Icon::kError: return QMessageBox::Critical;
        case Message::Icon::kExclamation: return QMessageBox::Warning;
        case Message::Icon::kInformation: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

bool DesktopDialogs::Show(const Message& message) {
    const bool yes_or_no = message.buttons == Message::Buttons::kYesNo;
    const auto agree = yes_or_no ? QMessageBox::Yes : QMessageBox::Ok;
    QMessageBox box(IconOf(message), message.title, message.text, agree, owner_);
    if (message.buttons != Message::Buttons::kOk) {
        box.addButton(yes_or_no ? QMessageBox::No : QMessageBox::Cancel);
    }
    box.setDefaultButton(agree);
    // No and Cancel differ from `agree` and give false. With OK alone, closing the box also counts
    // as OK, since Qt makes a single button the escape button.
    return box.exec() == agree;
}

std::optional<std::filesystem::path> DesktopDialogs::ChooseFile(const FileRequest& request) {
    return RunFileDialog(request, owner_);
}

}  // namespace mabri
