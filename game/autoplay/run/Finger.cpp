#include "game/autoplay/run/Finger.h"

#include "engine/input/Input.h"

namespace KMatchThree::Autoplay {

void Finger::Drag(Engine::Vector2 from, Engine::Vector2 to) {
    points.clear();
    for (int index = 0; index <= slideFrames; ++index) {
        const float share = static_cast<float>(index) / slideFrames;
        points.push_back(from + (to - from) * share);
    }
    step = 0;
}

bool Finger::Step() {
    const int count = static_cast<int>(points.size());
    if (step > count) return false;
    if (step < count) {
        Engine::Input::InjectMouseMove(points[static_cast<std::size_t>(step)]);
        if (step == 0) Engine::Input::InjectMouseButton(0, true);
        if (step == count - 1) Engine::Input::InjectMouseButton(0, false);
    }
    ++step;
    return step <= count;
}

} // namespace KMatchThree::Autoplay
