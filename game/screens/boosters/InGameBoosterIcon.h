#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class CanvasGroup;
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {
class FieldBooster;
} // namespace KMatchThree::Core

namespace KMatchThree {

/// One in-level booster in the booster bar: its picture, its stock or the unlimited mark, a lock with
/// the unlock level, a tutorial notice and a hint light. Its parts are child objects found by name.
class InGameBoosterIcon : public Korvane::Behaviour {
public:
    /// The booster shown.
    std::shared_ptr<Core::FieldBooster> mBooster;
    /// Locked below the booster's open level.
    bool IsLock = false;
    /// The stock held.
    std::int32_t boosterCount = 0;

    /// Shows the booster: its picture, lock and stock; enabled and visible.
    void SetInfo(const std::shared_ptr<Core::FieldBooster>& booster);
    /// Shows the unlimited mark, or the stock with "+" when none is held.
    void UpdateCount();
    /// On: visible and touchable; off: invisible and letting touches through.
    void ButtonEnable(bool on);
    /// Only the icon of that booster stays; its notice and light go out.
    void SetUseBooster(const std::string& boosterID);
    /// Only the icon of that booster stays; every icon shows the tutorial notice.
    void SetHighlight(const std::string& boosterID);
    /// The icon's transform when it shows that booster; none otherwise.
    std::shared_ptr<Engine::Transform> GetTransform(const std::string& boosterID) const;
    /// Hides the unlock toast.
    void ClearToastMsg();
    /// An unlocked icon shows its hint light exactly when on.
    void LightOn(bool on);
    /// The icon's button: a locked icon tells its unlock level, an unlocked one clicks its booster.
    void OnClickUse();

    /// The child object of that name, or none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& name) const;

protected:
    /// Binds the icon's button.
    void OnInitialize() override;

private:
    std::shared_ptr<Engine::CanvasGroup> Group();
    void SetActive(const std::string& part, bool on) const;
    std::weak_ptr<Engine::CanvasGroup> canvasGroup;
};

} // namespace KMatchThree
