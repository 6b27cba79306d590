/*
 * Works out where and how large a board is drawn, and carries a transform to such a placement over
 * several frames. Fit is plain arithmetic on two rectangles and touches no state. Move is a
 * routine that first waits its turn, then holds the moving flag and a page-animation token until
 * it ends.
 */
#include "game/board/placement/FieldPlacement.h"

#include "engine/scene/Transform.h"
#include "framework/ui/pages/Page.h"

#include <algorithm>

namespace KMatchThree::Core {

std::optional<FieldTransform> FieldPlacement::Fit(const Engine::Rect& area, const Engine::Rect& edge,
                                                  const Korvane::Utilities::FloatRange& camSizeRange) {
    if (edge.width <= 0 || edge.height <= 0 || area.width <= 0 || area.height <= 0) return std::nullopt;
    FieldTransform placement;
    // The smaller ratio keeps both sides inside: an area of 8 by 6 and a board of 4 by 4 give 2
    // and 1.5, so 1.5. The clamp comes last, so a range minimum above that ratio wins and the
    // board overhangs.
    placement.scale = camSizeRange.Clamp(std::min(area.width / edge.width, area.height / edge.height));
    const Engine::Vector2 areaCentre = area.center();
    const Engine::Vector2 edgeCentre = edge.center();
    // Scaling also moves the board's centre away from its root, so the scaled centre is
    // subtracted: centre (2, 1) at scale 1.5 in an area centred on (0, 0) puts the root at (-3,
    // -1.5).
    placement.position = {areaCentre.x - edgeCentre.x * placement.scale, areaCentre.y - edgeCentre.y * placement.scale};
    return placement;
}

Korvane::Enumerator FieldPlacement::Move(std::shared_ptr<Engine::Transform> root, FieldTransform target, float duration,
                                         Korvane::Utilities::EasingFunctions::Easing easing,
                                         std::function<float()> deltaTime) {
    while (moving || Korvane::UI::Page::IsAnimating()) co_yield nullptr;
    if (!root) co_return;
    // Read only after the wait, so the move starts from where the one before it left the root.
    const Engine::Vector3 startPosition = root->position();
    const float startScale = root->localScale().x;
    const auto busy = Korvane::UI::Page::NewActiveAnimation();
    moving = true;
    // A move killed half-way (the field destroyed) must not hold later moves back: the flag and the
    // page-animation token both end with the routine.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{moving};
    float t = 0;
    // A duration of 0 or less skips the loop and the root jumps straight to the target.
    while (t < 1 && duration > 0) {
        const float eased = Korvane::Utilities::EasingFunctions::Ease(t, easing);
        const float along = std::clamp(eased, 0.0f, 1.0f);
        FieldTransform step;
        step.position = {startPosition.x + (target.position.x - startPosition.x) * along,
                         startPosition.y + (target.position.y - startPosition.y) * along};
        // The scale takes the unclamped easing, so a curve that overshoots 1 swells the board
        // briefly while its position stays between start and target.
        step.scale = startScale + (target.scale - startScale) * eased;
        step.Apply(*root);
        co_yield nullptr;
        t += (deltaTime ? deltaTime() : 0.0f) / duration;
    }
    // The last step in the loop was taken with t below 1; this lands exactly on the target.
    target.Apply(*root);
    busy->Dispose();
}

} // namespace KMatchThree::Core
