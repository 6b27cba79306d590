/*
 * Keeps one set of holds per live context, created by the first Get and found again by later ones.
 */
#include "game/gameplay/tasks/TurnHolds.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/ui/pages/ActiveAnimation.h"

namespace KMatchThree::Core {

std::shared_ptr<TurnHolds> TurnHolds::Get(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    if (!context) return nullptr;
    if (auto found = context->GetArgument<TurnHolds>()) return found;
    auto made = std::make_shared<TurnHolds>();
    context->SetArgument<TurnHolds>(made);
    return made;
}

std::shared_ptr<Korvane::UI::ActiveAnimation> TurnHolds::Hold() {
    // The hold is given the very list that IsHeld reads, so the turn is held as long as that list
    // has an entry.
    return std::make_shared<Korvane::UI::ActiveAnimation>(holds);
}

bool TurnHolds::IsHeld(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    // Looked up, never made: a context nothing ever held has nothing to wait for.
    const auto found = context ? context->GetArgument<TurnHolds>() : nullptr;
    return found && found->IsHeld();
}

} // namespace KMatchThree::Core
