#include <QFileDialog>

#include "platform/file_dialog.h"
#include "platform/qt_path.h"

namespace mabri {
namespace {

/// "*.qva" becomes "*.[qQ][vV][aA]": not every desktop's dialog ignores case by itself.
QString IgnoringCase(const std::string& pattern) {
    QString result;
    for (const QChar sign : QString::fromStdString(pattern)) {
        result += sign.isLetter() ? QString("[%1%2]").arg(sign.toLower(), sign.toUpper()) : sign;
    }
    return result;
}

/// GTK's dialog is given a label only up to its first parenthesis; the others show it whole.
QString NameFilter(const FileRequest::Filter& filter) {
    // When the filter changes, Qt gives the typed name the extension of the filter's first pattern.
    // So the first pattern is ".", which has no extension and matches no file.
    const QString patterns = filter.pattern == "*.*" ? "*" : ". " + IgnoringCase(filter.pattern);
    return QString::fromStdString(filter.label) + " (" + patterns + ")";
}

}  // namespace

std::optional<std::filesystem::path> RunFileDialog(const FileRequest& request, QWidget* owner) {
    QStringList filters;
    for (const FileRequest::Filter& filter : request.filters) filters << NameFilter(filter);
    const bool saving = request.purpose == FileRequest::Purpose::kSave;

    // The usual titles, which GTK's dialog does not supply by itself.
    QFileDialog dialog(owner, saving ? "Save As" : "Open", ToQString(request.start_folder));
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(QString::fromStdString(request.default_name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToPath(dialog.selectedFiles().constFirst());
}

}  // namespace mabri
