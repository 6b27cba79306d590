/*
 * Raises numbered event lists and vibration on behalf of clip events.
 */
#include "game/render/effects/AnimationEvent.h"

#include "engine/scene/FieldValues.h"
#include "game/board/content/LevelContent.h"

namespace Korvane::Effects {

void AnimationEvent::EmitAnimationEvent(int index) {
    if (index < 0 || index >= static_cast<int>(emit.size())) return;
    emit[static_cast<std::size_t>(index)].Invoke();
}

void AnimationEvent::Vibrate(float power) { KMatchThree::Core::LevelContent::VibrateWithPower(power); }

void AnimationEvent::SetFields(const Engine::FieldValues& fields) {
    const int count = fields.Int("events", static_cast<int>(emit.size()));
    // A count outside 0 to 64 leaves the lists as they are; the lower bound also keeps a negative
    // number from becoming a huge size.
    if (count >= 0 && count <= 64) emit.resize(static_cast<std::size_t>(count));
}

} // namespace Korvane::Effects
