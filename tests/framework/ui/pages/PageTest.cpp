/*
 * Checks which panels a page switches on and off, when a requested show really runs, and what
 * enters the history. The tests ask pages of a small catalogue to show themselves, then advance
 * time with Frame() or Settle() and read the outcome through Visible(), HistoryIDs() and the IDs
 * gathered from the onShow event. Page state is global: the queue, the history and the animation
 * tokens work together, so a show asked while a token is held waits for a frame that begins idle.
 */
#include "framework/ui/pages/Page.h"

#include "engine/loop/Time.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/animation/animator/AnimationSampler.h"
#include "framework/ui/pages/PageExtension.h"
#include "framework/ui/pages/UIPanel.h"
#include "tests/framework/ui/PageFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Korvane::UIPanel;
using Korvane::UI::Page;

/// Three panels (link IDs 1, 2, 3, all hidden) and pages that show one each; "All" is the default.
class PageTest : public UITesting::PageFixture {
protected:
    // The catalogue must be set before Initialize(). The record with the extra argument, "All", is
    // the one that GetDefault() returns, but nothing is shown yet, so the history starts empty.
    void SetUp() override {
        PageFixture::SetUp();
        first = Panel("First", 1, false);
        second = Panel("Second", 2, false);
        third = Panel("Third", 3, false);
        Catalogue(Record("A", {1}) + ",\n" + Record("B", {2}) + ",\n" + Record("C", {3}) + ",\n" +
                  Record("All", {1, 2, 3}, 2));
        Page::Initialize();
        shows = Page::onShow().Add([this](const std::shared_ptr<Page>& page) { shown.push_back(page->ID()); });
    }
    // One digit per panel in the order first, second, third: "010" means that only the second is
    // active. A panel that is still playing its hide clip counts as active.
    std::string Visible() const {
        std::string text;
        for (const auto& panel : {first, second, third}) text += Shown(panel) ? "1" : "0";
        return text;
    }
    std::vector<std::string> HistoryIDs() const {
        std::vector<std::string> ids;
        for (const auto& page : Page::HistoryEntries()) ids.push_back(page->ID());
        return ids;
    }

    std::shared_ptr<UIPanel> first, second, third;
    std::vector<std::string> shown;
    Korvane::Event<std::shared_ptr<Page>>::Token shows = 0;
};

// A starts at once and takes an animation token, so B and C are queued. They then run in the order
// asked, one at a time, each held back by the clips of the show before it.
TEST_F(PageTest, ShowsInOneFrameRunOnePerFrameOnceNothingAnimates) {
    Page::Get("A")->Show();
    Page::Get("B")->Show();
    Page::Get("C")->Show();
    EXPECT_EQ(Visible(), "100");
    EXPECT_TRUE(Page::IsAnimating());
    EXPECT_EQ(Page::QueueCount(), 2u);
    EXPECT_EQ(shown, std::vector<std::string>{"A"});

    // "Show" of the first panel plays for 15 frames; B runs in the first frame that begins idle, and C
    // in the first idle frame after B's own animations.
    EXPECT_GE(Settle(), clipFrames);
    EXPECT_EQ(shown, std::vector<std::string>{"A"});
    // Settle() returns when nothing animates any more, before the queue takes its next step, so
    // one more frame is needed to start B.
    Frame();
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(Shown(first)) << "a hiding panel stays active until its clip ends";
    EXPECT_TRUE(Shown(second)) << "a showing panel is active from its clip's start";
    EXPECT_GE(Settle(), clipFrames);
    EXPECT_EQ(Visible(), "010");
    Frame();
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C"}));
    Settle();
    EXPECT_EQ(Visible(), "001");
    EXPECT_EQ(Page::QueueCount(), 0u);
}

// The show queue reports the page state to the debug panel each frame while a view of the panel listens, and costs
// nothing otherwise.
TEST_F(PageTest, TheQueueReportsThePageStateOnlyToAListeningPanel) {
    using Korvane::DebugTools::DebugPanel;
    DebugPanel::Clear();
    Page::Get("A")->Show();
    Settle();
    EXPECT_FALSE(DebugPanel::Find("Current Page ID", "UI"));
    const auto view = std::make_shared<int>(0);
    DebugPanel::AddListener(view);
    Page::Get("B")->Show();
    Settle();
    // This frame begins idle with no show left to run, so its report reads "False" instead of the
    // state during the clips.
    Frame();
    const auto current = DebugPanel::Find("Current Page ID", "UI");
    const auto animating = DebugPanel::Find("Is Animating", "UI");
    ASSERT_TRUE(current && animating);
    EXPECT_EQ(current->Text(), "B");
    EXPECT_EQ(animating->Text(), "False");
    DebugPanel::RemoveListener(view);
    DebugPanel::Clear();
}

// The third call covers the animated form: it neither queues a show nor takes a token, so the UI
// is idle without a Settle().
TEST_F(PageTest, ShowingTheCurrentPageChangesNothingAndRaisesNothing) {
    Page::Get("A")->Show(true);
    Page::Get("A")->Show(true);
    Page::Get("A")->Show();
    EXPECT_EQ(shown, std::vector<std::string>{"A"});
    EXPECT_EQ(Visible(), "100");
    EXPECT_FALSE(Page::IsAnimating());
}

// Stepping back moves the index and keeps the list: after A, B and Back() the entries are still A
// and B, with index 0. The next Show() drops the entries behind the index before it appends, which
// turns A, B into A, C.
TEST_F(PageTest, BackShowsThePreviousPageAndALaterShowDropsWhatCameAfterIt) {
    Page::Back();
    EXPECT_TRUE(shown.empty());
    Page::Get("A")->Show(true);
    Page::Back();
    EXPECT_EQ(shown, std::vector<std::string>{"A"}) << "a one-entry history has nothing behind it";
    Page::Get("B")->Show(true);
    Page::Back();
    EXPECT_EQ(Page::current()->ID(), "A");
    EXPECT_EQ(HistoryIDs(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Page::HistoryIndex(), 0);
    Settle();
    Page::Get("C")->Show(true);
    EXPECT_EQ(HistoryIDs(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Visible(), "001");
}

TEST_F(PageTest, HistoryStepsAreDroppedWhileAnimatingAndHistoryBackLeavesThePanelsAlone) {
    Page::Get("A")->Show(true);
    Page::Get("B")->Show(true);
    // A token taken by hand acts as a running animation. The steps back asked meanwhile are lost,
    // not queued, so B is still current.
    const auto busy = Page::NewActiveAnimation();
    Page::Back();
    Page::HistoryBack();
    EXPECT_EQ(Page::current()->ID(), "B");
    busy->Dispose();
    busy->Dispose();
    // HistoryBack() moves only the history: A becomes current while B's panel stays visible and
    // onShow is not raised.
    Page::HistoryBack();
    EXPECT_EQ(Page::current()->ID(), "A");
    EXPECT_EQ(Visible(), "010");
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PageTest, ATokenWhoseHolderDiesNoLongerKeepsTheUIBusy) {
    // No Dispose() is called here: the token is released because its last owner is destroyed. The
    // same must hold for a panel destroyed in mid-clip.
    struct Screen {
        std::shared_ptr<Korvane::UI::ActiveAnimation> token = Page::NewActiveAnimation();
    };
    auto screen = std::make_unique<Screen>();
    EXPECT_TRUE(Page::IsAnimating());
    screen.reset();
    EXPECT_FALSE(Page::IsAnimating());

    Page::Get("A")->Show();
    EXPECT_TRUE(first->isPlaying());
    Engine::GameObject::DestroyImmediate(first->gameObject());
    first.reset();
    EXPECT_FALSE(Page::IsAnimating());
}

TEST_F(PageTest, APanelSwitchedOffMidAnimationGivesItsTokenBack) {
    Page::Get("A")->Show();
    ASSERT_TRUE(Page::IsAnimating());
    // The object is switched off behind the page's back, so the token has to be released at once,
    // without a frame in between. Otherwise the queue would wait for a clip that no longer
    // advances.
    first->gameObject()->SetActive(false);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(Page::IsAnimating());
}

TEST_F(PageTest, APanelWhoseAnimatorIsSwitchedOffMidClipEndsItsAnimationAndTheNextPageRuns) {
    Page::Get("A")->Show();
    Frame();
    ASSERT_TRUE(first->isPlaying());
    // A switched-off animator keeps its playback frozen: the clip would never end.
    first->animator()->SetEnabled(false);
    Page::Get("B")->Show();
    // With clips of 15 frames, one frame before the switch and three after it cannot finish the
    // clip, so the animation's end must come from the disabled animator and not from the clip's
    // length.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B"}));
    Settle();
    EXPECT_FALSE(Page::IsAnimating());
    EXPECT_EQ(Visible(), "010");
}

// Exceptions are caught callback by callback: the panels still change, and a handler added after
// the throwing one still gets its call.
TEST_F(PageTest, AThrowingExtensionOrHandlerIsLoggedAndTheShowStillFinishes) {
    struct Throwing : Korvane::UI::PageExtension {
        void OnShow() override { throw std::runtime_error("extension failed"); }
    };
    const auto page = Page::Get("B");
    page->extensions.push_back(std::make_shared<Throwing>());
    Page::onShow().Add([](const std::shared_ptr<Page>&) { throw std::runtime_error("handler failed"); });
    std::vector<std::string> late;
    Page::onShow().Add([&late](const std::shared_ptr<Page>& shownPage) { late.push_back(shownPage->ID()); });
    page->Show(true);
    EXPECT_EQ(Visible(), "010");
    EXPECT_EQ(late, std::vector<std::string>{"B"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "extension failed"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "handler failed"));
}

TEST_F(PageTest, ModesDecideWhichPanelsChange) {
    // In these cases mode 0 switches a panel off, 1 switches it on and 2 leaves it as it was. An
    // entry overrides defaultMode for its link ID, so {3, 0} with default "1" turns "001" into
    // "110". Entries apply in order: {1, 1} followed by {1, 0} leaves the first panel off.
    struct Case {
        std::string name;
        std::string defaultMode;
        std::vector<std::pair<int, int>> entries;
        std::string before;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"ignore by default changes only the listed panels", "2", {{2, 1}}, "101", "111"},
        {"a panel listed twice takes its last mode", "2", {{1, 1}, {1, 0}}, "110", "010"},
        {"enable by default shows all but the disabled", "1", {{3, 0}}, "001", "110"},
        {"an unknown link ID is skipped", "0", {{9, 1}, {2, 1}}, "111", "010"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Every case defines a page "P" of its own, so the current page and history of the case
        // before must be gone first.
        Page::Reset();
        for (std::size_t index = 0; index < 3; ++index)
            std::vector{first, second, third}[index]->gameObject()->SetActive(test.before[index] == '1');
        std::string entries;
        for (const auto& [link, mode] : test.entries)
            entries += std::string(entries.empty() ? "" : ",\n") +
                       "{\"type\":\"Korvane.UI.Page+PanelInfo\",\"linkID\":\"" + std::to_string(link) +
                       "\",\"mode\":\"" + std::to_string(mode) + "\"}";
        Catalogue("{\"type\":\"Korvane.UI.Page\",\"ID\":\"P\",\"defaultMode\":\"" + test.defaultMode +
                  "\",\"panels\":{\n" + entries + "\n}}");
        Page::Initialize();
        Page::Get("P")->Show(true);
        EXPECT_EQ(Visible(), test.after);
    }
}

TEST_F(PageTest, AShowAskedBeforeInitialisationWaitsForIt) {
    // From Reset() until the launch the UI counts as animating. The show is therefore queued
    // although it is immediate, while Back() is dropped and leaves the queue at one.
    Page::Reset();
    Catalogue(Record("A", {1}) + ",\n" + Record("B", {2}, 2));
    EXPECT_TRUE(Page::IsAnimating());
    Page::Get("A")->Show(true);
    Page::Back();
    Frames(3);
    EXPECT_EQ(Visible(), "000");
    EXPECT_EQ(Page::QueueCount(), 1u);
    // The queue takes its first step as it starts, before the launch shows the default page.
    Page::OnLaunch();
    // A has left the queue first. Being immediate it takes no token, so the default page B can
    // follow within the same OnLaunch() call.
    EXPECT_EQ(Page::QueueCount(), 0u);
    EXPECT_EQ(HistoryIDs(), (std::vector<std::string>{"A", "B"}));
    Settle();
    EXPECT_EQ(Visible(), "010");
}

TEST_F(PageTest, AnImmediateShowJumpsToTheClipsEndWithoutAToken) {
    Page::Get("A")->Show(true);
    EXPECT_EQ(Visible(), "100");
    EXPECT_FALSE(Page::IsAnimating());
    Frame();
    EXPECT_FALSE(first->animator()->IsPlaying());
}

TEST_F(PageTest, ASamplerPanelRunsItsClipInRealTimeWhateverTheTimeScale) {
    auto object = Engine::GameObject::CreateWithRectTransform("Sampled");
    auto sampler = object->AddComponent<Korvane::AnimationSampler>();
    sampler->clip(Clip("Slide", 0.2f));
    auto panel = std::make_shared<UIPanel>();
    panel->linkID = 4;
    object->AddComponent(panel);
    object->SetActive(false);
    // Scaled time now stands still, so only real time can move the sampler. The scale is global
    // and is put back on the last line, which is reached even after a failed EXPECT.
    Engine::Time::SetTimeScale(0);
    panel->SetVisible(true);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(sampler->Time(), 0);
    Frames(6);
    EXPECT_TRUE(panel->isPlaying());
    Frames(8);
    EXPECT_FALSE(panel->isPlaying());
    // Time() gives the played share of the clip, not seconds: it ends at 1 for a clip of 0.2
    // seconds.
    EXPECT_FLOAT_EQ(sampler->Time(), 1);
    Engine::Time::SetTimeScale(1);
}

TEST_F(PageTest, ARecordReadBackBehavesLikeTheRecordWritten) {
    Page page;
    page.ID("Settings");
    page.defaultMode = Page::Mode::Enable;
    for (const int link : {1, 2}) {
        auto entry = std::make_shared<Page::PanelInfo>();
        entry->linkID = link;
        // Link 1 gets the page's default mode and link 2 another, so writing leaves out the first
        // entry and reading gives back only one.
        entry->mode = link == 1 ? Page::Mode::Enable : Page::Mode::Ignore;
        page.panels.push_back(entry);
    }
    auto tag = std::make_shared<Korvane::UI::PageTag>();
    tag->tag = "Menu";
    page.extensions.push_back(tag);
    const std::string text = Korvane::Serialization::Serializator::ToTextData(page);
    EXPECT_EQ(text.find("\"linkID\":\"1\""), std::string::npos) << "entries equal to the default are not written";
    Page read;
    Korvane::Serialization::Serializator::FromTextData(read, text);
    EXPECT_EQ(read.ID(), "Settings");
    EXPECT_EQ(read.defaultMode, Page::Mode::Enable);
    ASSERT_EQ(read.panels.size(), 1u);
    EXPECT_EQ(read.panels[0]->linkID, 2);
    EXPECT_EQ(read.panels[0]->mode, Page::Mode::Ignore);
    ASSERT_EQ(read.extensions.size(), 1u);
    // Tags match without regard to case, unlike page IDs and panel names.
    EXPECT_TRUE(Korvane::UI::PageTagExtensions::HasTag(read, "menu"));
    EXPECT_FALSE(Korvane::UI::PageTagExtensions::HasTag(read, ""));
}

TEST_F(PageTest, PagesAndPanelsAreFoundByTagAndName) {
    EXPECT_EQ(Page::GetDefault()->ID(), "All");
    EXPECT_EQ(Page::GetCurrent()->ID(), "All") << "without history the default page is current";
    EXPECT_EQ(Page::GetPanel("Second"), second);
    EXPECT_EQ(Page::GetPanel("second"), nullptr);
    EXPECT_EQ(Page::Get("a"), nullptr);
    EXPECT_EQ(Page::GetWithTag("Menu"), nullptr);
}

} // namespace
