#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the game headless on a bot's or a moves file's level run, in a data folder of its own.
class LevelCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("level-command-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Contents(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    Outcome Run(const std::string& arguments, const fs::path& content) const {
        const fs::path out = folder / "stdout";
        const fs::path err = folder / "stderr";
        const std::string command = std::string(KMATCHTHREE_PATH) + " " + arguments + " --content-dir " +
                                    content.string() + " --data-dir " + (folder / "data").string() + " >" +
                                    out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(err)};
    }

    // A copy of the build's content folder with one text of one file replaced.
    fs::path Damaged(const std::string& name, const std::string& file, const std::string& from,
                     const std::string& to) const {
        const fs::path copy = folder / name;
        fs::copy(fs::path(KMT_BINARY_DIR) / "content", copy, fs::copy_options::recursive);
        std::string text = Contents(copy / file);
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << file << ": " << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        std::ofstream(copy / file, std::ios::binary | std::ios::trunc) << text;
        return copy;
    }

    fs::path folder;
};

TEST_F(LevelCommandTest, ARunThatDoesNotReachTheLevelsEndExitsWithItsReason) {
    const fs::path shipped = fs::path(KMT_BINARY_DIR) / "content";
    std::ofstream(folder / "off-board.moves") << "40 40 41 40\n";
    const fs::path damaged = Damaged("twice", "LevelScriptOrdered/level_1.ks", "\"ID\":\"3\"", "\"ID\":\"2\"");
    const fs::path colourless = Damaged("colourless", "Data/LevelContent.ks",
                                        "\"color\":{\n\t\t\t\t\"232.58.74.255\",\n\t\t\t\t\"255.196.38.255\",\n"
                                        "\t\t\t\t\"58.196.92.255\",\n\t\t\t\t\"44.128.240.255\",\n"
                                        "\t\t\t\t\"156.82.224.255\",\n\t\t\t\t\"255.132.28.255\"\n\t\t\t}",
                                        "\"color\":{\n\t\t\t}");

    struct Case {
        std::string arguments;
        fs::path content;
        int code;
        std::string line;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"--level 1 --bot greedy --seed 1 --fast", shipped, 0, "level=1 result=won ", ""},
        {"--level 1 --bot greedy --seed 1 --fast --frames 5", shipped, 1, "level=1 result=stopped ",
         "the run stopped: the frame limit was reached"},
        {"--level 1 --seed 1 --fast --replay " + (folder / "off-board.moves").string(), shipped, 1,
         "level=1 result=stopped ", "the run stopped: a move names a slot the board does not have"},
        {"--level 1 --seed 1 --fast --replay " + folder.string(), shipped, 1, "",
         "cannot read the moves file " + folder.string()},
        {"--level 1 --bot greedy --seed 1 --fast", damaged, 1, "",
         "LevelScriptOrdered/level_1.ks: the node ID 2 is used by more than one node"},
        {"--level 1 --bot greedy --seed 1 --fast", colourless, 1, "",
         "LevelScriptOrdered/level_1.ks: the \"colorSettings\" give 0 colours (the palette \"DefaultPalette\" has 0)"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(c.arguments, c.content);
        EXPECT_EQ(outcome.code, c.code) << c.arguments << ": " << outcome.err;
        if (!c.line.empty()) {
            EXPECT_NE(outcome.out.find(c.line), std::string::npos) << c.arguments << ": " << outcome.out;
        }
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << c.arguments << ": " << outcome.err;
    }
}

// A bot run steps a clock of its own for the board's frame budget; a save it finds unreadable is still
// kept under the real date, where a person looks for it.
TEST_F(LevelCommandTest, ASaveKeptAsideDuringABotRunCarriesTheRealDate) {
    fs::create_directories(folder / "data" / "Data");
    std::ofstream(folder / "data" / "Data" / "Player.ks") << "garbage that is not base64";
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char today[16];
    std::strftime(today, sizeof today, "%Y%m%d", &parts);
    const Outcome outcome = Run("--level 1 --bot greedy --seed 1 --fast", fs::path(KMT_BINARY_DIR) / "content");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder / "data" / "Data"))
        if (entry.path().filename().string().starts_with("Player.ks.unreadable-"))
            kept.push_back(entry.path().filename().string());
    ASSERT_EQ(kept.size(), 1u) << outcome.err;
    EXPECT_EQ(kept.front().substr(21, 8), today);
}

// The fast simulation is the general one without waiting: through the real launch, both end a game
// with one last line but for the frames. Each game once parted where a wait decided the order of a
// turn's hits: level 25 seed 7, whose end-of-level bonus drew every power-up in one frame in the fast
// mode and one after another in the general one (4080 points against 4020); level 7 seed 3, whose
// jumping bomb chose its target a frame after its start in one mode and a tenth of a second after it
// in the other, before or after a radius bomb of the same turn had gone off (3560 against 3500).
TEST_F(LevelCommandTest, BothSimulationsEndAGameWithOneLastLine) {
    const auto lastLine = [this](const std::string& arguments) {
        const Outcome outcome = Run(arguments, fs::path(KMT_BINARY_DIR) / "content");
        EXPECT_EQ(outcome.code, 0) << arguments << ": " << outcome.err;
        const auto at = outcome.out.rfind("level=");
        const std::string line = at == std::string::npos ? "" : outcome.out.substr(at);
        const auto frames = line.find(" frames=");
        const auto hash = line.find(" hash=");
        return frames == std::string::npos || hash == std::string::npos ? line
                                                                        : line.substr(0, frames) + line.substr(hash);
    };
    for (const std::string game : {"--level 25 --bot greedy --seed 7", "--level 7 --bot greedy --seed 3"}) {
        const std::string fast = lastLine(game + " --fast");
        EXPECT_NE(fast.find("result=won"), std::string::npos) << game << ": " << fast;
        EXPECT_EQ(lastLine(game), fast) << game;
    }
}

} // namespace
