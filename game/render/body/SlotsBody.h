#pragma once

#include "engine/math/Color.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/values/Int2.h"
#include "game/board/slots/ISlotsBody.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Korvane {
class ContentAnimator;
} // namespace Korvane

namespace KMatchThree::Core {

class SlotRenderer;

/// The engine body of a board's slots: the background mesh under the pieces plus one chequered
/// sprite per slot, shown and hidden with clips. A redraw asked for while it animates waits for the
/// end of the show.
class SlotsBody : public Korvane::Spaces::SpaceObject, public Korvane::IReserved, public ISlotsBody {
public:
    /// The clip of the show.
    static constexpr const char* showClip = "Show";
    /// The clip of the hide.
    static constexpr const char* hideClip = "Hide";

    /// The background mesh, or none.
    std::shared_ptr<SlotRenderer> slotRenderer;
    /// The template slot sprite, also the first one in use; none draws no slot sprites.
    std::shared_ptr<Engine::SpriteRenderer> slotBackground;
    /// The colour of slots whose x + y is odd.
    Engine::Color oddSlotColor{0.23f, 0.38f, 1.0f, 1.0f};
    /// The colour of slots whose x + y is even.
    Engine::Color evenSlotColor{0.23f, 0.32f, 0.55f, 1.0f};

    /// The body's own animator, found at initialisation; may be none.
    const std::shared_ptr<Korvane::ContentAnimator>& animator() const { return bodyAnimator; }
    /// Whether slot sprites play clips (the template sprite has a "Show" clip).
    bool animateSlots() const { return slotsAnimate; }
    /// True while a show or hide runs.
    bool animate() const { return animating; }
    /// The slot sprites made so far, the template first; never shrinks.
    const std::vector<std::shared_ptr<Engine::SpriteRenderer>>& slots() const { return sprites; }
    /// The latest redraw asked for while animating, or none.
    const std::optional<std::vector<Korvane::Utilities::int2>>& rebuildRequest() const { return request; }

    /// Finds the animator and whether the slot sprites animate.
    void Initialize() override;
    /// Redraws the board over these coordinates, or keeps them for the end of the running animation.
    void Rebuild(const std::vector<Korvane::Utilities::int2>& points) override;
    /// Shows the board: the body's clip, then the slot sprites' clip; then a kept redraw is applied.
    /// Nothing while an animation runs.
    Korvane::Enumerator Show() override;
    /// Hides the board: the slot sprites' clip, then the body's clip. Nothing while an animation runs.
    Korvane::Enumerator Hide() override;
    /// Back to the pool: stops the running show or hide and every clip, forgets a kept redraw and
    /// empties the board.
    void Rollout() override;

    /// Reads "slotRenderer" and "slotBackground" (paths from this object; "" is the object itself),
    /// "slotSprite" (a sheet sprite the template slot shows), "oddSlotColor" and "evenSlotColor".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::shared_ptr<Engine::SpriteRenderer> SlotSprite(std::size_t index);
    std::shared_ptr<Korvane::ContentAnimator> PlaySlots(const std::string& clip);
    bool Playing(const std::shared_ptr<Korvane::ContentAnimator>& animator, std::uint32_t run) const;
    void Resolve();

    std::shared_ptr<Korvane::ContentAnimator> bodyAnimator;
    bool slotsAnimate = false;
    bool animating = false;
    std::vector<std::shared_ptr<Engine::SpriteRenderer>> sprites;
    std::optional<std::vector<Korvane::Utilities::int2>> request;
    std::optional<std::string> rendererPath;
    std::optional<std::string> backgroundPath;
    std::optional<std::string> backgroundSprite;
    /// Raised by every return to the pool: a show or hide of an earlier run ends at its next step.
    std::uint32_t runs = 0;
};

/// The engine body of slot content: a body taken back from the pool starts in its spawn pose.
class SlotContentBody : public Korvane::Spaces::SpaceObject, public Korvane::IReserved {
public:
    /// Stops the animator and poses it at the start of its "Awake" clip.
    void Rollout() override;
};

} // namespace KMatchThree::Core
