#pragma once

#include "engine/platform/WallClock.h"
#include "framework/core/routines/Enumerator.h"

#include <functional>
#include <memory>
#include <optional>

namespace Korvane::UI {

/// The refresh contract: an object that redraws itself when the UI refresh asks.
class IUIRefresh {
public:
    virtual ~IUIRefresh() = default;
    /// Whether the object wants refreshing now.
    virtual bool visible() const = 0;
    /// Redraws the object.
    virtual void Refresh() = 0;
};

/// A bare action registered as a refresh listener.
class UIRefreshAction final : public IUIRefresh {
public:
    /// The refresh and an optional test whether it wants refreshing (always, without one).
    explicit UIRefreshAction(std::function<void()> refresh, std::function<bool()> enabled = {})
        : refresh(std::move(refresh)), enabled(std::move(enabled)) {}
    bool visible() const override { return !enabled || enabled(); }
    void Refresh() override {
        if (refresh) refresh();
    }

private:
    std::function<void()> refresh;
    std::function<bool()> enabled;
};

/// The UI refresh notifier: tells every registered, visible listener to refresh, in registration order.
/// Main thread only.
class UIRefresh {
public:
    /// Launch step: starts the delayed-refresh routine and registers the teardown on the launch's unload.
    static void OnLaunch();
    /// Registers a listener; during a pass it joins after the pass and is refreshed once then.
    static void Add(std::shared_ptr<IUIRefresh> listener);
    /// Removes one registration of the listener; during a pass, after the pass.
    static void Remove(const std::shared_ptr<IUIRefresh>& listener);
    /// One refresh pass now; dropped while muted or while a pass runs.
    static void Invoke();
    /// Asks for a pass the delay from now, or earlier when an earlier one is already due.
    static void InvokeDelayed(float seconds);
    /// Whether passes are skipped.
    static bool mute();
    /// Skips passes while true.
    static void mute(bool value);
    /// Number of registrations.
    static std::size_t Count();
    /// The routine that runs due delayed passes, one check per frame.
    static Enumerator Logic();
    /// Forgets listeners, deferred changes and the pending pass (a fresh process, for tests).
    static void Reset();
};

} // namespace Korvane::UI
