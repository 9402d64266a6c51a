/*
 * Lets the disk fail at each possible moment of every command that writes, and checks that files
 * are never left half written. A test sets calls_left or held_file; the functions below then count
 * or refuse calls made by the editor and by Qt. The commands run with their usual code, and the
 * folder is compared byte by byte before and after. Both variables are global, so a test must
 * reset them before it does other file work.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "builder/builds.h"
#include "level/level_archive.h"
#include "level/level_file.h"
#include "level/level_switching.h"
#include "support/folder_test.h"

// The files here are real, but this program's own `write`, `fsync` and `rename` take the place of
// the C library's, for Qt too, so that they can fail at a chosen moment.

namespace {

/// How many more calls on ordinary files succeed, or nothing while the disk is healthy.
std::optional<int> calls_left;

bool IsDiskFull(int handle) {
    struct stat status {};
    // Pipes and terminals are not counted, so test output does not use up calls.
    if (!calls_left || ::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    // With 2 left, two calls succeed and the third finds 0 and fails, leaving -1. All later calls
    // fail too, until the counter is set again.
    return (*calls_left)-- <= 0;
}

/// The file that another program holds open.
std::string held_file;

int NoSpace() {
    errno = ENOSPC;
    return -1;
}

}  // namespace

extern "C" ssize_t write(int handle, const void* data, size_t size) {
    if (!IsDiskFull(handle)) return ::syscall(SYS_write, handle, data, size);
    // The call that fills the disk still gets half way.
    return *calls_left == -1 ? ::syscall(SYS_write, handle, data, size / 2) : NoSpace();
}

extern "C" int fsync(int handle) {
    return IsDiskFull(handle) ? NoSpace() : static_cast<int>(::syscall(SYS_fsync, handle));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    // No real path equals an empty held_file. Going through renameat keeps this function from
    // calling itself.
    if (to != held_file) return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    errno = EBUSY;
    return -1;
}

namespace mabri {
namespace {

using FailingDisk = FolderTest;

TEST_F(FailingDisk, LeavesEachFileWhollyOldOrWhollyNewAndReportsNoSuccess) {
    const Path chosen = outside / "chosen";
    // The chosen file exists beforehand, so a save replaces it and the number of files stays the
    // same.
    Put(chosen, SampleArchive());
    Put(template_file, RandomBytes(118'433, 1));
    Put(test_executable, {1});
    const auto old_files = Snapshot(outside);

    const struct {
        const char* name;
        int files_written;
        std::function<void(Workbench&)> run;
    } commands[] = {
        {"SwitchLevel", 1, [](Workbench& on) { SwitchLevel(on, 2); }},
        {"SaveOnClose", 2, [](Workbench& on) { SaveOnClose(on, ClosedBy::kDesigner); }},
        {"SaveLevelFile", 1, SaveLevelFile},
        {"SaveLevelArchive", 3, SaveLevelArchive},
        {"LoadLevelArchive", 33, LoadLevelArchive},
        {"BuildGameImage", 3, [&](Workbench& on) { BuildGameImage(on, launcher); }},
        {"BuildTestImage", 1, [&](Workbench& on) { BuildTestImage(on, launcher); }},
    };
    for (const auto& command : commands) {
        const auto run_with = [&](int good_calls) {
            // Each run starts from the old files and a new workbench. The changed mask count and
            // title line make sure that there is something new to store.
            for (const auto& [file, bytes] : old_files) Put(file, bytes);
            Workbench fresh(root, dialogs);
            OpenFirstLevel(fresh);
            fresh.document.level.masks_to_collect = 77;
            fresh.document.title_lines[0] = Padded("NEW", 20);
            dialogs.files = {chosen};
            dialogs.asked.clear();
            // Counting starts only now, so the preparation above cannot fail, and it ends before
            // the folder is read.
            calls_left = good_calls;
            Attempt(command.name, [&] { command.run(fresh); });
            calls_left.reset();
            return Snapshot(outside);
        };

        const int calls = 2 * command.files_written;  // A write and a sync for each.
        // This run checks files_written from one side: one call too many would fail and be logged.
        // The loop checks the other side, because its last round, with one call less, has to fail.
        const auto new_files = run_with(calls);
        ASSERT_THAT(Log(), IsEmpty()) << command.name;

        for (int n = 0; n < calls; ++n) {
            SCOPED_TRACE(std::string(command.name) + " fails at call " + std::to_string(n));
            const auto files = run_with(n);
            EXPECT_THAT(Log(), testing::Contains(HasSubstr("No space left")));
            // A message of success must not appear when the command has failed.
            EXPECT_THAT(dialogs.asked, testing::Not(testing::Contains(HasSubstr("|information|"))));
            ASSERT_EQ(files.size(), old_files.size()) << "a stray file is left";
            for (const auto& [file, bytes] : files) {
                EXPECT_TRUE(bytes == old_files.at(file) || bytes == new_files.at(file)) << file;
            }
            // Comparing as std::string compares the text; two plain char pointers would only
            // compare addresses. An archive load must also be undone as a whole, since 33 files
            // from two games could each be intact.
            if (command.name == std::string("LoadLevelArchive")) {
                EXPECT_TRUE(files == old_files) << "two games are mixed";
            }
        }
    }
}

TEST_F(FailingDisk, AnArchiveIsTakenBackWhenOneFileCannotBeReplaced) {
    Put(outside / "archive", SampleArchive());
    // Level 3 has no file, so taking back also means removing a file that the load has created.
    std::filesystem::remove(Working(3));
    const auto before = Snapshot(root);
    for (const Path& file : {Working(1), Working(17), title_file}) {
        dialogs.files = {outside / "archive"};
        held_file = file;
        EXPECT_THROW(LoadLevelArchive(bench), Failure);
        EXPECT_TRUE(Snapshot(root) == before) << file;
    }
    held_file.clear();
}

}  // namespace
}  // namespace mabri
