#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace KMatchThree::Core {
class LevelScriptOrdered;
} // namespace KMatchThree::Core

/// The level-set service: the level script of a level number, the highest level of the catalogue, the last completed
/// level, the letter of the level set in use and the level being played.
class LevelManager {
public:
    /// The level world that holds the game's levels.
    static constexpr std::string_view world_base_id = "03_Levels_1000";
    /// The level world of the alternative level set B.
    static constexpr std::string_view world_b_id = "02_Levels_B";

    /// The chosen level set: 0 A (base), 1 B, 2 C, 3 D.
    static std::int32_t useWorldKind;
    /// The order of the level being played; 0 when none.
    static std::int32_t PlayingLevel;

    /// The level of that order in the level set in use (set B falls back to the base world); none when there is none.
    static std::shared_ptr<KMatchThree::Core::LevelScriptOrdered> GetCurrentLevel(std::int32_t levelOrder);
    /// The highest order in the base world; 0 without it.
    static std::int32_t MaxLevel();
    /// The highest level number of the level progress; 0 without records.
    static std::int32_t lastLevelOrder();
    /// Goes back to the base level set.
    static void SetWoldKind();
    /// The letter of the level set in use, sent with every game-server request.
    static std::string GetLevelType();
    /// Installs the level space's hook that marks the level being played.
    static void InstallSpaceHooks();
};
