#pragma once

#include "level/document.h"
#include "level/file_chooser.h"
#include "level/program_folder.h"
#include "level/title_lines_file.h"
#include "level/working_level_files.h"

namespace mabri {

/// All that a command works with: the document, its files, and the way to ask the designer.
struct Workbench {
    Workbench(const Path& program_folder, Dialogs& ask) : folder(program_folder), dialogs(ask) {}

    // The members refer to each other.
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    const ProgramFolder folder;
    Dialogs& dialogs;
    Document document;
    WorkingLevelFiles working_files{folder, document};
    TitleLinesFile title_file{folder, document};
    FileChooser chooser{dialogs, folder.Parent()};
};

}  // namespace mabri
