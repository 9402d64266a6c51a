// make-starter SOURCES FOLDER SCRIPT: makes the data of a new program folder.

#include <cstdlib>

#include "editor/rules/color_registers.h"
#include "level/title_lines_file.h"
#include "platform/qt_path.h"
#include "starter.h"

namespace mabri::starter {
namespace {

// WriteWholeFile never creates a folder, so the parents must exist first.
void Write(const Path& file, const Bytes& bytes) {
    std::filesystem::create_directories(file.parent_path());
    WriteWholeFile(file, bytes);
}

/// What the object editor would export.
void WriteWorlds(const Path& sources, const ProgramFolder& folder) {
    const auto strips = MakeTileStrips(sources);
    for (GameWorld world = 0; world < kWorlds; ++world) {
        // The colours file without its last extension gives the base name that the other two files
        // share.
        const Path name = folder.WorldColorsFile(world).replace_extension();
        const AtariColor* colors = &kBuiltInStandardColors[world][kLandRegister];
        // The file of the bare name is made too, but empty.
        Write(name, {});
        Write(Path(name).concat(".TILES.BMP"), strips[world]);
        // Two pointers make a range here: the bytes are the kWorldColorsSize registers from
        // kLandRegister on, not the whole set of the world.
        Write(folder.WorldColorsFile(world), {colors, colors + kWorldColorsSize});
    }
}

void WriteGame(const Path& sources, const ProgramFolder& folder) {
    // Made once, so that the working files and the game template hold the same levels. Level 1 is
    // levels[0].
    const std::vector<LevelImage> levels = MakeLevels(sources);
    const TitleLines title_lines = Document().title_lines;
    for (int number = 1; number <= kLevelCount; ++number) {
        Write(folder.WorkingFile(number), levels[number - 1]);
    }
    Write(folder.TitleLinesFile(), JoinTitleLines(title_lines));
    Write(folder.GameTemplateFile(), SpliceGameImage(MakeStandInTemplate(), levels, title_lines));
}

}  // namespace
}  // namespace mabri::starter

int main(int argc, char* argv[]) {
    using namespace mabri;
    // A step that throws ends the run with a failing exit code, but files written before it stay.
    const bool made = Attempt("make-starter", [&] {
        if (argc != 4) throw Failure("usage: make-starter SOURCES FOLDER SCRIPT");
        const auto argument = [&](int i) { return ToPath(QString::fromLocal8Bit(argv[i])); };
        const Path sources = argument(1);
        const ProgramFolder folder(argument(2));
        // SCRIPT is taken relative to SOURCES, unless it is an absolute path.
        const Path script = sources / argument(3);
        starter::WriteWorlds(sources, folder);
        starter::WriteGame(sources, folder);
        starter::Write(folder.EmulatorScript(), ReadExactly(script, FileSize(script)));
    });
    return made ? EXIT_SUCCESS : EXIT_FAILURE;
}
