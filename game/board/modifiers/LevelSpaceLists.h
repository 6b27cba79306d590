#pragma once

#include <memory>
#include <vector>

namespace KMatchThree::Core {

class Ingredient;
class IngredientTarget;
class SlotContent;
class Teleport;
class ThroughableBocker;

/// The run-wide lists of the pieces that others look for across the board: teleports (read by
/// gravity), ingredients and their targets (read by the matching) and see-through layers (read by
/// their shared renderer). The slots fill and empty them as such pieces are added to and removed
/// from a slot; a level start empties them.
struct LevelSpaceLists {
    /// Every teleport on a slot, in the order they were put there.
    static std::vector<std::shared_ptr<Teleport>> Teleports();
    /// Every ingredient on a slot.
    static std::vector<std::shared_ptr<Ingredient>> Sinkers();
    /// Every ingredient target on a slot.
    static std::vector<std::shared_ptr<IngredientTarget>> SinkerTargets();
    /// Every see-through layer on a slot.
    static std::vector<std::shared_ptr<ThroughableBocker>> Throughables();

    /// Whether the piece is of a listed kind.
    static bool IsListed(const SlotContent& piece);
    /// Lists a piece that was put on a slot, when it is of a listed kind and not listed yet.
    static void OnAddToSlot(const std::shared_ptr<SlotContent>& piece);
    /// Takes a piece that left a slot off its list.
    static void OnRemoveFromSlot(const std::shared_ptr<SlotContent>& piece);
    /// Empties the teleport list (the level space's close does only this).
    static void ClearTeleports();
    /// Empties every list, for a new run.
    static void Reset();
};

} // namespace KMatchThree::Core
