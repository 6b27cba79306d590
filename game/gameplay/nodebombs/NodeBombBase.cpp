#include "game/gameplay/nodebombs/NodeBombBase.h"

#include "framework/core/spaces/SpaceTime.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/jumping/JumpingBomb.h"

#include <algorithm>

namespace KMatchThree::Core {

bool NodeBombBase::AnotherHitLands(const KMatchThree::Field& board, const SlotContent* self) {
    if (!board.slots) return false;
    // Asked every frame a bomb waits, of every slot: the stacks are read in place, not copied out.
    for (const auto& [coordinate, slot] : board.slots->all) {
        if (!slot) continue;
        for (const auto& stack : slot->content)
            for (const auto& content : stack.second) {
                if (!content || content.get() == self || !content->destroying) continue;
                if (dynamic_cast<const JumpingBomb*>(content.get()) || dynamic_cast<const NodeBombBase*>(content.get()))
                    continue;
                return true;
            }
    }
    return false;
}

Korvane::Enumerator NodeBombBase::Exploding() {
    // The targets and their colour are chosen on the board the turn's other hits leave, not on the one
    // the destroying delay happens to show: the delay is a fifth of a second in one simulation and a
    // frame in the other, and line sweeps land step by step meanwhile.
    const auto board = field();
    while (board && AnotherHitLands(*board, this)) co_yield nullptr;
    hit->Initialize(slotModule, context());
    PrepareHit(GetNodeTargets(), OwnReach());
    Korvane::Enumerator acting = Acting();
    co_yield acting;
    Korvane::Enumerator logic = hit->Logic();
    co_yield logic;
}

Korvane::Enumerator NodeBombBase::Acting() {
    if (lcAnimator) lcAnimator->PlayClip("Acting");
    if (const auto clock = time()) {
        Korvane::Enumerator pause = clock->Wait(actingPause);
        co_yield pause;
    }
}

NodeBombHit::ReachAction NodeBombBase::OwnReach() {
    const std::weak_ptr<NodeBombBase> self = std::static_pointer_cast<NodeBombBase>(shared_from_this());
    return [self](const std::shared_ptr<LevelContent>& effect, const std::shared_ptr<Slot>& target,
                  const std::shared_ptr<HitContext>& context) {
        if (const auto bomb = self.lock()) bomb->OnReachedTheTarget(effect, target, context);
    };
}

void NodeBombBase::PrepareHit(std::vector<std::shared_ptr<SlotContent>> contents, NodeBombHit::ReachAction reach) {
    const std::weak_ptr<NodeBombBase> self = std::static_pointer_cast<NodeBombBase>(shared_from_this());
    NodeBombHit::EffectSetup setup = [self] {
        const auto bomb = self.lock();
        return bomb ? bomb->NodeEffectSetup() : DestroyingEffectCallbacks{};
    };
    hit->Prepare(WithoutSelf(std::move(contents)), std::move(reach), std::move(setup), random());
}

Korvane::Enumerator NodeBombBase::Strike(std::vector<std::shared_ptr<SlotContent>> contents,
                                         NodeBombHit::ReachAction reach) {
    PrepareHit(std::move(contents), std::move(reach));
    Korvane::Enumerator logic = hit->Logic();
    co_yield logic;
}

std::vector<std::shared_ptr<SlotContent>>
NodeBombBase::WithoutSelf(std::vector<std::shared_ptr<SlotContent>> contents) const {
    std::erase_if(contents, [this](const auto& content) { return !content || content.get() == this; });
    return contents;
}

void NodeBombBase::Serialize(Korvane::Serialization::Writer& writer) const {
    BombChipBase::Serialize(writer);
    writer.Write("hit", hit);
}

void NodeBombBase::Deserialize(const Korvane::Serialization::Reader& reader) {
    BombChipBase::Deserialize(reader);
    if (std::shared_ptr<NodeBombHit> read; reader.Read("hit", read) && read) hit = read;
}

} // namespace KMatchThree::Core
