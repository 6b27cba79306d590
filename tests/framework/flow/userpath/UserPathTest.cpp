/*
 * Checks user paths as a whole: which application events start them, what happens when one of them
 * fails, and how paths and their saved states are written and read back. The event tests install a
 * catalogue of small paths, raise events and count the pushes that arrived at each path's relay.
 * The data tests need no running application; they work on UserPathData alone and watch its
 * setDirty callback.
 */
#include "framework/flow/userpath/UserPathData.h"
#include "tests/framework/flow/userpath/UserPathFixture.h"

#include <map>
#include <string>
#include <vector>

namespace FlowTesting {
namespace {

using Korvane::Core::UserPath;

class UserPathTest : public UserPathFixture {
protected:
    // A source on the events, pushing into a relay of ID 2.
    static std::string SourcePath(const std::string& id, int events) {
        // The number is a set of bits. The tests use 2 for the launch, 4 for a regained focus and
        // 8 for a lost one, so 6 = 2 + 4 answers to both launch and focus.
        return PathText(
            id,
            {NodeBlock("Korvane.Core.UserPath+AppEvent", 1, ",\"events\":\"" + std::to_string(events) + "\""),
             NodeBlock("FlowTest.Relay", 2)},
            {"(1, 1)-(2, 0)"});
    }
    // How many pushes each path's relay received, by path ID.
    std::map<std::string, int> Runs() const {
        std::map<std::string, int> runs;
        // Relies on the relay being the second node, as SourcePath places it.
        for (const auto& path : paths) runs[path->id] = static_cast<int>(NodeAt<Relay>(*path, 1)->received.size());
        return runs;
    }

    std::vector<std::shared_ptr<UserPath>> paths;
};

TEST_F(UserPathTest, TheLaunchAndEachRegainedFocusRunTheirOwnBranches) {
    Catalogue(Record("Menu", {}, 2));
    paths = Install({SourcePath("first", 1), SourcePath("launch", 2), SourcePath("focus", 4), SourcePath("unfocus", 8),
                     SourcePath("launchAndFocus", 6)});
    // The launch counts as gaining focus too, so "focus" has already run once and "launchAndFocus"
    // twice, once for each of its bits.
    RunLaunch();
    // The paths start at launch order 1, so the events raised at the end of that launch reach them.
    EXPECT_EQ(Runs(), (std::map<std::string, int>{
                          {"first", 1}, {"launch", 1}, {"focus", 1}, {"unfocus", 0}, {"launchAndFocus", 2}}));

    // Losing focus adds a run to "unfocus" alone. Regaining it takes "focus" from 1 to 2 and
    // "launchAndFocus" from 2 to 3.
    Engine::Application::SetFocused(false);
    Engine::Application::SetFocused(true);
    EXPECT_EQ(Runs(), (std::map<std::string, int>{
                          {"first", 1}, {"launch", 1}, {"focus", 2}, {"unfocus", 1}, {"launchAndFocus", 3}}));

    // A second launch pass initializes the paths again; each focus must still run each path once.
    Korvane::Utilities::OnLaunchAttribute::Launch();
    Frames(5);
    // The second pass may add runs of its own, so the counts are taken after it and just the
    // increase is checked. A path listening twice would go up by 2.
    const std::map<std::string, int> before = Runs();
    Engine::Application::SetFocused(false);
    Engine::Application::SetFocused(true);
    EXPECT_EQ(Runs()["focus"], before.at("focus") + 1);
    EXPECT_EQ(Runs()["launchAndFocus"], before.at("launchAndFocus") + 1);
}

TEST_F(UserPathTest, ABrokenPathIsLoggedAndTheOthersStillLaunch) {
    struct Throwing : Korvane::Core::UserPathFilter {
        void Initialize() override { throw std::runtime_error("the state cannot start"); }
        Korvane::Enumerator Logic() override { co_return; }
    };
    Korvane::TypeRegistry::Instance().Register<Throwing, Korvane::Core::UserPathFilter>("FlowTest.Throwing");
    // The broken path comes first in the catalogue, so the second one can start only if the
    // exception is held within its own path.
    paths = Install({PathText("broken", {NodeBlock("FlowTest.Throwing", 1)}, {}), SourcePath("launch", 2)});
    UserPath::Initialize();
    Korvane::Core::App::onLaunch().Invoke();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "the state cannot start"));
    EXPECT_EQ(NodeAt<Relay>(*paths[1], 1)->received.size(), 1u);
}

TEST_F(UserPathTest, APathWritesItsIDBeforeItsGraphAndReadsBackTheSame) {
    const auto path = Launched(PathText("flow",
                                        {NodeBlock("Korvane.Core.UserPath+AppEvent", 1, ",\"events\":\"5\""),
                                         NodeBlock("Korvane.Core.WaitNode", 2, ",\"seconds\":\"2.5\""),
                                         NodeBlock("Korvane.UI.WaitPageNode", 3, ",\"pages\":{\"Lobby\",\"Store\"}")},
                                        {"(1, 1)-(2, 0)", "(2, 1)-(3, 0)"}));
    const std::string text = Korvane::Serialization::Serializator::ToTextData(path);
    // A missing ID would make find return npos, the largest value, so the comparison fails in that
    // case as well.
    EXPECT_LT(text.find("\"ID\":\"flow\""), text.find("\"nodes\""));
    const auto again = Korvane::Serialization::Serializator::FromTextData<UserPath>(text);
    ASSERT_NE(again, nullptr);
    // A value lost while reading would be absent from the second text, so comparing the two texts
    // covers the nodes' own fields too.
    EXPECT_EQ(Korvane::Serialization::Serializator::ToTextData(again), text);
    EXPECT_EQ(again->connections.size(), 2u);
}

class UserPathDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Counts the calls, which shows whether SetState took a value as a change.
        data.setDirty = [this] { ++dirty; };
    }

    Korvane::Core::UserPathData data;
    int dirty = 0;
};

TEST_F(UserPathDataTest, SetStateStoresRemovesAndMarksOnlyChanges) {
    struct Step {
        const char* name;
        int nodeID;
        int expected;
        int dirtyAfter;
    };
    // The steps share one object, so their order matters. The count runs 1, 1, 2, 3, 3: storing 4
    // again and removing an absent entry mark nothing. 0 is an ordinary node ID, while negative
    // numbers remove the entry.
    const std::vector<Step> steps{
        {"a first state", 4, 4, 1},      {"the same state", 4, 4, 1},          {"another state", 0, 0, 2},
        {"below -1 removes", -5, -1, 3}, {"-1 when there is none", -1, -1, 3},
    };
    for (const Step& step : steps) {
        data.SetState("path", step.nodeID);
        EXPECT_EQ(data.GetState("path"), step.expected) << step.name;
        // GetState also gives -1 for an unknown path, so the map itself is checked to show that
        // the entry is gone and not stored as a negative number.
        EXPECT_EQ(data.states.count("path"), step.expected >= 0 ? 1u : 0u) << step.name;
        EXPECT_EQ(dirty, step.dirtyAfter) << step.name;
    }
    EXPECT_EQ(data.GetState("unknown"), -1);
}

TEST_F(UserPathDataTest, ReadingReplacesEveryState) {
    // This fixture does not build on UserPathFixture, so the test registers the types it writes
    // and reads itself.
    Korvane::RegisterSerializationTypes();
    Korvane::RegisterFlowTypes();
    auto written = std::make_shared<Korvane::Core::UserPathData>();
    written->states = {{"a", 3}, {"b", 7}};
    const std::string text = Korvane::Serialization::Serializator::ToTextData(written);
    EXPECT_NE(text.find("\"states\":{"), std::string::npos) << text;
    Korvane::Core::UserPathData read;
    // Reading must drop this entry; merging would leave three states instead of two.
    read.states = {{"stale", 1}};
    Korvane::Serialization::Serializator::FromTextData(read, text);
    EXPECT_EQ(read.states, (std::map<std::string, std::int32_t>{{"a", 3}, {"b", 7}}));
}

} // namespace
} // namespace FlowTesting
