/*
 * Draws a board's slots as a mesh and a pool of chequered sprites, and runs their show and hide
 * clips as coroutines. SetFields stores paths as text, and Resolve turns them into objects once
 * the body is initialised or rebuilt. Rebuild draws at once when idle; while the animating flag is
 * set it stores the points, which Show applies when it ends. Rollout raises the run counter, by
 * which a suspended Show or Hide learns that it belongs to an earlier use and must leave the state
 * alone.
 */
#include "game/render/body/SlotsBody.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/body/ObjectCopy.h"

namespace KMatchThree::Core {

using Korvane::ContentAnimator;
using Korvane::Enumerator;
using Korvane::Utilities::int2;

namespace {

// An empty path means the owner's own object; a path that leads nowhere gives null.
std::shared_ptr<Engine::GameObject> At(const Engine::Component& owner, const std::string& path) {
    const auto transform = owner.transform();
    if (!transform) return nullptr;
    if (path.empty()) return transform->gameObject();
    const auto found = transform->Find(path);
    return found ? found->gameObject() : nullptr;
}

std::shared_ptr<ContentAnimator> AnimatorOf(const std::shared_ptr<Engine::SpriteRenderer>& sprite) {
    return Engine::IsAlive(sprite) ? sprite->GetComponent<ContentAnimator>() : nullptr;
}

bool ActiveSprite(const std::shared_ptr<Engine::SpriteRenderer>& sprite) {
    if (!Engine::IsAlive(sprite)) return false;
    const auto object = sprite->gameObject();
    return object && object->activeSelf();
}

} // namespace

void SlotsBody::SetFields(const Engine::FieldValues& fields) {
    SpaceObject::SetFields(fields);
    if (const std::string* path = fields.Find("slotRenderer")) rendererPath = *path;
    if (const std::string* path = fields.Find("slotBackground")) backgroundPath = *path;
    if (const std::string* name = fields.Find("slotSprite")) backgroundSprite = *name;
    oddSlotColor = fields.ColorValue("oddSlotColor", oddSlotColor);
    evenSlotColor = fields.ColorValue("evenSlotColor", evenSlotColor);
}

// Each path is tried once and then dropped, found or not, so repeated calls from Rebuild cost
// little and do not overwrite a renderer assigned later. The sprite name is different: it is kept
// until there is a live background to put it on.
void SlotsBody::Resolve() {
    // Paths name objects below the body, which exist only once the whole template is built.
    if (rendererPath) {
        if (const auto object = At(*this, *rendererPath)) slotRenderer = object->GetComponent<SlotRenderer>();
        rendererPath.reset();
    }
    if (backgroundPath) {
        if (const auto object = At(*this, *backgroundPath))
            slotBackground = object->GetComponent<Engine::SpriteRenderer>();
        backgroundPath.reset();
    }
    if (backgroundSprite && Engine::IsAlive(slotBackground)) {
        slotBackground->SetSprite(Engine::UI::SpriteSheet::FindSprite(*backgroundSprite));
        backgroundSprite.reset();
    }
}

void SlotsBody::Initialize() {
    SpaceObject::Initialize();
    Resolve();
    bodyAnimator = GetComponent<ContentAnimator>();
    // The template sprite decides for all slots: if it lacks the show clip, PlaySlots does
    // nothing, for hiding as well.
    const auto templateAnimator = AnimatorOf(slotBackground);
    slotsAnimate = templateAnimator && templateAnimator->HasClip(showClip);
}

// Expects indexes in rising order from 0, as Rebuild passes them, so that a missing entry is
// always the next one to append. Slot 0 is the template sprite itself. The sprite comes back
// switched on with its local transform reset, ready to be placed.
std::shared_ptr<Engine::SpriteRenderer> SlotsBody::SlotSprite(std::size_t index) {
    if (sprites.empty()) sprites.push_back(slotBackground);
    std::shared_ptr<Engine::SpriteRenderer> sprite;
    if (index < sprites.size()) {
        sprite = sprites[index];
    } else {
        const auto original = slotBackground->gameObject();
        const auto parent = original ? original->transform()->parent() : nullptr;
        const auto copy = ObjectCopy::Copy(original, parent);
        if (copy) {
            copy->SetName(original->name() + "_" + std::to_string(index));
            sprite = copy->GetComponent<Engine::SpriteRenderer>();
            // A copy is made from the template's text; a picture given at run time goes along by hand.
            if (sprite) sprite->SetSprite(slotBackground->sprite());
        }
        // A failed copy is stored as null too, which keeps list positions equal to slot indexes;
        // that slot is then skipped on later redraws.
        sprites.push_back(sprite);
    }
    if (!Engine::IsAlive(sprite)) return nullptr;
    const auto object = sprite->gameObject();
    object->SetActive(true);
    const auto transform = object->transform();
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalRotation(Engine::Quaternion::identity());
    transform->SetLocalScale(Engine::Vector3::one());
    return sprite;
}

void SlotsBody::Rebuild(const std::vector<int2>& points) {
    Resolve();
    if (animating) {
        request = points;
        return;
    }
    request.reset();
    if (Engine::IsAlive(slotRenderer)) slotRenderer->RebuildImmediate(points);
    if (!Engine::IsAlive(slotBackground)) return;
    // All sprites go off first, and SlotSprite switches on those still needed. Going from 10
    // points to 6 thus leaves the last 4 hidden but kept for reuse.
    for (const auto& sprite : sprites)
        if (Engine::IsAlive(sprite)) sprite->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto sprite = SlotSprite(i);
        if (!sprite) continue;
        const int2 point = points[i];
        if (point.IsNull()) continue;
        // The lowest bit gives the parity for negative sums too, where a remainder test against 1
        // would fail: (2, 3) sums to 5 and (-1, 0) to -1, and both are odd.
        const bool even = ((point.X() + point.Y()) & 1) == 0;
        sprite->SetColor(even ? evenSlotColor : oddSlotColor);
        // The half moves the sprite from the slot's corner to its centre: point (2, 3) lands at
        // 2.5 and 3.5 slot sizes.
        sprite->transform()->SetLocalPosition({(static_cast<float>(point.X()) + 0.5f) * SlotRenderer::slotSize,
                                               (static_cast<float>(point.Y()) + 0.5f) * SlotRenderer::slotSize, 0});
    }
}

// Null means that nothing was started; Playing answers false for it, so the callers' wait loops
// end at once.
std::shared_ptr<ContentAnimator> SlotsBody::PlaySlots(const std::string& clip) {
    if (!slotsAnimate) return nullptr;
    std::shared_ptr<ContentAnimator> last;
    for (const auto& sprite : sprites) {
        if (!ActiveSprite(sprite)) continue;
        if (const auto animator = AnimatorOf(sprite)) {
            animator->Play(clip);
            last = animator;
        }
    }
    // The sprites start together; the last one in the list is the one waited for.
    return last;
}

// The run is compared first, so a Rollout ends the wait even if the animator has meanwhile been
// started again for another use.
bool SlotsBody::Playing(const std::shared_ptr<ContentAnimator>& animator, std::uint32_t run) const {
    if (run != runs || !Engine::IsAlive(animator) || !animator->IsPlaying()) return false;
    // A clip on an object switched off never ends.
    const auto object = animator->gameObject();
    return object && object->activeInHierarchy();
}

Enumerator SlotsBody::Show() {
    if (animating) co_return;
    animating = true;
    const std::uint32_t run = runs;
    // The slot clips start only after the body's clip has ended, so the sprites are put at the
    // start of theirs now and do not show their old pose while the body animates.
    for (const auto& sprite : sprites)
        if (ActiveSprite(sprite))
            if (const auto animator = AnimatorOf(sprite)) animator->Rewind(showClip);
    if (Engine::IsAlive(bodyAnimator) && bodyAnimator->HasClip(showClip)) {
        bodyAnimator->Play(showClip);
        while (Playing(bodyAnimator, run)) co_yield nullptr;
    }
    if (run == runs) {
        const auto last = PlaySlots(showClip);
        while (Playing(last, run)) co_yield nullptr;
    }
    // Put back in the pool meanwhile: the pool has reset the body already.
    if (run != runs) co_return;
    // Must come before the Rebuild below, which would otherwise just store the points again.
    animating = false;
    if (request) {
        // Copied because Rebuild takes its points by reference and resets the request before
        // reading them.
        const std::vector<int2> points = *request;
        Rebuild(points);
    }
}

Enumerator SlotsBody::Hide() {
    if (animating) co_return;
    animating = true;
    const std::uint32_t run = runs;
    const auto last = PlaySlots(hideClip);
    while (Playing(last, run)) co_yield nullptr;
    if (run == runs && Engine::IsAlive(bodyAnimator) && bodyAnimator->HasClip(hideClip)) {
        bodyAnimator->Play(hideClip);
        while (Playing(bodyAnimator, run)) co_yield nullptr;
    }
    if (run != runs) co_return;
    // A redraw stored during the hide is not applied here; it stays until the next Show ends, or
    // until a direct Rebuild or a Rollout discards it.
    animating = false;
}

void SlotsBody::Rollout() {
    // A body parked mid-animation would otherwise ignore every later show and hide and keep every
    // redraw for ever, leaving the next board without a background.
    ++runs;
    // Cleared before the Rebuild at the end, which would otherwise store the empty board as a
    // request and leave the old slots visible.
    animating = false;
    if (Engine::IsAlive(bodyAnimator)) bodyAnimator->Stop();
    for (const auto& sprite : sprites)
        if (const auto animator = AnimatorOf(sprite)) animator->Stop();
    request.reset();
    // With no points every slot sprite is switched off, while the list keeps them for the next
    // board.
    Rebuild({});
}

// Posing happens on the way into the pool, so the body already has its starting look when it is
// next taken out.
void SlotContentBody::Rollout() {
    if (const auto animator = GetComponent<ContentAnimator>()) {
        animator->Stop();
        animator->Rewind("Awake");
    }
}

} // namespace KMatchThree::Core
