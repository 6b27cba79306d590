/*
 * Drives the lives popups, the links that start and end a run, and the heart bar against a
 * LifeSystem of ten lives. The fixture installs that system as the shared instance, and the tests
 * change the save through PlayerData::life() or go through the system and the links. Popups open
 * on the fixture's host, and the tests read the outcome from the active elements found under it.
 * They let frames run before looking, since the popups do their work over frames. With the clock
 * standing still, no life recovers unless a test moves the save's own dates.
 */
#include "tests/game/meta/settings/SettingsFixture.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/animation/animator/AnimationSampler.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/gameplay/pipeline/LevelServicesLink.h"
#include "game/levelscripts/space/PuzzleSpaceLink.h"
#include "game/meta/clock/TimeSource.h"
#include "game/meta/lives/LifeBarView.h"
#include "game/meta/lives/LifePopups.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/lives/LifeSystemData.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using KMatchThree::Meta::PlayerData;
using Korvane::Features::LifeSystem;

/// A clock that stands still unless moved.
class StillTime final : public KMatchThree::Meta::TimeSource {
public:
    // Counted in the units of Korvane::TimeSpan, so a span's count() can be subtracted from it
    // directly. The no-life notice test repeats this literal to place its last burn and has to
    // change together with it.
    std::int64_t universal = 639'000'000'000'000'000;
    std::chrono::steady_clock::time_point monotonic{};
    bool HasTime() const override { return true; }
    Korvane::DateTime UtcNow() const override { return {universal, Korvane::DateTimeKind::Utc}; }
    std::chrono::steady_clock::time_point Monotonic() const override { return monotonic; }
};

/// A running lives system of ten lives on a still clock, over the shipped "Popup" host.
class LifeScreensTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        lives = std::make_shared<LifeSystem>();
        // The maximum and the clock are set before Initialize, which fills a new player's save up
        // to lifeCount. The tests below rely on starting from 10.
        lives->lifeCount = 10;
        lives->SetTimeSource(std::make_shared<StillTime>());
        LifeSystem::Install(lives);
        lives->Initialize();
    }
    void TearDown() override {
        LifeSystem::Reset();
        SettingsFixture::TearDown();
    }
    /// The warning's buttons by label.
    std::shared_ptr<Korvane::ComposedPages::ComposedButton> Button(const std::string& label) const {
        // Labels are compared as text keys such as "Popups/LoseLife/close". Inactive buttons are
        // passed over, and the first match in the host's order is returned, or null without one.
        for (const auto& element : UnderContainer(host))
            if (const auto button = std::dynamic_pointer_cast<Korvane::ComposedPages::ComposedButton>(element))
                if (Active(button) && button->GetLabel() == label) return button;
        return nullptr;
    }
    /// Runs the level's lose-life check as the level space does, pressing a button when it asks.
    std::optional<bool> Check(const std::string& press) {
        // Stays empty until the warning calls back, so an empty value means that the popup is
        // still asking.
        std::optional<bool> answer;
        Korvane::Coroutines::GlobalCoroutine::Run(
            Korvane::Features::LoseLifePopup::Warning([&answer](bool leave) { answer = leave; }));
        Settle();
        Frame();
        // With nothing at stake the answer is already there and no button is looked up, which is
        // why a caller can pass an empty label.
        if (!answer) {
            const auto button = Button(press);
            // EXPECT and a null check are used because ASSERT can't stand in a function that
            // returns a value. Without the button, the empty answer then fails the caller's
            // comparison too.
            EXPECT_TRUE(button) << press;
            if (button) button->onClick();
            Settle();
            Frames(3);
        }
        return answer;
    }

    // The same object that SetUp installs. The fixture keeps its own handle, so it outlives a test
    // that installs null.
    std::shared_ptr<LifeSystem> lives;
};

TEST_F(LifeScreensTest, LeavingWithALifeAtStakeWarnsAndLosesItOnlyWhenThePlayerLeaves) {
    EXPECT_EQ(Check(""), std::optional<bool>(true)) << "nothing at stake: the player leaves at once";

    lives->LockLife();
    // Resuming answers false and leaves the lock on, so the second Check below is asked again
    // without another LockLife. Closing then takes the count from 10 to 9 inside the warning
    // itself, as nothing here calls BurnLife.
    EXPECT_EQ(Check("Popups/LoseLife/resume"), std::optional<bool>(false));
    EXPECT_EQ(lives->Count(), 10);
    EXPECT_TRUE(PlayerData::life()->lifeLock) << "resuming keeps the life at stake";

    EXPECT_EQ(Check("Popups/LoseLife/close"), std::optional<bool>(true));
    EXPECT_EQ(lives->Count(), 9);
    EXPECT_FALSE(PlayerData::life()->lifeLock);
    EXPECT_EQ(Korvane::Features::LoseLifePopup::GetKeys().size(), 4u);
}

// The left and right ends, on the screen, of a label's drawn text and of a part's rectangle.
struct Span {
    float left = 0;
    float right = 0;
};
// Takes the left end from corner 0 and the right end from corner 2. A part without a RectTransform
// gives a span from 0 to 0.
Span WorldSpan(const Engine::GameObject& part) {
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(part.transform());
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[2].x};
}
// Measures the text rather than the label's box, taking the text as centred in it. For a box from
// 100 to 300 on the screen and 400 units wide, one unit is 0.5. A layout width of 600 at density 2
// is 300 units, or 150 on the screen, so the text spans 125 to 275.
Span DrawnText(Engine::UI::Label& label) {
    const Span box = WorldSpan(*label.gameObject());
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(label.gameObject()->transform());
    const float density = label.canvas() ? label.canvas()->scaleFactor() : 1;
    // The return value is dropped; the call has the best-fit size worked out before the layout's
    // width is read.
    label.fontSizeUsedForBestFit();
    const float units = label.lastLayout().width / density;
    const float toWorld = (box.right - box.left) / rect->rect().width;
    const float middle = (box.left + box.right) / 2;
    return {middle - units * toWorld / 2, middle + units * toWorld / 2};
}

// The longest titles the popups on this host get, in both shipped languages: each stays on the popup and clear
// of the close button in the title's corner.
TEST_F(LifeScreensTest, ThePopupTitlesFitBesideTheirCloseButton) {
    ShowOn(host, std::make_shared<Korvane::Features::LoseLifePopup>());
    std::shared_ptr<Korvane::ComposedPages::ComposedTitle> title;
    // The loop does not stop at a match, so the last active title under the host is taken.
    for (const auto& element : UnderContainer(host))
        if (const auto found = std::dynamic_pointer_cast<Korvane::ComposedPages::ComposedTitle>(element))
            if (Active(found)) title = found;
    ASSERT_TRUE(title);
    ASSERT_TRUE(title->back());
    // The close button and the title's rectangle are measured once, ahead of the loop, since
    // changing the text is not meant to move them. The label is measured again for each text.
    const Span close = WorldSpan(*title->back()->gameObject());
    const Span popup = WorldSpan(*title->gameObject());
    for (const char* text : {"Leave the level?", "No lives left", "Stufe verlassen?", "Keine Leben mehr",
                             "Zwei Spielstände gefunden", "Einen Moment bitte"}) {
        title->SetTitle(text);
        Frame();
        const auto label = title->gameObject()->GetComponentInChildren<Engine::UI::Label>();
        ASSERT_TRUE(label);
        const Span drawn = DrawnText(*label);
        EXPECT_LE(drawn.right, close.left) << text << ": the close button covers the title's end";
        EXPECT_GE(drawn.left, popup.left) << text;
        // Best fit could pass both checks above by shrinking the text until it fits. This floor
        // makes a title fail when it fits only by becoming too small.
        EXPECT_GE(label->fontSizeUsedForBestFit(), 40) << text << ": still a title's size";
    }
}

TEST_F(LifeScreensTest, TheNoLifeNoticeShowsTheTimeToTheNextLife) {
    PlayerData::life()->count = 0;
    // The burn lies 15 minutes back in an interval of 20, which leaves 5 minutes. A seconds part
    // of zero is shown as 01, hence "05:01" below.
    PlayerData::life()->lastBurn = {639'000'000'000'000'000 -
                                        std::chrono::duration_cast<Korvane::TimeSpan>(std::chrono::minutes(15)).count(),
                                    Korvane::DateTimeKind::Utc};
    ShowOn(host, std::make_shared<Korvane::Features::NoLifePopup>());
    // Collects the active texts in the host's order. The comparison covers the whole list, so an
    // extra or missing text fails as well.
    std::vector<std::string> texts;
    for (const auto& element : UnderContainer(host))
        if (const auto text = std::dynamic_pointer_cast<Korvane::ComposedPages::ComposedText>(element))
            if (Active(text)) texts.push_back(text->text());
    // Five minutes left; the lives' time text never shows zero seconds.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Popups/NoLife/message", "<mspace=0.7em><size=200%>05:01</size></mspace>"}));
    ASSERT_TRUE(Button("Popups/NoLife/close"));
}

// The level runs as the launch links them: a start takes a life, a win gives it back, a failure loses it, and
// with no life left the start is refused with the notice on the host; without lives nothing is at stake.
TEST_F(LifeScreensTest, ARunPutsALifeAtStakeAndWithoutOneTheNoticeShowsInstead) {
    using KMatchThree::Core::LevelServicesLink;
    using KMatchThree::Core::PuzzleSpaceLink;
    // Reads the save anew at each call, so it can be used before and after each step.
    const auto stake = [] { return PlayerData::life()->lifeLock; };
    ASSERT_TRUE(PuzzleSpaceLink::BeginRun());
    EXPECT_TRUE(stake());
    LevelServicesLink::UnlockLife();
    EXPECT_FALSE(stake());
    EXPECT_EQ(lives->Count(), 10) << "a won level costs nothing";
    ASSERT_TRUE(PuzzleSpaceLink::BeginRun());
    LevelServicesLink::BurnLife();
    EXPECT_EQ(lives->Count(), 9);
    EXPECT_FALSE(stake());

    // An empty count refuses the run and leaves the lock off, so a refused start can't cost a life
    // later.
    PlayerData::life()->count = 0;
    EXPECT_FALSE(PuzzleSpaceLink::BeginRun());
    Settle();
    Frame();
    EXPECT_FALSE(stake());
    ASSERT_TRUE(Button("Popups/NoLife/close")) << "the notice tells why the level does not start";

    // Unlike 0, a count of -1 does not refuse the run: the lives are filled up to lifeCount first.
    PlayerData::life()->count = -1;
    EXPECT_TRUE(PuzzleSpaceLink::BeginRun()) << "a save emptied since the launch starts with every life";
    EXPECT_EQ(lives->Count(), 10);

    LifeSystem::Install(nullptr);
    // The lock is part of the save, not of the system, and the run begun above has set it. It is
    // cleared by hand so that the next check sees what a run without a system does.
    PlayerData::life()->lifeLock = false;
    EXPECT_TRUE(PuzzleSpaceLink::BeginRun());
    LevelServicesLink::BurnLife();
    EXPECT_FALSE(stake()) << "without lives nothing is at stake";
    // Read from the save because no system is installed now. The BurnLife above has not changed
    // it.
    EXPECT_EQ(PlayerData::life()->count, 10);
}

TEST_F(LifeScreensTest, TheBarHoldsEightHeartsAndCountsTheLivesBeyondThem) {
    Engine::TemplateObject heart;
    heart.name = "TestHeart";
    heart.components.push_back({"Korvane.AnimationSampler", {}});
    Engine::Templates::Register("TestHeart", heart);

    // AddLife may go beyond the maximum: 10 + 2 gives 12 lives, shown as eight hearts and an extra
    // count of 4.
    lives->AddLife(2);
    const auto root = Engine::GameObject::CreateWithRectTransform("Lives");
    // The root stays inactive while the parts are built, so the view first becomes active with its
    // paths and template name already set.
    root->SetActive(false);
    const auto hearts = Engine::GameObject::CreateWithRectTransform("Hearts");
    hearts->transform()->SetParent(root->transform(), false);
    const auto first = Engine::GameObject::CreateWithRectTransform("Heart");
    first->transform()->SetParent(hearts->transform(), false);
    first->AddComponent<Korvane::AnimationSampler>();
    const auto extra = Engine::GameObject::CreateWithRectTransform("Extra");
    extra->transform()->SetParent(hearts->transform(), false);
    const auto extraValue = extra->AddComponent<Korvane::UI::LabelFormat>();
    for (const char* label : {"Full", "Progress", "Infinite"}) {
        const auto object = Engine::GameObject::CreateWithRectTransform(label);
        object->transform()->SetParent(root->transform(), false);
        object->AddComponent<Korvane::UI::LabelFormat>();
    }
    const auto view = root->AddComponent<Korvane::Features::LifeBarView>();
    // The paths are relative to the root that carries the view, so they must match the names and
    // nesting built above.
    view->originalLifeIcon.SetPath("Hearts/Heart");
    view->iconTemplate = "TestHeart";
    view->iconExtra.SetPath("Hearts/Extra");
    view->fullLabel.SetPath("Full");
    view->progressLabel.SetPath("Progress");
    view->infiniteLabel.SetPath("Infinite");
    root->SetActive(true);
    Frame();

    ASSERT_EQ(view->icons().size(), 8u);
    // A sampler time of 1 is a full heart; a recovering one stands at the elapsed share of its
    // interval.
    for (const auto& icon : view->icons()) EXPECT_FLOAT_EQ(icon->Time(), 1.0f);
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_EQ(extraValue->Get("value"), std::optional<std::string>("4"));
    // Index 8 means that eight siblings come first: the original heart and seven made from the
    // template. "Extra" was created right after the first heart, so the view had to move it behind
    // the new ones.
    EXPECT_EQ(extra->transform()->GetSiblingIndex(), 8) << "the count follows the last heart";
    EXPECT_TRUE(Engine::ObjectReference::Find(*root, "Full")->activeSelf());
    EXPECT_FALSE(Engine::ObjectReference::Find(*root, "Progress")->activeSelf());
}

} // namespace
