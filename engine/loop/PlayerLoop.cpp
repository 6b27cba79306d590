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
    std::unique_ptr<PlayerLoop::Callback> callback;
};

constexpr std::size_t phaseCount = static_cast<std::size_t>(PlayerLoopPhase::EndOfFrame) + 1;

// One list a phase, so a phase walks only its own entries: every frame runs six phases and more fixed
// steps, each of which met every entry of the others before.
using PhaseLists = std::array<std::vector<Entry>, phaseCount>;

// A callback being called, one per walk that is inside a call (a callback may run a phase itself).
struct Calling {
    const PlayerLoop::Callback* callback;
    Calling* outer;
};

struct LoopState {
    PhaseLists callbacks;
    PhaseLists systems;
    PlayerLoop::Token nextToken = 1;
    // The innermost call, and the callbacks its lists let go of while they were being called: a callback
    // that removes itself, or resets the loop, must not be freed under its own feet. No share is taken per
    // call: the walk that called one releases it here once the call has returned.
    Calling* calling = nullptr;
    std::vector<std::unique_ptr<PlayerLoop::Callback>> held;
};

LoopState& State() {
    static LoopState state;
    return state;
}

std::size_t Index(PlayerLoopPhase phase) { return static_cast<std::size_t>(phase); }

void Call(PlayerLoop::Callback& callback) {
    try {
        callback();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

bool BeingCalled(const LoopState& state, const PlayerLoop::Callback* callback) {
    for (const Calling* each = state.calling; each; each = each->outer)
        if (each->callback == callback) return true;
    return false;
}

// Moves the entry's callback aside when a walk is inside its call; the entry itself goes either way.
void Retire(LoopState& state, Entry& entry) {
    if (entry.callback && BeingCalled(state, entry.callback.get())) state.held.push_back(std::move(entry.callback));
}

void Release(LoopState& state, const PlayerLoop::Callback* callback) {
    const auto found = std::find_if(state.held.begin(), state.held.end(),
                                    [callback](const auto& held) { return held.get() == callback; });
    if (found == state.held.end()) return;
    // Out of the list first: what its destruction does may reach the loop again.
    const std::unique_ptr<PlayerLoop::Callback> released = std::move(*found);
    state.held.erase(found);
}

// Calls a phase's entries in token order, those below `before` only. No copy of the list is made: each call
// may add or remove entries, and a Reset inside one empties the lists (the same list objects), so the list is
// read again after every call and the walk goes on after the called token, wherever removals moved it.
void Walk(LoopState& state, const std::vector<Entry>& entries, PlayerLoop::Token before) {
    std::size_t index = 0;
    while (index < entries.size() && entries[index].token < before) {
        const PlayerLoop::Token token = entries[index].token;
        PlayerLoop::Callback* const callback = entries[index].callback.get();
        Calling calling{callback, state.calling};
        state.calling = &calling;
        Call(*callback);
        state.calling = calling.outer;
        if (!state.held.empty()) Release(state, callback);
        if (index < entries.size() && entries[index].token == token) {
            ++index;
            continue;
        }
        const auto next =
            std::upper_bound(entries.begin(), entries.end(), token,
                             [](PlayerLoop::Token called, const Entry& other) { return called < other.token; });
        index = static_cast<std::size_t>(next - entries.begin());
    }
}

void Erase(LoopState& state, PhaseLists& lists, PlayerLoop::Token token) {
    for (auto& list : lists) {
        const auto found =
            std::find_if(list.begin(), list.end(), [token](const Entry& entry) { return entry.token == token; });
        if (found == list.end()) continue;
        Retire(state, *found);
        list.erase(found);
    }
}

void RunPhaseOf(LoopState& state, std::size_t phase) {
    // A system added while the systems run takes its turn in this phase already (an engine part starts
    // its system on first use, which may be inside another system); a callback added meanwhile waits for
    // the next frame, and one removed is never run.
    // Most phases of a frame have no systems or no callbacks: an empty list is not walked at all, which
    // gives the same, since a walk that calls nothing adds nothing.
    if (!state.systems[phase].empty()) Walk(state, state.systems[phase], std::numeric_limits<PlayerLoop::Token>::max());
    if (!state.callbacks[phase].empty()) Walk(state, state.callbacks[phase], state.nextToken);
}

} // namespace

PlayerLoop::Token PlayerLoop::Add(PlayerLoopPhase phase, Callback callback) {
    LoopState& state = State();
    const Token token = state.nextToken++;
    state.callbacks[Index(phase)].push_back({token, std::make_unique<Callback>(std::move(callback))});
    return token;
}

PlayerLoop::Token PlayerLoop::AddSystem(PlayerLoopPhase phase, Callback callback) {
    // Systems share the token sequence with callbacks, so Remove finds either kind.
    LoopState& state = State();
    const Token token = state.nextToken++;
    state.systems[Index(phase)].push_back({token, std::make_unique<Callback>(std::move(callback))});
    return token;
}

void PlayerLoop::Remove(Token token) {
    LoopState& state = State();
    Erase(state, state.systems, token);
    Erase(state, state.callbacks, token);
}

void PlayerLoop::RunPhase(PlayerLoopPhase phase) { RunPhaseOf(State(), Index(phase)); }

void PlayerLoop::RunFrame(float unscaledDelta) {
    LoopState& state = State();
    Time::BeginFrame(unscaledDelta);
    RunPhaseOf(state, Index(PlayerLoopPhase::EarlyUpdate));
    while (Time::BeginFixedStep()) {
        RunPhaseOf(state, Index(PlayerLoopPhase::FixedUpdate));
        Time::EndFixedStep();
    }
    RunPhaseOf(state, Index(PlayerLoopPhase::Update));
    RunPhaseOf(state, Index(PlayerLoopPhase::LateUpdate));
    RunPhaseOf(state, Index(PlayerLoopPhase::PostLateUpdate));
    RunPhaseOf(state, Index(PlayerLoopPhase::EndOfFrame));
}

void PlayerLoop::Reset() {
    LoopState& state = State();
    if (state.calling)
        for (auto& list : state.callbacks)
            for (Entry& entry : list) Retire(state, entry);
    state.callbacks = PhaseLists{};
    Time::Reset();
}

} // namespace Engine
