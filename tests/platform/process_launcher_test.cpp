/*
 * Starts a real script and checks from the record it leaves that it ran in the given folder,
 * without arguments and not as a child of the test.
 */
#include "platform/process_launcher.h"

#include <sys/wait.h>
#include <QTest>

#include "support/folder_test.h"

namespace mabri {

using Launching = FolderTest;

TEST_F(Launching, AScriptRunsDetachedInItsFolderWhateverTheFolderIsCalled) {
    const Path script = root / "PLIKI/QV3.BAT";
    // The move makes the record appear complete, so the wait below cannot see a half-written one.
    Put(script, BytesOf("echo \"$# $PWD\" >draft; mv draft record\n"));

    ProcessLauncher().StartScript(script, root);

    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child of ours would become a zombie";
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(root / "record"); }, 30'000));
    EXPECT_EQ(Get(root / "record"), BytesOf("0 " + root.string() + "\n"));
    // The folder name contains `$(touch x)`; a shell that expanded it there would leave this file.
    EXPECT_FALSE(std::filesystem::exists(root / "x"));
}

TEST_F(Launching, WhatCannotBeStartedIsAFailure) {
    EXPECT_THROW(ProcessLauncher().StartScript(root / "missing", root), Failure);
    EXPECT_THROW(ProcessLauncher().StartProgram(title_file), Failure);
}

}  // namespace mabri
