#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/PlayerLoop.h"
#include "engine/WallClock.h"
#include "framework/core/GlobalCoroutine.h"
#include "framework/core/OnLaunchAttribute.h"
#include "framework/serialization/Localization.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/UITypes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::UI::IUIRefresh;
using Korvane::UI::UIRefresh;
using Korvane::UI::UIRefreshAction;
using Trace = std::shared_ptr<std::vector<std::string>>;

class UIRefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
    }
    void TearDown() override {
        Fresh();
        Engine::Debug::SetEchoToStandardError(true);
    }
    static void Fresh() {
        UIRefresh::Reset();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::PlayerLoop::Reset();
        Korvane::Utilities::OnLaunchAttribute::Reset();
    }
    std::shared_ptr<IUIRefresh> Listener(const std::string& name, std::function<void()> extra = {}) {
        return std::make_shared<UIRefreshAction>([this, name, extra] {
            trace->push_back(name);
            if (extra) extra();
        });
    }
    Trace trace = std::make_shared<std::vector<std::string>>();
};

TEST_F(UIRefreshTest, APassRefreshesVisibleListenersInOrderAndDefersChangesMadeDuringIt) {
    bool thirdVisible = false;
    std::shared_ptr<IUIRefresh> late = Listener("late");
    std::shared_ptr<IUIRefresh> removed = Listener("removed");
    UIRefresh::Add(Listener("first", [&] {
        UIRefresh::Add(late);
        UIRefresh::Remove(removed);
        UIRefresh::Invoke(); // a nested request is dropped
    }));
    UIRefresh::Add(std::make_shared<UIRefreshAction>([this] { trace->push_back("hidden"); },
                                                     [&] { return thirdVisible; }));
    UIRefresh::Add(removed);

    UIRefresh::Invoke();
    EXPECT_EQ(*trace, (std::vector<std::string>{"first", "removed", "late"}))
        << "the removed one still refreshes in that pass; the added one once after it";
    trace->clear();
    UIRefresh::mute(true);
    UIRefresh::Invoke();
    EXPECT_TRUE(trace->empty());
}

TEST_F(UIRefreshTest, AFailingListenerIsLoggedAndLaterPassesStillRun) {
    Engine::LogCapture log;
    UIRefresh::Add(std::make_shared<UIRefreshAction>([] { throw std::runtime_error("refresh failed"); }));
    UIRefresh::Add(Listener("after"));
    UIRefresh::Invoke();
    UIRefresh::Invoke();
    EXPECT_EQ(*trace, (std::vector<std::string>{"after", "after"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "refresh failed"));
}

TEST_F(UIRefreshTest, TheLaunchStepRunsTheEarliestDelayedPassOnceAndItsTeardownEmptiesTheList) {
    Engine::ManualWallClock clock;
    Korvane::RegisterUITypes();
    Korvane::Utilities::OnLaunchAttribute::Launch();
    UIRefresh::Add(Listener("listener"));

    for (const auto& delays : {std::vector<float>{5, 1}, std::vector<float>{1, 5}}) {
        trace->clear();
        for (const float delay : delays) UIRefresh::InvokeDelayed(delay);
        std::vector<int> passFrames;
        for (int frame = 1; frame <= 80; ++frame) {
            clock.AdvanceSeconds(0.1);
            const std::size_t before = trace->size();
            Engine::PlayerLoop::RunFrame(0.1f);
            if (trace->size() != before) passFrames.push_back(frame);
        }
        EXPECT_EQ(passFrames, std::vector<int>{10}) << "one pass, one second after the request";
    }

    Korvane::Utilities::OnLaunchAttribute::Launch(); // a second launch raises the first one's teardown
    EXPECT_EQ(UIRefresh::Count(), 0u);
}

} // namespace

namespace {

TEST_F(UIRefreshTest, LearningALanguageRefreshesTheVisibleListeners) {
    Korvane::RegisterUITypes();
    UIRefresh::Add(Listener("label"));
    Korvane::Localizations::Localization::OnLanguageLoaded().Invoke();
    EXPECT_EQ(*trace, std::vector<std::string>{"label"});
}

} // namespace
