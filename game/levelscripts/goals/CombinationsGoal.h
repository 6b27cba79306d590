#pragma once

#include "game/board/goals/LevelGoal.h"
#include "game/levelscripts/field/GoalCounts.h"
#include "game/levelscripts/goals/GoalCounters.h"

#include <cstdint>
#include <string>

namespace KMatchThree::Core {

/// Make a number of matches: every match solution the play mode resolves counts one down.
class CombinationsGoal final : public LevelGoal, public IGoalCounter {
public:
    /// The matches still to make.
    std::int32_t count = 12;
    /// The icon's sprite asset name.
    std::string iconName;

    /// count <= 0.
    bool IsComplete() const override { return count <= 0; }
    /// count, never below 0.
    std::int32_t GetCounterIntValue() const override { return count > 0 ? count : 0; }
    /// The same as decimal text.
    std::string GetCounterValue() const { return std::to_string(GetCounterIntValue()); }
    /// Counts one match down; stops listening once complete.
    void OnMatchSoultion();

    /// Accepts the collection-size variable (only its count).
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// "colcount" becomes count.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// The content's keys, "failReason", then "icon".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives a new goal of the source's class the fields reading the source's text gives it: the counts come from
    /// the design's variables, which the text does not carry either.
    bool CopyFieldsFrom(const CombinationsGoal& from);
    /// Listens to the field's match solutions.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops listening.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// The counters the goal shows itself in.
    GoalCounters counters;

private:
    void Unsubscribe();
    std::shared_ptr<LevelEvents> subscribed;
    std::uint64_t token = 0;
};

} // namespace KMatchThree::Core
