#include "builder/builds.h"

#include "level/level_switching.h"
#include "support/folder_test.h"

namespace mabri {
namespace {

namespace fs = std::filesystem;

Bytes TitleLine(Bytes start) {
    start.resize(22, 155);
    return start;
}

class Builds : public FolderTest {
protected:
    Builds() {
        // Longer than an image. The tests expect only the first 118'433 bytes, those of
        // `game_template`, to be used.
        Put(template_file, RandomBytes(120'000, 1));
        OpenFirstLevel(bench);
        SwitchLevel(bench, 20);
        level.masks_to_collect = 77;
        document.title_lines = {Padded("   A  BC", 20), Padded("", 20), std::string(20, 'Z')};
    }

    const Bytes game_template = RandomBytes(118'433, 1);
    // The first byte is 2 plus half of what the trimmed text leaves of 20 columns. "A  BC" with
    // its inner and leading blanks would mislead here, so count the codes: five follow, and (20 -
    // 5) / 2 rounds down to 7, which gives 9.
    const Bytes first_line = TitleLine({9, 33, 0, 0, 34, 35});
    const Bytes edited_level = Patched(SampleLevel(20), 832, {77});
    const Path target = outside / "game";
};

TEST_F(Builds, TheGameIsTheTemplateWithAllLevelsAndTheTitleLines) {
    dialogs.files = {target};

    BuildGameImage(bench, launcher);

    Bytes expected = game_template;
    // The levels lie in two runs of 16, each level 935 bytes long. The first run ends at 44'684,
    // five bytes before the second begins, so one formula cannot serve both. Level 20 is k = 3 of
    // the second run.
    for (int k = 0; k < 16; ++k) {
        expected = Patched(expected, 29'724 + 935 * k, SampleLevel(k + 1));
        expected = Patched(expected, 44'689 + 935 * k, k == 3 ? edited_level : SampleLevel(k + 17));
    }
    expected = Patched(expected, 116'180, first_line);
    expected = Patched(expected, 116'202, TitleLine({12}));
    expected = Patched(expected, 116'224, TitleLine(Patched(Bytes(21, 58), 0, {2})));
    EXPECT_EQ(Get(target), expected);
    EXPECT_EQ(Get(test_executable), expected);
    EXPECT_THAT(dialogs.asked,
                ElementsAre("save|Mabri - expeditions|Game File|*.xex|All Files (*.*)|*.*",
                            "Mabri Vazavovizad|information|Yes No|XEX file with Mabri game was "
                            "created. \nRun the game on Atari emulator?"));
    EXPECT_THAT(launcher.started, ElementsAre(root / "PLIKI/QV3.BAT"));
}

TEST_F(Builds, TheTestPutsTheLevelOnScreenFirstAndFinalAndStoresNothing) {
    auto files = Snapshot(outside);
    dialogs.answer = false;

    BuildTestImage(bench, launcher);

    // The open level takes the slot of level 1. Its final flag is byte 833 of the level, and
    // 29'724 + 833 = 30'557.
    Bytes expected = Patched(Patched(game_template, 29'724, edited_level), 30'557, {1});
    expected = Patched(expected, 116'180, first_line);
    expected = Patched(expected, 116'202, TitleLine({12}));
    // The third title line gives way to a fixed text of ten characters, hence the first byte 2 +
    // (20 - 10) / 2 = 7.
    expected = Patched(expected, 116'224, TitleLine({7, 52, 37, 51, 52, 0, 44, 37, 54, 37, 44}));
    // The only difference allowed in the folder, so a stored level would show up.
    files[test_executable] = expected;
    EXPECT_EQ(Snapshot(outside), files);
    EXPECT_EQ(level.final_flag, FinalFlag::kNotFinal);
    EXPECT_THAT(dialogs.asked,
                ElementsAre("Mabri Vazavovizad|information|Yes No|XEX file with test level was "
                            "created.         \nRun the file on Atari emulator?"));
    EXPECT_THAT(launcher.started, IsEmpty());
    EXPECT_EQ(fs::current_path(), root);
}

TEST_F(Builds, BadInputEndsTheBuildWithOneLineAndNoImage) {
    // Each fault is met earlier than the ones before it, so they can pile up.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { document.title_lines[0][5] = '\t'; }, "QV1.DTA: a text holds the control"},
        {[&] { Put(Working(32), Bytes(930)); }, "PODIM.32: too short"},
        {[&] { fs::remove(Working(3)); }, "PODIM.3: no such file"},
        {[&] { Put(template_file, Bytes(118'432)); }, "QV2.DTA: too short"},
        {[&] { fs::remove(template_file); }, "QV2.DTA: no such file"},
    };
    for (const auto& [cause_fault, line] : faults) {
        cause_fault();
        Attempt("BuildGameImage", [&] { BuildGameImage(bench, launcher); });
        EXPECT_THAT(Log(), ElementsAre(HasSubstr(line)));
        // Earlier faults are never mended, so the test build fails in each round as well.
        EXPECT_THROW(BuildTestImage(bench, launcher), Failure);
    }
    // The game build had stored the open level before it failed.
    EXPECT_EQ(Get(Working(20)), edited_level);
    EXPECT_EQ(level.final_flag, FinalFlag::kNotFinal);
    EXPECT_THAT(dialogs.asked, IsEmpty());
    EXPECT_FALSE(fs::exists(test_executable));
}

TEST_F(Builds, ACancelledDialogOrAWrongLengthWritesNoImage) {
    BuildGameImage(bench, launcher);
    // One character short, which the test build answers with a message instead of an exception.
    level.description.pop_back();
    BuildTestImage(bench, launcher);
    EXPECT_THAT(dialogs.asked, ElementsAre(HasSubstr("save|"), kNotCreated));
    EXPECT_FALSE(fs::exists(test_executable));
}

}  // namespace
}  // namespace mabri
