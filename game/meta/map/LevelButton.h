#pragma once

#include "framework/core/assets/IReserved.h"
#include "framework/core/input/ICastable.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/spaces/SpacePhysicalItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Korvane {
class ContentAnimator;
} // namespace Korvane

namespace Korvane::UI {
class LabelFormat;
} // namespace Korvane::UI

namespace KMatchThree::Core {
class LevelScriptOrdered;
} // namespace KMatchThree::Core

namespace KMatchThree::Seasons {

/// The pooled body of a level button: the labels that show the level number and three stars.
class LevelButtonBody : public Korvane::Spaces::SpaceObject, public Korvane::IReserved {
public:
    /// Every label format below the body, collected when the body is made.
    std::vector<std::shared_ptr<Korvane::UI::LabelFormat>> labels;
    /// The three star objects, in star order.
    std::vector<std::shared_ptr<Engine::GameObject>> stars;

    /// Shows count stars, clamped to 0..3.
    void SetStars(std::int32_t count);
    /// Collects the labels and finds the stars.
    void Initialize() override;
    /// A body back from the pool forgets its number.
    void Rollout() override;
    /// Reads "stars": paths of the three star objects below the body, comma-separated.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::vector<std::string> starPaths;
};

/// A level's button on the map: locked beyond the current level, the current one pulsing, the others
/// showing their best stars; a tap on an open one opens the level-entry panel for its level.
class LevelButton : public Korvane::Spaces::SpacePhysicalItem, public Korvane::Controls::IClickable {
public:
    /// The clip whose start is the locked look and whose end the open look.
    static constexpr const char* unlockClip = "Unlock";
    /// The clip the current level plays.
    static constexpr const char* currentClip = "Current";

    /// Fills every level-entry panel with a level before its page opens; the screens install it, and
    /// without it no panel is filled.
    static std::function<void(const std::shared_ptr<Core::LevelScriptOrdered>&)>& fillEntryPanels();

    /// The level the button opens.
    std::shared_ptr<Core::LevelScriptOrdered> level;
    /// The body's animator, or none.
    std::shared_ptr<Korvane::ContentAnimator> animator;
    /// The body, when it is a level button body.
    std::shared_ptr<LevelButtonBody> buttonBody;
    bool locked = false;

    /// Locked: posed at the start of "Unlock".
    void Lock();
    /// Open: posed at the end of "Unlock".
    void UnlockFast();
    /// Open and current: plays "Current".
    void UnlockCurrent();
    /// Shows count stars, clamped to 0..3.
    void SetStars(std::int32_t count);
    /// Starts its level through the level space's try-to-start.
    void StartLevel();

    /// Always 1.
    float clickableRadius() const override { return 1; }
    /// Runs the selection on the space's routine core while the button is open.
    void OnClick(int mode) override;
    /// Where the body stands: the item's position, as the body hangs straight under the space root.
    Engine::Vector2 position() const override { return SpacePhysicalItem::position(); }
    using Korvane::Spaces::SpacePhysicalItem::position;
    /// Not locked.
    bool IsAvaliableForClick(int mode) const override;

    /// The body is a level button body.
    std::type_index BodyType() const override { return std::type_index(typeid(LevelButtonBody)); }
    /// The base, then the level number in every label, no stars, and the body's animator.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

private:
    Korvane::Enumerator Select();
};

} // namespace KMatchThree::Seasons
