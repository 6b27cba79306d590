#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Engine::UI {
class Image;
} // namespace Engine::UI

namespace KMatchThree::Core {

/// The level's score gauge on screen (behaviour id "Field.ScoreBar"), with a mark for each of the
/// three stars. The marks keep a minimum distance apart, and the fill runs piecewise through them so
/// each mark is reached exactly when the score reaches its star.
class FieldScoreBar : public Korvane::Behaviour {
public:
    /// The behaviour id the pipeline looks the bars up by.
    static constexpr const char* behaviourID = "Field.ScoreBar";
    /// The least distance between two star marks, in gauge units.
    static constexpr float minimumGap = 23.0f;

    /// The gauge positions (0..1) of the three stars on a gauge of that width. A width of 0 or less
    /// leaves the marks where the thresholds put them; a third threshold of 0 or less puts every mark
    /// at the end.
    static std::array<float, 3> StarPoints(const std::array<std::int32_t, 3>& thresholds, float width);
    /// The gauge's fill for the score: linear from 0 to the first point, then between the points;
    /// 1 from the third threshold on. A segment of zero length counts as reached.
    static float FillAmount(const std::array<float, 3>& points, const std::array<std::int32_t, 3>& thresholds,
                            std::int32_t value);

    /// Keeps the thresholds, computes the star points and places the marks along the gauge.
    virtual void SetStarPosition(const std::array<std::int32_t, 3>& thresholds);
    /// Fills the gauge to the score shown.
    virtual void SetFillValue(std::int32_t value);
    /// Reads "imgGauge" and "goStars" (paths from the bar's object) besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

    /// The filled image; the image of the bar's own object when none is set.
    std::shared_ptr<Engine::UI::Image> imgGauge;
    /// The star marks on the gauge, first star first.
    std::vector<std::shared_ptr<Engine::GameObject>> goStars;
    /// The gauge positions of the stars.
    std::array<float, 3> starPoints{0.25f, 0.5f, 1.0f};
    /// The thresholds the marks were placed at.
    std::array<std::int32_t, 3> starPositions{50, 100, 200};
    /// The score the gauge shows.
    std::int32_t fillValue = 0;

private:
    float GaugeWidth();
    // The template's parts, found once the whole tree exists.
    void FindParts();
    std::string gaugePath;
    std::vector<std::string> starPaths;
};

/// A star notch beside the score (behaviour id "Field.StarNotch"): lights when the score shown
/// reaches the threshold of its star.
class FieldStarNotch : public Korvane::Behaviour {
public:
    /// The behaviour id the pipeline looks the notches up by.
    static constexpr const char* behaviourID = "Field.StarNotch";

    /// Unlit, aimed at the threshold of star index.
    virtual void Place(const std::array<std::int32_t, 3>& thresholds);
    /// Lights once the score reaches the target.
    virtual void OnChangeScore(std::int32_t value);
    /// Reads "starOn" (a path from the notch's object) and "index" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

    /// The light shown once the star is reached.
    std::shared_ptr<Engine::GameObject> starOn;
    /// The star number, 1 to 3.
    std::int32_t index = 1;
    /// The threshold of the star; 0 for a number outside 1..3.
    std::int32_t targetScore = 0;
    /// Whether the star is lit.
    bool fill = false;
    /// The thresholds it was placed with.
    std::array<std::int32_t, 3> thresholds{};
    /// The score shown last.
    std::int32_t shownValue = 0;

private:
    std::string starOnPath;
};

} // namespace KMatchThree::Core
