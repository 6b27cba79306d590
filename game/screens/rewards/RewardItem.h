#pragma once

#include "engine/math/Vector.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

/// A reward's icon flying from the reward popup to a counter along a quadratic curve, shrinking away at the end;
/// the counter flashes once, when the icon first shrinks to 0.8 of its size.
class RewardItem : public Korvane::Behaviour {
public:
    /// The icon and its count text.
    std::shared_ptr<Engine::UI::Image> icon;
    std::shared_ptr<Engine::UI::Label> labelCount;
    /// Start, end and control point of the curve, in world units.
    Engine::Vector2 startPos, targetPos, passPos;
    /// Seconds of the flight, and of the shrinking at its end.
    float duration = 0.5f;
    float scaleDuration = 0.075f;
    /// The counter's flash; none flashes nothing.
    std::function<void()> coinInfo;

    /// Sets the picture and the count text.
    void SetInfo(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& count);
    /// Starts from where the icon is now towards the target; a direct flight goes straight, else it swings out
    /// sideways and down first.
    void SetMovement(float targetX, float targetY, bool bDirect);
    /// Starts the flight; the counter's flash is given here.
    void StartMove(std::function<void()> coinEffect);
    /// True from the start of the flight until the icon has hidden itself.
    bool IsFlying() const { return flying; }
    /// The point of the curve at an eased fraction e.
    static Engine::Vector2 CurvePoint(Engine::Vector2 start, Engine::Vector2 control, Engine::Vector2 end, float e);

    /// Reads "icon" and "labelCount" (paths from the item's object).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    Korvane::Enumerator Flight();
    void FindParts();
    std::string iconPath, labelPath;
    bool flying = false;
};
