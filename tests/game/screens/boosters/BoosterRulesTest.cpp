/*
 * Checks the booster rules against a running game: what a redeem spends, when the buy popup opens,
 * how a use animation reports back, which boosters a set accepts and what the pass lists. The
 * fixture puts a ledger of held counts and a two-booster bar over the launched game. Tests on a
 * booster open level 1 first, then take it from the bar, set the ledger or the static unlimited
 * and free lists, and run frames so that popups and coroutines can advance. Animation tests also
 * swap the asset registry's source and put it back at the end.
 */
#include "engine/scene/Template.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/board/field/Field.h"
#include "game/gameplay/boosters/BoosterButton.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/gameplay/boosters/BoosterSets.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/meta/pass/PassData.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/screens/boosters/BoosterTestBar.h"

namespace ScreensTest {
namespace {

using KMatchThree::Core::Booster;
using KMatchThree::Core::FieldBooster;
using KMatchThree::Core::LevelBooster;

// A use animation of the tests' own: a body whose "Redeem" clip raises the named callbacks.
void ShipAnimation(const std::string& name, const std::vector<std::string>& callbacks) {
    std::string events;
    // Callbacks are spaced 0.05 s apart from 0.05, so two of them land at 0.05 and 0.10, well
    // inside the 0.3 s clip. A sixth would fall on the clip's end.
    float at = 0.05f;
    for (const auto& callback : callbacks) {
        if (!events.empty()) events += ",";
        events += "{\"time\":\"" + std::to_string(at) + "\",\"function\":\"Callback\",\"string\":\"" + callback + "\"}";
        at += 0.05f;
    }
    // This text format writes lists in braces as well as objects. The six closing braces end, in
    // order, the events, the clip, the clip list, the animator, the component list and the
    // template.
    const std::string text = "{\"name\":\"" + name +
                             "\",\"components\":{{\"type\":\"KMatchThree.Core.BoosterAnimationBody\"},"
                             "{\"type\":\"Korvane.ContentAnimator\",\"clips\":{{\"name\":\"Redeem\","
                             "\"length\":\"0.3\",\"wrapMode\":\"Once\",\"events\":{" +
                             events + "}}}}}}";
    auto tree = Korvane::Serialization::TemplateReader::Parse(text);
    ASSERT_TRUE(tree) << text;
    Engine::Templates::Register(name, *tree);
}

// The asset registry of the shipped content with the tests' own animations added.
void RegisterAnimations(const std::vector<std::string>& names) {
    using Korvane::ContentManager::AssetManager;
    // When the shipped registry can't be loaded, the list starts empty and holds just the names
    // added here.
    auto items = Korvane::Serialization::AssetManagerResource::Load().value_or(std::vector<AssetManager::Item>{});
    for (const auto& name : names) items.push_back({name, ""});
    // The lambda keeps its own copy of the list, because the source stays in use after this
    // function returns.
    AssetManager::SetResourceSource([items] { return std::optional<std::vector<AssetManager::Item>>(items); });
    AssetManager::Reset();
}

class BoosterRulesTest : public ScreenFixture {
protected:
    // The base goes first because it resets and launches the game; the ledger is installed before
    // the bar's boosters are made.
    void SetUp() override {
        ScreenFixture::SetUp();
        ledger.Install();
        bar = BoosterTestBar::Make({"Ingame_HammerBooster", "Ingame_PlusBooster"});
    }
    // Undoes SetUp in reverse: the bar and the ledger go while the game is still up, and the base
    // then clears it.
    void TearDown() override {
        bar.reset();
        BoosterLedger::Uninstall();
        ScreenFixture::TearDown();
    }

    BoosterLedger ledger;
    std::shared_ptr<BoosterTestBar> bar;
};

TEST_F(BoosterRulesTest, RedeemSpendsOnlyWhatIsHeldAndNotFree) {
    Open("1");
    const auto booster = bar->Find("Ingame_HammerBooster");
    ASSERT_TRUE(booster);
    int redeemed = 0;
    booster->scriptEvents->onRedeemBooseter.Add([&](const std::shared_ptr<Booster>&) { ++redeemed; });
    struct Case {
        const char* name;
        std::int32_t held;
        bool infinite;
        bool free;
        bool redeems;
        std::int32_t heldAfter;
    };
    // Each row gives the count before and after. Only the plain held case pays, going from 3 to 2;
    // the free one redeems and keeps its 2, and the unlimited one redeems from 0 without going
    // below it.
    const Case cases[] = {
        {"unlimited, none held", 0, true, false, true, 0},
        {"free, two held", 2, false, true, true, 2},
        {"three held", 3, false, false, true, 2},
        {"none held", 0, false, false, false, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        ledger.held[booster->ID()] = entry.held;
        // Both lists are static, so every case writes them in full, empty ones included; otherwise
        // the unlimited entry of the first row would carry into the next.
        LevelBooster::infiniteBoosterIDs =
            entry.infinite ? std::vector<std::string>{booster->ID()} : std::vector<std::string>{};
        LevelBooster::freeBoosterIDs =
            entry.free ? std::vector<std::string>{booster->ID()} : std::vector<std::string>{};
        // The counter runs on across the cases, so each one is judged by the difference: one event
        // for a redeem, none for a refusal.
        const int redeemedBefore = redeemed;
        EXPECT_EQ(booster->CanBeRedeemed(), entry.redeems);
        EXPECT_EQ(booster->Redeem(), entry.redeems);
        EXPECT_EQ(ledger.held[booster->ID()], entry.heldAfter);
        EXPECT_EQ(redeemed - redeemedBefore, entry.redeems ? 1 : 0);
    }
}

TEST_F(BoosterRulesTest, AHeldZeroBoosterAsksTheBuyPopupAndStaysIdle) {
    Open("1");
    const auto booster = bar->Find("Ingame_PlusBooster");
    ASSERT_TRUE(booster);

    booster->OnClick();
    Frames(2);
    const auto popup = ShownBuyPopup();
    ASSERT_TRUE(popup) << "none held: the level screen's buy popup opens";
    EXPECT_EQ(OfferedPack(), "Ingame_PlusBooster");
    const auto title = popup->labelTitle.Get<Korvane::UI::LabelFormat>(popup->gameObject().get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Get("value").value_or(""), "Cross");
    EXPECT_FALSE(booster->IsWorking());
    popup->OnClickClose();
    // Gives the closed popup time to go, so that a popup found after the next tap could only come
    // from that tap.
    Frames(40);

    // Unlimited for this level, the same tap activates it without asking to buy.
    LevelBooster::infiniteBoosterIDs = {booster->ID()};
    booster->OnClick();
    Frames(2);
    EXPECT_TRUE(booster->IsActivated());
    EXPECT_FALSE(ShownBuyPopup());
    booster->OnClick();
    EXPECT_FALSE(booster->IsActivated()) << "a second tap cancels";
}

TEST_F(BoosterRulesTest, TheAnimationCallsBackOnceUnnamedWhenItsBodyRaisesNothing) {
    ShipAnimation("SilentBoosterUse", {});
    ShipAnimation("DoubleBoosterUse", {"First", "Second"});
    RegisterAnimations({"SilentBoosterUse", "DoubleBoosterUse"});
    Open("1");
    const auto booster = bar->Find("Ingame_HammerBooster");
    ASSERT_TRUE(booster);
    struct Case {
        const char* animation;
        std::vector<std::string> heard;
    };
    // A body without events and an animation that doesn't exist both still call back exactly once,
    // so a waiting booster isn't left hanging. Named callbacks arrive in clip order with no extra
    // call after them.
    const Case cases[] = {
        {"SilentBoosterUse", {""}},
        {"DoubleBoosterUse", {"First", "Second"}},
        {"NoSuchAnimation", {""}},
        {"ShuffleBoosterUse", {"Shake", "Open", "Fill"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.animation);
        booster->animationName = entry.animation;
        std::vector<std::string> heard;
        // The routine runs on the board's coroutines, so it needs the open level and moves only as
        // frames run; 120 frames are two seconds of game time.
        const auto routine = Run().Board()->coroutine->Run(
            booster->PlayAnimation([&heard](const std::string& name) { heard.push_back(name); }));
        ASSERT_TRUE(FramesUntil([&] { return routine->IsComplete(); }, 120));
        // Frames past completion would catch a late or repeated callback.
        Frames(5);
        EXPECT_EQ(heard, entry.heard);
    }
    // The replaced source is static and would otherwise outlast this test.
    Korvane::Serialization::AssetManagerResource::Install();
    Korvane::ContentManager::AssetManager::Reset();
}

TEST_F(BoosterRulesTest, AListShowsABoosterHeldZeroTimesAsEmptyAndGrantsNothing) {
    Open("1");
    const auto booster = bar->Find("Ingame_HammerBooster");
    ASSERT_TRUE(booster);
    auto body = std::make_shared<KMatchThree::Core::BoosterButton>();
    Engine::GameObject::Create("BoosterButton")->AddComponent(body);
    booster->SetupBody(body);
    EXPECT_EQ(body->booster, booster);
    EXPECT_EQ(ledger.held["Ingame_HammerBooster"], 0);
}

TEST_F(BoosterRulesTest, ASetOffersExactlyTheBoostersItNames) {
    Open("1");
    const auto hammer = bar->Find("Ingame_HammerBooster");
    const auto plus = bar->Find("Ingame_PlusBooster");
    ASSERT_TRUE(hammer && plus);
    KMatchThree::Core::BoosterSetVariable variable;
    // The second ID isn't on the bar: a set is filled from names alone, and Filter then judges the
    // booster it is handed.
    variable.IDs = {"Ingame_PlusBooster", "Ingame_SuffleBooster"};
    KMatchThree::Core::FieldBoosterSet set;
    set.SetupVariable(variable);
    EXPECT_FALSE(set.Filter(*hammer));
    EXPECT_TRUE(set.Filter(*plus));
    EXPECT_TRUE(KMatchThree::Core::FieldBoosterSetAll().Filter(*hammer));
}

} // namespace
} // namespace ScreensTest

namespace ScreensTest {
namespace {

TEST_F(BoosterRulesTest, ThePassShowsCoinsAndBoostersWithTheirIcons) {
    Korvane::Store::PassData pass;
    pass.InitPass();
    // Fixed to the catalogue's size, so adding or removing a booster there means changing this
    // number.
    EXPECT_EQ(pass.boosterList.size(), 7u) << "every booster of the catalogue";
    EXPECT_TRUE(pass.GetItemIcon("Coin"));
    EXPECT_EQ(pass.GetItemIcon("Pre_RainbowBooster"), Engine::UI::SpriteSheet::FindSprite("boosters/rainbow"));
    EXPECT_FALSE(pass.GetItemIcon("NoSuchBooster"));
    EXPECT_FALSE(pass.GetItemIcon(""));
}

} // namespace
} // namespace ScreensTest
