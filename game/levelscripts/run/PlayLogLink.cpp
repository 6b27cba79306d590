/*
 * Forwards play-log events to one shared set of hooks. Each method calls its own hook if that is
 * set and otherwise does nothing, so callers need no check of their own.
 */
#include "game/levelscripts/run/PlayLogLink.h"

namespace KMatchThree::Core {
namespace {

// Created at the first call, so the hooks exist however early Install runs.
PlayLogLink::Hooks& Installed() {
    static PlayLogLink::Hooks hooks;
    return hooks;
}

} // namespace

bool PlayLogLink::IsPending() {
    const Hooks& hooks = Installed();
    // The startLevel hook is not counted: with that one alone, StartLevel works but no log is
    // pending.
    return hooks.setLevelGoal || hooks.setRemainGoal || hooks.sendPlayLog || hooks.setLevelMoves || hooks.addContinue;
}

void PlayLogLink::SetLevelGoal(const Goals& goals) {
    if (Installed().setLevelGoal) Installed().setLevelGoal(goals);
}

void PlayLogLink::SetRemainGoal(const Goals& goals) {
    if (Installed().setRemainGoal) Installed().setRemainGoal(goals);
}

void PlayLogLink::SetLevelMoves(std::int32_t moves) {
    if (Installed().setLevelMoves) Installed().setLevelMoves(moves);
}

void PlayLogLink::SendPlayLog(std::int32_t result, std::int32_t score, std::int32_t stars) {
    if (Installed().sendPlayLog) Installed().sendPlayLog(result, score, stars);
}

void PlayLogLink::AddContinue(bool free) {
    if (Installed().addContinue) Installed().addContinue(free);
}

void PlayLogLink::StartLevel(std::int32_t order, std::int32_t difficulty) {
    if (Installed().startLevel) Installed().startLevel(order, difficulty);
}

// Replaces the whole set, so a hook left empty in the new one is switched off.
void PlayLogLink::Install(Hooks hooks) { Installed() = std::move(hooks); }

} // namespace KMatchThree::Core
