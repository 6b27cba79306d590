#pragma once

namespace Korvane::Features {

/// The lives in the level runs: a run starts only with a life, which it puts at stake; a won run gives it
/// back, a failed one loses it. Inert without a running lives system.
class LevelLives {
public:
    /// The stake of a new run: true with a life (now locked); otherwise the no-life notice shows on the
    /// composed-page host "Popup" and the run does not start.
    static bool BeginRun();
    /// Whether BeginRun would let a run start now, taking nothing and showing nothing.
    static bool CanBeginRun();
    /// Makes BeginRun the level space's stake and the gameplay's win and failure reach the lives.
    static void Install();
};

} // namespace Korvane::Features
