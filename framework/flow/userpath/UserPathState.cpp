#include "framework/flow/userpath/UserPathState.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/flow/userpath/UserPath.h"

namespace Korvane::Core {

void UserPathState::Initialize() {}

void UserPathState::OnStart() {}

void UserPathState::OnEnd() {}

void UserPathState::Start() { Coroutines::CoroutineExtensions::Run(Run(shared_from_this())); }

std::shared_ptr<UserPath> UserPathState::path() const { return std::dynamic_pointer_cast<UserPath>(system()); }

Enumerator UserPathState::Run(std::shared_ptr<UserPathState> state) {
    state->OnStart();
    // The logic is stepped here rather than yielded as a nested routine: a logic that ends in its
    // first step then ends the run in that same step, so a chain of filters that do not wait runs
    // through within the push that started it.
    Enumerator logic = state->Logic();
    while (logic.MoveNext()) {
        const YieldValue yielded = logic.Current();
        if (const auto* nested = std::get_if<Enumerator>(&yielded)) {
            const Enumerator wait = *nested;
            co_yield wait;
        } else if (const auto* operation = std::get_if<std::shared_ptr<Engine::AsyncOperation>>(&yielded)) {
            const std::shared_ptr<Engine::AsyncOperation> pending = *operation;
            co_yield pending;
        } else {
            co_yield nullptr;
        }
    }
    state->OnEnd();
}

Extensions::ExtensionsIEnumerator::AnySequence UserPathSource::GetPorts() const {
    return {UserPathState::GetPorts(), &outputPort};
}

Extensions::ExtensionsIEnumerator::AnySequence UserPathFilter::GetPorts() const {
    return {UserPathState::GetPorts(), &inputPort, &outputPort};
}

void UserPathFilter::OnPortPushed(const Nodes::Port&, const Nodes::Port& targetPort, const Nodes::Arguments&) {
    if (&targetPort == &inputPort) Start();
}

void UserPathFilter::OnEnd() { Push(outputPort, {}); }

Nodes::Answer UserPathValueProvider::OnPortPulled(const Nodes::Port&, const Nodes::Port& targetPort) {
    if (&targetPort != &outputPort) return std::nullopt;
    std::any value;
    if (!TryGetValue(value)) return std::nullopt;
    auto offered = std::make_shared<const std::any>(std::move(value));
    return Nodes::Values([offered] {
        return Nodes::Values::Producer([offered, given = false]() mutable -> std::optional<std::any> {
            if (given) return std::nullopt;
            given = true;
            return *offered;
        });
    });
}

Enumerator UserPathValueProvider::Logic() { co_return; }

} // namespace Korvane::Core
