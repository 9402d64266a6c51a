#pragma once

#include <vector>

#include "level/level_image.h"
#include "level/program_folder.h"

namespace mabri {

/// The 32 files that hold the game between edits, and which of them the document's level belongs
/// to.
class WorkingLevelFiles {
public:
    WorkingLevelFiles(const ProgramFolder& folder, Document& document)
        : folder_(folder), document_(document) {}

    int CurrentLevelNumber() const { return current_level_number_; }
    bool IsAtLastLevel() const { return current_level_number_ == kLevelCount; }

    std::vector<LevelImage> ReadAllLevels() const;

    /// Writes the document's level into the current working file, unless that file is spared.
    void StoreCurrentLevel();

    /// Makes `number` the current level and shows it. If that fails, the document keeps the level
    /// it had. A missing file will be made from that level, but one that exists is spared from
    /// then on: it may be the only copy of somebody's work.
    void OpenLevel(int number);

    /// Shows an image, read from `source`, as the current level. This ends the sparing.
    void ShowLevel(const LevelImage& image, const Path& source);

    /// Sets the final flag if the current level is the last one.
    void MarkLastLevelFinal();

    /// Whether the designer has changed the level since it was last shown, stored or saved.
    bool IsEdited() const;
    void MarkUnedited() { unedited_ = document_.level; }

private:
    LevelImage ReadWorkingLevel(int number) const;
    void WriteWorkingLevel(int number, const LevelImage& image) const;

    const ProgramFolder& folder_;
    Document& document_;
    int current_level_number_ = 1;
    bool spared_ = false;
    LevelState unedited_;
};

}  // namespace mabri
