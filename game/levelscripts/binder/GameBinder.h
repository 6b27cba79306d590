#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {

/// Gives the in-level buttons their actions by name: a button whose behaviour id is "Bind." and a
/// key gets the action bound to that key. Requests made before the binder is ready wait for it.
class GameBinder {
public:
    /// The level-run actions the built-in bindings call; none does nothing.
    struct LevelActions {
        std::function<void()> next;
        std::function<void()> close;
        std::function<void()> restart;

        /// The level space's NextLevel, Close and Restart.
        static LevelActions OfLevelSpace();
    };
    /// The actions of the level run; the level space's unless replaced.
    static LevelActions& levelActions();

    /// The launch step (order -99): makes the built-in bindings, then the waiting ones, in request order.
    static void Launch();
    /// Adds onClick to every button with the id "Bind." + key registered now; before the launch step
    /// the request waits for it.
    static void BindButtons(const std::string& key, std::function<void()> onClick);
    /// Shows or hides the objects of every button with the id "Bind." + key.
    static void SetVisisbleButtons(const std::string& key, bool visible);
    /// Whether the processing overlay is on.
    static bool Processing();
    /// Turns the processing overlay (the object tagged "Processing") on, on top of its siblings, or off.
    static void Processing(bool value);
    /// Whether the launch step has run.
    static bool IsInitialize();
    /// Forgets readiness and waiting requests (the launch's unload, and tests).
    static void Reset();
};

/// Registers the binder's launch step.
void RegisterBinderTypes();

} // namespace KMatchThree::Core
