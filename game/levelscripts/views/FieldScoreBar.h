#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <array>
#include <cstdint>

namespace KMatchThree::Core {

// TODO(issue-30): the score bar's gauge and its star marks are drawn by the goal, score and star
// views; this is the least the level-script pipeline drives.
/// The level's score bar on screen (behaviour id "Field.ScoreBar"): a gauge filled by the score shown.
class FieldScoreBar : public Korvane::Behaviour {
public:
    /// The behaviour id the pipeline looks the bars up by.
    static constexpr const char* behaviourID = "Field.ScoreBar";

    /// Places the star marks at the three thresholds.
    virtual void SetStarPosition(const std::array<std::int32_t, 3>& thresholds);
    /// Fills the gauge to the score shown.
    virtual void SetFillValue(std::int32_t value);

    /// The thresholds the marks were placed at.
    std::array<std::int32_t, 3> starPositions{};
    /// The score the gauge shows.
    std::int32_t fillValue = 0;
};

// TODO(issue-30): the notch's look belongs to the goal, score and star views.
/// A star notch beside the score (behaviour id "Field.StarNotch"): lights when the score shown reaches it.
class FieldStarNotch : public Korvane::Behaviour {
public:
    /// The behaviour id the pipeline looks the notches up by.
    static constexpr const char* behaviourID = "Field.StarNotch";

    /// Takes the three thresholds.
    virtual void Place(const std::array<std::int32_t, 3>& thresholds);
    /// Told of every new score shown.
    virtual void OnChangeScore(std::int32_t value);

    /// The thresholds it was placed with.
    std::array<std::int32_t, 3> thresholds{};
    /// The score shown last.
    std::int32_t shownValue = 0;
};

} // namespace KMatchThree::Core
