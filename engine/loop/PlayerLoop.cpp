#include "engine/loop/PlayerLoop.h"

#include "engine/loop/Time.h"
#include "engine/platform/Debug.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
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

PhaseLists& Callbacks() { return State().entries; }

// Calls a phase's entries in token order, those below `before` only. No copy of the list is made: each call
// may add or remove entries, and a Reset inside one replaces the lists, so the list is read again after
// every call and the walk goes on after the called token, wherever removals moved it.
void Walk(PhaseLists& (*lists)(), PlayerLoopPhase phase, PlayerLoop::Token before) {
    std::size_t index = 0;
    while (true) {
        const std::vector<Entry>& entries = lists()[Index(phase)];
        if (index >= entries.size() || entries[index].token >= before) break;
        const PlayerLoop::Token token = entries[index].token;
        // A share of its own: the callback may remove itself, or add others and move the list.
        const auto callback = entries[index].callback;
        Call(callback);
        const std::vector<Entry>& after = lists()[Index(phase)];
        if (index < after.size() && after[index].token == token) {
            ++index;
            continue;
        }
        const auto next =
            std::upper_bound(after.begin(), after.end(), token,
                             [](PlayerLoop::Token called, const Entry& other) { return called < other.token; });
        index = static_cast<std::size_t>(next - after.begin());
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
    // A system added while the systems run takes its turn in this phase already (an engine part starts
    // its system on first use, which may be inside another system); a callback added meanwhile waits for
    // the next frame, and one removed is never run.
    // Most phases of a frame have no systems or no callbacks: an empty list is not walked at all, which
    // gives the same, since a walk that calls nothing adds nothing.
    if (!Systems()[Index(phase)].empty()) Walk(Systems, phase, std::numeric_limits<Token>::max());
    if (!Callbacks()[Index(phase)].empty()) Walk(Callbacks, phase, State().nextToken);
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
