#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace KMatchThree::Autoplay {

/// A finger on the screen, made of the engine's queued pointer events: it goes down at one point,
/// slides to another over a few frames and lifts there, as a person's drag would; a tap lifts where it
/// went down, a drawn chain slides from stop to stop.
class Finger {
public:
    /// Frames the slide takes between going down and lifting.
    static constexpr int slideFrames = 4;

    /// Frames a drawn chain takes from one stop to the next.
    static constexpr int chainFrames = 3;

    /// Plans a drag between two screen positions; nothing is queued yet.
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    /// Plans a tap: down at the position, up there the frame after.
    void Tap(Engine::Vector2 at);
    /// Plans a slide through the stops in order, framesPerStop frames from one to the next.
    void Follow(std::span<const Engine::Vector2> stops, int framesPerStop);
    /// Queues this frame's events; false once the drag is over (the finger lifted a frame ago).
    bool Step();
    /// Whether a drag is planned or under way.
    bool Busy() const { return step < static_cast<int>(points.size()) + 1; }

private:
    std::vector<Engine::Vector2> points;
    int step = 1;
};

} // namespace KMatchThree::Autoplay
