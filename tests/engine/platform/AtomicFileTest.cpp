/*
 * Checks on real files that a write swaps in the new content whole, reports failure as
 * std::system_error and leaves the old file readable. Each test gets its own folder, emptied
 * before and removed after it, so directory entries can be counted. The last two tests plant
 * temporary files whose names end in a process id: the writer's own is replaced, a foreign one
 * stays untouched.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("kmt-atomic-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // One test takes away write permission; if it ended early, remove_all could not delete the
        // entries without this.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
    const auto path = folder / "save.ks";
    Engine::AtomicFile::Write(path, "first, and longer than the second");
    // The explicit length of 13 (6 + 1 + 6) keeps the zero byte; a plain literal would end at it.
    Engine::AtomicFile::Write(path, std::string("second\0binary", 13));
    EXPECT_EQ(ReadAll(path), std::string("second\0binary", 13));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndNamesThePath) {
    const auto path = folder / "save.ks";
    Engine::AtomicFile::Write(path, "old");
    // Root ignores permission bits, so the write would succeed there.
    if (::geteuid() != 0) {
        // Without write permission no entry can be added to the folder, though save.ks itself
        // could still be opened for writing.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_THROW(Engine::AtomicFile::Write(path, "new"), std::system_error);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    try {
        Engine::AtomicFile::Write(folder / "missing" / "save.ks", "new");
        FAIL() << "a write into a missing folder succeeded";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing/save.ks"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadAll(path), "old");
}

TEST_F(AtomicFileTest, AStrayTemporaryFileFromACrashIsOverwritten) {
    const auto path = folder / "save.ks";
    const auto stray = folder / ("save.ks.tmp-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Write runs.
    std::ofstream(stray) << "half a wr";
    Engine::AtomicFile::Write(path, "whole");
    EXPECT_EQ(ReadAll(path), "whole");
    EXPECT_FALSE(std::filesystem::exists(stray));
}

TEST_F(AtomicFileTest, AnotherProcessesTemporaryFileIsNeitherUsedNorPublished) {
    const auto path = folder / "save.ks";
    const auto other = folder / ("save.ks.tmp-" + std::to_string(::getpid() + 1));
    std::ofstream(other) << "another process, half way";
    Engine::AtomicFile::Write(path, "mine");
    EXPECT_EQ(ReadAll(path), "mine");
    EXPECT_EQ(ReadAll(other), "another process, half way");
}

} // namespace
