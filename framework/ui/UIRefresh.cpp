#include "framework/ui/UIRefresh.h"

#include "engine/platform/Debug.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

namespace Korvane::UI {
namespace {

struct RefreshState {
    std::vector<std::shared_ptr<IUIRefresh>> uiRefreshes;
    bool refreshExecuting = false;
    std::vector<std::function<void()>> onCompleteRefresh;
    std::optional<Engine::WallClock::TimePoint> nextInvokeTime;
    bool mute = false;
};

RefreshState& State() {
    static RefreshState state;
    return state;
}

void Append(const std::shared_ptr<IUIRefresh>& listener) { State().uiRefreshes.push_back(listener); }

void RemoveFirst(const std::shared_ptr<IUIRefresh>& listener) {
    auto& listeners = State().uiRefreshes;
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) listeners.erase(found);
}

// One failing listener must not leave the pass marked as running, which would drop every later pass.
template <class Action> void Isolated(Action&& action) {
    try {
        action();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void RefreshIfVisible(IUIRefresh& listener) {
    Isolated([&] {
        if (listener.visible()) listener.Refresh();
    });
}

} // namespace

void UIRefresh::OnLaunch() {
    Coroutines::GlobalCoroutine::Run(Logic());
    Utilities::OnLaunchAttribute::unload().Add([] {
        State().uiRefreshes.clear();
        State().onCompleteRefresh.clear();
    });
}

Enumerator UIRefresh::Logic() {
    for (;;) {
        RefreshState& state = State();
        if (state.nextInvokeTime && *state.nextInvokeTime <= Engine::WallClock::Now()) {
            state.nextInvokeTime.reset();
            Invoke();
        }
        co_yield nullptr;
    }
}

void UIRefresh::Add(std::shared_ptr<IUIRefresh> listener) {
    if (!listener) return;
    RefreshState& state = State();
    if (!state.refreshExecuting) {
        Append(listener);
        return;
    }
    state.onCompleteRefresh.push_back([listener] {
        Append(listener);
        Isolated([&] { listener->Refresh(); });
    });
}

void UIRefresh::Remove(const std::shared_ptr<IUIRefresh>& listener) {
    RefreshState& state = State();
    if (!state.refreshExecuting) {
        RemoveFirst(listener);
        return;
    }
    state.onCompleteRefresh.push_back([listener] { RemoveFirst(listener); });
}

void UIRefresh::Invoke() {
    RefreshState& state = State();
    if (state.mute || state.refreshExecuting) return;
    state.refreshExecuting = true;
    // A snapshot: registrations change only through the deferred actions, but a teardown may clear the list.
    const std::vector<std::shared_ptr<IUIRefresh>> listeners = state.uiRefreshes;
    for (const auto& listener : listeners) RefreshIfVisible(*listener);
    state.refreshExecuting = false;
    const std::vector<std::function<void()>> deferred = std::exchange(state.onCompleteRefresh, {});
    for (const auto& action : deferred) action();
}

void UIRefresh::InvokeDelayed(float seconds) {
    RefreshState& state = State();
    const auto due = Engine::WallClock::Now() + std::chrono::duration_cast<Engine::WallClock::TimePoint::duration>(
                                                    std::chrono::duration<double>(static_cast<double>(seconds)));
    if (!state.nextInvokeTime || *state.nextInvokeTime > due) state.nextInvokeTime = due;
}

bool UIRefresh::mute() { return State().mute; }

void UIRefresh::mute(bool value) { State().mute = value; }

std::size_t UIRefresh::Count() { return State().uiRefreshes.size(); }

void UIRefresh::Reset() { State() = RefreshState{}; }

} // namespace Korvane::UI
