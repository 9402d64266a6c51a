/*
 * Moves the editor from one level to another and closes it without silently dropping edits. The
 * steps run inside `Attempt`, which reports a failure and lets the code after it go on. Storing
 * comes before opening, because opening replaces the level in the document.
 */
#include "level/level_switching.h"

#include "level/level_file.h"
#include "level/messages.h"

namespace mabri {
namespace {

/// The last chance for edits that did not reach their working file.
void OfferToSaveElsewhere(Workbench& bench) {
    bench.dialogs.Show(kCouldNotCreateFile);
    Attempt("SaveLevelFile", [&] { SaveLevelFile(bench); });
}

}  // namespace

void OpenFirstLevel(Workbench& bench) {
    // Takes the level held before the first read as the baseline, so a failed read does not make
    // it count as edited.
    bench.working_files.MarkUnedited();
    Attempt("InitializeEditor", [&] { bench.working_files.OpenLevel(1); });
    Attempt("InitializeEditor", [&] { bench.title_file.ReadTitleLinesFile(); });
}

void SwitchLevel(Workbench& bench, int number) {
    WorkingLevelFiles& files = bench.working_files;
    Attempt("SwitchLevel", [&] {
        files.StoreCurrentLevel();
        if (files.IsEdited()) OfferToSaveElsewhere(bench);  // Its file is spared.
        files.OpenLevel(number);
    });
    // Stands outside the `Attempt`, so it also runs after a failed switch, for whichever level is
    // current by then.
    files.MarkLastLevelFinal();
}

void SaveOnClose(Workbench& bench, ClosedBy closed_by) {
    WorkingLevelFiles& files = bench.working_files;
    const bool went_well = Attempt("SaveOnClose", [&] { files.StoreCurrentLevel(); });
    // After a failed store, the title lines are written only if they were edited.
    if (went_well || bench.title_file.IsEdited()) {
        Attempt("SaveOnClose", [&] { bench.title_file.WriteTitleLinesFile(); });
    }
    if (!files.IsEdited()) return;
    if (closed_by == ClosedBy::kDesigner) {
        OfferToSaveElsewhere(bench);
    } else if (went_well) {
        Report("SaveOnClose", Failure(bench.folder.WorkingFile(files.CurrentLevelNumber()),
                                      "could not be shown, so the edits were not stored in it"));
    }
}

}  // namespace mabri
