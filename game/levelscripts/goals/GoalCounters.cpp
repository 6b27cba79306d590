/*
 * Links a goal to its counters on screen through two callbacks, one for completion and one for the
 * text. Emit collects the counters and registers a single UI refresh listener; each refresh then
 * polls the goal and either writes the text or plays completion. HideAll ends the listening, and a
 * later Emit can start it again.
 */
#include "game/levelscripts/goals/GoalCounters.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/UIRefresh.h"
#include "game/levelscripts/views/GoalCounter.h"

namespace KMatchThree::Core {

GoalCounters::~GoalCounters() {
    // The listener captures this, so it has to leave UIRefresh before the object is gone.
    if (listener) Korvane::UI::UIRefresh::Remove(listener);
}

void GoalCounters::Emit(std::function<bool()> isComplete, std::function<std::string()> value,
                        const std::shared_ptr<Engine::Sprite>& icon,
                        const std::function<void(const std::shared_ptr<GoalCounter>&)>& created) {
    complete = std::move(isComplete);
    text = std::move(value);
    isCounterComplete = false;
    // A repeated Emit swaps the callbacks but keeps the one listener, so a refresh does not run
    // twice.
    if (!listener) {
        listener = std::make_shared<Korvane::UI::UIRefreshAction>([this] { Refresh(); });
        Korvane::UI::UIRefresh::Add(listener);
    }
    for (const auto& container : Korvane::Behaviour::FindAll<GoalContainer>({})) {
        if (!container || container->IsDontUpdate) continue;
        const auto counter = container->GetNewCounter();
        if (!counter) continue;
        counterBodies.push_back(counter);
        if (icon) counter->SetIcon(icon);
        counter->Show();
        // Runs last, so what the callback sets on the counter comes after the icon and Show.
        if (created) created(counter);
    }
}

void GoalCounters::HideAll() {
    if (listener) Korvane::UI::UIRefresh::Remove(listener);
    // Clearing the pointer lets the next Emit register afresh and spares the destructor a second
    // removal.
    listener.reset();
    for (const auto& counter : counterBodies)
        if (counter) counter->Hide();
}

std::shared_ptr<GoalCounter> GoalCounters::Destination() const {
    for (const auto& counter : counterBodies) {
        const auto owner = counter ? counter->gameObject() : nullptr;
        if (owner && owner->activeSelf() && counter->enabled()) return counter;
    }
    return nullptr;
}

void GoalCounters::Refresh() {
    // The flag is tested before complete() is asked, so a goal that stays complete does not replay
    // its animation on each refresh.
    if (counterBodies.empty() || isCounterComplete || !complete) return;
    if (complete()) {
        isCounterComplete = true;
        for (const auto& counter : counterBodies)
            if (counter) counter->PlayComplete();
        return;
    }
    const std::string value = text ? text() : std::string();
    for (const auto& counter : counterBodies)
        if (counter) counter->SetCount(value);
}

} // namespace KMatchThree::Core
