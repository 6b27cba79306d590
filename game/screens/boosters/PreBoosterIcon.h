#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/ui/UIRefresh.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {
class LevelBooster;
} // namespace KMatchThree::Core

namespace KMatchThree {

/// One pre-level booster slot of the level-entry panel. Its status picks its look: the child object
/// of the status's name ("Ready", "Chosen", "Locked", "Free") is shown, the others hidden.
class PreBoosterIcon : public Korvane::Behaviour, public Korvane::UI::IUIRefresh {
public:
    /// The slot's looks.
    enum Status : std::int32_t { Ready = 1, Chosen = 2, Locked = 3, Free = 4 };

    /// The booster shown.
    std::shared_ptr<Core::LevelBooster> mBooster;
    /// The slot's status.
    std::int32_t status = Ready;
    /// The stock held.
    std::int32_t boosterCount = 0;
    /// Locked below the booster's open level.
    bool isLock = false;

    /// Shows the booster, locked or ready.
    void Show(const std::shared_ptr<Core::LevelBooster>& booster, bool locked);
    /// Shows the stock, or "+" when none is held.
    void UpdateCount();
    /// The slot's button: chooses, drops, tells the unlock level or offers the buy popup.
    void OnClickUse();
    /// Grants the booster for free (a rewarded advert).
    void OnClickFree();
    /// Opens the buy popup for the booster.
    void GoBuy();
    /// Back from the buy popup: a bought booster is chosen at once.
    void OnBuyReturn(bool bought);
    /// The stock.
    std::int32_t GetCount() const { return boosterCount; }
    /// Hides the unlock toast.
    void ClearToastMsg();
    /// The count again.
    void Refresh() override { UpdateCount(); }
    /// Active and enabled.
    bool visible() const override { return isActiveAndEnabled(); }
    /// The child object at a path, or none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;

protected:
    /// Binds the slot's button.
    void OnInitialize() override;

private:
    void WriteStatus() const;
    void SetActive(const std::string& part, bool on) const;
};

} // namespace KMatchThree
