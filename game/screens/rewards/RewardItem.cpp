/*
 * Flies one reward icon along a quadratic curve, one step per frame, and hides it at the end.
 * SetInfo fills the picture and text, SetMovement fixes the curve from the icon's current
 * position, and StartMove launches the routine that reads those points. SetMovement therefore has
 * to come before StartMove.
 */
#include "game/screens/rewards/RewardItem.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/values/EasingFunctions.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/screens/parts/ScreenParts.h"

#include <algorithm>
#include <utility>

using namespace KMatchThree::Screens;
namespace {

// The counter flashes and the gain sounds when the shrinking icon first reaches this size.
constexpr float flashScale = 0.8f;
// How far a swinging flight first goes sideways and down, in world units.
constexpr float swingSide = 1.0f;
constexpr float swingDown = 1.5f;

} // namespace

void RewardItem::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    iconPath = fields.Text("icon", iconPath);
    labelPath = fields.Text("labelCount", labelPath);
}

void RewardItem::OnInitialize() {
    Behaviour::OnInitialize();
    FindParts();
}

void RewardItem::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    FindPart(*owner, iconPath, icon);
    FindPart(*owner, labelPath, labelCount);
}

void RewardItem::SetInfo(const std::shared_ptr<Engine::Sprite>& sprite, const std::string& count) {
    FindParts();
    if (icon) icon->SetSprite(sprite);
    if (labelCount) labelCount->SetText(count);
}

void RewardItem::SetMovement(float targetX, float targetY, bool bDirect) {
    const auto owner = gameObject();
    if (!owner) return;
    const Engine::Vector3 now = owner->transform()->position();
    startPos = {now.x, now.y};
    targetPos = {targetX, targetY};
    if (bDirect) {
        // With the control point on the target the curve is a straight line.
        passPos = targetPos;
        return;
    }
    // From (0, 0) to a target at (3, 4) the control point is (1, -1.5). A target straight above or
    // below counts as left.
    passPos = {targetX <= startPos.x ? startPos.x - swingSide : startPos.x + swingSide, startPos.y - swingDown};
}

void RewardItem::StartMove(std::function<void()> coinEffect) {
    coinInfo = std::move(coinEffect);
    flying = true;
    Korvane::Coroutines::GlobalCoroutine::Run(Flight());
}

Engine::Vector2 RewardItem::CurvePoint(Engine::Vector2 start, Engine::Vector2 control, Engine::Vector2 end, float e) {
    // Three nested blends give the curve: at e = 0.5 the point is a quarter start, half control
    // and a quarter end.
    return Engine::Vector2::Lerp(Engine::Vector2::Lerp(start, control, e), Engine::Vector2::Lerp(control, end, e), e);
}

Korvane::Enumerator RewardItem::Flight() {
    float t = 0;
    bool flashed = false;
    while (true) {
        const auto owner = gameObject();
        if (!owner || !owner->IsAlive()) {
            flying = false;
            co_return;
        }
        // Unscaled time keeps the icon moving while game time is slowed or stopped. The clamp
        // makes a long frame land exactly on the target.
        t = std::min(t + Engine::Time::UnscaledDeltaTime(), duration);
        const auto transform = owner->transform();
        // With the default times the shrinking starts after 0.425 s and reaches 0.8 at 0.44 s. A
        // frame that jumps past this still flashes, because the scale is then 0. A scaleDuration
        // of 0 skips shrinking, flash and sound alike.
        if (t > duration - scaleDuration && scaleDuration > 0) {
            const float scale = std::max(0.0f, (duration - t) / scaleDuration);
            transform->SetLocalScale({scale, scale, 1});
            if (!flashed && scale <= flashScale) {
                flashed = true;
                if (coinInfo) coinInfo();
                if (const auto sound = owner->GetComponentInParent<Korvane::ContentSound>(true))
                    sound->Play("sfx_gain_item");
            }
        }
        const float e = Korvane::Utilities::EasingFunctions::InOutQuad(duration > 0 ? t / duration : 1);
        const Engine::Vector2 point = CurvePoint(startPos, passPos, targetPos, e);
        const Engine::Vector3 position = transform->position();
        transform->SetPosition({point.x, point.y, position.z});
        co_yield nullptr;
        // Tested after the yield, so the final position lasts one frame before the icon is hidden.
        if (t >= duration) break;
    }
    flying = false;
    if (const auto owner = gameObject()) owner->SetActive(false);
}
