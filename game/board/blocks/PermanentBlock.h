#pragma once

#include "game/board/blocks/Block.h"

namespace KMatchThree::Core {

/// A goal block that never breaks: every hit on it, or match beside it, counts for its goal while that
/// goal runs, and gives nothing once the goal of its own ID has ended.
class PermanentBlock : public Block, public INearHit, public IHitUpdateGoal, public ILineBreaker {
public:
    /// Whether its goal still counts the hits.
    bool isActive() const override { return active; }
    /// Plays "MakeGoal" and emits the goal effect when it has one.
    void OnMakeGoal() override;
    /// Switches the block off when the ended goal is its own ID's.
    void OnEndGoal(const std::string& contentID);
    /// Listens to the end of goals and switches its active icon on.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops listening.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

private:
    void StopListening();
    bool active = true;
    bool listening = false;
    std::uint64_t endGoalToken = 0;
    std::shared_ptr<LevelEvents> listened;
};

} // namespace KMatchThree::Core
