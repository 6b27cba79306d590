#pragma once

#include "framework/core/entities/GameEntity.h"
#include "framework/core/values/Int2.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

/// A view that draws a cover over a set of slot coordinates; the dimming template's object carries one.
class IDimmedSlotsView {
public:
    virtual ~IDimmedSlotsView() = default;
    /// Draws the cover over exactly these coordinates (none: nothing covered).
    virtual void Rebuild(const std::vector<Korvane::Utilities::int2>& coordinates) = 0;
};

/// The dimming over the board during a guided swap or a layer highlight: one per run, found by its
/// name in the level-script nodes' context and shared by both.
class SwapHelpDimmedBody : public Korvane::GameEntity {
public:
    /// The name of the dimming and of its view's template.
    static constexpr const char* templateName = "SwapHelpDimmedRenderer";

    SwapHelpDimmedBody() { name = templateName; }
    /// The coordinates dimmed now.
    std::vector<Korvane::Utilities::int2> coordinates;
    /// The view made from the template, under the field's root; none without the template.
    std::shared_ptr<Engine::GameObject> view;

    /// Dims exactly these coordinates, at once.
    void Rebuild(std::vector<Korvane::Utilities::int2> dimmed);
    /// Back to nothing dimmed.
    void Rollout() { Rebuild({}); }
    /// The run's dimming of the context, or a new one added to it with its view under the field's root.
    static std::shared_ptr<SwapHelpDimmedBody>
    FindOrEmit(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context,
               const std::shared_ptr<Field>& field);
    /// The run's dimming of the context, or none.
    static std::shared_ptr<SwapHelpDimmedBody>
    Find(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context);
    /// Shows or hides the first object tagged "TutorialBG"; whether there was one.
    static bool ShowTutorialBackground(bool show);

protected:
    /// The view goes with the dimming.
    void OnKill() override;
};

} // namespace KMatchThree::Core
