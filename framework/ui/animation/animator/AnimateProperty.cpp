#include "framework/ui/animation/animator/AnimateProperty.h"

#include "engine/scene/Component.h"

namespace Korvane {

std::vector<AnimateProperty::Pair>& AnimateProperty::Pairs() {
    static std::vector<Pair> pairs;
    return pairs;
}

bool AnimateProperty::Update(Engine::Component& object) {
    bool copied = false;
    for (const Pair& pair : Pairs()) {
        const Copy state = pair.compare(object);
        if (state == Copy::NotMine) continue;
        // Once one setter ran, later properties may depend on it, so they are all written.
        if (copied || state == Copy::Differs) {
            pair.copy(object);
            copied = true;
        }
    }
    return copied;
}

} // namespace Korvane
