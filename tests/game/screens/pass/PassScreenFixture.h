#pragma once

#include "tests/game/screens/RewardScreenFixture.h"

#include "engine/ui/text/Label.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"
#include "game/screens/pass/OrvantaPassPage.h"
#include "game/screens/pass/PassBox.h"
#include "game/screens/pass/PassGauge.h"
#include "game/screens/pass/PassIcon.h"
#include "game/screens/pass/PassItem.h"
#include "game/screens/pass/PassOverPopup.h"
#include "game/screens/pass/PassTemplates.h"
#include "game/screens/pass/ZirelMapPopup.h"
#include "game/screens/rewards/ChestRewardPopup.h"

#include <gtest/gtest.h>

namespace ScreensTest {

/// The reward screens' game with the season pass's page, popups and lobby box made from their templates over them,
/// the pass data initialised from the shipped catalogue as the title does; January 2026 on the hand-moved clock.
class PassScreenFixture : public RewardScreenFixture {
protected:
    void SetUp() override {
        RewardScreenFixture::SetUp();
        ASSERT_GE(KMatchThree::Screens::PassTemplates::Load(), 5u);
        std::vector<std::shared_ptr<Engine::GameObject>> made;
        // The lobby's box under the page, all under the reward popups, so the chest of a claim shows over them as in
        // the game.
        for (const char* name : {"PassBox", "ZirelPassPage", "PassOverPopup", "ZirelMapPopup"}) {
            const auto object = Engine::Templates::Instantiate(name, root->transform());
            ASSERT_TRUE(object) << name;
            object->transform()->SetSiblingIndex(static_cast<int>(made.size()));
            made.push_back(object);
        }
        for (const auto& tag : root->GetComponentsInChildren<Korvane::Utilities::ObjectTag>(true)) tag->Add();
        Korvane::RegisterMarkedBehaviours(made);
        Korvane::UI::Page::RegisterPanels();
        page = OrvantaPassPage::Find();
        ASSERT_TRUE(page);
        box = Part("PassBox") ? Part("PassBox")->GetComponent<PassBox>() : nullptr;
        ASSERT_TRUE(box);
        Data()->InitPass();
        Frames(2);
    }
    void TearDown() override {
        // The registry holds its behaviours: emptied here, the next test finds its own page, not this one.
        Korvane::Behaviour::ResetContext();
        RewardScreenFixture::TearDown();
    }

    static std::shared_ptr<Korvane::Store::PassData> Data() { return KMatchThree::Meta::PlayerData::orvantaPassData(); }
    static std::int32_t Count(const std::string& item) {
        return KMatchThree::Meta::PlayerData::inventory()->GetItemCount(item);
    }
    /// January's pass running at a tier count and stars, shown on the page up to shownLevel.
    void PassAt(std::int32_t level, std::int32_t star, std::int32_t shownLevel, std::int32_t shownStar = 0) {
        SetClock(10, 12);
        const auto data = Data();
        // As a start had left it and the page had already shown it.
        data->currentPassID = data->lastPassID = Korvane::Store::PassData::GetNowID();
        data->pass_seasons = 1;
        data->passEndDate = Korvane::Store::PassData::GetNextMonth();
        data->level = level;
        data->star = star;
        data->level_popup = shownLevel;
        data->star_popup = shownStar;
        data->restarted = false;
        page->Init();
    }
    /// Shows the page through the page manager, as the lobby's pass box does.
    void OpenPage() {
        OrvantaPass::OpenPassPage();
        Frames(2);
    }
    /// Closes the page and opens it again, as leaving it and coming back does.
    void ReopenPage() {
        page->SetVisible(false, true);
        Frames(1);
        page->SetVisible(true, true);
        Frames(2);
    }
    /// Frames until the chest reward popup has granted its reward; whether it did.
    bool UntilGranted() {
        return FramesUntil(
            [] {
                const auto chest = ChestRewardPopup::Find();
                return chest && chest->IsClaimed();
            },
            900);
    }
    /// Frames until the page's opening has ended.
    void UntilOpened() {
        ASSERT_TRUE(FramesUntil([this] { return !page->IsOpening(); }, 900)) << "the opening never ends";
    }

    std::string Row(int tier) const { return "ZirelPassPage/List/Content/Tier" + std::to_string(tier); }
    std::shared_ptr<PassItem> RowItem(int index) const { return page->passItems.at(static_cast<std::size_t>(index)); }
    std::string Text(const std::string& path) const {
        const auto part = Part(path);
        const auto label = part ? part->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    float ContentY() const { return page->scrollViewContent->anchoredPosition().y; }

    std::shared_ptr<OrvantaPassPage> page;
    std::shared_ptr<PassBox> box;
};

} // namespace ScreensTest
