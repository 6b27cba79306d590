#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/Int2.h"
#include "framework/serialization/text/ISerializable.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvane::ContentManager {
class LiveContext;
} // namespace Korvane::ContentManager

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class ExplosionParameters;
class HitContext;
class Slot;
class SlotModule;
class Slots;

/// A record that a hit hands to the destroying effect of its owner; the effect reads the kinds it
/// knows.
class IDestroyingEffectCallback {
public:
    virtual ~IDestroyingEffectCallback() = default;
};

/// The records a hit hands to its owner's destroying effect, in order.
using DestroyingEffectCallbacks = std::vector<std::shared_ptr<IDestroyingEffectCallback>>;

/// A serializable description of how an explosion strikes the slots around an epicentre. Always
/// used in the order Initialize, the kind's Prepare, then Logic.
class BombHitBase : public Korvane::Serialization::ISerializable, public std::enable_shared_from_this<BombHitBase> {
public:
    /// The slot or slots the hit starts from.
    std::shared_ptr<SlotModule> epicenter;
    /// The live context whose arguments give the slot registry and the field.
    std::shared_ptr<Korvane::ContentManager::LiveContext> context;

    /// Stores the epicentre and the context.
    void Initialize(std::shared_ptr<SlotModule> epicenterModule,
                    std::shared_ptr<Korvane::ContentManager::LiveContext> liveContext);
    /// Writes nothing at this level.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads nothing at this level.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Strikes the prepared slots.
    virtual Korvane::Enumerator Logic() = 0;
    /// The records the owner adds to its destroying effect; none at this level.
    virtual DestroyingEffectCallbacks GetDestroyingEffectCallbacks() const { return {}; }

protected:
    /// The slot registry of the context; none without one.
    std::shared_ptr<Slots> slots() const;
    /// The field of the slot registry; none off a field.
    std::shared_ptr<KMatchThree::Field> field() const;
    /// The epicentre's centre coordinate; the null coordinate without an epicentre.
    Korvane::Utilities::int2 center() const;
    /// The epicentre's slots; empty without an epicentre.
    std::vector<std::shared_ptr<Slot>> epicenterSlots() const;
    /// The epicentre's centre slot; none without one.
    std::shared_ptr<Slot> epicenterSlot() const;
    /// Whether the slot is one of the epicentre's.
    bool IsEpicenterSlot(const std::shared_ptr<Slot>& slot) const;
    /// Whether a blast takes the visible slot at the coordinate.
    using BlastReach = std::function<bool(Korvane::Utilities::int2 coordinate, const Slot& slot)>;
    /// The hit of a blast: every visible slot of the registry that it reaches, in registry order, a
    /// once-hit piece through the first of its slots met only, then the epicentre's own slots, each
    /// slot once. Making it raises the field's hit event.
    std::shared_ptr<HitContext> BlastContext(const BlastReach& reaches) const;
    /// When the slot's current content is taken once per blast, adds its slots without a see-through
    /// top layer to the excluded list.
    static void ExcludeOnceHitSlots(const Slot& slot, std::vector<std::shared_ptr<Slot>>& excluded);
    /// Whether the registry keeps the slot hidden at the coordinate.
    static bool IsHidden(const Slots& registry, Korvane::Utilities::int2 coordinate, const std::shared_ptr<Slot>& slot);
    /// Whether the list holds the slot.
    static bool Contains(const std::vector<std::shared_ptr<Slot>>& list, const std::shared_ptr<Slot>& slot);
    /// The slots without none and without duplicates, first occurrences kept.
    static std::vector<std::shared_ptr<Slot>> Distinct(const std::vector<std::shared_ptr<Slot>>& list);
    /// Pushes the chips around the position with the record, when there is one.
    void Explode(const std::shared_ptr<const ExplosionParameters>& explosion, const Slot& at) const;
    /// A routine that waits the seconds of the field's space time where the simulation allows
    /// waiting; none otherwise.
    Korvane::Enumerator WaitStep(float seconds) const;
};

} // namespace KMatchThree::Core
