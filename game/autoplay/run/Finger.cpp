/*
 * Turns a path into one pointer position per frame: Follow lays out the points and rewinds the
 * step, then each Step call queues the next one, pressing at the first and releasing at the last.
 */
#include "game/autoplay/run/Finger.h"

#include "engine/input/Input.h"

#include <array>

namespace KMatchThree::Autoplay {

void Finger::Drag(Engine::Vector2 from, Engine::Vector2 to) { Follow(std::array{from, to}, slideFrames); }

void Finger::Tap(Engine::Vector2 at) { Follow(std::array{at, at}, 1); }

void Finger::Follow(std::span<const Engine::Vector2> stops, int framesPerStop) {
    points.clear();
    if (!stops.empty()) points.push_back(stops.front());
    for (std::size_t stop = 1; stop < stops.size(); ++stop)
        for (int index = 1; index <= framesPerStop; ++index) {
            const float share = static_cast<float>(index) / static_cast<float>(framesPerStop);
            points.push_back(stops[stop - 1] + (stops[stop] - stops[stop - 1]) * share);
        }
    step = 0;
}

bool Finger::Step() {
    const int count = static_cast<int>(points.size());
    // One more call after the last point queues nothing and returns false, so a drag's five points
    // keep the finger busy for six calls.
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
