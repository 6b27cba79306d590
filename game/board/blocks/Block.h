#pragma once

#include "framework/core/routines/Enumerator.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/slotcontent/SlotContent.h"

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {

/// A piece that covers its slot instead of a chip and never moves: it hides the chip under it, takes
/// the slot's hits itself and tells falling chips how to treat the slot.
class Block : public SlotContent {
public:
    /// How falling chips treat a slot with the block (key "blockingType").
    BlockingType blockingType = BlockingType::Obstacle;

    /// One block per slot: a second one replaces it.
    bool IsUniqueContent() const override { return true; }
    /// Blocks stack as blocks.
    std::type_index GetContentBaseType() const override { return typeid(Block); }

    /// The slot-content keys, then "blockingType".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing "blockingType" keeps the value.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// The slot-content entry, then kills every chip already under the block's slots.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

protected:
    /// The object of the block's living body; none without one.
    std::shared_ptr<Engine::GameObject> BodyObject() const;
    /// Plays "LayerDown" while layers are left: the reaction of most layered kinds to a lost layer
    /// (the hit shows the layers left on the body).
    void PlayLayerDown(std::int32_t layersLeft);
    /// The usual last part of a destruction: leaves every slot at once, so they are free while the
    /// clip plays, then plays "Destroying" and waits for it.
    Korvane::Enumerator DetachAndPlayDestroying();
    /// Plays the clip and waits for its end; ends at once without an animator or clip.
    /// The clip name is taken by value: the routine runs after the caller's temporaries are gone.
    Korvane::Enumerator PlayAndWait(std::string clip);
};

} // namespace KMatchThree::Core
