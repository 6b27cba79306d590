/*
 * Ties a clip to its object's visibility: enabling the object starts the animator, and the clip's
 * closing event or a disable stops it. Both directions go through FindAnimator, and without an
 * animator nothing is played.
 */
#include "game/screens/views/GoalAnimationEvent.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

void GoalAnimationEvent::OnFinishAni() {
    StopAnimator();
    if (const auto object = gameObject()) object->SetActive(false);
}

void GoalAnimationEvent::OnEnable() {
    const auto player = FindAnimator();
    if (!player) return;
    player->SetEnabled(true);
    // Each showing plays the clip from its start, even when the last one was cut off half-way.
    if (!player->clips.empty()) player->Play(player->clips.front().name);
}

void GoalAnimationEvent::OnDisable() { StopAnimator(); }

std::shared_ptr<Korvane::ContentAnimator> GoalAnimationEvent::FindAnimator() {
    // A found animator is kept, so the component lookup is repeated just while none has been
    // found.
    if (!animator)
        if (const auto object = gameObject()) animator = object->GetComponent<Korvane::ContentAnimator>();
    return animator;
}

void GoalAnimationEvent::StopAnimator() {
    const auto player = FindAnimator();
    if (!player) return;
    player->Stop();
    player->SetEnabled(false);
}
