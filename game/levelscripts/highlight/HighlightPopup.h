#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {

/// What the highlight popup needs of its in-level booster bar.
class IBoosterBarHighlight {
public:
    virtual ~IBoosterBarHighlight() = default;
    /// Whether the level-content catalogue holds a field booster of that ID.
    virtual bool IsFieldBooster(const std::string& boosterID) const = 0;
    /// Lights that booster's icon alone.
    virtual void SetHighlight(const std::string& boosterID) = 0;
};

} // namespace KMatchThree::Core

/// The overlay of the highlight node (the object tagged "HighlightPopup"): it points at the goals or at
/// one booster of its own booster bar.
class HighlightPopup : public Korvane::BaseBehaviour {
public:
    using BaseBehaviour::BaseBehaviour;
    /// The popup's booster bar; none until the bar exists.
    std::shared_ptr<KMatchThree::Core::IBoosterBarHighlight> container;
    /// The goal highlight, the background behind the booster group and the booster group.
    std::shared_ptr<Engine::GameObject> goGoalHighlight, boosterBg, goBoosterGrp;

    /// Shows the goal highlight for "Goal", the booster group for a field booster's ID, nothing more
    /// otherwise; the popup shows in every case.
    void ShowHighlight(const std::string& highlightObj);
    /// Hides the popup.
    void HideHighlight();
    /// Reads the parts' paths ("goGoalHighlight", "boosterBg", "goBoosterGrp").
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void FindParts();
    std::string goalPath, backgroundPath, groupPath;
};
