#pragma once

#include "framework/core/routines/Enumerator.h"

namespace KMatchThree {

/// The game's own start-up step: the frame rate, the screen kept awake, and the level catalogue grouped
/// into worlds in the background. The title and the level space wait for IsLevelsLoaded.
class InitialPoint final {
public:
    /// Launch step (order 1000): 60 frames per second, no screen sleep, then the catalogue's loading
    /// started without waiting for it, and the debug panel's button to the test levels map.
    static Korvane::Enumerator Logic();
    /// Reads "LevelScriptOrdered/LevelsPreview.ks" into the worlds, adds the debug panel's unlock
    /// button and raises IsLevelsLoaded. A catalogue that fails part-way is logged and the worlds of the
    /// levels read so far are published; the flag is raised all the same, so nothing waits for ever.
    static Korvane::Enumerator LevelsLoading();
    /// Whether the level catalogue has been grouped into worlds.
    static bool IsLevelsLoaded();
    /// Gives every level of every world without stars a record of 0 stars (so every level is open),
    /// then marks the player data dirty and refreshes the UI.
    static void UnlockAllLevels();
    /// Forgets the loaded flag (a fresh process, for tests).
    static void Reset();
};

} // namespace KMatchThree
