#include "engine/loop/PlayerLoop.h"

#include "engine/loop/Time.h"
#include "engine/platform/Debug.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    PlayerLoop::Token token;
    std::shared_ptr<PlayerLoop::Callback> callback;
};

constexpr std::size_t phaseCount = static_cast<std::size_t>(PlayerLoopPhase::EndOfFrame) + 1;

// One list a phase, so a phase walks only its own entries: every frame runs six phases and more fixed
// steps, each of which met every entry of the others before.
using PhaseLists = std::array<std::vector<Entry>, phaseCount>;

struct LoopState {
    PhaseLists entries;
    PlayerLoop::Token nextToken = 1;
};

LoopState& State() {
    static LoopState state;
    return state;
}

PhaseLists& Systems() {
    static PhaseLists systems;
    return systems;
}

std::size_t Index(PlayerLoopPhase phase) { return static_cast<std::size_t>(phase); }

void Call(const std::shared_ptr<PlayerLoop::Callback>& callback) {
    try {
        (*callback)();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void RunSystems(PlayerLoopPhase phase) {
    // By index, so a system may add another one while it runs.
    const std::vector<Entry>& systems = Systems()[Index(phase)];
    for (std::size_t index = 0; index < systems.size(); ++index) {
        const auto callback = systems[index].callback;
        Call(callback);
    }
}

void Erase(PhaseLists& lists, PlayerLoop::Token token) {
    for (auto& list : lists) std::erase_if(list, [token](const Entry& entry) { return entry.token == token; });
}

} // namespace

PlayerLoop::Token PlayerLoop::Add(PlayerLoopPhase phase, Callback callback) {
    LoopState& state = State();
    const Token token = state.nextToken++;
    state.entries[Index(phase)].push_back({token, std::make_shared<Callback>(std::move(callback))});
    return token;
}

PlayerLoop::Token PlayerLoop::AddSystem(PlayerLoopPhase phase, Callback callback) {
    // Systems share the token sequence with callbacks, so Remove finds either kind.
    const Token token = State().nextToken++;
    Systems()[Index(phase)].push_back({token, std::make_shared<Callback>(std::move(callback))});
    return token;
}

void PlayerLoop::Remove(Token token) {
    Erase(Systems(), token);
    Erase(State().entries, token);
}

void PlayerLoop::RunPhase(PlayerLoopPhase phase) {
    RunSystems(phase);
    // A phase's entries are in token order, so the callbacks present when the phase began are those below
    // this token: one added meanwhile waits for the next frame, one removed is gone from the list at once.
    // No copy of the list is made: after each call the walk goes on after the called token, wherever
    // removals moved it.
    const Token addedFrom = State().nextToken;
    std::size_t index = 0;
    while (true) {
        // Read again after every call: a Reset inside one replaces the lists.
        const std::vector<Entry>& entries = State().entries[Index(phase)];
        if (index >= entries.size() || entries[index].token >= addedFrom) break;
        const Token token = entries[index].token;
        // A share of its own: the callback may remove itself, or add others and move the list.
        const auto callback = entries[index].callback;
        Call(callback);
        const std::vector<Entry>& after = State().entries[Index(phase)];
        if (index < after.size() && after[index].token == token) {
            ++index;
            continue;
        }
        const auto next = std::upper_bound(after.begin(), after.end(), token,
                                           [](Token called, const Entry& other) { return called < other.token; });
        index = static_cast<std::size_t>(next - after.begin());
    }
}

void PlayerLoop::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    RunPhase(PlayerLoopPhase::EarlyUpdate);
    while (Time::BeginFixedStep()) {
        RunPhase(PlayerLoopPhase::FixedUpdate);
        Time::EndFixedStep();
    }
    RunPhase(PlayerLoopPhase::Update);
    RunPhase(PlayerLoopPhase::LateUpdate);
    RunPhase(PlayerLoopPhase::PostLateUpdate);
    RunPhase(PlayerLoopPhase::EndOfFrame);
}

void PlayerLoop::Reset() {
    const Token nextToken = State().nextToken;
    State() = LoopState{};
    State().nextToken = nextToken;
    Time::Reset();
}

} // namespace Engine
