/*
 * Packs the title lines and all levels into one file of fixed size, and unpacks them again. Both
 * directions go through the working files: loading overwrites them and then reopens the current
 * level, and saving first stores the document in them and then collects them. An archive is
 * recognised by its size and by at least one level without a fault.
 */
#include "level/level_archive.h"

#include "level/messages.h"

namespace mabri {
namespace {

/// A whole game in one file: the title lines, then the levels in order.
using LevelArchive = Bytes;

constexpr std::size_t kArchiveSize = 29'852;
// Ties the fixed file size to the layout, so that a change to either part's size cannot silently
// alter the format.
static_assert(kTitleLinesSize + kLevelCount * kLevelImageSize == kArchiveSize);

Bytes TitleLinesOf(const LevelArchive& archive) {
    return {archive.begin(), archive.begin() + kTitleLinesSize};
}

LevelImage LevelOf(const LevelArchive& archive, int number) {
    // Levels count from 1, so level 1 starts right after the title lines. The archive must have
    // its full size, which `ReadArchive` has checked.
    const std::uint8_t* start = &archive[kTitleLinesSize + (number - 1) * kLevelImageSize];
    return {start, start + kLevelImageSize};
}

/// An archive has no signature. Without this test, any file of its size would wipe the game.
bool HoldsAnyLevel(const LevelArchive& archive) {
    for (int number = 1; number <= kLevelCount; ++number) {
        // One sound level is enough, so an archive with some faulty levels can still be loaded.
        if (!FindFault(LevelOf(archive, number))) return true;
    }
    return false;
}

/// The archive in `file`, which is then remembered; nothing if it is no archive.
std::optional<LevelArchive> ReadArchive(const Path& file, FileChooser& chooser) {
    // A file of another size is turned down before it is read or remembered.
    if (FileSize(file) != kArchiveSize) return std::nullopt;
    const Path remembered_before = chooser.RememberedPath();
    chooser.Remember(file);  // Also if the read fails.
    LevelArchive archive = ReadExactly(file, kArchiveSize);
    if (HoldsAnyLevel(archive)) return archive;
    // Only a file that was read but holds no sound level gets here; the next dialog then starts
    // where it would have before.
    chooser.Remember(remembered_before);
    return std::nullopt;
}

void Unpack(const LevelArchive& archive, const ProgramFolder& folder) {
    std::vector<FileContent> contents;
    for (int number = 1; number <= kLevelCount; ++number) {
        contents.push_back({folder.WorkingFile(number), LevelOf(archive, number)});
    }
    // The title lines go into the same call as the levels, so that all the files are handed over
    // as one set.
    contents.push_back({folder.TitleLinesFile(), TitleLinesOf(archive)});
    WriteFilesTogether(contents);
}

}  // namespace

void LoadLevelArchive(Workbench& bench) {
    const std::optional<Path> file =
        bench.chooser.ChooseToOpen({{"Archive files", "*.qva"}, {"All files (*.*)", "*.*"}});
    if (!file) return;
    const std::optional<LevelArchive> archive = ReadArchive(*file, bench.chooser);
    if (!archive) {
        bench.dialogs.Show(kInvalidFileFormat);
        return;
    }
    // The files are written before the document changes, so a failed write leaves the title lines
    // on screen as they were.
    Unpack(*archive, bench.folder);
    bench.title_file.Adopt(TitleLinesOf(*archive));
    bench.document.changed();
    bench.working_files.OpenLevel(bench.working_files.CurrentLevelNumber());
}

void SaveLevelArchive(Workbench& bench) {
    // The levels are collected from the working files below, so edits on screen must be stored
    // first or the archive would lack them. This happens even if the designer then cancels the
    // dialog.
    bench.working_files.StoreCurrentLevel();
    bench.title_file.WriteTitleLinesFile();
    LevelArchive archive = JoinTitleLines(bench.document.title_lines);
    for (const LevelImage& level : bench.working_files.ReadAllLevels()) Append(archive, level);
    if (archive.size() != kArchiveSize) {
        bench.dialogs.Show(kCouldNotCreateFile);
        return;
    }
    const std::optional<Path> file = bench.chooser.ChooseToSave(
        {{"Archive file", "*.qva"}, {"All files (*.*)", "*.*"}}, "QN Archive");
    if (!file) return;
    WriteWholeFile(*file, archive);
    bench.dialogs.Show(Notice("Archive was successfully saved"));
}

}  // namespace mabri
