/*
 * Forwards the pipeline's play-log and life calls to callbacks held in one process-wide set, where
 * a later install replaces the earlier callbacks.
 */
#include "game/gameplay/pipeline/LevelServicesLink.h"

#include <utility>

namespace KMatchThree::Core {
namespace {

struct Hooks {
    std::function<void()> useMove;
    std::function<void()> unlockLife;
    std::function<void()> burnLife;
};

Hooks& hooks() {
    // Built on first use, so installing a hook during static initialisation does not depend on the
    // order of source files.
    static Hooks installed;
    return installed;
}

void Call(const std::function<void()>& hook) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (hook) hook();
}

} // namespace

void LevelServicesLink::UseMove() { Call(hooks().useMove); }

void LevelServicesLink::UnlockLife() { Call(hooks().unlockLife); }

void LevelServicesLink::BurnLife() { Call(hooks().burnLife); }

void LevelServicesLink::InstallPlayLog(std::function<void()> useMove) { hooks().useMove = std::move(useMove); }

void LevelServicesLink::InstallLives(std::function<void()> unlockLife, std::function<void()> burnLife) {
    hooks().unlockLife = std::move(unlockLife);
    hooks().burnLife = std::move(burnLife);
}

} // namespace KMatchThree::Core
