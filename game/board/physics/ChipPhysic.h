#pragma once

#include "game/board/content/LevelContent.h"
#include "game/board/powerups/ExplosionParameters.h"

#include <memory>

namespace KMatchThree::Core {

class Slot;
class Slots;

/// The falling constants of a level and the choice of the slot a chip falls to next. The field
/// design names the prototype; the field adds one clone per board.
class ChipPhysic : public LevelContent {
public:
    /// Speed gained per second of space time while a chip falls.
    float acceleration = 20;
    /// The highest falling speed.
    float speedMax = 17;
    /// The speed at which a chip starts to fall.
    float speedInitial = 4;
    /// Least seconds between two generation attempts of a gravity pass.
    float generateInterval = 0.1f;
    /// Landing chips push their neighbours' icons and impulses make icons bounce.
    bool bouncing = false;
    /// A remaining impulse below this ends a bounce.
    float impulsMin = 0.5f;
    /// The longest impulse an icon gathers.
    float impulsMax = 6;
    /// The push a landing chip gives around it while bouncing is set.
    std::shared_ptr<ExplosionParameters> landBouncing = std::make_shared<ExplosionParameters>();

    /// Whether a chip may fall into the slot: alive, no chip, no block but a Top one.
    static bool IsAvailableForFalling(const std::shared_ptr<Slot>& slot);

    /// The slot a chip standing in the slot falls to next, or none.
    virtual std::shared_ptr<Slot> GetFallingSlot(const std::shared_ptr<Slot>& slot) = 0;
    /// Whether a slot's "none" reads nothing but the slot and its falling targets, and changes nothing.
    virtual bool ReadsOwnTargetsOnly() const { return false; }
    /// Called by the gravity task at the start of every gravity pass.
    virtual void OnStartGravity() {}

    /// Physics have no body.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override { return nullptr; }
    /// Physics are their own family.
    std::type_index GetContentBaseType() const override { return typeid(ChipPhysic); }
    /// The level content's keys, then the constants; the bounce keys only while bouncing.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; the bounce keys only when the "bouncing" just read is true.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives a new physics of the source's class the fields reading the source's text gives it; false when a number
    /// would not read back as it is.
    bool CopyFieldsFrom(const ChipPhysic& from);

protected:
    /// One of the slot's falling targets that a chip may fall into, drawn with the physics' own
    /// generator; none when there is none.
    std::shared_ptr<Slot> StraightTarget(const std::shared_ptr<Slot>& slot);
};

/// Chips fall only along their slots' falling targets.
class StraightChipPhysic final : public ChipPhysic {
public:
    /// A falling target of the slot that a chip may fall into; none when there is none.
    std::shared_ptr<Slot> GetFallingSlot(const std::shared_ptr<Slot>& slot) override;
    /// The straight targets are all it reads; a draw comes only with two targets open, so never with "none".
    bool ReadsOwnTargetsOnly() const override { return true; }
};

/// A chip that cannot fall straight slides diagonally down, to the right first, once no chip lower
/// on the board can still fall straight.
class RealisticChipPhysic final : public ChipPhysic {
public:
    /// The field's slot registry, taken on entering the space.
    std::shared_ptr<Slots> slots() const { return registry.lock(); }

    /// A straight target; else a diagonal slide down that nothing will fall into; else none.
    std::shared_ptr<Slot> GetFallingSlot(const std::shared_ptr<Slot>& slot) override;
    /// Nothing of its own keeps changing from pass to pass.
    void OnStartGravity() override {}
    /// The level-content steps, then the slot registry.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

private:
    static bool CanFallStraight(const std::shared_ptr<Slot>& slot);
    std::shared_ptr<Slot> Diagonal(const std::shared_ptr<Slot>& slot) const;
    std::weak_ptr<Slots> registry;
};

} // namespace KMatchThree::Core
