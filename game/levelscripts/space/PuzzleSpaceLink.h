#pragma once

#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Korvane::Spaces {
class Space;
} // namespace Korvane::Spaces

namespace KMatchThree::Core {

class LevelScriptOrdered;

/// How the level space reaches the meta game and the screens above it: the level manager's playing
/// level, the store's in-game mark, the level catalogue, the level map's field colours, the lives'
/// warning and a run's stake. The meta game installs the hooks; without them the level space does the
/// least it can.
class PuzzleSpaceLink {
public:
    /// The hooks of the meta game.
    struct Hooks {
        /// Marks the level being played (0: none).
        std::function<void(std::int32_t)> setPlayingLevel;
        /// Marks the store as in game (true) or in the lobby.
        std::function<void(bool)> setStoreInGame;
        /// Whether the level catalogue has finished loading; none: it has.
        std::function<bool()> isLevelsLoaded;
        /// Sets up the field colours of the level space for the world.
        std::function<void(const std::shared_ptr<Korvane::Spaces::Space>&, const std::string&)> setupField;
        /// The level of that order; none: the shipped level catalogue's.
        std::function<std::shared_ptr<LevelScriptOrdered>(std::int32_t)> getLevel;
        /// A routine that warns that a locked life is lost and calls back whether the player went on;
        /// none: it passes at once.
        std::function<Korvane::Enumerator(std::function<void(bool)>)> loseLifeWarning;
        /// Takes what a new run puts at stake (a life) and answers whether the run may start; when it may not,
        /// the hook has told the player why. None: every run may start.
        std::function<bool()> beginRun;
        /// Whether a new run could take its stake now, telling the player nothing. None: it could.
        std::function<bool()> canBeginRun;
    };

    /// Installs the hooks (empty hooks: the defaults).
    static void Install(Hooks hooks);
    /// The installed hooks.
    static const Hooks& hooks();

    /// Marks the level being played; nothing without a hook.
    static void SetPlayingLevel(std::int32_t order);
    /// Marks the store as in game; nothing without a hook.
    static void SetStoreInGame(bool inGame);
    /// Whether the level catalogue is loaded; true without a hook.
    static bool IsLevelsLoaded();
    /// Sets up the field colours; nothing without a hook.
    static void SetupField(const std::shared_ptr<Korvane::Spaces::Space>& space, const std::string& world);
    /// Whether a new run may start, its stake taken; true without a hook.
    static bool BeginRun();
    /// Whether a new run could start now, nothing taken; true without a hook.
    static bool CanBeginRun();
    /// The level of that order, from the hook or else the shipped catalogue (in header form); none when
    /// there is no such level.
    static std::shared_ptr<LevelScriptOrdered> GetLevel(std::int32_t order);
};

} // namespace KMatchThree::Core
