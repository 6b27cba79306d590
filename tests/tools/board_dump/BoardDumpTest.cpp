#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the tool on the build's content folder, which holds the shipped levels and catalogue.
class BoardDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("board-dump-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Contents(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    Outcome Run(const std::string& arguments) const {
        return RunBare(arguments + " --content-dir " + KMT_BINARY_DIR + "/content");
    }
    // Without a content folder named: the tool looks for one as the game does.
    // Each run has files of its own, so runs may go on side by side.
    Outcome RunBare(const std::string& arguments) const {
        static std::atomic<int> runs{0};
        const std::string run = std::to_string(runs++);
        const fs::path out = folder / ("stdout-" + run);
        const fs::path err = folder / ("stderr-" + run);
        const std::string command = "env -u KMATCHTHREE_CONTENT_DIR " + std::string(BOARD_DUMP_PATH) + " " + arguments +
                                    " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(err)};
    }
    // The rows of a dump: the lines after the legend and the level line.
    static std::vector<std::string> Rows(const std::string& out) {
        std::vector<std::string> rows;
        std::istringstream lines(out);
        std::string line;
        for (int index = 0; std::getline(lines, line); ++index)
            if (index >= 2) rows.push_back(line);
        return rows;
    }
    // The IDs of the shipped level files.
    static std::vector<std::string> ShippedLevels() {
        std::vector<std::string> ids;
        for (const auto& entry : fs::directory_iterator(fs::path(KMT_SOURCE_DIR) / "content" / "LevelScriptOrdered")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("level_", 0) == 0 && entry.path().extension() == ".ks")
                ids.push_back(name.substr(6, name.size() - 9));
        }
        return ids;
    }

    /// Whether the level is played in the swap mode, whose colour bake leaves no line of three.
    static bool IsSwapLevel(const std::string& id) {
        std::ifstream file(fs::path(KMT_SOURCE_DIR) / "content" / "LevelScriptOrdered" / ("level_" + id + ".ks"));
        std::ostringstream text;
        text << file.rdbuf();
        return text.str().find("\"gamePlay\":\"MatchThreeGameplay\"") != std::string::npos;
    }

    fs::path folder;
};

TEST_F(BoardDumpTest, EveryShippedLevelDumpsTheSameBoardForTheSameSeedWithNoLineOfThree) {
    const auto ids = ShippedLevels();
    ASSERT_FALSE(ids.empty());
    struct Dumps {
        Outcome first, again, otherSeed;
    };
    // A sanitized dump takes a second or more and there are three per level: a few levels go at once.
    const std::size_t batch = std::max(2u, std::thread::hardware_concurrency() / 4);
    for (std::size_t start = 0; start < ids.size(); start += batch) {
        std::vector<std::future<Dumps>> pending;
        for (std::size_t index = start; index < std::min(ids.size(), start + batch); ++index)
            pending.push_back(std::async(std::launch::async, [this, id = ids[index]] {
                return Dumps{Run(id + " --seed 77"), Run(id + " --seed 77"), Run(id + " --seed 78")};
            }));
        for (std::size_t index = start; index < std::min(ids.size(), start + batch); ++index) {
            const std::string& id = ids[index];
            const Dumps dumps = pending[index - start].get();
            const Outcome& first = dumps.first;
            ASSERT_EQ(first.code, 0) << id << ": " << first.err;
            EXPECT_EQ(first.out.rfind("legend:", 0), 0u) << id;
            EXPECT_NE(first.out.find("level " + id + " seed 77 size "), std::string::npos) << id;
            EXPECT_EQ(dumps.again.out, first.out) << id;
            EXPECT_NE(dumps.otherSeed.out, first.out) << id;
            const auto rows = Rows(first.out);
            ASSERT_FALSE(rows.empty()) << id;
            // The tap and chain modes fill their colours without that rule.
            if (!IsSwapLevel(id)) continue;
            for (std::size_t y = 0; y < rows.size(); ++y)
                for (std::size_t x = 0; x < rows[y].size(); ++x) {
                    const char c = rows[y][x];
                    if (c < '0' || c > '9') continue;
                    if (x + 2 < rows[y].size()) {
                        EXPECT_FALSE(rows[y][x + 1] == c && rows[y][x + 2] == c) << id;
                    }
                    if (y + 2 < rows.size() && x < rows[y + 1].size() && x < rows[y + 2].size()) {
                        EXPECT_FALSE(rows[y + 1][x] == c && rows[y + 2][x] == c) << id;
                    }
                }
        }
    }
}

TEST_F(BoardDumpTest, ALevelThatCannotBeBuiltSaysWhyAndEndsWithAnError) {
    struct Case {
        std::string arguments;
        int code;
        std::string reason;
    };
    for (const Case& c :
         {Case{"missing", 1, "level_missing.ks\" is missing"}, Case{"../Data/LevelContent", 1, "may hold only letters"},
          Case{"1 --seed ten", 2, "is not a whole number"}, Case{"", 2, "usage"}}) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.code, c.code) << c.arguments;
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << c.arguments << ": " << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << c.arguments;
    }
}

// The tool's own build folder sits beside a folder named "content" that holds the content tools'
// build, not the game's content.
TEST_F(BoardDumpTest, FromTheBuildTreeTheToolFindsTheBuildsContentFolder) {
    const Outcome bare = RunBare("1 --seed 77");
    ASSERT_EQ(bare.code, 0) << bare.err;
    EXPECT_EQ(bare.out, Run("1 --seed 77").out);
}

} // namespace
