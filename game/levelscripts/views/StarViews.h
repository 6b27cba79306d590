#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Korvane {
class ContentAnimator;
} // namespace Korvane

namespace KMatchThree::Core {

/// A star notch placed along a score bar at its threshold, which plays "Fill" when the score reaches
/// the threshold and "Rollback" when it falls below it again.
class StarNotch : public Korvane::Behaviour {
public:
    /// The notch's clips; the animator of its own object when none is set.
    std::shared_ptr<Korvane::ContentAnimator> animator;
    /// The star number, 1 to 3.
    std::int32_t index = 1;
    /// The threshold of the star; 0 for a number outside 1..3.
    std::int32_t targetScore = 0;
    /// Whether the star is reached.
    bool fill = false;

    /// Unlit at the threshold of its star, posed at the end of "Rollback"; under a rectangle it stands
    /// at the threshold's share of the third threshold along the parent's width.
    void Place(const std::array<std::int32_t, 3>& thresholds);
    /// Plays "Fill" or "Rollback" when the score crosses the threshold.
    void OnChangeScore(std::int32_t score);

private:
    std::shared_ptr<Korvane::ContentAnimator> Animator();
};

/// A bar filled by a rectangle whose visible width runs from a least width just above 0 to the full
/// width at 1.
class ScoreBar : public Korvane::Behaviour {
public:
    /// The fill; stretched over its parent.
    std::shared_ptr<Engine::RectTransform> fillRect;
    /// The least visible width of a fill above 0.
    float widthMin = 0;

    /// Fills the bar to the value (clamped to 0..1); at 0 the fill is hidden.
    void SetFillValue(float value);
};

/// One star of a result panel, which plays "Award" when the star is won.
class LevelCompleteStar : public Korvane::Behaviour {
public:
    /// The star number, 1 to 3.
    std::int32_t number = 1;
    /// Plays "Award" on every clip player of its object.
    void Award();
    /// Poses the star at the start of "Award".
    void No();
    /// Reads "number" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;
};

/// One star of a level-entry or level-clear panel, shown exactly when the level has that many stars.
class CompleteStar : public Korvane::Behaviour {
public:
    /// The star number, 1 to 3.
    std::int32_t number = 1;
    /// Active exactly when starCount reaches the number.
    void SetActive(std::int32_t starCount);
    /// Reads "number" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace KMatchThree::Core
