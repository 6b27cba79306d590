#pragma once

#include "framework/core/values/Int2.h"
#include "framework/core/values/Side.h"
#include "game/board/kinds/Ingredient.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/reactions/Reaction.h"

#include <memory>
#include <optional>
#include <vector>

namespace KMatchThree::Core {

/// A collectable piece that walks: after every move of the player it steps onto a neighbouring chip
/// and eats it, and it flies away once it stands on an ingredient target.
class Ladybird : public Ingredient {
public:
    /// The target slots of one reaction run, shared by every ladybird so no two take one.
    using Targets = std::shared_ptr<std::vector<std::shared_ptr<Slot>>>;

    /// Walks the ladybirds after the player's moves.
    class LadybirdMoveReaction : public Reaction {
    public:
        /// After the other reactions.
        std::int32_t GetPriority() const override { return 3; }
        /// After the player's moves.
        Type GetReactionType() const override { return Type::Move; }
        /// Steps every ladybird that was not moved since its last step, then gravity.
        Korvane::Enumerator React() override;
    };

    /// Seconds of the turn towards a target.
    static constexpr float turnTime = 0.3f;
    /// Seconds of the walk into a target.
    static constexpr float walkTime = 0.8f;
    /// Seconds of the flight away.
    static constexpr float flightTime = 4.0f;

    /// Where it stood after its last own step; none before its first slot.
    std::optional<Korvane::Utilities::int2> lastCoord;
    /// The straight side it faces.
    Korvane::Utilities::Side side = Korvane::Utilities::Side::Right;
    /// The push it gives the chips around it when it starts a step and when it takes off.
    std::shared_ptr<ExplosionParameters> moveExplosion = std::make_shared<ExplosionParameters>();
    /// The field's move reaction, taken on entry.
    std::shared_ptr<Reaction> reaction;

    /// One step onto a neighbouring target taken from the shared list.
    Korvane::Enumerator Move(Targets targets);
    /// The take-off and flight away, as the collected ingredient's destruction.
    Korvane::Enumerator Collecting() override;

    /// Enters as a chip, asks for the move reaction and faces a random straight side.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The slot-content step; the first slot becomes its last coordinate.
    void OnChangeSlot() override;
    /// The ingredient's keys, then "moveExplosion".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

    /// The angle from a to b the shortest way round, at t.
    static float LerpAngle(float a, float b, float t);

private:
    void Push();
};

} // namespace KMatchThree::Core
