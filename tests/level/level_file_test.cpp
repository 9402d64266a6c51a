/*
 * Loads and saves single levels through the file dialog and checks files, messages and the
 * remembered path. Loading changes only the level in memory; the working file follows when a
 * switch stores it. Wrong lengths are reported in a dialog, while other failures are thrown and
 * reach the log through Attempt.
 */
#include "level/level_file.h"

#include "level/level_switching.h"
#include "support/folder_test.h"

namespace mabri {

using LevelFiles = FolderTest;

TEST_F(LevelFiles, LoadingRepairsADamagedPlaceAtTheNextStore) {
    Put(Working(1), {1});
    Put(outside / "mine/any.name", SampleLevel(50));
    OpenFirstLevel(bench);
    dialogs.files = {outside / "mine/any.name"};

    LoadLevelFile(bench);

    EXPECT_THAT(dialogs.asked, ElementsAre("open||Game levels|PODIM.*|All files (*.*)|*.*"));
    EXPECT_EQ(dialogs.start_folder, outside);
    // The damaged file still has its single byte, since loading has not stored anything.
    EXPECT_THAT(Get(Working(1)), ElementsAre(1));
    SwitchLevel(bench, 2);
    EXPECT_EQ(Get(Working(1)), SampleLevel(50));
}

TEST_F(LevelFiles, ABadFileLeavesTheLevelButIsRemembered) {
    const struct {
        const char* folder;
        std::optional<Bytes> content;
        bool alert;
    } cases[] = {{"short", Bytes(930, 1), true},
                 {"long", Bytes(932, 1), true},
                 {"out of range", Bytes(931, 64), false},
                 {"missing", std::nullopt, false}};
    for (const auto& [folder, content, alert] : cases) {
        SCOPED_TRACE(folder);
        if (content) Put(outside / folder / "file", *content);
        dialogs.files = {outside / folder / "file"};

        // A file that is not 931 bytes long gives an alert and no exception, so the log stays
        // empty. Values out of range and a missing file give one log line instead.
        Attempt("LoadLevelFile", [&] { LoadLevelFile(bench); });

        EXPECT_EQ(dialogs.asked.back() == kInvalid, alert);
        EXPECT_EQ(Log().size(), alert ? 0 : 1);
        EXPECT_EQ(level, LevelState());
        // This second dialog is opened only to see where it starts. The folder is remembered even
        // if the load failed, unlike with archives.
        LoadLevelFile(bench);
        EXPECT_EQ(dialogs.start_folder, outside / folder);
    }
}

TEST_F(LevelFiles, SavingAsksBeforeItReplaces) {
    OpenFirstLevel(bench);
    SwitchLevel(bench, 7);
    const Path file = outside / "copy";
    Put(file, {1});
    // One entry for each of the two saves below.
    dialogs.files = {file, file};

    dialogs.answer = false;
    SaveLevelFile(bench);
    EXPECT_THAT(Get(file), ElementsAre(1));
    // Declining to replace the file also leaves the remembered path alone.
    EXPECT_EQ(bench.chooser.RememberedPath(), outside);

    dialogs.answer = true;
    dialogs.asked.clear();
    SaveLevelFile(bench);
    EXPECT_THAT(dialogs.asked,
                ElementsAre("save|PODIM.7|Game level|PODIM.*|All Files (*.*)|*.*", kReplace,
                            "Notice|information|OK|Level data was successfully saved"));
    EXPECT_EQ(Get(file), SampleLevel(7));
    EXPECT_EQ(bench.chooser.RememberedPath(), file);
}

TEST_F(LevelFiles, ALevelOfTheWrongLengthIsNeverWritten) {
    // The welcome text now has 31 characters instead of 32, which would make the file one byte
    // short. Saving stops before it asks for a name, and the store throws before it touches the
    // working file.
    level.welcome_text.pop_back();
    SaveLevelFile(bench);
    EXPECT_THAT(dialogs.asked, ElementsAre(kNotCreated));
    EXPECT_THROW(bench.working_files.StoreCurrentLevel(), Failure);
    EXPECT_EQ(Get(Working(1)), SampleLevel(1));
}

}  // namespace mabri
