/*
 * Starts one clip on the object's ContentAnimator with the wrap mode, speed and offset that
 * SetFields read. Awake looks the animator up and OnEnable only uses the result, so the lookup has
 * to come first; without an animator PlayClip does nothing.
 */
#include "framework/ui/animation/animator/ContentAnimatorAutoplay.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

namespace Korvane {

void ContentAnimatorAutoplay::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    // Each current value is passed as the fallback, so a field missing from the data keeps its
    // default.
    wrapMode = static_cast<Engine::WrapMode>(fields.Int("wrapMode", static_cast<int>(wrapMode)));
    eventType = static_cast<Event>(fields.Int("eventType", static_cast<int>(eventType)));
    clipName = fields.Text("clipName", clipName);
    timeScale = fields.Float("timeScale", timeScale);
    timeOffset = fields.Float("timeOffset", timeOffset);
}

void ContentAnimatorAutoplay::Awake() {
    animator = GetComponent<ContentAnimator>();
    if (eventType == Event::Awake) PlayClip();
}

void ContentAnimatorAutoplay::OnEnable() {
    if (eventType == Event::OnEnable) PlayClip();
}

void ContentAnimatorAutoplay::PlayClip() {
    if (animator) animator->Play(clipName, wrapMode, timeScale, timeOffset);
}

} // namespace Korvane
