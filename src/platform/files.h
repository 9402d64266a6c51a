#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bytes.h"
#include "platform/failure.h"

// Whole-file reads and writes. What cannot be done throws a `Failure`.

namespace mabri {

/// Whether the name is taken, be it by a folder or by a file that cannot be read.
bool Exists(const Path& path);

bool IsFolder(const Path& path);

/// Whether `file` can be read and has at least `count` bytes.
bool FileHolds(const Path& file, std::size_t count);

std::uintmax_t FileSize(const Path& file);

/// The first `count` bytes of a file, or all of a shorter one.
Bytes ReadAtMost(const Path& file, std::size_t count);

/// The first `count` bytes of a file. A shorter one fails.
Bytes ReadExactly(const Path& file, std::size_t count);

/// All or nothing: whatever happens, the file holds its old bytes or its new ones. Creates a
/// missing file, never a missing folder.
void WriteWholeFile(const Path& file, const Bytes& bytes);

struct FileContent {
    Path file;
    Bytes bytes;
};

/// Like `WriteWholeFile`, but replaces no file until the new bytes of all of them are on the disk.
/// If one then cannot be replaced, those before it get their old bytes back.
void WriteFilesTogether(const std::vector<FileContent>& contents);

/// `folder / relative`, each name spelt as the disk has it. Names match without regard to case, an
/// exact match first, so that a tree copied from Windows works anywhere. A name that matches
/// nothing stays as it is given.
Path FindIgnoringCase(Path folder, const Path& relative);

/// The files with an extension, such as ".ND", in any case, sorted by name.
std::vector<Path> ListFiles(const Path& folder, const char* extension);

void SetCurrentFolder(const Path& folder);

}  // namespace mabri
