/*
 * Places three star marks along a score gauge, fills the gauge through them, and lights separate
 * star notches as the score rises. SetFields only stores paths; the objects behind them are looked
 * up later, on first use. SetStarPosition keeps the thresholds and computes the points that
 * SetFillValue then reads, so it has to run first for a level's own thresholds to count. A notch
 * follows the same order: Place aims and darkens it, then OnChangeScore lights it.
 */
#include "game/levelscripts/views/FieldScoreBar.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/sprites/Image.h"

#include <algorithm>

namespace KMatchThree::Core {

// Scales the thresholds by the third, then spreads marks that stand too close. For thresholds 180,
// 190, 200 and width 230 the gap is 23 / 230 = 0.1 and the raw points are 0.9, 0.95, 1. The second
// moves to 0.9 and takes the first to 0.85, which then moves on to 0.8.
std::array<float, 3> FieldScoreBar::StarPoints(const std::array<std::int32_t, 3>& thresholds, float width) {
    const float third = static_cast<float>(thresholds[2]);
    std::array<float, 3> points{1.0f, 1.0f, 1.0f};
    if (third > 0) {
        points[0] = static_cast<float>(thresholds[0]) / third;
        points[1] = static_cast<float>(thresholds[1]) / third;
    }
    if (width > 0) {
        const float gap = minimumGap / width;
        // The third mark stays fixed at the end, so room is made only by moving the lower marks
        // left. The first moves by the same shift, which keeps its distance to the second.
        if (points[2] - points[1] < gap) {
            const float shift = gap - (points[2] - points[1]);
            points[1] -= shift;
            points[0] -= shift;
        }
        if (points[1] - points[0] < gap) points[0] -= gap - (points[1] - points[0]);
    }
    // On a short gauge the first mark can be pushed past the start. With width 40 the gap is
    // 0.575, the second mark lands at 0.425 and the first at -0.15, which becomes 0; the two then
    // stand closer than the minimum.
    points[0] = std::max(points[0], 0.0f);
    return points;
}

// With points 0.25, 0.5, 1 and thresholds 50, 100, 200, a score of 25 gives 0.25 * 25 / 50 =
// 0.125, and 150 gives 0.5 + 0.5 * 50 / 100 = 0.75.
float FieldScoreBar::FillAmount(const std::array<float, 3>& points, const std::array<std::int32_t, 3>& thresholds,
                                std::int32_t value) {
    const auto [first, second, third] = thresholds;
    value = std::max(value, 0);
    // Each branch divides only by a segment that the value lies strictly inside, so never by zero.
    if (value >= third) return 1.0f;
    if (value >= second)
        return points[1] +
               (points[2] - points[1]) * static_cast<float>(value - second) / static_cast<float>(third - second);
    if (value >= first)
        return points[0] +
               (points[1] - points[0]) * static_cast<float>(value - first) / static_cast<float>(second - first);
    return points[0] * static_cast<float>(value) / static_cast<float>(first);
}

void FieldScoreBar::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    gaugePath = fields.Text("imgGauge", gaugePath);
    // An empty list keeps the paths already held.
    if (const auto paths = fields.List("goStars"); !paths.empty()) starPaths = paths;
}

void FieldScoreBar::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    if (!imgGauge && !gaugePath.empty())
        if (const auto found = Engine::ObjectReference::Find(*owner, gaugePath))
            imgGauge = found->GetComponent<Engine::UI::Image>();
    // A mark that is not found is still stored as null, so that each position keeps matching its
    // star; SetStarPosition skips the nulls.
    if (goStars.empty())
        for (const auto& path : starPaths) goStars.push_back(Engine::ObjectReference::Find(*owner, path));
}

// Also resolves imgGauge as a side effect, which SetFillValue relies on. Without an image or a
// rect transform the width is 0, and StarPoints then does no spacing.
float FieldScoreBar::GaugeWidth() {
    FindParts();
    if (!imgGauge) {
        if (const auto owner = gameObject()) imgGauge = owner->GetComponent<Engine::UI::Image>();
    }
    if (!imgGauge) return 0;
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(imgGauge->transform());
    return rect ? rect->sizeDelta().x : 0;
}

// Leaves the fill as it is: the gauge matches the new points only after the next SetFillValue.
void FieldScoreBar::SetStarPosition(const std::array<std::int32_t, 3>& thresholds) {
    starPositions = thresholds;
    const float width = GaugeWidth();
    starPoints = StarPoints(thresholds, width);
    for (std::size_t index = 0; index < goStars.size() && index < starPoints.size(); ++index) {
        if (!goStars[index]) continue;
        if (const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(goStars[index]->transform()))
            rect->SetAnchoredPosition({width * starPoints[index], 0});
    }
}

void FieldScoreBar::SetFillValue(std::int32_t value) {
    fillValue = value;
    if (!imgGauge) GaugeWidth();
    if (imgGauge) imgGauge->SetFillAmount(FillAmount(starPoints, starPositions, value));
}

void FieldStarNotch::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    starOnPath = fields.Text("starOn", starOnPath);
    index = fields.Int("index", index);
}

void FieldStarNotch::Place(const std::array<std::int32_t, 3>& values) {
    // OnChangeScore does no lookup of its own, so a light given only by its path is found here or
    // not at all.
    if (const auto owner = gameObject(); !starOn && owner && !starOnPath.empty())
        starOn = Engine::ObjectReference::Find(*owner, starOnPath);
    thresholds = values;
    fill = false;
    // The star number counts from 1, the array from 0. A target of 0 is met by the first score
    // reported, even a score of 0.
    targetScore = index >= 1 && index <= 3 ? values[static_cast<std::size_t>(index - 1)] : 0;
    if (starOn) starOn->SetActive(false);
}

void FieldStarNotch::OnChangeScore(std::int32_t value) {
    shownValue = value;
    // Once lit, the notch stays lit even if the score drops; only Place darkens it again.
    if (fill || value < targetScore) return;
    fill = true;
    if (starOn) starOn->SetActive(true);
}

} // namespace KMatchThree::Core
