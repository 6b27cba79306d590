#pragma once

#include "engine/math/Vector.h"
#include "framework/core/entities/Module.h"
#include "framework/core/values/Int2.h"

#include <memory>
#include <vector>

namespace KMatchThree::Core {

class Slot;
class SlotContent;

/// Which slots a piece occupies: the slots ask it when the piece arrives or leaves, and hits, bombs
/// and mixes use it as their epicentre.
class SlotModule : public Korvane::Module {
public:
    /// The centre coordinate.
    virtual Korvane::Utilities::int2 Center() const = 0;
    /// The world position of the centre slot.
    virtual Engine::Vector2 Position() const = 0;
    /// The occupied slots, centre first.
    virtual std::vector<std::shared_ptr<KMatchThree::Core::Slot>> Slots() const = 0;
    /// Whether the piece stands on the board.
    virtual bool HasSlot() const { return !Slots().empty(); }
    /// Whether the piece occupies the slot.
    virtual bool Has(const std::shared_ptr<KMatchThree::Core::Slot>& slot) const;
    /// The slot became the piece's centre.
    virtual void SetCenterSlot(const std::shared_ptr<KMatchThree::Core::Slot>& slot) = 0;
    /// The slot no longer holds the piece.
    virtual void Remove(const std::shared_ptr<KMatchThree::Core::Slot>& slot) = 0;
    /// The centre slot; none off the board.
    virtual std::shared_ptr<KMatchThree::Core::Slot> Slot() const;
    /// The centre slot as Slot finds it, without taking a share of it: for the checks a piece makes
    /// every frame. The board's registry keeps the slot; the pointer is good until the board changes.
    virtual const KMatchThree::Core::Slot* CenterSlot() const { return Slot().get(); }
    /// Every content of the occupied slots' stacks of C that is a C, slot by slot.
    template <class C> std::vector<std::shared_ptr<C>> GetContent() const;

    /// Places the content on every occupied slot.
    void AddContent(const std::shared_ptr<SlotContent>& content) const;
    /// Whether any occupied slot has the base content T.
    template <class T> bool HasBaseContent() const;
    /// Whether any occupied slot has the content T.
    template <class T> bool HasContent(bool bCheckblockingType) const;

    /// The piece the module belongs to.
    std::shared_ptr<SlotContent> content() const;
};

/// The module of a piece of one slot.
class SingleSlotModule : public SlotModule {
public:
    Korvane::Utilities::int2 Center() const override;
    Engine::Vector2 Position() const override;
    /// The slot while it is alive.
    std::vector<std::shared_ptr<KMatchThree::Core::Slot>> Slots() const override;
    bool HasSlot() const override { return !slot.expired(); }
    bool Has(const std::shared_ptr<KMatchThree::Core::Slot>& other) const override {
        return other.get() == CenterSlot();
    }
    void SetCenterSlot(const std::shared_ptr<KMatchThree::Core::Slot>& center) override {
        slot = center;
        observed = center.get();
    }
    void Remove(const std::shared_ptr<KMatchThree::Core::Slot>& other) override;
    std::shared_ptr<KMatchThree::Core::Slot> Slot() const override { return slot.lock(); }
    const KMatchThree::Core::Slot* CenterSlot() const override { return slot.expired() ? nullptr : observed; }

private:
    std::weak_ptr<KMatchThree::Core::Slot> slot;
    // The slot the weak reference names, read while it has not expired: every resting chip asks for
    // its slot several times a frame, and a share taken and dropped each time is two atomic writes.
    KMatchThree::Core::Slot* observed = nullptr;
};

/// The module of a piece that covers several slots.
class MultipleSlotModule : public SlotModule {
public:
    Korvane::Utilities::int2 Center() const override;
    Engine::Vector2 Position() const override;
    std::vector<std::shared_ptr<KMatchThree::Core::Slot>> Slots() const override;
    /// Makes the slot the centre and links the piece into the further slots of its shape.
    void SetCenterSlot(const std::shared_ptr<KMatchThree::Core::Slot>& center) override;
    void Remove(const std::shared_ptr<KMatchThree::Core::Slot>& other) override;

private:
    std::vector<std::weak_ptr<KMatchThree::Core::Slot>> slots;
};

/// A bare slot's own module, the epicentre of hits that start at a slot; it never moves.
class TempSlotModule : public SlotModule {
public:
    /// The module of the slot.
    explicit TempSlotModule(const std::shared_ptr<KMatchThree::Core::Slot>& slot) : slot(slot) {}
    Korvane::Utilities::int2 Center() const override;
    Engine::Vector2 Position() const override;
    std::vector<std::shared_ptr<KMatchThree::Core::Slot>> Slots() const override;
    /// Logs "It is not supported!" and keeps its slot.
    void SetCenterSlot(const std::shared_ptr<KMatchThree::Core::Slot>& center) override;
    /// Logs "It is not supported!" and keeps its slot.
    void Remove(const std::shared_ptr<KMatchThree::Core::Slot>& other) override;

private:
    std::weak_ptr<KMatchThree::Core::Slot> slot;
};

} // namespace KMatchThree::Core
