#pragma once

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/types/KindCast.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::ContentManager {

/// The items of class T of one context, in its order, read again only after an item of class T
/// entered or left it: for questions asked every frame of a context that holds many other items.
/// Kept as the context's argument, found or made by Of.
template <class T> class KeptItems {
public:
    /// The context's kept list, made and stored as its argument on first use.
    static std::shared_ptr<KeptItems> Of(const std::shared_ptr<LiveContext>& context) {
        if (auto kept = context->GetArgument<KeptItems>()) return kept;
        auto kept = std::shared_ptr<KeptItems>(new KeptItems(context));
        // The list lives in the context's arguments, so the handlers hold it weakly.
        const std::weak_ptr<KeptItems> weak = kept;
        const auto mark = [weak](const LiveContext::Item& item) {
            if (!KindCast<T>(item.get())) return;
            // A removed item is let go at once, not at the next question.
            if (const auto owner = weak.lock()) {
                owner->items.clear();
                owner->stale = true;
            }
        };
        kept->addToken = context->onAdd.Add(mark);
        kept->removeToken = context->onRemove.Add(mark);
        context->SetArgument<KeptItems>(kept);
        return kept;
    }

    KeptItems(const KeptItems&) = delete;
    KeptItems& operator=(const KeptItems&) = delete;
    /// Stops watching the context.
    ~KeptItems() {
        if (const auto context = watched.lock()) {
            context->onAdd.Remove(addToken);
            context->onRemove.Remove(removeToken);
        }
    }

    /// The context's items of class T, as GetAll<T> gives them now.
    const std::vector<std::shared_ptr<T>>& Items() {
        if (stale) {
            if (const auto context = watched.lock())
                items = context->GetAll<T>();
            else
                items.clear();
            stale = false;
        }
        return items;
    }

private:
    explicit KeptItems(const std::shared_ptr<LiveContext>& context) : watched(context) {}

    std::vector<std::shared_ptr<T>> items;
    bool stale = true;
    std::weak_ptr<LiveContext> watched;
    std::uint64_t addToken = 0;
    std::uint64_t removeToken = 0;
};

} // namespace Korvane::ContentManager
