#pragma once

#include "tests/game/screens/ScreenFixture.h"

#include "engine/scene/GameObject.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/launch/InitialPoint.h"
#include "game/meta/launch/Launcher.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/flow/MenuScreens.h"
#include "game/screens/links/ServerLinks.h"

#include <memory>
#include <optional>
#include <string>

namespace ScreensTest {

/// The game's screens as the executable opens them: the launched game, then the first page, the
/// title and on from there, with the server links a test installs (none: no server at all).
class MenuScreensFixture : public ScreenFixture {
protected:
    void SetUp() override {
        // A fresh process: the launch and the level catalogue are not done yet.
        KMatchThree::InitialPoint::Reset();
        KMatchThree::Launcher::Reset();
        ScreenFixture::SetUp();
        KMatchThree::Screens::ServerLinks::Installed() = {};
        ASSERT_TRUE(FramesUntil(
            [] { return KMatchThree::Launcher::IsLaunched() && KMatchThree::InitialPoint::IsLevelsLoaded(); }, 600));
    }
    void TearDown() override {
        menu.reset();
        // The store catalogue outlives a test: one that filtered it must not leave the next without packs.
        Korvane::Store::StoreItem::ResetStorage();
        KMatchThree::Screens::ServerLinks::Installed() = {};
        ScreenFixture::TearDown();
    }
    /// Builds the screens and shows the first page.
    void OpenScreens() {
        menu.emplace();
        menu->Open();
    }
    /// Frames until the page is current, at most a minute of them.
    bool WaitPage(const std::string& id) {
        return FramesUntil([&id] { return CurrentPage() == id; }, 3600);
    }
    /// A catalogue of that many levels in the base world, in place of the shipped one.
    static void Catalogue(int count) {
        auto world = std::make_shared<KMatchThree::Core::LevelWorld>(std::string(LevelManager::world_base_id));
        for (int order = 1; order <= count; ++order) {
            auto level = std::make_shared<KMatchThree::Core::LevelScriptOrdered>();
            level->order = order;
            level->worldName = world->name;
            world->levels.push_back(level);
        }
        KMatchThree::Core::LevelWorld::all() = {world};
    }
    /// Levels 1..last cleared with the stars each gets.
    static void Cleared(int last, int stars) {
        for (int order = 1; order <= last; ++order)
            KMatchThree::Meta::PlayerData::levelProgress()->SetBestStar(order, stars);
    }
    static std::int32_t Coins() { return KMatchThree::Meta::PlayerData::inventory()->GetItemCount("Coin"); }
    /// Whether the object at the path below the screens' root shows.
    bool Shown(const std::string& path) const {
        const auto part = menu ? menu->Part(path) : nullptr;
        return part && part->activeInHierarchy();
    }

    /// Presses and releases the middle of the object at the path through the pointer, as a person does; false when
    /// there is no such object showing.
    bool Tap(const std::string& path) {
        const auto part = menu ? menu->Part(path) : nullptr;
        const auto rect = part ? std::dynamic_pointer_cast<Engine::RectTransform>(part->transform()) : nullptr;
        if (!rect || !part->activeInHierarchy()) return false;
        // The menu's canvas lies over the screen: its world is the screen's pixels.
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        finger.Tap({middle.x, middle.y});
        Frames(3);
        return true;
    }

    std::optional<KMatchThree::MenuScreens> menu;
};

} // namespace ScreensTest
