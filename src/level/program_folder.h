#pragma once

#include <string>
#include <utility>

#include "level/level_state.h"
#include "platform/files.h"

namespace mabri {

/// The name of a level's working file, which is also the name proposed for a copy of the level.
inline std::string LevelFileName(int number) { return "PODIM." + std::to_string(number); }

/// The folder that holds the program file, and every fixed place beneath it.
class ProgramFolder {
public:
    explicit ProgramFolder(Path root) : root_(std::move(root)) {}

    const Path& Root() const { return root_; }
    Path Parent() const { return root_.parent_path(); }

    Path WorkingFile(int number) const { return Find("ETAPY/" + LevelFileName(number)); }
    Path TitleLinesFile() const { return Find("PLIKI/QV1.DTA"); }
    Path GameTemplateFile() const { return Find("PLIKI/QV2.DTA"); }
    Path EmulatorScript() const { return Find("PLIKI/QV3.BAT"); }
    Path TestExecutable() const { return Find("PLIKI/TEST.XEX"); }
    Path PaletteFile() const { return Find("PLIKI/PALETY/Vemtok.act"); }
    Path ObjectEditor() const { return Find("OBIEKTY/OBX.exe"); }
    Path ExportFolder() const { return Find("OBIEKTY/OBX_EXPORT"); }

    Path WorldColorsFile(GameWorld world) const {
        return FindIgnoringCase(ExportFolder(), "FNT" + std::to_string(world) + "1.OBX.ND.KOLORY");
    }

private:
    Path Find(const Path& relative) const { return FindIgnoringCase(root_, relative); }

    Path root_;
};

}  // namespace mabri
