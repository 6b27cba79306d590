/*
 * Damages a private copy of level 1 in one way per case and checks that opening it fails with an
 * error naming the file and the fault. The fixture points the game at the copied content folder,
 * keeps the intact level text in memory and collects the logged errors. Each case starts from that
 * intact text, overwrites the level file and opens the level again, so damages never add up. The
 * last test starts a run from a script loaded out of the intact text while the file on disk is
 * damaged, and checks that the run stops early.
 */
#include "tests/game/autoplay/AutoplayFixture.h"

#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/board/levels/LevelFileCheck.h"

#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace AutoplayTest {
namespace {

namespace fs = std::filesystem;
using KMatchThree::Core::LevelScriptBase;

// Swaps the first occurrence only. When the text is not found, the test fails but goes on with the
// text unchanged, so a shipped level whose wording has moved on shows up here by the missing text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Level 1 of a copy of the build's content folder, damaged one way per case; the shipped files stay
// as they are. Every error the game logs is kept.
class DamagedContentTest : public AutoplayFixture {
protected:
    void SetUp() override {
        AutoplayFixture::SetUp();
        // The process ID keeps test processes running side by side out of each other's copy. A
        // folder left under the same name has to go first, because the recursive copy fails on
        // files that already exist.
        folder = fs::temp_directory_path() / ("damaged-content-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::copy(fs::path(KMT_BINARY_DIR) / "content", folder, fs::copy_options::recursive);
        Engine::ApplicationPaths::SetContentFolder(folder);
        std::ifstream file(LevelFile(), std::ios::binary);
        std::ostringstream read;
        read << file.rdbuf();
        shipped = read.str();
        // The listener holds a pointer to this fixture, so it must be removed before the fixture
        // is destroyed.
        token = Engine::Debug::AddListener([this](Engine::LogType type, const std::string& message) {
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception) errors += message + "\n";
        });
    }
    void TearDown() override {
        Engine::Debug::RemoveListener(token);
        AutoplayFixture::TearDown();
        // The game is pointed back at the build's content before the copy is deleted, so the
        // setting never names a folder that is gone.
        Engine::ApplicationPaths::SetContentFolder(fs::path(KMT_BINARY_DIR) / "content");
        fs::remove_all(folder);
    }
    fs::path LevelFile() const { return folder / "LevelScriptOrdered" / "level_1.ks"; }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the level is opened next.
    void WriteLevel(const std::string& text) const { std::ofstream(LevelFile(), std::ios::binary) << text; }
    // The level as the test-level hook opens it.
    std::shared_ptr<LevelScriptBase> Open() {
        // Cleared on each opening, so the errors checked afterwards belong to this one alone.
        errors.clear();
        Engine::PlayerPrefs::SetString("TestScript_ID", "1");
        Engine::PlayerPrefs::SetString("TestScript_Type", "LevelScriptOrdered");
        return LevelScriptBase::GetTestScript();
    }

    fs::path folder;
    // The level's text as read before any damage; every case derives its own from it.
    std::string shipped;
    std::string errors;
    Engine::Debug::Token token{};
};

TEST_F(DamagedContentTest, ADamagedLevelFileIsRefusedNamingTheFileAndTheFault) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage;
        // A part of the expected message, not the whole; a bare "line " asks only that the error
        // gives a line.
        std::string fault;
    };
    // Must match the file byte for byte, line break and tabs included. Each entry links a node and
    // port to another: turning (2, 1)-(3, 0) into (2, 1)-(2, 0) leads node 2 back to itself, which
    // is the cycle case.
    const std::string connections = "\"(1, 0)-(2, 0)\",\n\t\t\"(2, 1)-(3, 0)\"";
    const std::vector<Case> cases = {
        {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }, "line "},
        {"a stray byte", [](const std::string& text) { return text + "x"; }, "text after the outer block"},
        {"a stray quote", [](const std::string& text) { return Replaced(text, "\"nodes\":{", "\"nodes\":{\""); },
         "line "},
        {"a missing brace", [](const std::string& text) { return text.substr(0, text.rfind('}')); }, "line "},
        {"a link to a missing node",
         [&](const std::string& text) { return Replaced(text, connections, "\"(1, 0)-(2, 0)\",\"(2, 1)-(9, 0)\""); },
         "names the node 9, which the graph does not have"},
        {"a link to a missing port",
         [&](const std::string& text) { return Replaced(text, connections, "\"(1, 0)-(2, 7)\",\"(2, 1)-(3, 0)\""); },
         "names the port (2, 7), which its node does not have"},
        {"a cycle",
         [&](const std::string& text) { return Replaced(text, connections, "\"(1, 0)-(2, 0)\",\"(2, 1)-(2, 0)\""); },
         "run in a circle"},
        {"a duplicate node ID", [](const std::string& text) { return Replaced(text, "\"ID\":\"3\"", "\"ID\":\"2\""); },
         "the node ID 2 is used by more than one node"},
        {"no build node",
         [](const std::string& text) {
             // Another node class takes its place under the same ID and links, so what the graph
             // lacks is the build node alone.
             return Replaced(text, "KMatchThree.Core.BuildLevelNode", "KMatchThree.Core.LevelCompleteNode");
         },
         "the graph has no build node with a field design"},
        {"an unknown node class",
         [](const std::string& text) { return Replaced(text, "KMatchThree.Core.LevelStartNode", "Nowhere.Node"); },
         "1 of the graph's nodes name no node class"},
        {"a colour count of 0",
         [](const std::string& text) { return Replaced(text, "\"count\":\"4\"", "\"count\":\"0\""); },
         "the \"colorSettings\" give 0 colours"},
        {"a colour count of 1",
         [](const std::string& text) { return Replaced(text, "\"count\":\"4\"", "\"count\":\"1\""); },
         "the \"colorSettings\" give 1 colours"},
        {"a colour count of -1",
         [](const std::string& text) { return Replaced(text, "\"count\":\"4\"", "\"count\":\"-1\""); },
         "\"colorSettings.count\" is \"-1\", not a count of 0 or more"},
        {"a colour count of abc",
         [](const std::string& text) { return Replaced(text, "\"count\":\"4\"", "\"count\":\"abc\""); },
         "\"colorSettings.count\" is \"abc\""},
        {"a goal count of -1",
         [](const std::string& text) { return Replaced(text, "\"colcount\":\"15\"", "\"colcount\":\"-1\""); },
         "colcount\" is \"-1\", not a count of 0 or more"},
        {"an unknown goal ID",
         [](const std::string& text) {
             return Replaced(text, "\"ID\":\"ColorCollectionGoal\"", "\"ID\":\"NoSuchGoal\"");
         },
         "names the content \"NoSuchGoal\", which the content catalogue does not have"},
        {"a 2x2 board", [](const std::string& text) { return Replaced(text, "\"size\":\"6x6\"", "\"size\":\"2x2\""); },
         "\"size\" 2x2 has no room for a line of three"},
        {"a 0x0 board", [](const std::string& text) { return Replaced(text, "\"size\":\"6x6\"", "\"size\":\"0x0\""); },
         "\"size\" 1x1 has no room for a line of three"},
        {"an out-of-board coordinate",
         [](const std::string& text) { return Replaced(text, "\"coordinate\":\"0x0\"", "\"coordinate\":\"20x0\""); },
         "the \"slots\" record at (20, 0) lies outside the 6x6 board"},
        {"a duplicate coordinate",
         [](const std::string& text) { return Replaced(text, "\"coordinate\":\"0x0\"", "\"coordinate\":\"1x0\""); },
         "the \"slots\" hold two records at (1, 0)"},
    };
    // The intact copy must open first; otherwise the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(Open()) << errors;
    for (const Case& c : cases) {
        WriteLevel(c.damage(shipped));
        EXPECT_FALSE(Open()) << c.name;
        EXPECT_NE(errors.find("LevelScriptOrdered/level_1.ks: "), std::string::npos) << c.name << ": " << errors;
        EXPECT_NE(errors.find(c.fault), std::string::npos) << c.name << ": " << errors;
        EXPECT_NE(errors.find("the level is refused"), std::string::npos) << c.name;
    }
}

// The catalogue's previews read their level files when the level starts: a refused file ends the run at
// once instead of leaving it on a loading page for ever.
TEST_F(DamagedContentTest, ARefusedLevelFileEndsItsRunWithoutWaiting) {
    WriteLevel(Replaced(shipped, "\"ID\":\"3\"", "\"ID\":\"2\""));
    auto preview = LevelScriptBase::Load<LevelScriptBase>(shipped, true);
    ASSERT_TRUE(preview);
    // Without its raw content the script has to get the level from the damaged file, though it was
    // itself loaded from intact text.
    preview->raw.reset();
    AutoplayOptions options;
    options.fast = true;
    // Far above the 200 frames allowed below, so a run that hangs would stop with the frame limit
    // as its reason instead of the closed level space.
    options.frameLimit = 2000;
    const AutoplayResult result = LevelAutoplay::Play(preview, options);
    EXPECT_FALSE(result.ended);
    EXPECT_EQ(result.stopReason, "the level space closed without a result");
    EXPECT_LT(result.frames, 200);
    EXPECT_NE(errors.find("the node ID 2 is used by more than one node"), std::string::npos) << errors;
}

} // namespace
} // namespace AutoplayTest
