/*
 * Fills the tile pictures and standard colours of each world from exported files. The start-up
 * style loaders wrap each world in `Attempt`, so one failure does not stop the next world, while
 * `ReloadStandardColors` lets a failure through to its caller.
 */
#include "editor/world_library.h"

#include <QGuiApplication>

namespace mabri {

void WorldLibrary::BuildStandardColors(std::string_view command) {
    for (GameWorld world = 0; world < kWorlds; ++world) {
        const Path file = folder_.WorldColorsFile(world);
        if (!Exists(file)) continue;
        Attempt(command, [&] {
            // The read comes first, so if it fails the world's standard colours are still
            // untouched.
            ApplyWorldColors(ReadExactly(file, kWorldColorsSize), standard_colors_[world]);
        });
    }
}

void WorldLibrary::LoadTileSets(std::string_view command) {
    const Path exports = folder_.ExportFolder();
    const std::vector<Path> names = ListFiles(exports, ".ND");
    for (GameWorld world = 0; world < kWorlds; ++world) {
        Attempt(command, [&] {
            // World 2 needs a third name; with only two in the list, the message speaks of world
            // 3.
            if (world >= std::ssize(names)) {
                throw Failure(exports, "no *.ND name for world " + std::to_string(world + 1));
            }
            LoadTileSet(names[world], world);
        });
    }
}

void WorldLibrary::ReloadStandardColors() {
    for (GameWorld world = 0; world < kWorlds; ++world) {
        const Path file = folder_.WorldColorsFile(world);
        if (!Exists(file)) continue;
        const Bytes colors = ReadAtMost(file, kWorldColorsSize);
        // Applied before the size is checked, so that a short file still gives the colours it has.
        ApplyWorldColors(colors, standard_colors_[world]);
        if (colors.size() < kWorldColorsSize) throw Failure(file, "too short");
    }
}

void WorldLibrary::LoadTileSet(const Path& name, GameWorld world) {
    // The ending is added to the whole name: "GAME.ND" leads to "GAME.ND.TILES.BMP".
    const Path strip = FindIgnoringCase(name.parent_path(), name.filename().concat(".TILES.BMP"));
    // Comes before the colours, so that a strip that fails to load leaves them as they were.
    frmZestawy.LoadStrip(strip, world, qGuiApp->devicePixelRatio());

    const Path file = folder_.WorldColorsFile(world);
    if (!FileHolds(file, kWorldColorsSize)) return;
    const Bytes colors = ReadExactly(file, kWorldColorsSize);
    ApplyWorldColors(colors, standard_colors_[world]);
    // New pictures bring their colours to the screen, even when the colours are locked.
    if (world == level_.world) ApplyWorldColors(colors, level_.colors);
}

}  // namespace mabri
