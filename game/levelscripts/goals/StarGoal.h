#pragma once

#include "game/board/goals/LevelGoal.h"
#include "game/gameplay/jumping/ISlotRatingProvider.h"
#include "game/levelscripts/field/GoalCounts.h"
#include "game/levelscripts/goals/GoalCounters.h"

#include <cstdint>
#include <string>

namespace KMatchThree::Core {

class Score;
class Slot;

/// Reach a number of score stars.
class StarGoal final : public LevelGoal, public IGoalCounter, public ISlotRatingProvider {
public:
    /// The star to reach (only 1, 2 and 3 can be reached).
    std::int32_t starCount = 3;
    /// The stars reached so far.
    std::int32_t stars = 0;
    /// The icon's sprite asset name.
    std::string iconName;
    /// The run's score, taken from the level space on entering.
    std::shared_ptr<Score> score;

    /// The score reaches the threshold of star starCount.
    bool IsComplete() const override;
    /// starCount - stars, never below 0.
    std::int32_t GetCounterIntValue() const override;
    /// The same as decimal text.
    std::string GetCounterValue() const { return std::to_string(GetCounterIntValue()); }
    /// The score reward of the slot's destroyable content while the goal is open, else 0.
    std::int32_t RateSlot(const std::shared_ptr<Slot>& slot) override;
    /// Counts one star; stops listening once starCount is reached.
    void OnReachedTheStar();

    /// The content's keys, "failReason", "icon", then "count".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Takes the run's score and listens to its stars.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops listening.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// The counters the goal shows itself in.
    GoalCounters counters;

private:
    void Unsubscribe();
    std::shared_ptr<LevelScriptEvents> subscribed;
    std::uint64_t token = 0;
};

} // namespace KMatchThree::Core
