#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/events/Event.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace KMatchThree::Services {

class ContentTimer;

/// The lobby's contest badge: a countdown to the contest's end, or a red dot while last week's result or
/// reward waits.
class BadgeLeaderboard : public Korvane::Behaviour {
public:
    std::shared_ptr<ContentTimer> timer;
    std::shared_ptr<Engine::GameObject> redDot;

    /// Hides the badge, its red dot and its countdown.
    void InitBadge();
    /// Shows the badge for the contest state; the countdown runs only when asked.
    void SetRankBadge(bool bTimerOn);
    /// Starts the countdown unless it runs.
    void StartTimer();
    /// Stops the countdown.
    void StopTimer();
    /// A tap: the nickname popup the first time, the leaderboard after; a toast without internet.
    void OnClickBadge();
    /// The countdown ran out: the contest state is asked again.
    void OnFinishRaking();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Activate(const std::shared_ptr<Engine::GameObject>& object, bool active);
    Korvane::Event<>::Token finishToken = 0;
    bool finishSubscribed = false;
};

} // namespace KMatchThree::Services
