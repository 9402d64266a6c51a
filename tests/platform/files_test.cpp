/*
 * Tests reading, writing and finding files on a real file system, with links, permissions, pipes
 * and names that differ only in case. A write goes into the existing file instead of putting a new
 * one in its place, and problems surface as Failure.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include "support/folder_test.h"

namespace mabri {

namespace fs = std::filesystem;
using Files = FolderTest;

TEST_F(Files, AWriteKeepsLinksAndPermissionsAndCutsALongerFile) {
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(Working(1), permissions);
    fs::create_symlink(Working(1), root / "link");

    WriteWholeFile(root / "link", {1, 2});

    EXPECT_TRUE(fs::is_symlink(root / "link"));
    EXPECT_THAT(Get(Working(1)), ElementsAre(1, 2));
    EXPECT_EQ(fs::status(Working(1)).permissions(), permissions);
}

TEST_F(Files, AReadOnlyFileFailsTheWrite) {
    // The folders are opened to all users so that the permissions of the file alone decide the
    // outcome.
    fs::permissions(temporary.path().toStdString(), fs::perms::all);
    fs::permissions(root / "ETAPY", fs::perms::all);
    fs::permissions(Working(1), fs::perms::owner_read | fs::perms::others_read);
    const auto write_as_plain_user = [&] {
        constexpr uid_t kNobody = 65534;
        // Root ignores permission bits, so the child gives up root before it writes. It is a
        // separate process, which leaves the test's own user unchanged.
        if (::getuid() == 0 && ::setuid(kNobody) != 0) std::_Exit(2);
        // Creating a new file beside it must work. This proves that the folder is writable and
        // that the second write fails because of the read-only file.
        const bool sibling = Attempt("", [&] { WriteWholeFile(Working(33), {1}); });
        const bool read_only = Attempt("", [&] { WriteWholeFile(Working(1), {1}); });
        std::_Exit(sibling && !read_only ? 0 : 1);
    };
    EXPECT_EXIT(write_as_plain_user(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Get(Working(1)), SampleLevel(1));
}

TEST_F(Files, NeitherMakesFoldersNorTouchesAPipe) {
    EXPECT_THROW(WriteWholeFile(root / "new/file", {1}), Failure);
    EXPECT_FALSE(fs::exists(root / "new"));

    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    // An ordinary open of a pipe with nobody at the other end would block, so both calls must
    // refuse it instead of hanging.
    EXPECT_THROW(ReadAtMost(root / "pipe", 1), Failure);
    EXPECT_THROW(WriteWholeFile(root / "pipe", {1}), Failure);
}

TEST_F(Files, NamesMatchWithoutRegardToCaseButAnExactMatchComesFirst) {
    Put(root / "Data/FILE", {});
    Put(root / "Data/file", {});
    EXPECT_EQ(FindIgnoringCase(root, "DATA/file"), root / "Data/file");
    // The existing "Data" replaces the typed "data", while a last name that matches nothing stays
    // as typed.
    EXPECT_EQ(FindIgnoringCase(root, "data/New"), root / "Data/New");

    for (const char* name : {"c.ND", "a.nd", "B.Nd", "a.nd.bmp"}) Put(root / name, {});
    // Sorting ignores case as well: by byte value "B.Nd" would come before "a.nd".
    EXPECT_THAT(ListFiles(root, ".ND"), ElementsAre(root / "a.nd", root / "B.Nd", root / "c.ND"));
}

}  // namespace mabri
