#pragma once

#include "engine/animation/WrapMode.h"
#include "framework/core/behaviours/BaseBehaviour.h"

#include <memory>
#include <string>

namespace Korvane {

class ContentAnimator;

/// Starts a clip of the content animator on its object when the object wakes, or each time the
/// component is enabled.
class ContentAnimatorAutoplay : public BaseBehaviour {
public:
    /// When the clip starts.
    enum class Event { Awake = 0, OnEnable = 1 };

    ContentAnimatorAutoplay() : BaseBehaviour(false) {}

    /// The content animator of the same object, found when the object wakes.
    std::shared_ptr<ContentAnimator> animator;
    Engine::WrapMode wrapMode = Engine::WrapMode::Default;
    Event eventType = Event::Awake;
    std::string clipName;
    float timeScale = 1;
    /// The start position, a fraction of the clip.
    float timeOffset = 0;

    /// Reads "wrapMode", "eventType", "clipName", "timeScale" and "timeOffset".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlayClip();
};

} // namespace Korvane
