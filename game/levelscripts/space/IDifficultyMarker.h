#pragma once

#include "game/board/levels/LevelScriptBase.h"

namespace KMatchThree::Core {

/// A screen marker of a level's difficulty (behaviour ids "LevelDifficulty" in the level,
/// "LevelDifficulty_Lobby" on the level-entry panel). The screens implement it.
class IDifficultyMarker {
public:
    /// The behaviour id of the markers in the level.
    static constexpr const char* levelID = "LevelDifficulty";
    /// The behaviour id of the markers of the next level, outside it.
    static constexpr const char* lobbyID = "LevelDifficulty_Lobby";

    virtual ~IDifficultyMarker() = default;
    /// Shows the difficulty.
    virtual void SetDifficulty(LevelDifficulty difficulty) = 0;
};

} // namespace KMatchThree::Core
