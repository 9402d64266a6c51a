/*
 * Takes a workbench through opening, switching and closing, then compares working files, dialogs
 * and log with what each step should leave. A switch stores the level being left before it shows
 * the chosen one, and a failed store cancels the switch. A file that could not be shown is not
 * overwritten; edits made in its place go to a file the designer picks.
 */
#include "level/level_switching.h"

#include "support/folder_test.h"

namespace mabri {
namespace {

namespace fs = std::filesystem;

class Switching : public FolderTest {
protected:
    void Edit() { level.map[41] = 12; }
    // Cell 41 is row 1, column 1, at byte 73. It lies inside the border, so encoding keeps the 12.
    static Bytes Edited(int number) { return Patched(SampleLevel(number), 32 + 41, {12}); }
    int Current() const { return bench.working_files.CurrentLevelNumber(); }
    void Close() { SaveOnClose(bench, ClosedBy::kDesigner); }
};

TEST_F(Switching, StoresTheLevelLeftAndShowsTheOneChosen) {
    Bytes longer = SampleLevel(1);
    // The 69 bytes past the 931 of a level survive opening, but the first store cuts them off.
    longer.resize(1000, 7);
    Put(Working(1), longer);
    OpenFirstLevel(bench);
    EXPECT_EQ(Get(Working(1)), longer);
    Edit();

    SwitchLevel(bench, 7);

    EXPECT_EQ(Get(Working(1)), Edited(1));
    EXPECT_EQ(Current(), 7);
    EXPECT_EQ(level.masks_to_collect, 7);
    EXPECT_THAT(dialogs.asked, IsEmpty());
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(Switching, TheLastLevelBecomesFinal) {
    OpenFirstLevel(bench);
    SwitchLevel(bench, 32);
    SwitchLevel(bench, 2);
    EXPECT_EQ(Get(Working(32)), Patched(SampleLevel(32), 833, {1}));
    EXPECT_EQ(level.final_flag, FinalFlag::kNotFinal);
}

TEST_F(Switching, AMissingFileIsMadeFromTheLevelLeftButOnlyByAStore) {
    fs::remove(Working(2));
    OpenFirstLevel(bench);
    SwitchLevel(bench, 2);
    EXPECT_FALSE(fs::exists(Working(2)));
    Close();
    // The missing file left level 1 on the screen, so its contents are what gets stored under
    // number 2.
    EXPECT_EQ(Get(Working(2)), SampleLevel(1));
}

TEST_F(Switching, FilesThatCannotBeShownAreSparedQuietly) {
    Put(Working(1), Bytes(500, 1));
    Put(Working(32), Patched(SampleLevel(32), 834, {3}));
    const auto before = Snapshot(root);

    OpenFirstLevel(bench);
    // The title lines load even though level 1 is too short to be shown.
    EXPECT_EQ(document.title_lines[0], Padded("ONE", 20));
    SwitchLevel(bench, 32);
    Close();

    EXPECT_EQ(Snapshot(root), before);
    EXPECT_THAT(dialogs.asked, IsEmpty());
    EXPECT_THAT(Log(), ElementsAre(HasSubstr("PODIM.1: too short"),
                                   "mabri-editor: SwitchLevel: " + Working(32).string() +
                                       ": world is out of range: 3"));
}

TEST_F(Switching, EditsOfASparedLevelCanBeSavedElsewhereAndTheSwitchGoesOn) {
    Put(Working(2), {1});
    OpenFirstLevel(bench);
    SwitchLevel(bench, 2);
    Edit();
    dialogs.files = {outside / "rescued"};

    SwitchLevel(bench, 3);

    EXPECT_THAT(dialogs.asked,
                ElementsAre(kNotCreated, HasSubstr("save|PODIM.2|"), HasSubstr("successfully")));
    // Level 1 was still on the screen when level 2 could not be shown, so the rescued bytes are
    // those of level 1 with the edit.
    EXPECT_EQ(Get(outside / "rescued"), Edited(1));
    EXPECT_THAT(Get(Working(2)), ElementsAre(1));
    EXPECT_EQ(level.masks_to_collect, 3);
}

TEST_F(Switching, AFailedStoreKeepsTheLevelCurrent) {
    OpenFirstLevel(bench);
    Edit();
    Block(Working(1));

    SwitchLevel(bench, 2);

    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(level.map[41], 12);
    EXPECT_THAT(dialogs.asked, IsEmpty());
    EXPECT_THAT(Log(), ElementsAre(HasSubstr("PODIM.1")));
}

TEST_F(Switching, AFailedStoreOnClosingIsQuietUnlessSomethingWasEdited) {
    Put(Working(1), Patched(SampleLevel(1), 32, {12}));  // The border rule is no edit.
    fs::remove(title_file);
    OpenFirstLevel(bench);
    // With the folder gone, storing the level must fail, while the title lines can still be
    // written to PLIKI.
    fs::remove_all(root / "ETAPY");

    Close();
    EXPECT_THAT(Snapshot(outside), IsEmpty());
    EXPECT_THAT(dialogs.asked, IsEmpty());

    Edit();
    document.title_lines[2] = Padded("NEW", 20);
    // Closing by the system asks nothing even with an edit at stake. The edit stays unsaved, so
    // the designer's close below still has something to rescue.
    SaveOnClose(bench, ClosedBy::kSystem);
    EXPECT_THAT(dialogs.asked, IsEmpty());
    // A missing title file gives built-in lines, unlike an unreadable one, which gives blanks.
    EXPECT_EQ(Get(title_file), BytesOf(Padded("MABRI VAZAVOVIZAD!", 40) + Padded("NEW", 20)));

    dialogs.files = {outside / "rescued"};
    Close();
    EXPECT_EQ(dialogs.asked.at(0), kNotCreated);
    EXPECT_EQ(Get(outside / "rescued"), Edited(1));
}

TEST_F(Switching, TitleLinesAreReadInWholeGroups) {
    const std::string full(20, 'x');
    const std::string blank(20, ' ');
    // Of 45 bytes, two whole groups of 20 are used and the odd 5 are dropped, leaving the third
    // line blank. Of 70, the last 10 are ignored.
    const std::pair<int, TitleLines> cases[] = {
        {70, {full, full, full}}, {45, {full, full, blank}}, {0, {blank, blank, blank}}};
    for (const auto& [size, lines] : cases) {
        Put(title_file, Bytes(size, 'x'));
        OpenFirstLevel(bench);
        EXPECT_EQ(document.title_lines, lines) << size;
    }
}

TEST_F(Switching, AnUnreadTitleLinesFileIsReplacedOnlyByEditedLines) {
    Block(title_file);
    OpenFirstLevel(bench);
    fs::remove(title_file);
    // The one-byte file tells whether closing wrote anything: it must survive while the lines are
    // unedited.
    Put(title_file, {1});

    Close();
    EXPECT_THAT(Get(title_file), ElementsAre(1));

    document.title_lines[0] = Padded("NEW", 20);
    Close();
    EXPECT_EQ(Get(title_file), BytesOf(Padded("NEW", 60)));
}

}  // namespace
}  // namespace mabri
