/*
 * Starts the program 60 times on files damaged at random, then loads a level and an archive that
 * are damaged too. Whatever is refused or accepted, the document must still encode to a level
 * without faults. The fixed seed lets a failing round be repeated.
 */
#include <random>

#include "support/window_test.h"

namespace mabri {
namespace {

using DamagedInput = WindowTest;

/// Cuts, lengthens or garbles a file, half of the time near its start, where headers lie.
Bytes Damage(Bytes bytes, std::mt19937& random) {
    if (random() % 4 == 0) {
        // Any length from nothing to one byte less than double. The file must not be empty, or the
        // remainder would divide by zero.
        bytes.resize(random() % (2 * bytes.size()), static_cast<std::uint8_t>(random()));
        return bytes;
    }
    const std::size_t reach = random() % 2 ? bytes.size() : std::min<std::size_t>(bytes.size(), 54);
    for (auto left = 1 + random() % 4; left > 0; --left) {
        bytes[random() % reach] = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

TEST_F(DamagedInput, NeverCrashesNeverShowsHalfALevelAndIsNeverChanged) {
    const std::map<Path, Bytes> sound = {
        {Working(1), SampleLevel(1)},
        {title_file, Get(title_file)},
        {root / "PLIKI/PALETY/Vemtok.act", RandomBytes(768, 1)},
        {exports / "FNT01.OBX.ND.KOLORY", RandomBytes(5, 2)},
        {Strip(0), Get(Strip(0))},
        {template_file, RandomBytes(118'433, 3)},
        {outside / "level", SampleLevel(50)},
        {outside / "archive", SampleArchive()},
    };
    std::mt19937 random(20);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::map<Path, Bytes> damaged;
        // The damaged bytes are kept, to be compared with the files later.
        for (const auto& [file, bytes] : sound) Put(file, damaged[file] = Damage(bytes, random));
        Start();
        Click("cmdTest");

        const LevelState before = level;
        dialogs.files = {outside / "level", outside / "archive"};
        Click("cmdLoad");
        const Bytes& offered = damaged[outside / "level"];
        // A refused file must leave the level as it was. If anything changed, the map, the masks
        // and the world must all come from the offered file.
        if (level != before) {
            EXPECT_EQ(Bytes(level.map.begin(), level.map.end()), Slice(offered, 32, 800));
            EXPECT_EQ(level.masks_to_collect, offered[832]);
            EXPECT_EQ(level.world, offered[834]);
        }
        for (const auto& [file, bytes] : damaged) EXPECT_TRUE(Get(file) == bytes) << file;

        Click("cmdLoadArch");
        EXPECT_FALSE(window->grab().isNull());
        EXPECT_EQ(FindFault(EncodeLevelImage(document)), std::nullopt);
    }
}

}  // namespace
}  // namespace mabri
