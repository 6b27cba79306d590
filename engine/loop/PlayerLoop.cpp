#include "engine/loop/PlayerLoop.h"

#include "engine/loop/Time.h"
#include "engine/platform/Debug.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    PlayerLoop::Token token;
    PlayerLoopPhase phase;
    std::shared_ptr<PlayerLoop::Callback> callback;
};

struct LoopState {
    std::vector<Entry> entries;
    PlayerLoop::Token nextToken = 1;
};

LoopState& State() {
    static LoopState state;
    return state;
}

std::vector<Entry>& Systems() {
    static std::vector<Entry> systems;
    return systems;
}

void RunSystems(PlayerLoopPhase phase) {
    // By index, so a system may add another one while it runs.
    for (std::size_t index = 0; index < Systems().size(); ++index) {
        if (Systems()[index].phase != phase) continue;
        const auto callback = Systems()[index].callback;
        try {
            (*callback)();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

} // namespace

PlayerLoop::Token PlayerLoop::Add(PlayerLoopPhase phase, Callback callback) {
    LoopState& state = State();
    const Token token = state.nextToken++;
    state.entries.push_back({token, phase, std::make_shared<Callback>(std::move(callback))});
    return token;
}

PlayerLoop::Token PlayerLoop::AddSystem(PlayerLoopPhase phase, Callback callback) {
    // Systems share the token sequence with callbacks, so Remove finds either kind.
    const Token token = State().nextToken++;
    Systems().push_back({token, phase, std::make_shared<Callback>(std::move(callback))});
    return token;
}

void PlayerLoop::Remove(Token token) {
    std::erase_if(Systems(), [token](const Entry& entry) { return entry.token == token; });
    std::erase_if(State().entries, [token](const Entry& entry) { return entry.token == token; });
}

void PlayerLoop::RunPhase(PlayerLoopPhase phase) {
    RunSystems(phase);
    // A snapshot, so callbacks may add or remove callbacks; a removed one is skipped at once.
    std::vector<Entry> snapshot;
    for (const Entry& entry : State().entries)
        if (entry.phase == phase) snapshot.push_back(entry);
    for (const Entry& entry : snapshot) {
        const auto& entries = State().entries;
        const bool stillThere =
            std::any_of(entries.begin(), entries.end(), [&](const Entry& other) { return other.token == entry.token; });
        if (!stillThere) continue;
        try {
            (*entry.callback)();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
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
