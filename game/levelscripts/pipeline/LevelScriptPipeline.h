#pragma once

#include "framework/core/entities/GameEntity.h"
#include "framework/core/routines/Enumerator.h"

#include <array>
#include <cstdint>
#include <memory>

namespace KMatchThree::Core {

class LevelStars;
class Score;

/// The entity the level space makes beside the script's graph: entering the space it sets up the
/// run's event hub and score and keeps the score bars and star notches on screen counting up to the
/// score, for as long as the space lives.
class LevelScriptPipeline : public Korvane::GameEntity {
public:
    /// The behaviour id of the labels that show the score as a number ("value").
    static constexpr const char* scoreLabelID = "Field.Score";
    /// The script's star thresholds, given by the level space (50, 100 and 200 in a new instance).
    std::shared_ptr<LevelStars> stars;
    /// Whether the score bars have their star positions.
    bool initPosition = false;
    /// The run's score, made on entering the space.
    std::shared_ptr<Score> score;

    LevelScriptPipeline();

    /// Puts a new level-script event hub into the space's context, makes the score with the stars,
    /// starts the count-up routine (first step at once) and adds the score to the space.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// The count-up routine: places the star marks, shows the score, then moves the score shown
    /// towards the score once a frame. It never ends.
    Korvane::Enumerator ScoreLogic();

private:
    std::array<std::int32_t, 3> Thresholds() const;
    void Show(std::int32_t value) const;
};

} // namespace KMatchThree::Core
