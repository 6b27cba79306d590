#include "game/meta/lives/LevelLives.h"

#include "game/gameplay/pipeline/LevelServicesLink.h"
#include "game/levelscripts/space/PuzzleSpaceLink.h"
#include "game/meta/lives/LifePopups.h"
#include "game/meta/lives/LifeSystem.h"

namespace Korvane::Features {

bool LevelLives::CanBeginRun() {
    const auto lives = LifeSystem::Get();
    return !lives || lives->Count() < 0 || lives->HasLife();
}

bool LevelLives::BeginRun() {
    const auto lives = LifeSystem::Get();
    if (!lives) return true;
    // A save emptied since the launch (the data-clear buttons) holds a new player, who starts with every life.
    if (lives->Count() < 0) lives->SetFull();
    if (!lives->HasLife()) {
        NoLifePopup::ShowOnHost();
        return false;
    }
    lives->LockLife();
    return true;
}

void LevelLives::Install() {
    auto hooks = KMatchThree::Core::PuzzleSpaceLink::hooks();
    hooks.beginRun = [] { return BeginRun(); };
    hooks.canBeginRun = [] { return CanBeginRun(); };
    KMatchThree::Core::PuzzleSpaceLink::Install(std::move(hooks));
    // Looked up at each call: the lives system starts after the hooks are installed, and may be absent.
    KMatchThree::Core::LevelServicesLink::InstallLives(
        [] {
            if (const auto lives = LifeSystem::Get()) lives->UnlockLife();
        },
        [] {
            if (const auto lives = LifeSystem::Get()) lives->BurnLife();
        });
}

} // namespace Korvane::Features
