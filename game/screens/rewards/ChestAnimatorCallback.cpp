#include "game/screens/rewards/ChestAnimatorCallback.h"

namespace KMatchThree::Screens {

void ChestAnimatorCallback::AnimationCallback(const std::string& name) {
    // A copy: the handler may replace the callback.
    const auto handler = callback;
    if (handler) handler(name);
}

} // namespace KMatchThree::Screens
