#pragma once

#include <functional>

namespace KMatchThree::Core {

/// How the turn pipeline reaches the lives system and the game server's play log, which live in the
/// meta-game and online libraries above the gameplay. Those libraries install the hooks when they
/// register; a hook not installed stands for a service that is absent, and is skipped silently.
class LevelServicesLink {
public:
    /// Counts one move made in the open play log; nothing when no log is open.
    static void UseMove();
    /// Releases the life held while the level was played (the level was won).
    static void UnlockLife();
    /// Takes the life held while the level was played (the level was lost).
    static void BurnLife();

    /// Installs the play log's move count (none removes it).
    static void InstallPlayLog(std::function<void()> useMove);
    /// Installs the lives system's release and burn (none removes them).
    static void InstallLives(std::function<void()> unlockLife, std::function<void()> burnLife);
};

} // namespace KMatchThree::Core
