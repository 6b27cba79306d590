#include "game/levelscripts/views/FieldScoreBar.h"

namespace KMatchThree::Core {

void FieldScoreBar::SetStarPosition(const std::array<std::int32_t, 3>& thresholds) { starPositions = thresholds; }

void FieldScoreBar::SetFillValue(std::int32_t value) { fillValue = value; }

void FieldStarNotch::Place(const std::array<std::int32_t, 3>& values) { thresholds = values; }

void FieldStarNotch::OnChangeScore(std::int32_t value) { shownValue = value; }

} // namespace KMatchThree::Core
