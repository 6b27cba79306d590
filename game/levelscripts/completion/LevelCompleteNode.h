#pragma once

#include "game/levelscripts/graph/LevelFinalNode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace KMatchThree::Core {

class CompleteBonus;

/// The final node of a level: once the board first rests it lets the chosen pre-level boosters onto
/// the board, waits until the level counts as won, plays the end-of-level bonus on levels with a
/// move limit, removes the board and hands the level and its score to the level-clear panel.
class LevelCompleteNode : public LevelFinalNode {
public:
    /// When the level counts as won.
    enum class CompleteType : std::int32_t {
        /// Every goal is reached (the gameplay's level-complete state).
        ReachGoals = 0,
        /// The board reports that no reshuffle is possible.
        NoMoves = 1,
        /// As soon as the board first rests.
        Force = 2,
    };

    /// The behaviour id of the fast-forward button.
    static constexpr const char* fastForwardID = "Field.FastForward";

    /// The ID of the end-of-level bonus prototype ("bonus"); empty in a new node.
    std::string bonusID;
    /// When the level counts as won ("completeType").
    CompleteType completeType = CompleteType::ReachGoals;

    /// Takes the ID of the catalogue's default bonus, or the empty text without one (the editor's hook).
    void OnCreate() override;
    /// Hides the fast-forward button at once.
    void OnLauch() override;
    /// The level's end, started by a push with the field.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
    /// Shows the fast-forward button with the action as its only click listener, or hides it
    /// without one; nothing without the button.
    static void SetFastForwardButton(std::function<void()> action);

    /// Writes "bonus" and "completeType" after "ID".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them after "ID".
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    Korvane::Enumerator WaitWin(std::shared_ptr<Field> field);
    Korvane::Enumerator Bonus(std::shared_ptr<Field> field, std::shared_ptr<CompleteBonus> bonus);
    void ShowClearPanel() const;
};

} // namespace KMatchThree::Core
