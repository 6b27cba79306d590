#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "framework/core/behaviours/UIBehaviour.h"
#include "framework/core/events/Event.h"
#include "framework/core/values/FloatRange.h"
#include "framework/ui/animation/animator/IOnAnimateHandler.h"

#include <optional>

namespace KMatchThree::Core {

/// A screen area into which the board is fitted (behaviour id "FieldRect"): the board fits its bounds
/// into the area's world rectangle, its scale held in the area's camera-size range, and refits when
/// the area reports a change.
class UIAreaRect : public Korvane::UIBehaviour, public Korvane::IOnAnimateHandler {
public:
    /// The behaviour id the board looks its areas up by.
    static constexpr const char* behaviourID = "FieldRect";

    /// Watches its rectangle every frame: the engine tells no one when a rectangle changes size.
    UIAreaRect() : Korvane::UIBehaviour(true) {}

    /// Hide the area's own image at registration: it only helps authors see the area.
    bool hideImage = true;
    /// The range into which the board's scale is clamped for this area.
    Korvane::Utilities::FloatRange camSizeRange{0.1f, 100.0f};
    /// Raised when the area may have moved or changed size.
    Korvane::Event<> onChanged;

    /// The area's centre in its canvas's coordinates, as recorded when it was last enabled.
    Engine::Vector2 position() const { return recordedPosition; }
    /// The area's own size, as recorded when it was last enabled.
    Engine::Vector2 size() const { return recordedSize; }
    /// The canvas size, as recorded when it was last enabled.
    Engine::Vector2 screenSize() const { return recordedScreenSize; }

    /// The area's rectangle in world coordinates; none without a rectangle transform.
    std::optional<Engine::Rect> WorldRect() const;
    /// Raises onChanged when the area is active and enabled.
    void RaiseChanged();
    /// After a content-animator sample: the area may have moved.
    void OnAnimate() override { RaiseChanged(); }
    /// Raises onChanged when the world rectangle differs from last frame's.
    void Update() override;

    /// Reads "hideImage" and "camSizeRange.min", "camSizeRange.max" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;
    /// Hides the image when asked.
    void OnRegister() override;

protected:
    /// Records the area's parameters.
    void OnEnable() override;

private:
    Engine::Vector2 recordedPosition;
    Engine::Vector2 recordedSize;
    Engine::Vector2 recordedScreenSize;
    std::optional<Engine::Rect> lastRect;
    // The placement lastRect was read at, so a frame in which nothing above the area moved reads nothing.
    Engine::Transform::PlacementMark lastPlacement;
    const Engine::Transform* lastTransform = nullptr;
};

} // namespace KMatchThree::Core
