#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "game/levelscripts/space/IDifficultyMarker.h"

#include <cstdint>

namespace KMatchThree {

/// A badge of one level difficulty: its object is visible only while the level shown has that difficulty.
class DifficultyActive : public Korvane::Behaviour, public Core::IDifficultyMarker {
public:
    /// The difficulty for which the object is visible.
    std::int32_t difficultyNumber = 0;

    /// Shows the object exactly when the difficulty is difficultyNumber.
    void SetActive(std::int32_t difficulty);
    /// The same, for the level space's markers.
    void SetDifficulty(Core::LevelDifficulty difficulty) override { SetActive(static_cast<std::int32_t>(difficulty)); }
    /// Reads "difficultyNumber" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace KMatchThree
