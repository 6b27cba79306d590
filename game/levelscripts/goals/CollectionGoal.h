#pragma once

#include "framework/core/events/Event.h"
#include "game/board/goals/LevelGoal.h"
#include "game/gameplay/jumping/ISlotRatingProvider.h"
#include "game/levelscripts/field/GoalCounts.h"
#include "game/levelscripts/goals/GoalCounters.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {

class GoalCounter;
class HitContext;
class LevelGameplayTask;
class Slot;
class SlotContent;

/// A goal over pieces of the board: collect a number of them (counted) or clear every one there is
/// (collect-all). Destructions and goal hits that pass the filter are credited to it.
class CollectionGoal : public LevelGoal, public IGoalCounter, public ISlotRatingProvider {
public:
    CollectionGoal() { isUnique = false; }

    /// The pieces to collect (counted goal).
    std::int32_t count = 10;
    /// Whether every such piece of the board is to be cleared.
    bool all = false;
    /// Pieces credited to a counted goal; never above count.
    std::int32_t collected = 0;
    /// Every accepted destruction or goal hit, also beyond count.
    std::int32_t getCount = 0;
    /// The effect asset that flies a collected piece to its counter.
    std::string collectingEffect;

    /// Whether the piece counts for this goal.
    virtual bool ContentFilter(const SlotContent& content) const = 0;
    /// The name of the sprite the goal's counters show; empty for none.
    virtual std::string IconName() const { return {}; }
    /// Dresses a counter the goal has just been given.
    virtual void OnCounterCreated(const std::shared_ptr<GoalCounter>&) {}
    /// The piece stands in a slot, is not being destroyed (when destroyable) and passes the filter.
    bool IsValidContent(const SlotContent& content) const;
    /// The pieces of the field context that are valid now.
    std::int32_t CountValidContent() const;

    /// Latches: a collect-all goal once no valid piece is left, a counted one once collected >= count.
    bool IsComplete() const override;
    /// Never: a collection goal does not fail by itself.
    bool IsFailed() const override { return false; }
    /// The remaining amount: valid pieces (collect-all) or count - collected.
    std::int32_t GetCounterIntValue() const override;
    /// The remaining amount as plain decimal text.
    std::string GetCounterValue() const { return std::to_string(GetCounterIntValue()); }
    /// 10 for a destroyable piece that passes the filter while the goal is open, else 0.
    std::int32_t RateSlot(const std::shared_ptr<Slot>& slot) override;

    /// Credits a destruction or a goal hit of the piece.
    void OnStartDestroying(const std::shared_ptr<SlotContent>& content, const std::shared_ptr<HitContext>& hit);
    /// A counted goal's credit: collected grows up to count, then onEndGoal tells the piece's ID.
    void Collect(const SlotContent& content);

    /// Accepts the collection-size variable.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// "colcount" becomes count, "colall" becomes all.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// The content's keys, "failReason", then "collectingEffect".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives a new goal of the source's class the fields reading the source's text gives it: the counts come from
    /// the design's variables, which the text does not carry either.
    bool CopyFieldsFrom(const CollectionGoal& from);
    /// Subscribes to destructions and goal hits and counts the board for a collect-all goal.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops listening.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// The counters the goal shows itself in.
    GoalCounters counters;

protected:
    /// A collect-all content goal's look at the starting board; true when it ended the set-up.
    virtual bool SetupFromBoard() { return false; }
    /// The UI refresh, so that every counter shows the new values.
    static void RefreshCounters();

private:
    // Collects the piece: a counted goal counts it, and the counters show the new amount.
    void Collected(const SlotContent& content);
    // Sends the piece flying to the counter; false when no flight was made and it is collected at once.
    bool Fly(const std::shared_ptr<SlotContent>& content, const std::shared_ptr<GoalCounter>& destination);
    // The flight's body shows the piece's icon; false when either has no icon to show.
    static bool ShowPieceIcon(const std::shared_ptr<Engine::GameObject>& effectBody, const SlotContent& content);

    void OnStartTask(const std::shared_ptr<LevelGameplayTask>& task);
    void Unsubscribe(bool keepGoalHits) const;

    mutable bool isComplete = false;
    mutable std::shared_ptr<LevelEvents> subscribed;
    mutable std::uint64_t destroyingToken = 0;
    mutable std::uint64_t goalHitToken = 0;
    mutable std::uint64_t taskToken = 0;
};

} // namespace KMatchThree::Core
