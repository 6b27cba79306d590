#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shipped levels of the blocks: each builds, and its blocks stand where the level puts them,
// big blocks over all their slots ('#'), chips and generators everywhere else.
class BlockLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        output = fs::temp_directory_path() / ("block-levels-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove(output); }

    // The board rows of the dump, top first, with every chip shown as 'o'; empty when the build failed.
    std::vector<std::string> Mask(const std::string& id, int seed) const {
        const std::string command = std::string(BOARD_DUMP_PATH) + " " + id + " --seed " + std::to_string(seed) +
                                    " --content-dir " + KMT_BINARY_DIR + "/content >" + output.string() + " 2>&1";
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
        std::ifstream file(output);
        std::vector<std::string> rows;
        std::string line;
        for (int index = 0; std::getline(file, line); ++index) {
            if (index < 2) continue;
            for (char& c : line)
                if (c >= '0' && c <= '9') c = 'o';
            rows.push_back(line);
        }
        return rows;
    }

    fs::path output;
};

TEST_F(BlockLevelsTest, EachBlockLevelBuildsWithItsBlocksInPlace) {
    struct Case {
        const char* id;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"9", {"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "o#oooo#o", "########", "########"}},
        // The 2x2 boxes cover both bottom corners, the slimes and gold tiles stand between them.
        {"10", {"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "#oooooo#", "###oo###", "########"}},
        // Two scrollers of three over the treasure and the keg; the middle columns are free.
        {"11",
         {"ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "###ooo###", "###ooo###",
          "###ooo###"}},
    };
    for (const Case& c : cases)
        for (const int seed : {1, 2}) EXPECT_EQ(Mask(c.id, seed), c.rows) << "level " << c.id << " seed " << seed;
}

} // namespace
