/*
 * Keeps one reaction queue per field and feeds it from the reactions living in that field's
 * context. Emit makes sure that a reaction exists on the board, and Fill later wraps the matching
 * ones in reactors and sorts them. Emit does not queue anything itself, so a new reaction waits
 * for a Fill of one of its moments.
 */
#include "game/board/reactions/Reactions.h"

#include "engine/platform/Debug.h"
#include "framework/core/contexts/KeptItems.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/types/TypeRegistry.h"
#include "game/board/field/Field.h"

#include <algorithm>
#include <exception>
#include <string>

namespace KMatchThree::Core {

std::shared_ptr<Reactions> Reactions::Get(const std::shared_ptr<Field>& board) {
    if (!board || !board->fieldContext) return nullptr;
    if (auto queue = board->fieldContext->GetArgument<Reactions>()) return queue;
    auto queue = std::make_shared<Reactions>();
    // The link back is weak, so the queue does not keep its own field alive.
    queue->field = board;
    board->fieldContext->SetArgument<Reactions>(queue);
    return queue;
}

std::shared_ptr<Reaction> Reactions::Emit(const std::shared_ptr<Field>& board, std::string_view typeName) {
    try {
        if (!board || !board->fieldContext) return nullptr;
        const auto& types = Korvane::TypeRegistry::Instance();
        const auto* info = types.Find(typeName);
        // Thrown only to reach the handler below, which logs the message and returns null.
        if (!info) throw std::invalid_argument("the reaction class \"" + std::string(typeName) + "\" is not known");
        // The class must match exactly: a living reaction of a derived class does not count, and a
        // dead one is passed over, so a new one is made.
        for (const auto& existing : board->fieldContext->GetAll<Reaction>())
            if (const Reaction& object = *existing; object.IsAlive() && std::type_index(typeid(object)) == info->type)
                return existing;
        auto made = types.Create<Reaction>(*info);
        if (!made) throw std::invalid_argument("the class \"" + std::string(typeName) + "\" makes no reaction");
        board->AddContent(made);
        return made;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("The reaction could not be made: ") + error.what());
        return nullptr;
    }
}

void Reactions::Fill(Reaction::Type kind) {
    const auto board = field.lock();
    if (!board || !board->fieldContext) return;
    // The context holds every piece of the board: its reactions are kept, read again only after one
    // entered or left. A copy: a reaction's queueing may not change the context, but the walk must not
    // depend on it.
    const std::vector<std::shared_ptr<Reaction>> reactions =
        Korvane::ContentManager::KeptItems<Reaction>::Of(board->fieldContext)->Items();
    for (const auto& reaction : reactions) {
        // Moments are compared as flags: a reaction of Move | Gravity (5) is queued for Gravity (5
        // & 4 = 4) but not for Match (5 & 2 = 0). The queue check keeps a second Fill from adding
        // the same reaction twice.
        if (!reaction->IsAlive() || !Shares(reaction->GetReactionType(), kind) || IsQueued(reaction)) continue;
        const std::weak_ptr<Reaction> weak = reaction;
        // The Reactor's constructor calls the provider at once, so React() is already called here,
        // while the queue is being filled.
        reactors.push_back(std::make_shared<Reactor>(
            [weak]() -> Korvane::Enumerator {
                const auto owner = weak.lock();
                return owner ? owner->React() : Korvane::Enumerator();
            },
            reaction));
    }
    // Equal priorities keep their queue order, so a run is the same every time.
    std::stable_sort(reactors.begin(), reactors.end(), [](const auto& a, const auto& b) {
        // The whole queue is sorted, not just the new part: a reactor of priority 5 left from an
        // earlier Fill moves behind a new one of priority 3.
        return a->reaction->GetPriority() < b->reaction->GetPriority();
    });
}

bool Reactions::IsQueued(const std::shared_ptr<Reaction>& reaction) const {
    return std::any_of(reactors.begin(), reactors.end(),
                       [&](const auto& reactor) { return reactor->reaction == reaction; });
}

} // namespace KMatchThree::Core
