/*
 * Runs single states of a user path over simulated frames and checks when they push their outputs.
 * A test installs a path from text, starts the state directly, advances frames and looks at what
 * the connected relays received. The states also depend on things shared by the whole application,
 * such as the current page, the joined advert network and the saved App data, so these have to be
 * arranged before the state starts. The last test does without the direct start and lets a saved
 * state resume by itself.
 */
#include "engine/platform/WallClock.h"
#include "framework/core/routines/Waits.h"
#include "framework/flow/userpath/AdShowNode.h"
#include "framework/flow/userpath/SaveStateNode.h"
#include "framework/flow/userpath/UserPathData.h"
#include "framework/flow/userpath/WaitNode.h"
#include "framework/flow/userpath/WaitPageNode.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/pages/Page.h"
#include "tests/framework/flow/userpath/UserPathFixture.h"
#include "tests/framework/ui/AdvertFakes.h"

#include <string>
#include <vector>

namespace FlowTesting {
namespace {

using Korvane::Core::UserPath;

class UserPathStatesTest : public UserPathFixture {
protected:
    // Starts the state at that position as a push at its "Input" would.
    static void Trigger(const UserPath& path, std::size_t index) {
        const auto state = std::dynamic_pointer_cast<Korvane::Core::UserPathState>(path.nodes.at(index));
        ASSERT_NE(state, nullptr) << "node " << index;
        state->Start();
    }
    // The frame (of a quarter of a second each) at which the relay at that position first received a push;
    // 0 when it did not within the frames.
    static int FrameOfFirstPush(const UserPath& path, std::size_t relay, int frames) {
        // Counting starts at 1, so the result times 0.25 is the time waited: 2.5 seconds end in
        // frame 10 and 1.5 seconds in frame 6. That leaves 0 free to mean that no push came.
        for (int frame = 1; frame <= frames; ++frame) {
            FrameOf(0.25f);
            if (!NodeAt<Relay>(path, relay)->received.empty()) return frame;
        }
        return 0;
    }
};

TEST_F(UserPathStatesTest, AWaitTakesThePulledDurationElseItsOwnSeconds) {
    struct Case {
        const char* name;
        bool offered;
        int frame;
    };
    // Wait 1 ("seconds" 1.5) pulls its duration from offer 2 and pushes relay 3 when done.
    const std::vector<Case> cases{
        {"an offered 2.5", true, 10},
        {"no duration offered", false, 6},
    };
    for (const Case& test : cases) {
        trace.clear();
        const auto path = Launched(PathText("wait",
                                            {NodeBlock("Korvane.Core.WaitNode", 1, ",\"seconds\":\"1.5\""),
                                             NodeBlock("FlowTest.Offer", 2), NodeBlock("FlowTest.Relay", 3)},
                                            {"(1, 2)-(2, 1)", "(1, 1)-(3, 0)"}));
        // An Offer starts without a value, so in the other case TryGetValue returns false and the
        // node falls back to its own 1.5 seconds.
        if (test.offered) NodeAt<Offer>(*path, 1)->value = 2.5f;
        Trigger(*path, 0);
        EXPECT_EQ(FrameOfFirstPush(*path, 2, 20), test.frame) << test.name;
    }
}

TEST_F(UserPathStatesTest, AnOfferOfAnotherTypeOrAnUnconnectedPortWaitsTheSeconds) {
    const auto path = Launched(PathText("wait",
                                        {NodeBlock("Korvane.Core.WaitNode", 1, ",\"seconds\":\"1\""),
                                         NodeBlock("FlowTest.Offer", 2), NodeBlock("FlowTest.Relay", 3)},
                                        {"(1, 2)-(2, 1)", "(1, 1)-(3, 0)"}));
    NodeAt<Offer>(*path, 1)->value = 2.5; // a double, not the float the wait asks for
    Trigger(*path, 0);
    // Four frames of a quarter of a second make up the node's own 1 second; taking the offered 2.5
    // would give 10.
    EXPECT_EQ(FrameOfFirstPush(*path, 2, 20), 4);
}

TEST_F(UserPathStatesTest, APageWaitCountsOnlyShowsAfterItsStartThenWaitsForTheUIToSettle) {
    Catalogue(Record("Menu", {1}, 2) + ",\n" + Record("Lobby", {2}) + ",\n" + Record("Store", {1}));
    const auto menu = Panel("MenuPanel", 1, false);
    const auto lobby = Panel("LobbyPanel", 2, false);
    Korvane::UI::Page::Initialize();
    // Lobby has to be current and settled before the wait starts. Were it shown for the first time
    // after the start, the check that a page already current does not count would test nothing.
    Korvane::UI::Page::Get("Lobby")->Show(true);
    Settle();
    ASSERT_EQ(Korvane::UI::Page::current()->id, "Lobby");

    const auto path = Launched(PathText(
        "page", {NodeBlock("Korvane.UI.WaitPageNode", 1, ",\"pages\":{\"Lobby\"}"), NodeBlock("FlowTest.Relay", 2)},
        {"(1, 1)-(2, 0)"}));
    Trigger(*path, 0);
    Frames(30);
    EXPECT_TRUE(NodeAt<Relay>(*path, 1)->received.empty()) << "the page that is current already does not count";

    Korvane::UI::Page::Get("Store")->Show(false);
    Settle();
    Frames(2);
    EXPECT_TRUE(NodeAt<Relay>(*path, 1)->received.empty()) << "another page";

    Korvane::UI::Page::Get("Lobby")->Show(false);
    int frames = 0;
    // Advances one frame at a time because the animation check has to run in the very frame of the
    // push. The limit of 100 ends the loop if no push comes, and the size check after it then
    // fails with 0.
    while (NodeAt<Relay>(*path, 1)->received.empty() && frames < 100) {
        Frame();
        ++frames;
        if (NodeAt<Relay>(*path, 1)->received.empty()) continue;
        EXPECT_FALSE(Korvane::UI::Page::IsAnimating()) << "pushed while the page still animates";
    }
    EXPECT_EQ(NodeAt<Relay>(*path, 1)->received.size(), 1u);
}

class AdvertNodesTest : public UserPathStatesTest {
protected:
    // Advert 1 pushes relays 2 (Success), 3 (Failed) and 4 (Output).
    std::shared_ptr<UserPath> AdvertPath(const std::string& type) {
        return Launched(PathText("advert",
                                 {NodeBlock(type, 1), NodeBlock("FlowTest.Relay", 2), NodeBlock("FlowTest.Relay", 3),
                                  NodeBlock("FlowTest.Relay", 4)},
                                 {"(1, 2)-(2, 0)", "(1, 3)-(3, 0)", "(1, 1)-(4, 0)"}));
    }
};

TEST_F(AdvertNodesTest, AShowWithoutAReadyAdvertFailsAndEndsWithinThePush) {
    const auto path = AdvertPath("Korvane.Core.AdShowNode");
    Trigger(*path, 0);
    // No frame has run since the trigger, so both pushes were made before Trigger returned, with
    // Failed ahead of Output.
    EXPECT_EQ(trace, (std::vector<std::string>{"3:0", "4:0"}));
}

TEST_F(AdvertNodesTest, AShowOfAReadyAdvertSucceedsAfterItsFinalCallback) {
    // The launch has the pages up before any flow runs; a show waits while they are not.
    Korvane::UI::Page::Initialize();
    const auto network = AdvertTesting::FakeAdNetwork::Joined("Fake", 1, {Korvane::AdType::Interstitial});
    const auto path = AdvertPath("Korvane.Core.AdShowNode");
    Trigger(*path, 0);
    // The show may need some frames to reach the network, so this allows up to 60 instead of
    // relying on an exact number.
    for (int frame = 0; frame < 60 && network->shows.empty(); ++frame) Frame();
    ASSERT_EQ(network->shows.size(), 1u);
    EXPECT_EQ(network->shows.front().type, Korvane::AdType::Interstitial);
    EXPECT_TRUE(trace.empty()) << "the start is not the end";
    // Closing the advert brings the final callback. One frame later relay 2 (Success) and then
    // relay 4 (Output) have been pushed, and relay 3 has not.
    network->Close();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"2:0", "4:0"}));
}

TEST_F(AdvertNodesTest, APreloadAsksAtMostOnceASecondUntilAnAdvertIsReady) {
    Engine::ManualWallClock clock;
    const auto network = AdvertTesting::FakeAdNetwork::Joined("Fake", 1);
    const auto path = AdvertPath("Korvane.Core.AdPreloadNode");
    Trigger(*path, 0);
    EXPECT_EQ(network->preloads.size(), 1u) << "the first check is at once";
    // Ends the running load with no advert ready, which gives the node a reason to ask again.
    network->loading.clear();
    // Nine steps of 0.1 seconds come to 0.9, too early for a second request. The tenth step after
    // the loop completes the second, and the count goes from 1 to 2.
    for (int frame = 0; frame < 9; ++frame) {
        clock.AdvanceSeconds(0.1);
        Frame();
    }
    EXPECT_EQ(network->preloads.size(), 1u);
    clock.AdvanceSeconds(0.1);
    Frame();
    ASSERT_EQ(network->preloads.size(), 2u) << "a failed load is asked again a second later";
    EXPECT_TRUE(trace.empty());

    network->loading.clear();
    network->ready[Korvane::AdType::Interstitial] = true;
    // A whole second makes the next check due. It finds the advert ready, so the run ends with a
    // push to relay 4 and no third preload is requested.
    clock.AdvanceSeconds(1);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"4:0"})) << "ready: the run ends";
    EXPECT_EQ(network->preloads.size(), 2u);
}

// A filter that survives a restart: it waits a quarter of a second.
struct Remembered : Korvane::Core::SaveStateNode {
    Korvane::Enumerator Logic() override {
        // The wait is as long as one FrameOf(0.25f), so the state is still running right after its
        // start and has finished one such frame later.
        const Korvane::Enumerator wait(std::make_shared<Korvane::Coroutines::Wait>(0.25f));
        co_yield wait;
    }
};

TEST_F(UserPathStatesTest, ASavedStateIsKeptWhileItRunsAndResumesAtTheNextLaunch) {
    // The type must be registered under this name before the path text that refers to it is read.
    Korvane::TypeRegistry::Instance().Register<Remembered, Korvane::Core::SaveStateNode>("FlowTest.Remembered");
    Catalogue(Record("Menu", {}, 2));
    const std::string text =
        PathText("resume", {NodeBlock("FlowTest.Remembered", 5), NodeBlock("FlowTest.Relay", 6)}, {"(5, 1)-(6, 0)"});
    Install({text});
    RunLaunch();
    const auto data = Korvane::Core::App::data()->GetModule<Korvane::Core::UserPathData>();
    const auto path = UserPath::storage().items().front();
    EXPECT_EQ(data->GetState("resume"), -1) << "nothing saved: the launch starts nothing";

    Trigger(*path, 0);
    // What is saved is the node's ID, 5, and not its position in the list, 0; -1 stands for
    // nothing saved.
    EXPECT_EQ(data->GetState("resume"), 5);
    FrameOf(0.25f);
    EXPECT_EQ(NodeAt<Relay>(*path, 1)->received.size(), 1u);
    EXPECT_EQ(data->GetState("resume"), -1) << "cleared after the push on \"Output\"";

    // Imitates a restart in the middle of a run: the saved ID is put back by hand and the path is
    // read anew. Nothing triggers the node this time, so a push on the relay can only come from
    // Initialize resuming it.
    data->SetState("resume", 5);
    Install({text});
    UserPath::Initialize();
    const auto resumed = UserPath::storage().items().front();
    EXPECT_EQ(data->GetState("resume"), 5);
    FrameOf(0.25f);
    EXPECT_EQ(NodeAt<Relay>(*resumed, 1)->received.size(), 1u) << "the saved run started at launch";
}

} // namespace
} // namespace FlowTesting
