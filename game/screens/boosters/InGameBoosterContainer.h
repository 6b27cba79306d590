#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/ui/UIRefresh.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/levelscripts/highlight/HighlightPopup.h"
#include "game/levelscripts/limitations/IBoosterBarLight.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree {

class InGameBoosterIcon;

/// The in-level booster bar: one icon per in-level booster of the level, made from the icon template
/// and reused once hidden.
class InGameBoosterContainer : public Korvane::Behaviour,
                               public Korvane::UI::IUIRefresh,
                               public Core::IFieldBoosterBar,
                               public Core::IBoosterBarLight,
                               public Core::IBoosterBarHighlight {
public:
    /// The IDs of the boosters the bar offers, in order (the scene's value "boosterIDs", comma separated).
    std::vector<std::string> boosterIDs;
    /// The template the icons are made from.
    std::string templateName = "InGameBoosterIcon";
    /// The icons, in creation order.
    std::vector<std::shared_ptr<InGameBoosterIcon>> items;

    /// The bars of the scene.
    static std::vector<std::shared_ptr<InGameBoosterContainer>> All();

    std::vector<std::string> BoosterIDs() const override { return boosterIDs; }
    /// Fills icons from the last booster to the first, reusing hidden icons first.
    void SetList(const std::vector<std::shared_ptr<Core::FieldBooster>>& boosters) override;
    /// Hides every icon.
    void ClearBooseter() override;
    /// Every icon's SetUseBooster.
    void SetUseBooster(const std::string& boosterID);
    /// Every icon's SetHighlight.
    void SetHighlight(const std::string& boosterID) override;
    /// Whether the level-content catalogue holds an in-level booster of that ID.
    bool IsFieldBooster(const std::string& boosterID) const override;
    /// The transform of the first icon showing that booster, or none.
    std::shared_ptr<Engine::Transform> GetBoosterTransform(const std::string& boosterID) const;
    /// Hides every icon's unlock toast.
    void ClearToastMsg();
    /// Every icon's hint light.
    void LightOn(bool on) override;
    /// Every icon's count.
    void Refresh() override;
    /// Active and enabled.
    bool visible() const override { return isActiveAndEnabled(); }
    /// Reads "boosterIDs" and "template".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::shared_ptr<InGameBoosterIcon> FreeIcon();
};

} // namespace KMatchThree
