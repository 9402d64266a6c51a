/*
 * Moves levels between the document and their numbered working files, as images of a fixed size.
 * `unedited_` keeps the level as last shown or stored, and `spared_` bars writing over a file
 * whose level was never shown. Opening sets the flag, and a successful decode clears it.
 */
#include "level/working_level_files.h"

namespace mabri {

LevelImage WorkingLevelFiles::ReadWorkingLevel(int number) const {
    return ReadExactly(folder_.WorkingFile(number), kLevelImageSize);
}

std::vector<LevelImage> WorkingLevelFiles::ReadAllLevels() const {
    std::vector<LevelImage> levels;
    for (int number = 1; number <= kLevelCount; ++number) {
        levels.push_back(ReadWorkingLevel(number));
    }
    return levels;
}

void WorkingLevelFiles::WriteWorkingLevel(int number, const LevelImage& image) const {
    const Path file = folder_.WorkingFile(number);
    if (image.size() != kLevelImageSize) throw Failure(file, "the level has the wrong length");
    WriteWholeFile(file, image);
}

void WorkingLevelFiles::StoreCurrentLevel() {
    const LevelImage image = EncodeLevelImage(document_);
    // The level is encoded before this test, so the document's level becomes `Storable` even when
    // nothing is written.
    if (spared_) return;
    WriteWorkingLevel(current_level_number_, image);
    MarkUnedited();
}

void WorkingLevelFiles::OpenLevel(int number) {
    const Path file = folder_.WorkingFile(number);
    // The number and the flag are set before the read, so they hold even if it throws.
    current_level_number_ = number;
    spared_ = Exists(file);
    ShowLevel(ReadWorkingLevel(number), file);
}

void WorkingLevelFiles::ShowLevel(const LevelImage& image, const Path& source) {
    Concerning(source, [&] { DecodeLevelImage(image, document_); });
    spared_ = false;
    MarkUnedited();
}

void WorkingLevelFiles::MarkLastLevelFinal() {
    if (!IsAtLastLevel()) return;
    document_.level.final_flag = FinalFlag::kFinal;
    unedited_.final_flag = FinalFlag::kFinal;  // Our doing, not the designer's.
    document_.changed();
}

bool WorkingLevelFiles::IsEdited() const {
    // What encoding does to a level is not the designer's edit either.
    const PaletteSet set = document_.palette_set;
    // Both sides pass through `Storable` with the same palette set, so a difference that it evens
    // out is no edit.
    return Storable(document_.level, set) != Storable(unedited_, set);
}

}  // namespace mabri
