#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/Side.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Korvane {
class ContentAnimator;
} // namespace Korvane

namespace KMatchThree::Core {

class ItemScrollInfo;
class ScrollerTrigger;

/// One direction arrow of a scrolling block.
class ScrollerIcon : public Korvane::BaseBehaviour {
public:
    /// The clip that removes an arrow.
    static constexpr const char* hideClip = "Destroying";

    ScrollerIcon() : BaseBehaviour(false) {}

    /// First arrow, middle arrow, end arrow, end arrow that is also the first.
    std::array<std::shared_ptr<Engine::Sprite>, 4> sprites;
    /// The renderer showing the arrow.
    std::shared_ptr<Engine::SpriteRenderer> icon;
    /// An extra object, hidden when the arrow is set up.
    std::shared_ptr<Engine::GameObject> goArrow;
    /// The trigger that made the arrow.
    std::weak_ptr<ScrollerTrigger> trigger;
    /// The arrow's place from the block, 0 first.
    std::int32_t index = 0;
    /// The arrow's animator, or none.
    std::shared_ptr<Korvane::ContentAnimator> animator;

    /// Places and shows the arrow at its index in the direction.
    void Init(const std::shared_ptr<ScrollerTrigger>& owner, Korvane::Utilities::Side direction, std::int32_t at);
    /// Shows the end arrow (the one that is also the first at index 0).
    void MarkEnd();
    /// Takes the arrow away: with an animator after the trigger has moved its end and the clip has
    /// played; without one at once.
    Korvane::Enumerator Destroying();

    /// Reads "sprites" (a list of four sprite names), "icon" and "goArrow" (paths from this object).
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void Resolve();
    std::optional<std::string> iconPath;
    std::optional<std::string> arrowPath;
};

/// Shows the direction arrows of a scrolling block, one slot apart, and takes them away from the far
/// end as the block's count runs down.
class ScrollerTrigger : public Korvane::BaseBehaviour {
public:
    ScrollerTrigger() : BaseBehaviour(false) {}

    /// The template arrow; also the first arrow in use.
    std::shared_ptr<ScrollerIcon> icon;
    /// The arrows made so far, the template first; kept for reuse.
    std::vector<std::shared_ptr<ScrollerIcon>> icons;
    /// The count left.
    std::int32_t currentCount = 0;
    /// The index of the last arrow.
    std::int32_t endIndex = 0;

    /// Sets up every scroller trigger on the object and below it, inactive ones included.
    static void TriggerInit(const std::shared_ptr<Engine::GameObject>& object, const ItemScrollInfo& info);
    /// Tells every scroller trigger on the object and below it the count left.
    static void Trigger(const std::shared_ptr<Engine::GameObject>& object, std::int32_t count);

    /// Shows count arrows in the direction.
    void InitTrigger(Korvane::Utilities::Side direction, std::int32_t count);
    /// Takes away the arrows beyond the count, from the far end.
    void SetCount(std::int32_t count);
    /// The end moves in from the removed arrow; it goes on removing while it stands beyond the count.
    void MoveEnd(std::int32_t removed);

    /// Reads "icon" (a path from this object).
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::shared_ptr<ScrollerIcon> IconAt(std::int32_t at) const;
    void Remove(const std::shared_ptr<ScrollerIcon>& removed);
    std::optional<std::string> iconPath;
};

} // namespace KMatchThree::Core
