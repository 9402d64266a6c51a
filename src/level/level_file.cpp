/*
 * Moves a single level between the document and a file the designer picks. Both directions insist
 * on the exact size of a level image, and the file's content is checked only when the level is
 * shown.
 */
#include "level/level_file.h"

#include "level/messages.h"

namespace mabri {

void LoadLevelFile(Workbench& bench) {
    const std::optional<Path> file =
        bench.chooser.ChooseToOpen({{"Game levels", "PODIM.*"}, {"All files (*.*)", "*.*"}});
    if (!file) return;
    // `ChooseToOpen` does not remember the file. Doing it here covers a file of the wrong size as
    // well.
    bench.chooser.Remember(*file);
    if (FileSize(*file) != kLevelImageSize) {
        bench.dialogs.Show(kInvalidFileFormat);
        return;
    }
    bench.working_files.ShowLevel(ReadExactly(*file, kLevelImageSize), *file);
}

void SaveLevelFile(Workbench& bench) {
    // Encoding also brings the document into storable form, so the map may change even if the
    // dialog is cancelled.
    const LevelImage image = EncodeLevelImage(bench.document);
    if (image.size() != kLevelImageSize) {
        bench.dialogs.Show(kCouldNotCreateFile);
        return;
    }
    const std::optional<Path> file =
        bench.chooser.ChooseToSave({{"Game level", "PODIM.*"}, {"All Files (*.*)", "*.*"}},
                                   LevelFileName(bench.working_files.CurrentLevelNumber()));
    if (!file) return;
    WriteWholeFile(*file, image);
    // Reached only once the write has succeeded, so a failed save leaves the edit mark alone.
    bench.working_files.MarkUnedited();
    bench.dialogs.Show(Notice("Level data was successfully saved"));
}

}  // namespace mabri
