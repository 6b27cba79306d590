/*
 * Stores class records in registration order and answers lookups by dotted name or C++ type. The
 * types vector owns each record on the heap, while byName and byType hold plain pointers to them,
 * which stay valid as the vector grows. Casts follow the registered bases depth first, applying
 * the stored upcast of each step, because a void pointer must be adjusted from its exact current
 * class.
 */
#include "framework/core/types/TypeRegistry.h"

#include <algorithm>

namespace Korvane {

std::string_view TypeInfo::Name() const {
    const std::string_view name = fullName;
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

std::string_view TypeInfo::Namespace() const {
    const std::string_view name = fullName;
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(0, dot);
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::Add(TypeInfo info) {
    if (auto existing = byType.find(info.type); existing != byType.end()) {
        // The same C++ class registered again: refresh it in place, keeping its discovery order.
        TypeInfo& known = *existing->second;
        // The old name is unbound while the record still holds it; the move below overwrites that
        // key.
        byName.erase(known.fullName);
        info.order = known.order;
        known = std::move(info);
        byName[known.fullName] = &known;
        return known;
    }
    info.order = types.size();
    types.push_back(std::make_unique<TypeInfo>(std::move(info)));
    TypeInfo& added = *types.back();
    // Assignment rebinds a name another class already holds; that class stays in types and is
    // still found by its type.
    byName[added.fullName] = &added;
    byType.emplace(added.type, &added);
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    const auto found = byName.find(std::string(fullName));
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    all.reserve(types.size());
    for (const auto& type : types) all.push_back(type.get());
    return all;
}

bool TypeRegistry::IsAssignable(const TypeInfo& type, std::type_index target) const {
    if (type.type == target) return true;
    for (const TypeInfo::Base& base : type.bases) {
        // A direct base matches even when it is not registered itself, but the search cannot go
        // above such a base.
        if (base.type == target) return true;
        const TypeInfo* baseInfo = Find(base.type);
        if (baseInfo && IsAssignable(*baseInfo, target)) return true;
    }
    return false;
}

std::vector<const TypeInfo*> TypeRegistry::FindInheritors(std::type_index target, bool excludeSelf) const {
    std::vector<const TypeInfo*> found;
    for (const auto& type : types) {
        if (excludeSelf && type->type == target) continue;
        if (IsAssignable(*type, target)) found.push_back(type.get());
    }
    return found;
}

std::shared_ptr<void> TypeRegistry::Upcast(const TypeInfo& info, std::shared_ptr<void> object,
                                           std::type_index target) const {
    if (info.type == target) return object;
    for (const TypeInfo::Base& base : info.bases) {
        if (base.type == target) return base.upcast(object);
        const TypeInfo* baseInfo = Find(base.type);
        // Checking first means the object is converted only along a branch that reaches the
        // target; with several such branches, the first registered base wins.
        if (baseInfo && IsAssignable(*baseInfo, target)) return Upcast(*baseInfo, base.upcast(object), target);
    }
    return nullptr;
}

std::shared_ptr<void> TypeRegistry::Cast(std::type_index from, std::shared_ptr<void> object,
                                         std::type_index target) const {
    // An identical type needs no registration, so this comes before the lookup.
    if (from == target) return object;
    const TypeInfo* info = Find(from);
    if (!info || !IsAssignable(*info, target)) return nullptr;
    return Upcast(*info, std::move(object), target);
}

void TypeRegistry::Clear() {
    types.clear();
    byName.clear();
    byType.clear();
    // The count survives the clearing, so holders of record pointers can tell that theirs now
    // dangle.
    ++clears;
}

} // namespace Korvane
