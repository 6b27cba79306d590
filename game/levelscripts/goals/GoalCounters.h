#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
} // namespace Engine

namespace Korvane::UI {
class UIRefreshAction;
} // namespace Korvane::UI

namespace KMatchThree::Core {

class GoalCounter;

/// The counters a goal shows itself in, one per goal container on screen, and the goal's listener
/// on the UI refresh that writes them.
class GoalCounters {
public:
    GoalCounters() = default;
    GoalCounters(const GoalCounters&) = delete;
    GoalCounters& operator=(const GoalCounters&) = delete;
    ~GoalCounters();

    /// Takes one counter from every container that is updated, gives it the icon (when there is one),
    /// shows it, hands it to created (when set), and listens to the UI refresh: until the goal
    /// completes each refresh writes value(); then "Complete" plays once.
    void Emit(std::function<bool()> isComplete, std::function<std::string()> value,
              const std::shared_ptr<Engine::Sprite>& icon = nullptr,
              const std::function<void(const std::shared_ptr<GoalCounter>&)>& created = {});
    /// Stops listening and hides every counter.
    void HideAll();
    /// The first active, enabled counter: where collected pieces go.
    std::shared_ptr<GoalCounter> Destination() const;
    /// One refresh pass.
    void Refresh();

    /// The counters, borrowed from their containers.
    std::vector<std::shared_ptr<GoalCounter>> counterBodies;
    /// Whether the counters have played completion; they are not written again.
    bool isCounterComplete = false;

private:
    std::function<bool()> complete;
    std::function<std::string()> text;
    std::shared_ptr<Korvane::UI::UIRefreshAction> listener;
};

} // namespace KMatchThree::Core
