#pragma once

#include "engine/math/Vector.h"
#include "framework/core/events/Event.h"
#include "framework/core/values/Area.h"
#include "framework/core/values/Int2.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/content/LevelContent.h"
#include "game/board/slots/SlotMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class ISlotsBody;
class Slot;

/// The registry of one field's slots: visible and hidden slots by coordinate, the blocking types of
/// coordinates without a slot, the bake of neighbours and falling targets, the board bounds and the
/// selection.
class Slots : public LevelContent {
public:
    /// Slots by coordinate.
    using SlotMap = Core::SlotMap;

    /// The slots of the board.
    SlotMap all;
    /// The slots the level script took off the board.
    SlotMap hidden;
    /// The blocking types of coordinates without a slot.
    std::map<Korvane::Utilities::int2, BlockingType, CoordinateOrder> allBlockingType;
    /// The design's area, from (0, 0) with the design's size; set by the field's build.
    Korvane::Utilities::area fieldArea;
    /// The board bounds in world units.
    Engine::Rect edge{0, 0, 3.5f, 3.5f};
    /// Raised in every bake after the neighbours and before the falling targets.
    Korvane::Event<> onBaked;
    /// The selected slots, in selection order.
    std::vector<std::shared_ptr<Slot>> selection;

    /// The slot of the board at a coordinate; none when there is none.
    std::shared_ptr<Slot> FindSlot(Korvane::Utilities::int2 coordinate) const;
    /// The body that draws the board background, taken from the content's body by the first bake;
    /// none before it, or when the body is of another kind.
    std::shared_ptr<ISlotsBody> slotsBody() const { return backgroundBody.lock(); }
    /// The first bake, then the board background's show on the space's routine core.
    void FirstBake();
    /// Rebuilds the neighbours and falling targets of every slot, then the bounds; the first bake
    /// also takes the board body and redraws it over every slot.
    void Bake(bool bFirst);
    /// Recomputes the board bounds from the slots' rectangles.
    void CalculateRect();
    /// Selects the slot once.
    void Select(const std::shared_ptr<Slot>& slot);
    /// Unselects a selected slot.
    void Unselect(const std::shared_ptr<Slot>& slot);
    /// Unselects the slot at that place of the selection; nothing outside it.
    void Unselect(std::int32_t index);
    /// Unselects every slot in order.
    void ClearSelection();
    /// The registry is its own family.
    std::type_index GetContentBaseType() const override { return typeid(Slots); }
    /// The level-content steps; enabled again after the first bake, the board background shows again.
    void OnEnable() override;
    /// No body where the simulation makes none.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override;
    /// A routine: the board background's hide, then the kill.
    Korvane::Enumerator HidingAndKill() override;

private:
    void RunOnSpace(Korvane::Enumerator routine);
    void BakeNear();

    std::weak_ptr<ISlotsBody> backgroundBody;
    // What the neighbours were last built from: the generations of both maps (none after a bake
    // with listeners) and the count of neighbours set since. Equal again, with nothing listening to
    // the bake, the neighbours are still right.
    std::uint64_t bakedAll = 0;
    std::uint64_t bakedHidden = 0;
    std::uint64_t bakedNearEdits = 0;

    // What a slot's rectangle was last read from, in the map's order. A slot whose pieces change
    // no rectangle follows from its position alone: while its pieces and position stay, so does it.
    struct RectReading {
        const Slot* slot = nullptr;
        std::uint64_t pieceChanges = 0;
        Engine::Vector2 centre;
        Engine::Rect rect;
        bool plain = false;
    };
    std::vector<RectReading> rectReadings;
    // The generation of the map the readings follow (none before the first), and the bounds they gave.
    std::uint64_t readAll = 0;
    Engine::Rect readEdge;
    // The count of rectangle edits the readings follow, and how many of them are of slots a piece reshapes.
    std::uint64_t readRectEdits = 0;
    std::size_t reshaped = 0;

    // Whether no walk would change a falling target, as the counts the last trusted walk noted tell.
    bool FallingKept() const;
    // Notes what the walk just made read; the notes are used only when trusted.
    void KeepFalling(bool trusted);
    // The falling targets of every slot, walked again unless the notes say they would not change.
    void BakeFalling();

    // The slots the walk went over, in the map's order.
    std::vector<const Slot*> fallingSlots;
    // The map's generation the notes follow (none while they are not to be trusted), the counts of
    // falling targets set anew and of what the walks read changed by then, and the design area,
    // blocking types of empty coordinates and play mode (with its blocking of empty coordinates) the
    // walks read then.
    std::uint64_t fallingAll = 0;
    std::uint64_t fallingEdits = 0;
    std::uint64_t fallingReads = 0;
    Korvane::Utilities::area fallingArea;
    std::map<Korvane::Utilities::int2, BlockingType, CoordinateOrder> fallingHoles;
    const ILevelGameplay* fallingMode = nullptr;
    std::weak_ptr<ILevelGameplay> fallingModeHeld;
    BlockingType fallingEmpty = BlockingType::Obstacle;
};

} // namespace KMatchThree::Core
