/*
 * Runs a two-chip mix as one routine, started when the mix enters its space. SetChips has to come
 * before that, because Run kills a mix that lacks either chip. Run copies the chip icons, lets the
 * subclass prepare, waits for matching and for the pool to open, then holds a ticket through the
 * mixing clip, the effect and the subclass's Logic. The colour settled during preparation is the
 * one the effect records carry later.
 */
#include "game/gameplay/mixes/ChipMix.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/pieces/Chip.h"
#include "game/gameplay/mixes/BombEffects.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

namespace KMatchThree::Core {
namespace {

std::shared_ptr<Engine::SpriteRenderer> ChildSprite(const std::shared_ptr<Korvane::Spaces::SpaceObject>& body,
                                                    std::string_view name) {
    // A missing link anywhere, from a dead body to an absent child, gives null, and ShowChipIcons
    // then leaves that icon as it is.
    if (!body || !body->IsAlive() || !body->transform()) return nullptr;
    const auto child = body->transform()->Find(name);
    const auto object = child ? child->gameObject() : nullptr;
    return object ? object->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

} // namespace

void ChipMix::SetChips(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
    mixedChips = {centre, second};
}

void ChipMix::ApplyColor(const std::shared_ptr<SlotContent>& first, const std::shared_ptr<SlotContent>& second) {
    if (first && first->colorInfo().IsKnown())
        colorInfo = first->colorInfo();
    else if (second && second->colorInfo().IsKnown())
        colorInfo = second->colorInfo();
    else {
        colorInfo = ItemColorInfo::Unknown;
        // Leaves before the repaint, so the body keeps its look while the effect record carries
        // Unknown.
        return;
    }
    const auto owner = levelGameplay();
    if (body && body->IsAlive() && owner && owner->colorPalette)
        ItemColorPaletteExtensions::Repaint(body->gameObject(), *owner->colorPalette, colorInfo);
}

DestroyingEffectCallbacks ChipMix::GetEffectCallbacks() const { return {std::make_shared<RepaintRecord>(colorInfo)}; }

void ChipMix::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelContent::OnAddToSpace(target);
    RunOnField(Run());
}

void ChipMix::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelContent::OnRemoveFromSpace(target);
    // SharedPreparation may have killed the chips long before; this also covers a mix that leaves
    // its space before preparing.
    for (const auto& chip : mixedChips)
        if (chip) chip->Kill();
}

void ChipMix::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelContent::Serialize(writer);
    writer.Write("effectName", effectName);
}

void ChipMix::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelContent::Deserialize(reader);
    reader.Read("effectName", effectName);
}

std::shared_ptr<LevelGameplay> ChipMix::levelGameplay() const {
    return std::dynamic_pointer_cast<LevelGameplay>(gameplay());
}

void ChipMix::SharedPreparation(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
    std::int32_t reward = 0;
    // The cast gives null for a null chip as well as for one that is not destroyable, and both add
    // nothing: a reward of 30 beside such a chip makes a single AddScore(30).
    for (const auto& chip : {centre, second})
        if (const auto* destroyable = dynamic_cast<const IDestroyable*>(chip.get())) reward += destroyable->scoreReward;
    if (const auto owner = gameplay()) owner->AddScore(reward);
    // The colour is read while both chips are still in place, before the loop below hides and
    // kills them.
    ApplyColor(centre, second);
    for (const auto& chip : {centre, second})
        if (chip) chip->HideAndKill();
}

Korvane::Enumerator ChipMix::UnderDestroyingClip(Korvane::Enumerator work) {
    // Without an animator the work still runs, with no clip to stop. The animator is tested again
    // afterwards because the work may span many frames.
    const auto clip = lcAnimator ? lcAnimator->PlayClip("Destroying") : nullptr;
    if (work) co_yield work;
    if (clip && lcAnimator) {
        Korvane::Enumerator stopping = lcAnimator->StopAndWait(clip);
        co_yield stopping;
    }
}

void ChipMix::ShowChipIcons() const {
    const auto show = [this](std::string_view iconName, const std::shared_ptr<Chip>& chip) {
        const auto icon = ChildSprite(body, iconName);
        const auto source = chip ? ChildSprite(chip->body, "Icon") : nullptr;
        if (icon && source) icon->SetSprite(source->sprite());
    };
    show("Icon_a", mixedChips[0]);
    show("Icon_b", mixedChips[1]);
}

Korvane::Enumerator ChipMix::Run() {
    if (mixedChips.size() != 2 || !mixedChips[0] || !mixedChips[1]) {
        Kill();
        co_return;
    }
    // Has to precede Prepare, which may hide and kill the chips: ChildSprite finds nothing on a
    // dead body.
    ShowChipIcons();
    Prepare(mixedChips[0], mixedChips[1]);
    if (const auto owner = gameplay()) {
        Korvane::Enumerator matching = owner->WaitForMatchingTask();
        if (matching) co_yield matching;
    }
    // The matching task becomes current a step before it opens the pool; a ticket asked for in
    // between would throw, and the mix would be lost after its chips were killed.
    const auto pool = MatchingPool::Get(context());
    Korvane::Enumerator open = pool->WaitOpen();
    co_yield open;
    // A mix killed while it works (its field torn down, a test ending it) must still give its ticket
    // back, or the matching never closes and the level waits for ever.
    struct TicketRelease {
        std::shared_ptr<MatchingPool::Ticket> ticket;
        ~TicketRelease() {
            if (ticket) ticket->Dispose();
        }
    } const release{pool->Use()};
    if (lcAnimator) {
        Korvane::Enumerator mixing = lcAnimator->PlayClipAndWait("Mixing");
        co_yield mixing;
    }
    // The records are made only now, so they see the colour that Prepare settled. Logic runs
    // whether or not an effect was made.
    if (!effectName.empty())
        if (const auto effect = BombEffects::Emit(field(), effectName, position(), GetEffectCallbacks()))
            OnCreateEffect(effect);
    Korvane::Enumerator logic = Logic();
    if (logic) co_yield logic;
    // The ticket holder is still in scope here, so the mix is killed before its ticket goes back.
    Kill();
}

} // namespace KMatchThree::Core
