/*
 * Lays out a row of direction arrows for a scrolling block and removes them from the far end as
 * the count drops. TriggerInit must run before Trigger, since it builds the row and sets the end
 * index that removal starts from. Removal passes back and forth: the trigger starts an arrow's
 * Destroying routine, which calls MoveEnd, which marks the next arrow as the end and may remove
 * that one too. Arrows are hidden rather than destroyed, so a later setup can use them again.
 */
#include "game/render/triggers/ScrollerTrigger.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/board/colors/ItemScrollInfo.h"
#include "game/render/body/ObjectCopy.h"

namespace KMatchThree::Core {

using Korvane::Utilities::Side;

namespace {

// An empty path means the owner's own object; a missing transform or an unknown path gives null.
std::shared_ptr<Engine::GameObject> Below(const Engine::Component& owner, const std::string& path) {
    const auto own = owner.transform();
    if (!own) return nullptr;
    const auto found = path.empty() ? own : own->Find(path);
    return found ? found->gameObject() : nullptr;
}

} // namespace

void ScrollerIcon::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    const auto names = fields.List("sprites");
    // A short list fills only the first slots and leaves the others as they were; names past the
    // fourth are ignored.
    for (std::size_t i = 0; i < names.size() && i < sprites.size(); ++i)
        sprites[i] = Engine::UI::SpriteSheet::FindSprite(names[i]);
    if (const std::string* path = fields.Find("icon")) iconPath = *path;
    if (const std::string* path = fields.Find("goArrow")) arrowPath = *path;
}

// Turns the stored paths into objects on first use and then forgets them, so later calls only fill
// in what is still missing. The arrow's own renderer is the fallback when the path gives none.
void ScrollerIcon::Resolve() {
    if (iconPath) {
        if (const auto object = Below(*this, *iconPath)) icon = object->GetComponent<Engine::SpriteRenderer>();
        iconPath.reset();
    }
    if (arrowPath) {
        goArrow = Below(*this, *arrowPath);
        arrowPath.reset();
    }
    if (!icon) icon = GetComponent<Engine::SpriteRenderer>();
    if (!animator) animator = GetComponent<Korvane::ContentAnimator>();
}

void ScrollerIcon::Init(const std::shared_ptr<ScrollerTrigger>& owner, Side direction, std::int32_t at) {
    Resolve();
    trigger = owner;
    index = at;
    // A reused arrow may have been taken away by this clip, so the clip is put back before the
    // arrow shows again.
    if (animator) animator->Rewind(hideClip);
    // These starting values serve the side not tested below, which points down. To the right, the
    // arrow at index 2 sits at x = 1.4.
    float angle = 180;
    Engine::Vector3 step{0, -0.7f, 0};
    if (direction == Side::Right) {
        angle = 270;
        step = {0.7f, 0, 0};
    } else if (direction == Side::Left) {
        angle = 90;
        step = {-0.7f, 0, 0};
    } else if (direction == Side::Top) {
        angle = 0;
        step = {0, 0.7f, 0};
    }
    const auto own = transform();
    own->SetLocalEulerAngles({0, 0, angle});
    own->SetLocalPosition(step * static_cast<float>(at));
    // Arrows are set up as first or middle only; InitTrigger marks the end once the whole row
    // stands.
    if (icon) icon->SetSprite(sprites[at == 0 ? 0 : 1]);
    if (Engine::IsAlive(goArrow)) goArrow->SetActive(false);
    active(true);
}

void ScrollerIcon::MarkEnd() {
    if (icon) icon->SetSprite(sprites[index <= 0 ? 3 : 2]);
}

Korvane::Enumerator ScrollerIcon::Destroying() {
    // The end moves in at once, so a hit of several steps takes arrows away one after another.
    if (const auto owner = trigger.lock()) owner->MoveEnd(index);
    if (Engine::IsAlive(animator) && animator->HasClip(hideClip)) {
        animator->Play(hideClip);
        while (Engine::IsAlive(animator) && animator->IsPlaying(hideClip) && active()) co_yield nullptr;
    }
    // The arrow may have been destroyed while the clip was playing.
    if (IsAlive()) active(false);
}

void ScrollerTrigger::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    if (const std::string* path = fields.Find("icon")) iconPath = *path;
}

void ScrollerTrigger::TriggerInit(const std::shared_ptr<Engine::GameObject>& object, const ItemScrollInfo& info) {
    if (!Engine::IsAlive(object)) return;
    for (const auto& trigger : object->GetComponentsInChildren<ScrollerTrigger>(true))
        trigger->InitTrigger(info.direction, info.count);
}

void ScrollerTrigger::Trigger(const std::shared_ptr<Engine::GameObject>& object, std::int32_t count) {
    if (!Engine::IsAlive(object)) return;
    for (const auto& trigger : object->GetComponentsInChildren<ScrollerTrigger>(true)) trigger->SetCount(count);
}

std::shared_ptr<ScrollerIcon> ScrollerTrigger::IconAt(std::int32_t at) const {
    // Hidden arrows stay in the list with their old index, so only an active one counts as
    // standing at that place.
    for (const auto& made : icons)
        if (made && made->index == at && made->active()) return made;
    return nullptr;
}

void ScrollerTrigger::InitTrigger(Side direction, std::int32_t count) {
    if (iconPath) {
        if (const auto object = Below(*this, *iconPath)) icon = object->GetComponent<ScrollerIcon>();
        iconPath.reset();
    }
    currentCount = count;
    endIndex = count - 1;
    if (!icon) return;
    // The template goes in first, so it is the first one found free and becomes arrow 0.
    if (icons.empty()) icons.push_back(icon);
    for (const auto& made : icons)
        if (Engine::IsAlive(made)) made->active(false);
    const auto self = std::static_pointer_cast<ScrollerTrigger>(shared_from_this());
    for (std::int32_t at = 0; at < count; ++at) {
        std::shared_ptr<ScrollerIcon> free;
        // Init switches an arrow on, so each pass finds the next hidden one; a copy is made only
        // when none is left. A count of 0 leaves the whole row hidden.
        for (const auto& made : icons)
            if (Engine::IsAlive(made) && !made->active()) {
                free = made;
                break;
            }
        if (!free) {
            const auto copy = ObjectCopy::Copy(icon->gameObject(), transform());
            if (!copy) break;
            copy->transform()->SetLocalPosition({0, 0, 0});
            copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
            // Init sets position and angle again but does not touch the scale, so it has to be
            // reset here.
            copy->transform()->SetLocalScale(Engine::Vector3::one());
            free = copy->GetComponent<ScrollerIcon>();
            if (!free) break;
            icons.push_back(free);
        }
        free->Init(self, direction, at);
    }
    if (const auto end = IconAt(endIndex)) end->MarkEnd();
}

void ScrollerTrigger::SetCount(std::int32_t count) {
    currentCount = count;
    // The first arrow is not removed here, even at count 0. Since MoveEnd lowers endIndex, an
    // arrow still playing its clip is not picked again.
    if (endIndex > 0 && endIndex >= count)
        if (const auto end = IconAt(endIndex)) Remove(end);
}

void ScrollerTrigger::Remove(const std::shared_ptr<ScrollerIcon>& removed) {
    Korvane::Coroutines::GlobalCoroutine::Run(removed->Destroying());
}

// With four arrows and a new count of 2, arrow 3 goes and the end becomes 2; 2 is still beyond the
// count, so arrow 2 goes as well and the end rests at 1.
void ScrollerTrigger::MoveEnd(std::int32_t removed) {
    endIndex = removed - 1;
    if (endIndex < 0) return;
    const auto end = IconAt(endIndex);
    if (!end) return;
    end->MarkEnd();
    if (endIndex > 0 && endIndex >= currentCount) Remove(end);
}

} // namespace KMatchThree::Core
