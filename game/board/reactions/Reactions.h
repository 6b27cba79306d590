#pragma once

#include "framework/core/types/TypeRegistry.h"
#include "game/board/reactions/Reaction.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree::Core {

/// The reaction queue of one field, kept as a typed argument of the field's context.
class Reactions {
public:
    /// The queue; the first one runs next.
    std::vector<std::shared_ptr<Reactor>> reactors;
    /// The field.
    std::weak_ptr<Field> field;

    /// The field's queue, made and stored on first use; none without a field.
    static std::shared_ptr<Reactions> Get(const std::shared_ptr<Field>& field);
    /// The field's reaction of that registered class: the one in the field's context, or a new one
    /// entered into the field. Any error is logged and gives none.
    static std::shared_ptr<Reaction> Emit(const std::shared_ptr<Field>& field, std::string_view typeName);
    /// Emit of the class T, as a T.
    template <class T> static std::shared_ptr<T> Emit(const std::shared_ptr<Field>& field);

    /// Queues every reaction of the field's context whose moments share one with the kind and that
    /// is not queued yet, then orders the queue by priority.
    void Fill(Reaction::Type kind);
    /// Whether a reactor of the reaction is queued.
    bool IsQueued(const std::shared_ptr<Reaction>& reaction) const;
};

} // namespace KMatchThree::Core

namespace KMatchThree::Core {

template <class T> std::shared_ptr<T> Reactions::Emit(const std::shared_ptr<Field>& board) {
    const auto* info = Korvane::TypeRegistry::Instance().template Find<T>();
    if (!info) return nullptr;
    return std::dynamic_pointer_cast<T>(Emit(board, info->fullName));
}

} // namespace KMatchThree::Core
