/*
 * Tries out the starter folder through the real window, in place of the sample folder. One test
 * visits every level and expects no file to change. The other builds a game, loads it into a
 * simulated 64 KB memory and follows the Atari's own pointers to what the screen would show.
 */
#include "builder/builds.h"
#include "level/game_text.h"
#include "support/window_test.h"

namespace mabri {
namespace {

namespace fs = std::filesystem;

class StarterFolder : public WindowTest {
protected:
    StarterFolder() {
        // The base classes have already filled this folder with samples, so it is emptied before
        // the copy and before the window opens.
        fs::remove_all(root);
        fs::copy(STARTER_FOLDER, root, fs::copy_options::recursive);
        Start();
    }
};

int Word(const Bytes& bytes, std::size_t at) { return bytes.at(at) + 256 * bytes.at(at + 1); }

/// The Atari's memory after an XEX file has been loaded. Throws if a segment overruns the file.
Bytes Load(const Bytes& file) {
    Bytes memory(65536);
    EXPECT_EQ(Word(file, 0), 0xFFFF);
    // Each segment gives its first and last address, both inclusive: 0x2000 to 0x2003 is 4 bytes
    // of data, and `at` moves on by 8. The loop ends only exactly at the end of the file; a stray
    // byte makes `at` throw.
    for (std::size_t at = 2; at != file.size();) {
        const int first = Word(file, at);
        const int length = Word(file, at + 2) - first + 1;
        EXPECT_LE(length, 8192);
        memory = Patched(memory, first, Slice(file, at + 4, length));
        at += 4 + length;
    }
    return memory;
}

TEST_F(StarterFolder, HasASoundLevelInEachWorldAndOnlyWellFormedFiles) {
    const auto before = Snapshot(root);
    for (int option = 0; option < 32; ++option) {
        Click("optEtapNR", option);
        if (option >= 3) continue;
        EXPECT_EQ(level.world, option);
        EXPECT_THAT(Captions("lblInfo"), testing::Not(HasSubstr("*"))) << option;
    }
    window->close();
    // A file that storing would alter, for example by walling in its map, shows up as a difference
    // here.
    EXPECT_EQ(Snapshot(root), before);
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(StarterFolder, ItsGameLoadsAndShowsTheTitleLinesAndLevelOne) {
    ClickCell(1, 1);
    document.title_lines = {Padded("A", 20), Padded("B", 20), Padded("C", 20)};
    dialogs.files = {outside / "game"};
    BuildGameImage(bench, launcher);
    EXPECT_EQ(fs::file_size(template_file), 118'433);

    const Bytes memory = Load(Get(outside / "game"));

    const int start = Word(memory, 0x02E0);
    EXPECT_EQ(memory[start], 0x4C);
    // The program is a jump to its own address, so it loops for ever while the screen is shown.
    EXPECT_EQ(Word(memory, start + 1), start);
    const int list = Word(memory, 0x0230);
    // Checks the display list entry at `at` and returns the bytes its two-byte address points to.
    const auto shown = [&](int at, int mode, std::size_t length) {
        EXPECT_EQ(memory[list + at], mode);
        return Slice(memory, Word(memory, list + at + 1), length);
    };
    for (int line = 0; line < 3; ++line) {
        // "A", "B" and "C" become 33, 34 and 35, and the padding blank becomes 155, not the 0 used
        // in level texts.
        EXPECT_THAT(shown(2 + 3 * line, 0x46, 2), ElementsAre(33 + line, 155));
    }
    EXPECT_EQ(shown(11, 0x42, 800), Slice(Get(Working(1)), 32, 800));
    // The entry at 11 shows the first map row and these 19 the rest: 20 rows of 40 make the 800
    // bytes.
    EXPECT_EQ(Slice(memory, list + 14, 19), Bytes(19, 2));
    EXPECT_THAT(DecodeGameText(shown(33, 0x42, 40)), HasSubstr("STAND-IN"));
    EXPECT_THAT(shown(36, 0x41, 2), ElementsAre(0x70, 0x70));
}

}  // namespace
}  // namespace mabri
