/*
 * Checks popups that open and close through clips on a panel of their own, or switch at once when
 * they have none. Popup() builds a closed popup, the tests call Show() and Close(), and Settle()
 * runs frames until the clips are over. While it opens, a popup keeps the UI busy in the same way
 * as a page does, which is why a page change has to wait for it.
 */
#include "framework/ui/popups/PopupPage.h"

#include "framework/ui/UIRefresh.h"
#include "framework/ui/audio/ContentSound.h"
#include "tests/framework/ui/PageFixture.h"

#include <gtest/gtest.h>

namespace {

using Korvane::PopupPages::PopupPage;
using Korvane::UI::Page;

/// A popup that refreshes with the UI.
struct RefreshedPopup : PopupPage, Korvane::UI::IUIRefresh {
    int refreshed = 0;
    bool visible() const override { return IsShown(); }
    void Refresh() override { ++refreshed; }
};

class PopupPageTest : public UITesting::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        PopupPage::ResetRegistry();
    }
    void TearDown() override {
        PopupPage::ResetRegistry();
        PageFixture::TearDown();
    }
    /// A closed popup on a panel of its own (link ID 10 + n), with the "Show" and "Hide" sounds.
    template <class P = PopupPage> std::shared_ptr<P> Popup(const std::string& id, bool withPanel = true) {
        // The counter is kept per type P and lives through the whole run, so link IDs differ among
        // popups of one type. The first of each type gets 11.
        static int count = 0;
        auto object = Engine::GameObject::CreateWithRectTransform(id);
        if (withPanel) {
            auto animator = object->AddComponent<Korvane::ContentAnimator>();
            animator->clips = {{"Show", false, Clip("Show", 0.25f)}, {"Hide", false, Clip("Hide", 0.25f)}};
            auto sound = object->AddComponent<Korvane::ContentSound>();
            sound->clips = {{"Show", "Show"}, {"Hide", "Hide"}};
            auto panel = std::make_shared<Korvane::UIPanel>();
            panel->linkID = 10 + ++count;
            object->AddComponent(panel);
        }
        auto popup = std::make_shared<P>();
        // The ID is set before the popup is attached, so it is in place when the popup enters the
        // registry under it.
        popup->popupPageID = id;
        object->AddComponent(popup);
        object->SetActive(false);
        return popup;
    }
};

TEST_F(PopupPageTest, OpeningAndClosingTwiceChangeNothingTheSecondTime) {
    const auto popup = Popup<RefreshedPopup>("Pause");
    Korvane::UI::UIRefresh::Reset();
    popup->Close();
    EXPECT_EQ(Korvane::UI::UIRefresh::Count(), 0u);
    popup->Show();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(Page::HasActiveAnimations());
    EXPECT_EQ(Korvane::UI::UIRefresh::Count(), 1u);
    popup->Show();
    EXPECT_EQ(Korvane::UI::UIRefresh::Count(), 1u);
    Settle();
    Korvane::UI::UIRefresh::Invoke();
    EXPECT_EQ(popup->refreshed, 1);
    // Closing ends the refresh registration at once, while the hide clip still has to play before
    // IsShown() turns false.
    popup->Close();
    EXPECT_EQ(Korvane::UI::UIRefresh::Count(), 0u);
    Settle();
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(PopupPageTest, AnImmediateCloseHidesAtOnceAndStillSounds) {
    const auto popup = Popup("Settings");
    popup->Show();
    Settle();
    // Drops the sound of the opening, so that only the closing sound can appear in Played().
    Engine::Audio::ClearEvents();
    popup->Close(true);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(Page::HasActiveAnimations());
    Frame();
    EXPECT_EQ(Played(), std::vector<std::string>{"hide"});
}

TEST_F(PopupPageTest, AnAnimatedCloseWaitsForTheHideClipAndACloseDuringShowWaitsForTheShow) {
    const auto popup = Popup("Reward");
    popup->Show();
    Frames(5);
    // The close comes five frames into the show clip and must not cut it short. With clips of 15
    // frames the later bound is 25, more than one clip, so the hide clip has to follow the show
    // clip and not overlap it.
    popup->Close();
    Frames(5);
    EXPECT_TRUE(popup->panel()->animator()->IsPlaying("Show"));
    const int frames = Settle();
    EXPECT_GE(frames, 2 * clipFrames - 5);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(PopupPageTest, APageChangeAskedWhileAPopupOpensWaitsForIt) {
    Catalogue(Record("Lobby", {}));
    Page::Initialize();
    const auto popup = Popup("Shop");
    popup->Show();
    Page::Get("Lobby")->Show();
    EXPECT_EQ(Page::QueueCount(), 1u);
    Settle();
    EXPECT_EQ(Page::current(), nullptr);
    // Settle() ended with the popup's clip; the queued page runs in the next frame, which begins
    // idle.
    Frame();
    EXPECT_EQ(Page::current()->ID(), "Lobby");
    EXPECT_TRUE(popup->IsShown()) << "a page leaves the popups alone";
}

// The second "Same" replaces the first in the registry. Without a panel there is no clip to wait
// for, so no token is taken.
TEST_F(PopupPageTest, TheRegistryKeepsTheLastPopupOfAnIDAndPopupsWithoutAPanelSwitchAtOnce) {
    const auto first = Popup("Same", false);
    const auto second = Popup("Same", false);
    const auto other = Popup("Other", false);
    EXPECT_EQ(PopupPage::ByID("Same"), second);
    EXPECT_EQ(PopupPage::Any(), second);
    EXPECT_EQ(PopupPage::ByID("Missing"), nullptr);
    other->Show();
    EXPECT_TRUE(other->IsShown());
    EXPECT_FALSE(Page::HasActiveAnimations());
    other->Close();
    EXPECT_FALSE(other->IsShown());
}

} // namespace
