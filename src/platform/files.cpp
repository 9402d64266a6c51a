#include "platform/files.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <list>
#include <optional>
#include <set>
#include <system_error>

#include "platform/qt_path.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mabri {
namespace {

#ifdef Q_OS_WIN
// `QSaveFile::commit` flushes the file to the disk, and Windows has no call that syncs a folder.
void SyncFile(const QSaveFile&, const Path&) {}
void SyncFolder(const Path&) {}
#else
/// `QSaveFile::commit` syncs as well, but ignores an error, and some disks report one only now.
void SyncFile(const QSaveFile& draft, const Path& file) {
    if (::fsync(draft.handle()) != 0 && errno != EINVAL) {
        throw Failure(file, std::generic_category().message(errno));
    }
}

/// Lets a rename outlast a power cut, on the file systems that can.
void SyncFolder(const Path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}
#endif

/// Reading a pipe could wait for ever, and writing would put a file in the place of a device.
void RequireOrdinaryFile(const Path& file) {
    if (!Exists(file)) throw Failure(file, "no such file");
    if (!QFileInfo(file).isFile()) throw Failure(file, "not an ordinary file");
}

Failure DeviceFailure(const Path& file, const QIODevice& device) {
    return {file, device.errorString().toStdString()};
}

/// Puts the new bytes on the disk, beside the file that they are to replace.
void Prepare(QSaveFile& draft, const FileContent& content) {
    if (Exists(content.file)) RequireOrdinaryFile(content.file);
    // Unbuffered, because `commit` overlooks a failed flush and would give a cut file the name.
    if (!draft.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw DeviceFailure(content.file, draft);
    }
    // A short write tells no cause; the next one does.
    for (ByteView rest = content.bytes; !rest.empty();) {
        const qint64 written =
            draft.write(reinterpret_cast<const char*>(rest.data()), std::ssize(rest));
        if (written <= 0) throw DeviceFailure(content.file, draft);
        rest = rest.subspan(written);
    }
    SyncFile(draft, content.file);
}

struct Backup {
    Path file;
    std::optional<Bytes> bytes;  ///< Nothing if the file was missing.
};

Backup BackUp(const Path& file) {
    if (!Exists(file)) return {file, std::nullopt};
    return {file, ReadExactly(file, FileSize(file))};
}

void Restore(std::span<const Backup> backups) {
    for (const Backup& backup : backups) {
        Attempt("Restore", [&] {
            if (backup.bytes) {
                WriteWholeFile(backup.file, *backup.bytes);
            } else {
                std::filesystem::remove(backup.file);
            }
        });
    }
}

Path FindEntry(const Path& folder, const Path& name) {
    if (Exists(folder / name)) return folder / name;
    const QString wanted = ToQString(name);
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries, QDir::Name)) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return folder / ToPath(entry);
    }
    return folder / name;
}

}  // namespace

bool Exists(const Path& path) {
    // A name that cannot be looked up is not known to be free.
    std::error_code error;
    return std::filesystem::status(path, error).type() != std::filesystem::file_type::not_found;
}

bool IsFolder(const Path& path) { return QFileInfo(path).isDir(); }

bool FileHolds(const Path& file, std::size_t count) {
    const QFileInfo info(file);
    return info.isFile() && info.isReadable() && std::cmp_greater_equal(info.size(), count);
}

std::uintmax_t FileSize(const Path& file) {
    RequireOrdinaryFile(file);
    return QFileInfo(file).size();
}

Bytes ReadAtMost(const Path& file, std::size_t count) {
    Bytes bytes(std::min<std::uintmax_t>(count, FileSize(file)));
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) throw DeviceFailure(file, source);
    const qint64 read = source.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    if (read < 0) throw DeviceFailure(file, source);
    bytes.resize(read);
    return bytes;
}

Bytes ReadExactly(const Path& file, std::size_t count) {
    Bytes bytes = ReadAtMost(file, count);
    if (bytes.size() < count) {
        throw Failure(file, "too short: " + std::to_string(bytes.size()) + " of " +
                                std::to_string(count) + " bytes");
    }
    return bytes;
}

void WriteWholeFile(const Path& file, const Bytes& bytes) { WriteFilesTogether({{file, bytes}}); }

void WriteFilesTogether(const std::vector<FileContent>& contents) {
    std::list<QSaveFile> drafts;
    std::vector<Backup> backups;
    std::set<Path> folders;
    for (const FileContent& content : contents) {
        Prepare(drafts.emplace_back(ToQString(content.file)), content);
        if (&content != &contents.back()) backups.push_back(BackUp(content.file));
        folders.insert(content.file.parent_path());
    }
    // A rename can still fail, as on Windows when another program holds the file open.
    for (std::size_t replaced = 0; auto& draft : drafts) {
        if (!draft.commit()) {
            Restore(std::span(backups).first(replaced));
            throw DeviceFailure(contents[replaced].file, draft);
        }
        ++replaced;
    }
    for (const Path& folder : folders) SyncFolder(folder);
}

Path FindIgnoringCase(Path folder, const Path& relative) {
    for (const Path& name : relative) folder = FindEntry(folder, name);
    return folder;
}

std::vector<Path> ListFiles(const Path& folder, const char* extension) {
    std::vector<Path> files;
    const QDir::SortFlags by_name = QDir::Name | QDir::IgnoreCase;
    for (const QString& name : QDir(folder).entryList(QDir::Files, by_name)) {
        if (name.endsWith(extension, Qt::CaseInsensitive)) files.push_back(folder / ToPath(name));
    }
    return files;
}

void SetCurrentFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) throw Failure(folder, error.message());
}

}  // namespace mabri
