#pragma once

#include "framework/ui/UIRefresh.h"
#include "game/board/goals/LevelLimitation.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

namespace KMatchThree::Core {

class LevelLimitationBody;

/// The move limit of a level run: the moves left, one taken for every completed turn (the player's
/// and the end-of-level bonus's), shown in every move counter on screen with a warning when few
/// remain. It lives in the level space for the whole run, across field stages.
class LevelMovements : public LevelLimitation, public Korvane::UI::IUIRefresh {
public:
    /// The object tag of the places on screen that get a move counter.
    static constexpr const char* limitationTag = "Field.Limitation";
    /// The moves left of a level whose record gives no count of 2 or more.
    static constexpr std::int32_t defaultMoves = 15;

    /// The moves left; never below 0.
    std::int32_t movesLeft = defaultMoves;
    /// The move counters on screen, owned by the limitation (killed when it leaves the space).
    std::vector<std::shared_ptr<LevelLimitationBody>> bodies;

    /// Takes CountVariable beside the base's variables.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// A count of 2 or more sets the moves left; a count of 1 or less (1 is the variable's default)
    /// keeps 15. Other variables are ignored.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;

    /// Whether a move is left.
    bool AllowToMove() const override { return movesLeft > 0; }
    /// The moves that the end-of-level bonus may convert: the moves left, at most max.
    std::int32_t GetUnits(std::int32_t max) const override;
    /// Takes one move (never below 0), updates the booster light and the counters.
    void OnMove();
    /// A counted move: the same as OnMove.
    void OnBonusCreated() override { OnMove(); }
    /// Adds moves (a continue) and updates the booster light; the counters follow at the next UI refresh.
    void AddMoveLeft(std::int32_t count);
    /// From level 21 on, lights every in-level booster bar's hint exactly while fewer than 4 moves
    /// are left and the goals are not reached; nothing on levels 1 to 20.
    void UpdateIngameBoosterLight() const;

    /// Shows the moves left on one counter.
    void UpdateCounter(LevelLimitationBody& body) const;
    /// Shows the moves left on every counter.
    void UpdateCounters() const;
    /// Whether the limitation wants refreshing: while it is enabled.
    bool visible() const override { return enabled(); }
    /// Updates the counters.
    void Refresh() override { UpdateCounters(); }

    /// LevelLimitationBody.
    std::type_index BodyType() const override;
    /// Emits one counter under every place tagged "Field.Limitation"; the limitation keeps no single body.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override;
    /// Enters the space (with its counters), then shows the moves left on them.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Leaves the space, then kills every counter.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
};

} // namespace KMatchThree::Core
