#pragma once

#include "framework/core/routines/Enumerator.h"
#include "game/board/content/LevelContent.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace KMatchThree::Core {

/// A behaviour of pieces that changes the board on its own between turns: one per kind per field,
/// made by the first piece that needs it. It has no body.
class Reaction : public LevelContent {
public:
    /// The moments of the turn at which a reaction is queued (flags).
    enum class Type : std::int32_t { Move = 1, Match = 2, Gravity = 4 };

    /// Lower runs first.
    virtual std::int32_t GetPriority() const = 0;
    /// A routine that performs the reaction once; it may yield a Reactor::Result, the last one counts.
    virtual Korvane::Enumerator React() = 0;
    /// The moments at which the reaction is queued.
    virtual Type GetReactionType() const = 0;

    /// Reactions stack as reactions.
    std::type_index GetContentBaseType() const override { return typeid(Reaction); }
    /// A reaction is never seen.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override { return nullptr; }
};

/// The union of two sets of moments.
constexpr Reaction::Type operator|(Reaction::Type a, Reaction::Type b) {
    return static_cast<Reaction::Type>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// Whether two sets of moments share one.
constexpr bool Shares(Reaction::Type a, Reaction::Type b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

/// One queued run of a reaction.
class Reactor {
public:
    /// How the reaction task goes on after a reaction's routine.
    enum class Result : std::int32_t { CompleteToGravity = 0, GravityToRepeate = 1, CompleteToContinue = 2 };
    /// Makes a new routine of the reaction.
    using Provider = std::function<Korvane::Enumerator()>;

    /// Keeps both and makes the routine at once (unstarted).
    Reactor(Provider provider, std::shared_ptr<Reaction> reaction);

    /// The reaction.
    std::shared_ptr<Reaction> reaction;
    /// Makes the routines.
    Provider provider;

    /// The current routine.
    Korvane::Enumerator& logic() { return _logic; }
    /// Replaces the routine with a fresh one.
    void Reset();

private:
    Korvane::Enumerator _logic;
};

/// A reaction routine's report to the reaction task, yielded as an enumerator that ends at once.
class ReactorResultValue final : public Korvane::IEnumerator {
public:
    explicit ReactorResultValue(Reactor::Result value) : result(value) {}
    /// The reported result.
    Reactor::Result result;
    /// Ends at once: a core that meets it waits no longer than its own step.
    bool MoveNext() override { return false; }

    /// The value to yield for a result.
    static Korvane::Enumerator Of(Reactor::Result value);
    /// The result a yielded value carries; none when it carries none.
    static const ReactorResultValue* From(const Korvane::YieldValue& value);
};

} // namespace KMatchThree::Core
