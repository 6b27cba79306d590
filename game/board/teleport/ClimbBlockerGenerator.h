#pragma once

#include "game/board/pieces/SlotModifier.h"
#include "game/board/reactions/Reaction.h"

#include <cstdint>
#include <functional>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {

class ClimbBlocker;

/// Puts a climbing blocker on the board from below, in place of a plain chip on its slot, while the
/// level's goals still want more of them.
class ClimbBlockerGenerator : public SlotModifier, public ISlotRectModifier {
public:
    /// How many of a context's content-collection goals for climbing blockers still allow a new one;
    /// the level scripts, which own the goals, install it.
    using GoalQuery = std::function<std::int32_t(const Korvane::ContentManager::LiveContext&)>;

    /// Wakes the generators after matches and gravity.
    class ClimbBlockerGeneratorReaction : public Reaction {
    public:
        /// After the first reactions.
        std::int32_t GetPriority() const override { return 2; }
        /// After matchings and gravity passes.
        Type GetReactionType() const override { return Type::Match | Type::Gravity; }
        /// Asks every generator to generate, then gravity; without generators it kills itself.
        Korvane::Enumerator React() override;
    };

    /// A generation is wanted.
    bool requested = false;

    /// Installs the goal query (an empty one finds no goal).
    static void SetGoalQuery(GoalQuery query);
    /// The first climbing blocker of the catalogue; none without one.
    static std::shared_ptr<ClimbBlocker> Prototype();

    /// Lowers the bottom edge to 0.525 under the generator, as the ingredient target does.
    Engine::Rect ModifySlotRect(Engine::Rect rect) const override;
    /// Enters, asks for the field's generator reaction, sets the request and starts generating.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

    /// The field's generator reaction, taken on entry.
    std::shared_ptr<Reaction> reaction;

private:
    Korvane::Enumerator Generating();
    void Generate(const ClimbBlocker& prototype);
};

} // namespace KMatchThree::Core
