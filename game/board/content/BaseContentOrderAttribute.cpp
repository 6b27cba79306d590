/*
 * Keeps one process-wide table of orders by class and finds a class's order by walking up its
 * registered bases. Registering and clearing both move the revision, which lets caches notice the
 * change.
 */
#include "game/board/content/BaseContentOrderAttribute.h"

#include "framework/core/types/TypeRegistry.h"

#include <map>
#include <optional>
#include <set>

namespace KMatchThree::Core {
namespace {

std::map<std::type_index, std::int32_t>& Orders() {
    static std::map<std::type_index, std::int32_t> orders;
    return orders;
}

std::uint64_t& Revision() {
    static std::uint64_t revision = 0;
    return revision;
}

std::optional<std::int32_t> Find(std::type_index type, std::set<std::type_index>& seen) {
    // A base reachable by two paths is searched once; the second visit ends here.
    if (!seen.insert(type).second) return std::nullopt;
    // A class's own order wins over its bases, so the walk stops at the first order found.
    if (const auto found = Orders().find(type); found != Orders().end()) return found->second;
    const Korvane::TypeInfo* info = Korvane::TypeRegistry::Instance().Find(type);
    if (!info) return std::nullopt;
    for (const auto& base : info->bases)
        if (const auto order = Find(base.type, seen)) return order;
    return std::nullopt;
}

} // namespace

void BaseContentOrderAttribute::Register(std::type_index type, std::int32_t order) {
    Orders()[type] = order;
    ++Revision();
}

std::int32_t BaseContentOrderAttribute::GetOrder(std::type_index type) {
    std::set<std::type_index> seen;
    return Find(type, seen).value_or(noOrder);
}

void BaseContentOrderAttribute::Clear() {
    Orders().clear();
    // The revision rises here rather than returning to 0, so a number seen before the clear never
    // comes up again for a cache.
    ++Revision();
}

std::uint64_t BaseContentOrderAttribute::revision() { return Revision(); }

} // namespace KMatchThree::Core
