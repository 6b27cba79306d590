/*
 * Forwards a clip event through a copy, so the receiver may clear the field mid-call.
 */
#include "game/gameplay/boosters/BoosterAnimationBody.h"

namespace KMatchThree::Core {

void BoosterAnimationBody::Callback(const std::string& name) {
    if (callback) {
        const auto receiver = callback;
        receiver(name);
    }
}

} // namespace KMatchThree::Core
