/*
 * Shows one goal on a level's screens, with an icon, a text and clips for appearing and leaving,
 * and pools these views in a container. The setters look their parts up on demand, so they work
 * without a separate FindParts call. Show works at once, while Hide may return with the view still
 * active and leave a routine to switch it off after its clip. The container reuses only views that
 * are already inactive.
 */
#include "game/levelscripts/views/LevelGoalCounter.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/levelscripts/views/CounterPool.h"

namespace KMatchThree::Core {

void LevelGoalCounter::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const auto paths = fields.List("iconRenderers"); !paths.empty()) iconPaths = paths;
    labelPath = fields.Text("label", labelPath);
}

void LevelGoalCounter::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    // Only images that are found are stored, so the list has no gaps. If none is found it stays
    // empty, and the next call searches again.
    if (iconRenderers.empty())
        for (const auto& path : iconPaths)
            if (const auto found = Engine::ObjectReference::Find(*owner, path))
                if (auto image = found->GetComponent<Engine::UI::Image>()) iconRenderers.push_back(std::move(image));
    if (!label && !labelPath.empty())
        if (const auto found = Engine::ObjectReference::Find(*owner, labelPath))
            label = found->GetComponent<Engine::UI::Label>();
}

void LevelGoalCounter::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    FindParts();
    for (const auto& image : iconRenderers)
        if (image) image->SetSprite(sprite);
}

void LevelGoalCounter::SetText(const std::string& text) {
    FindParts();
    if (label) label->SetText(text);
}

// Caches the animator after the first successful lookup; the result is null while the object has
// none, so callers test it.
std::shared_ptr<Korvane::ContentAnimator> LevelGoalCounter::Animator() {
    if (!animator)
        if (const auto owner = gameObject()) animator = owner->GetComponent<Korvane::ContentAnimator>();
    return animator;
}

void LevelGoalCounter::Show() {
    SetText("");
    const auto clips = Animator();
    // Undoes the pose that a completed goal left on a reused counter, before the object becomes
    // visible.
    if (clips && clips->HasClip("Complete")) clips->Rewind("Complete");
    if (const auto owner = gameObject()) owner->SetActive(true);
    if (clips) clips->Play("Awake");
}

void LevelGoalCounter::Hide() {
    const auto clips = Animator();
    const auto owner = gameObject();
    // An object that is not shown on screen skips the clip and goes inactive directly, as does one
    // without a "Hide" clip.
    if (!clips || !clips->HasClip("Hide") || !owner || !owner->activeInHierarchy()) {
        if (owner) owner->SetActive(false);
        return;
    }
    // Needs the counter to be owned by a shared_ptr, as shared_from_this requires. The routine
    // gets only a weak reference, so a running clip does not keep the counter alive.
    Korvane::Coroutines::GlobalCoroutine::Run(
        Hiding(std::static_pointer_cast<LevelGoalCounter>(shared_from_this()), clips));
}

// Parameters are taken by value because the coroutine outlives the call in Hide, where references
// would be left dangling. The shared pointer keeps the animator alive until the clip has ended.
Korvane::Enumerator LevelGoalCounter::Hiding(std::weak_ptr<LevelGoalCounter> counter,
                                             std::shared_ptr<Korvane::ContentAnimator> clips) {
    Korvane::Enumerator hide = clips->PlayAndWait("Hide");
    co_yield hide;
    // The counter or its object may have gone while the clip played.
    if (const auto alive = counter.lock())
        if (const auto owner = alive->gameObject()) owner->SetActive(false);
}

void LevelGoalContainer::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    counterTemplate = fields.Text("counter", counterTemplate);
}

// A counter whose "Hide" clip is still running is active, so it is passed over and another is
// reused or made.
std::shared_ptr<LevelGoalCounter> LevelGoalContainer::GetNewCounter() {
    return NewPooledCounter(counters, counterTemplate, gameObject());
}

} // namespace KMatchThree::Core
