/*
 * Converts paths between Qt and the standard library through QFileInfo, which leaves the encoding
 * to Qt.
 */
#pragma once

#include <QFileInfo>
#include <QString>
#include <filesystem>

namespace mabri {

inline QString ToQString(const std::filesystem::path& path) { return QFileInfo(path).filePath(); }

inline std::filesystem::path ToPath(const QString& path) {
    return QFileInfo(path).filesystemFilePath();
}

}  // namespace mabri
