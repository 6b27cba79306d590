/*
 * Holds what the block kinds share: saving the blocking type, killing chips on entry, and the
 * clips played while layers go and the block breaks. The waiting methods are coroutines that yield
 * an inner routine, so whoever runs them waits for the clip to end.
 */
#include "game/board/blocks/Block.h"

#include "framework/core/spaces/SpaceObject.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/chips/Chip.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

void Block::Serialize(Korvane::Serialization::Writer& writer) const {
    SlotContent::Serialize(writer);
    writer.Write("blockingType", blockingType);
}

void Block::Deserialize(const Korvane::Serialization::Reader& reader) {
    SlotContent::Deserialize(reader);
    reader.Read("blockingType", blockingType);
}

void Block::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    SlotContent::OnAddToSpace(target);
    // With no slot module there are no slots to search for chips.
    if (!slotModule) return;
    // A block that lands on chips crushes them; one placed from a record or a reaction has no slot yet.
    for (const auto& chip : slotModule->GetContent<Chip>())
        if (chip && chip->IsAlive()) chip->Kill();
}

std::shared_ptr<Engine::GameObject> Block::BodyObject() const {
    // A dead body counts as none, so callers only need to check for null.
    return body && body->IsAlive() ? body->gameObject() : nullptr;
}

void Block::PlayLayerDown(std::int32_t layersLeft) {
    // With 1 layer left the clip plays; with 0 nothing does, which leaves the break to its own
    // clip.
    if (layersLeft > 0 && lcAnimator) lcAnimator->PlayClip("LayerDown");
}

Korvane::Enumerator Block::DetachAndPlayDestroying() {
    BreakParent();
    Korvane::Enumerator clip = PlayAndWait("Destroying");
    co_yield clip;
}

Korvane::Enumerator Block::PlayAndWait(std::string clip) {
    if (!lcAnimator) co_return;
    // An empty routine from the animator ends the wait at once instead of being yielded.
    if (Korvane::Enumerator played = lcAnimator->PlayClipAndWait(clip)) co_yield played;
}

} // namespace KMatchThree::Core
