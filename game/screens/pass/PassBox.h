#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "game/screens/parts/PartPaths.h"
#include "game/screens/views/LobbyPassViews.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Korvane {
class Button;
}

namespace Korvane::UI {
class LabelFormat;
}

class PassGauge;

/// The lobby's season-pass box: the star gauge, the track badge, a dot while rewards wait, and a lock with the level
/// that opens the pass while none runs. Its button opens the pass page.
class PassBox : public Korvane::Behaviour, public KMatchThree::Core::IPassBox {
public:
    std::shared_ptr<PassGauge> passGauge;
    /// Shown while rewards wait to be claimed.
    std::shared_ptr<Engine::GameObject> goDot;
    /// The track badges.
    std::shared_ptr<Engine::GameObject> goPassFree, goPassActive;
    std::shared_ptr<Engine::GameObject> goLock;
    /// The level that opens the pass ("value").
    std::shared_ptr<Korvane::UI::LabelFormat> labelUnlockLevel;
    /// Shown instead of the unlock level when a later month's pass was started (the clock went back).
    std::shared_ptr<Engine::GameObject> goLockComplete;
    std::shared_ptr<Korvane::Button> button;
    /// Runs once an animated update has arrived.
    std::function<void()> OnFinishUpdate;

    PassBox();

    void SetInfo() override;
    void UpdateInfo(std::function<void()> onFinished) override;

    /// Reads the parts' paths: "passGauge", "goDot", "goPassFree", "goPassActive", "goLock", "labelUnlockLevel",
    /// "goLockComplete" and "button" (none: the box's own button).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    void BaseState();

    bool partsFound = false;
    KMatchThree::Screens::PartPaths parts;
};
