#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/events/Event.h"

#include <vector>

namespace Korvane::Effects {

/// The companion of effect and piece bodies that their clips' events call: numbered event lists that
/// code subscribes to, and the device's vibration.
class AnimationEvent : public BaseBehaviour {
public:
    AnimationEvent() : BaseBehaviour(false) {}

    /// The numbered event lists; a clip event raises one by its index.
    std::vector<Event<>> emit;

    /// Raises the list of that index; an index outside the lists does nothing.
    void EmitAnimationEvent(int index);
    /// Vibrates the device with the power (0 to 1).
    void Vibrate(float power);
    /// Reads "events": the number of event lists.
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace Korvane::Effects
