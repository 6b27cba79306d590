/*
 * Keeps one process-wide list of weak references for each of four piece kinds, so a search needs
 * no walk over the board. A piece is sorted by its runtime kind when it is added and again when it
 * is removed, and both calls must come to the same list. The readers hand out shared pointers and
 * drop expired entries on the way. The lists never keep a piece alive.
 */
#include "game/board/modifiers/LevelSpaceLists.h"

#include "framework/core/extensions/SameOwner.h"
#include "framework/core/types/KindCast.h"
#include "game/board/kinds/Ingredient.h"
#include "game/board/modifiers/IngredientTarget.h"
#include "game/board/modifiers/ThroughableBocker.h"
#include "game/board/teleport/Teleport.h"

#include <algorithm>
#include <iterator>

namespace KMatchThree::Core {
namespace {

using List = std::vector<std::weak_ptr<SlotContent>>;

// KindCount is both the size of the list array and the answer for a piece of no listed kind, so it
// must stay last.
enum Kind { TeleportKind, SinkerKind, TargetKind, ThroughableKind, KindCount };

// The array is built on the first call and shared by every caller from then on, so entries last
// from one level to the next until they are cleared.
List (&Lists())[KindCount] {
    static List lists[KindCount];
    return lists;
}

List& ListOf(int kind) { return Lists()[kind]; }

// The first matching test wins, so a piece belongs to one list at most. KindCount is no valid
// index: callers must check for it before they call ListOf.
int KindOf(const SlotContent& piece) {
    if (Korvane::KindCast<const Teleport>(&piece)) return TeleportKind;
    if (Korvane::KindCast<const Ingredient>(&piece)) return SinkerKind;
    if (Korvane::KindCast<const ThroughableBocker>(&piece)) return ThroughableKind;
    if (Korvane::KindCast<const IngredientTarget>(&piece)) return TargetKind;
    return KindCount;
}

bool Same(const std::weak_ptr<SlotContent>& entry, const std::shared_ptr<SlotContent>& piece) {
    return Korvane::Extensions::SameOwner(entry, piece);
}

// Purges the expired entries from the stored list first, so even a plain read changes it. The
// result is a separate vector of owning pointers, and the caller may add or remove pieces while
// walking it.
template <class T> std::vector<std::shared_ptr<T>> Living(int kind) {
    std::vector<std::shared_ptr<T>> found;
    auto& list = ListOf(kind);
    // Pieces that were dropped without leaving their slot (a field torn down) fall out here.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& entry) { return entry.expired(); }), list.end());
    for (const auto& entry : list)
        if (auto typed = Korvane::KindPointerCast<T>(entry.lock())) found.push_back(std::move(typed));
    return found;
}

} // namespace

std::vector<std::shared_ptr<Teleport>> LevelSpaceLists::Teleports() { return Living<Teleport>(TeleportKind); }
std::vector<std::shared_ptr<Ingredient>> LevelSpaceLists::Sinkers() { return Living<Ingredient>(SinkerKind); }
std::vector<std::shared_ptr<IngredientTarget>> LevelSpaceLists::SinkerTargets() {
    return Living<IngredientTarget>(TargetKind);
}
std::vector<std::shared_ptr<ThroughableBocker>> LevelSpaceLists::Throughables() {
    return Living<ThroughableBocker>(ThroughableKind);
}

bool LevelSpaceLists::IsListed(const SlotContent& piece) { return KindOf(piece) != KindCount; }

void LevelSpaceLists::OnAddToSlot(const std::shared_ptr<SlotContent>& piece) {
    if (!piece) return;
    const int kind = KindOf(*piece);
    if (kind == KindCount) return;
    auto& list = ListOf(kind);
    // A piece that covers several slots can be reported once for each, and the check keeps it to a
    // single entry.
    if (std::none_of(list.begin(), list.end(), [&](const auto& entry) { return Same(entry, piece); }))
        list.emplace_back(piece);
}

void LevelSpaceLists::OnRemoveFromSlot(const std::shared_ptr<SlotContent>& piece) {
    if (!piece) return;
    // Every fall step takes a chip off a slot, and most boards list none of these kinds: with every list empty
    // there is nothing to take off, and the piece need not be asked its kind.
    const auto& lists = Lists();
    if (std::all_of(std::begin(lists), std::end(lists), [](const List& list) { return list.empty(); })) return;
    const int kind = KindOf(*piece);
    if (kind == KindCount) return;
    auto& list = ListOf(kind);
    // Compares owners rather than locking each entry. A piece that was never listed matches
    // nothing, and the list stays as it was.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& entry) { return Same(entry, piece); }),
               list.end());
}

void LevelSpaceLists::ClearTeleports() { ListOf(TeleportKind).clear(); }

void LevelSpaceLists::Reset() {
    for (int kind = 0; kind < KindCount; ++kind) ListOf(kind).clear();
}

} // namespace KMatchThree::Core
