/*
 * Builds and renews a reactor's routine through its provider, and wraps a result as an enumerator
 * so that it can travel through an ordinary yield.
 */
#include "game/board/reactions/Reaction.h"

namespace KMatchThree::Core {

Reactor::Reactor(Provider make, std::shared_ptr<Reaction> owner)
    : reaction(std::move(owner)), provider(std::move(make)) {
    Reset();
}

void Reactor::Reset() { _logic = provider ? provider() : Korvane::Enumerator(); }

Korvane::Enumerator ReactorResultValue::Of(Reactor::Result value) {
    return Korvane::Enumerator(std::make_shared<ReactorResultValue>(value));
}

const ReactorResultValue* ReactorResultValue::From(const Korvane::YieldValue& value) {
    const auto* nested = std::get_if<Korvane::Enumerator>(&value);
    // Gives null both for a yield that is no enumerator and for an enumerator of another class.
    return nested ? dynamic_cast<const ReactorResultValue*>(nested->Object().get()) : nullptr;
}

} // namespace KMatchThree::Core
