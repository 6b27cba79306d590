#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Label;
} // namespace Engine::UI

namespace Korvane {
class ContentAnimator;
} // namespace Korvane

namespace KMatchThree::Core {

class FieldBooster;

/// A description panel in the level's scene: it slides in with the description of the active
/// in-level booster and out again when the booster is done.
class FieldBoosterUI : public Korvane::Behaviour {
public:
    /// The clip that brings the panel in.
    static constexpr const char* showClip = "Show";
    /// The clip that takes it out.
    static constexpr const char* hideClip = "Hide";

    /// Child path of the description label.
    std::string desctiptionPath = "Description";
    /// The booster described, or none.
    std::shared_ptr<FieldBooster> booster;
    /// A show or hide runs; requests that arrive meanwhile are dropped.
    bool busy = false;

    /// Starts the show routine for a booster (none hides the panel) on the global routine core.
    void Setup(const std::shared_ptr<FieldBooster>& described);
    /// The show routine: hides the booster described, then shows the one asked for.
    Korvane::Enumerator Showing(std::shared_ptr<FieldBooster> described);
    /// Deactivates the described booster (a button of the scene).
    void Cancel();
    /// Reads "desctiption" (a child path).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Takes the content animator of the same object.
    void OnInitialize() override;
    /// Poses at the end of "Hide" without a booster and at the end of "Show" with one.
    void OnEnable() override;

private:
    std::shared_ptr<Engine::UI::Label> Desctiption() const;
    std::weak_ptr<Korvane::ContentAnimator> animator;
};

} // namespace KMatchThree::Core
