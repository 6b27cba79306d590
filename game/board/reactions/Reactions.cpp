#include "game/board/reactions/Reactions.h"

#include "engine/platform/Debug.h"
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
    queue->field = board;
    board->fieldContext->SetArgument<Reactions>(queue);
    return queue;
}

std::shared_ptr<Reaction> Reactions::Emit(const std::shared_ptr<Field>& board, std::string_view typeName) {
    try {
        if (!board || !board->fieldContext) return nullptr;
        const auto& types = Korvane::TypeRegistry::Instance();
        const auto* info = types.Find(typeName);
        if (!info) throw std::invalid_argument("the reaction class \"" + std::string(typeName) + "\" is not known");
        for (const auto& existing : board->fieldContext->GetAll<Reaction>())
            if (existing->IsAlive() && std::type_index(typeid(*existing)) == info->type) return existing;
        auto made = types.Create<Reaction>(*info);
        if (!made) throw std::invalid_argument("the class \"" + std::string(typeName) + "\" makes no reaction");
        board->AddContent(made);
        return made;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("The reaction could not be made: ") + error.what());
        return nullptr;
    }
}

void Reactions::Watch(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    using Item = Korvane::ContentManager::LiveContext::Item;
    known.clear();
    for (const auto& reaction : context->GetAll<Reaction>()) known.emplace_back(reaction);
    watched = context;
    // The context appends an item and then raises its add event, and raises the remove event after
    // taking one out, so the list keeps the context's order.
    const std::weak_ptr<Reactions> self = weak_from_this();
    const std::weak_ptr<Korvane::ContentManager::LiveContext> source = context;
    const auto follows = [self, source]() -> std::shared_ptr<Reactions> {
        auto queue = self.lock();
        if (!queue || queue->watched.owner_before(source) || source.owner_before(queue->watched)) return nullptr;
        return queue;
    };
    context->onAdd.Add([follows](const Item& item) {
        if (const auto queue = follows())
            if (auto reaction = Korvane::KindPointerCast<Reaction>(item)) queue->known.emplace_back(reaction);
    });
    context->onRemove.Add([follows](const Item& item) {
        if (const auto queue = follows())
            std::erase_if(queue->known, [&item](const std::weak_ptr<Reaction>& entry) {
                return !entry.owner_before(item) && !item.owner_before(entry);
            });
    });
}

void Reactions::Fill(Reaction::Type kind) {
    const auto board = field.lock();
    if (!board || !board->fieldContext) return;
    if (watched.lock() != board->fieldContext) Watch(board->fieldContext);
    std::vector<std::shared_ptr<Reaction>> present;
    present.reserve(known.size());
    for (const auto& entry : known)
        if (auto reaction = entry.lock()) present.push_back(std::move(reaction));
    for (const auto& reaction : present) {
        if (!reaction->IsAlive() || !Shares(reaction->GetReactionType(), kind) || IsQueued(reaction)) continue;
        const std::weak_ptr<Reaction> weak = reaction;
        reactors.push_back(std::make_shared<Reactor>(
            [weak]() -> Korvane::Enumerator {
                const auto owner = weak.lock();
                return owner ? owner->React() : Korvane::Enumerator();
            },
            reaction));
    }
    // Equal priorities keep their queue order, so a run is the same every time.
    std::stable_sort(reactors.begin(), reactors.end(), [](const auto& a, const auto& b) {
        return a->reaction->GetPriority() < b->reaction->GetPriority();
    });
}

bool Reactions::IsQueued(const std::shared_ptr<Reaction>& reaction) const {
    return std::any_of(reactors.begin(), reactors.end(),
                       [&](const auto& reactor) { return reactor->reaction == reaction; });
}

} // namespace KMatchThree::Core
