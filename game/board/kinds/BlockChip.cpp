/*
 * Gives the chip-shaped blocks their destruction and ties the virus to its field's reaction. The
 * blocks break through the same clip routine; the virus first marks the reaction it received on
 * entering the space.
 */
#include "game/board/kinds/BlockChip.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/modifiers/ModifierClips.h"
#include "game/board/reactions/IPieceHitReaction.h"
#include "game/board/reactions/Reactions.h"

namespace KMatchThree::Core {

Korvane::Enumerator BlockChip::Destroying() {
    return ModifierClips::DetachAndDestroy(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

Korvane::Enumerator Virus::Destroying() {
    // This is a plain function, not a coroutine, so the mark is set at the call, before the
    // returned routine takes its first step. Without a reaction of the fitting kind the cast gives
    // null and the virus just breaks.
    if (auto* flagged = dynamic_cast<IPieceHitReaction*>(reaction.get())) flagged->MarkHit();
    return BlockChip::Destroying();
}

void Virus::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    BlockChip::OnAddToSpace(target);
    // The reaction lives in the gameplay, above the board: it is known by its registered name.
    reaction = Reactions::Emit(field(), "KMatchThree.Core.VirusReaction");
}

void Virus::Serialize(Korvane::Serialization::Writer& writer) const {
    BlockChip::Serialize(writer);
    writer.Write("eating", eating);
}

void Virus::Deserialize(const Korvane::Serialization::Reader& reader) {
    BlockChip::Deserialize(reader);
    reader.Read("eating", eating);
    // Reading can leave the pointer null; an empty record takes its place.
    if (!eating) eating = std::make_shared<ExplosionParameters>();
}

LayerBlockChip::LayerBlockChip() {
    layersCount = 1;
    layer = 1;
    layerScoreReward = 1;
}

void LayerBlockChip::OnChangeLayer(std::int32_t layers) { ModifierClips::LayerDown(*this, layers); }

Korvane::Enumerator LayerBlockChip::Destroying() {
    return ModifierClips::DetachAndDestroy(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

} // namespace KMatchThree::Core
