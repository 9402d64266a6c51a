/*
 * Saves and loads whole games: 60 bytes of title lines followed by 32 levels of 931 bytes, 29852
 * in all. Saving first stores the current level and titles and then joins the working files;
 * loading checks the archive, replaces the working files and shows the current level again. A
 * refused or failed load must leave files and memory as they were.
 */
#include "level/level_archive.h"

#include "level/level_switching.h"
#include "support/folder_test.h"

namespace mabri {
namespace {

class Archives : public FolderTest {
protected:
    Archives() {
        OpenFirstLevel(bench);
        // With level 5 current, a mix-up with the first level would show.
        SwitchLevel(bench, 5);
    }

    void Load(const Bytes& archive) {
        Put(file, archive);
        dialogs.files = {file};
        Attempt("LoadLevelArchive", [&] { LoadLevelArchive(bench); });
    }

    const Path file = outside / "game.qva";
};

TEST_F(Archives, SavingJoinsTheTitleLinesAndTheStoredLevels) {
    level.masks_to_collect = 77;
    document.title_lines[1] = Padded("NEW", 20);
    dialogs.files = {file};

    SaveLevelArchive(bench);

    Bytes expected = BytesOf(Padded("ONE", 20) + Padded("NEW", 20) + Padded("THREE", 20));
    EXPECT_EQ(Get(title_file), expected);
    for (int number = 1; number <= 32; ++number) Append(expected, SampleLevel(number));
    // Four levels come before level 5, and byte 832 of a level is its number of masks to collect.
    EXPECT_EQ(Get(file), Patched(expected, 60 + 4 * 931 + 832, {77}));
    EXPECT_THAT(dialogs.asked, ElementsAre("save|QN Archive|Archive file|*.qva|All files (*.*)|*.*",
                                           "Notice|information|OK|Archive was successfully saved"));
}

TEST_F(Archives, SavingEndsAtAMissingWorkingFile) {
    std::filesystem::remove(Working(20));
    EXPECT_THROW(SaveLevelArchive(bench), Failure);
    EXPECT_THAT(dialogs.asked, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Working(20)));
}

TEST_F(Archives, LoadingReplacesTheGameAndShowsTheCurrentLevel) {
    Load(SampleArchive());

    for (int n = 1; n <= 32; ++n) EXPECT_EQ(Get(Working(n)), SampleLevel(40 + n)) << n;
    EXPECT_EQ(Get(title_file), Slice(SampleArchive(), 0, 60));
    EXPECT_EQ(document.title_lines[2], std::string(20, 'Z'));
    EXPECT_EQ(level.masks_to_collect, 45);
    EXPECT_EQ(bench.chooser.RememberedPath(), file);
    EXPECT_THAT(dialogs.asked, ElementsAre("open||Archive files|*.qva|All files (*.*)|*.*"));
}

TEST_F(Archives, ADamagedCurrentLevelIsUnpackedAndThenSpared) {
    // Zero masks to collect is out of range for a level but does not spoil the archive. The file
    // is unpacked, while the old level 5 stays in memory. Switching away must not store that old
    // level over the new file.
    Load(Patched(SampleArchive(), 60 + 4 * 931 + 832, {0}));
    EXPECT_EQ(level.masks_to_collect, 5);
    SwitchLevel(bench, 6);
    EXPECT_EQ(level.masks_to_collect, 46);
    EXPECT_EQ(Get(Working(5)), Patched(SampleLevel(45), 832, {0}));
}

TEST_F(Archives, WhatIsNoArchiveChangesNothing) {
    const auto before = Snapshot(root);
    // One byte too few, one too many, and the right length with unusable content. A refused
    // archive is not remembered as the last path.
    for (const Bytes& content : {Bytes(29'851, 1), Bytes(29'853, 1), Bytes(29'852, 0)}) {
        Load(content);
        EXPECT_EQ(dialogs.asked.back(), kInvalid);
        EXPECT_EQ(bench.chooser.RememberedPath(), outside);
        EXPECT_EQ(Snapshot(root), before);
    }
}

TEST_F(Archives, OneUnwritableFileChangesNothing) {
    Block(title_file);
    const auto before = Snapshot(root);
    Load(SampleArchive());
    EXPECT_EQ(Snapshot(root), before);
    // The titles in memory must not change either, or the next store would write them.
    EXPECT_EQ(document.title_lines[0], Padded("ONE", 20));
    EXPECT_THAT(Log(), ElementsAre(HasSubstr("QV1.DTA")));
}

}  // namespace
}  // namespace mabri
