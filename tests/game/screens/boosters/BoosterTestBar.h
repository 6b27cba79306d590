#pragma once

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/gameplay/boosters/BoosterServicesLink.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/shop/BuyPopup.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ScreensTest {

/// A booster bar of the scene that offers the listed in-level boosters and keeps what the field
/// hands it, so a test can press an icon as the bar's button would.
class BoosterTestBar final : public Korvane::Behaviour, public KMatchThree::Core::IFieldBoosterBar {
public:
    std::vector<std::string> offered;
    std::vector<std::shared_ptr<KMatchThree::Core::FieldBooster>> shown;
    int clears = 0;

    std::vector<std::string> BoosterIDs() const override { return offered; }
    void SetList(const std::vector<std::shared_ptr<KMatchThree::Core::FieldBooster>>& boosters) override {
        shown = boosters;
    }
    void ClearBooseter() override {
        shown.clear();
        ++clears;
    }
    std::shared_ptr<KMatchThree::Core::FieldBooster> Find(const std::string& id) const {
        for (const auto& booster : shown)
            if (booster->ID() == id) return booster;
        return nullptr;
    }

    /// A bar registered under the bars' behaviour id.
    static std::shared_ptr<BoosterTestBar> Make(std::vector<std::string> ids) {
        auto bar = std::make_shared<BoosterTestBar>();
        bar->offered = std::move(ids);
        bar->contextTag({KMatchThree::Core::BoosterScreens::boosterContainerID, false});
        Engine::GameObject::Create("BoosterBar")->AddComponent(bar);
        Korvane::Behaviour::Register(bar);
        return bar;
    }
};

/// The level screen's buy popup while it shows; none otherwise.
inline std::shared_ptr<BuyPopup> ShownBuyPopup() {
    const auto popup = std::dynamic_pointer_cast<BuyPopup>(
        Korvane::PopupPages::PopupPage::ByID(KMatchThree::Core::BoosterScreens::buyPopupID));
    return popup && popup->IsShown() ? popup : nullptr;
}

/// The pack the shown buy popup sells, "" while none shows.
inline std::string OfferedPack() {
    const auto popup = ShownBuyPopup();
    return popup && popup->shopPack ? popup->shopPack->ID() : std::string();
}

/// The player's items and the play log's booster counters, as the meta game and the online library
/// keep them, installed into the boosters' link for one test.
struct BoosterLedger {
    std::map<std::string, std::int32_t, std::less<>> held;
    std::array<std::int32_t, 3> logged{};
    int dirty = 0;

    void Install() {
        using KMatchThree::Core::BoosterServicesLink;
        BoosterServicesLink::InstallInventory({
            [this](std::string_view id) {
                const auto found = held.find(id);
                return found == held.end() ? 0 : found->second;
            },
            [this](std::string_view id, std::int32_t count) {
                auto& value = held[std::string(id)];
                value = std::max(0, value - count);
            },
            [this](std::string_view id, std::int32_t count) { held[std::string(id)] += count; },
            [this] { ++dirty; },
        });
        BoosterServicesLink::InstallPlayLog([this](std::int32_t number) {
            if (number >= 0 && number < 3) ++logged[static_cast<std::size_t>(number)];
        });
    }
    static void Uninstall() {
        KMatchThree::Core::BoosterServicesLink::InstallInventory({});
        KMatchThree::Core::BoosterServicesLink::InstallPlayLog({});
        KMatchThree::Core::LevelBooster::useBoosterIDs.clear();
        KMatchThree::Core::LevelBooster::freeBoosterIDs.clear();
        KMatchThree::Core::LevelBooster::infiniteBoosterIDs.clear();
        KMatchThree::Core::LevelBooster::enableUseBooster = false;
    }
};

} // namespace ScreensTest
