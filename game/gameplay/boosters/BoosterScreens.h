#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class Booster;
class FieldBooster;

/// The screens the boosters drive, which live in the screen libraries above the gameplay: each is a
/// behaviour or popup there that also implements its interface here. The boosters find them by their
/// ids and talk to them only through these interfaces.
struct BoosterScreens {
    /// Popup id of the booster buy popup.
    static constexpr const char* buyPopupID = "BuyBoosterPopup";
    /// Popup id of the popup shown while an in-level booster waits for its target.
    static constexpr const char* usePopupID = "InGameBoosterUse";
    /// Behaviour id of the in-level booster bars.
    static constexpr const char* boosterContainerID = "InGameBoosterContainer";
};

/// The buy popup of one booster (the shop fills it): it sells packs of the booster and tells whether
/// one was bought.
class IBoosterBuyPopup {
public:
    virtual ~IBoosterBuyPopup() = default;
    /// Shows the booster with its title and description; onReturn (when set) hears whether it was bought.
    virtual void SetBooster(const std::shared_ptr<Booster>& booster, const std::string& title,
                            const std::string& description, std::function<void(bool)> onReturn) = 0;
};

/// The popup that names the in-level booster in use.
class IBoosterUsePopup {
public:
    virtual ~IBoosterUsePopup() = default;
    /// Shows the booster in use.
    virtual void SetUseBooster(const std::shared_ptr<FieldBooster>& booster) = 0;
};

/// An in-level booster bar.
class IFieldBoosterBar {
public:
    virtual ~IFieldBoosterBar() = default;
    /// The IDs of the in-level boosters the bar offers, in the scene's order.
    virtual std::vector<std::string> BoosterIDs() const = 0;
    /// Shows one icon per booster of the level.
    virtual void SetList(const std::vector<std::shared_ptr<FieldBooster>>& boosters) = 0;
    /// Hides every icon.
    virtual void ClearBooseter() = 0;
};

} // namespace KMatchThree::Core
