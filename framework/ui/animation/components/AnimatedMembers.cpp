/*
 * Keeps one program-wide list of members by owner type, which Add fills and Find searches from the
 * type itself to its registered bases. Find returns pointers into that list, so adding a new
 * member or calling Clear can invalidate pointers held elsewhere; register everything before paths
 * are resolved.
 */
#include "framework/ui/animation/components/AnimatedMembers.h"

#include "engine/scene/Component.h"
#include "framework/core/types/TypeRegistry.h"

#include <utility>

namespace Korvane {
namespace {

// Created on first use, so registration works even during static initialisation.
std::vector<std::pair<std::type_index, AnimatedMembers::Member>>& Members() {
    static std::vector<std::pair<std::type_index, AnimatedMembers::Member>> members;
    return members;
}

} // namespace

void AnimatedMembers::Add(std::type_index owner, Member member) {
    // Registering again (a second registration pass) replaces the member instead of shadowing it.
    for (auto& [type, known] : Members())
        if (type == owner && known.name == member.name) {
            known = std::move(member);
            return;
        }
    Members().emplace_back(owner, std::move(member));
}

const AnimatedMembers::Member* AnimatedMembers::Find(std::type_index owner, std::string_view name) {
    for (const auto& [type, member] : Members())
        if (type == owner && member.name == name) return &member;
    const TypeInfo* info = TypeRegistry::Instance().Find(owner);
    if (!info) return nullptr;
    for (const auto& base : info->bases)
        if (const Member* found = Find(base.type, name)) return found;
    return nullptr;
}

void AnimatedMembers::Clear() { Members().clear(); }

} // namespace Korvane
