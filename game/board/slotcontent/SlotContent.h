#pragma once

#include "engine/math/Color.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/content/LevelContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class HitContext;
class Slot;
class SlotModule;

/// How a piece came to be; the end-of-level bonus tests it as a set of flags.
enum class EmitType : std::int32_t { Unknown = 0, Matching = 1, Generated = 2, Script = 4 };

/// What the board asks of a piece's class as the piece joins it and whenever it comes to or leaves a slot: the same
/// for every piece of the class.
struct SlotContentKinds {
    /// Whether the answers were found; a new piece has none yet.
    bool known = false;
    /// A chain that holds the slot.
    bool chainBlocker = false;
    /// A see-through top layer.
    bool throughable = false;
    /// A chip generator.
    bool chipGenerator = false;
    /// A block.
    bool block = false;
    /// A chip.
    bool chip = false;
    /// A kind that a run-wide list of the board keeps.
    bool listed = false;
    /// A piece of several slots.
    bool big = false;
    /// A coloured piece.
    bool colored = false;
    /// A piece that matches next to it hit.
    bool nearHit = false;
    /// A layered piece.
    bool layered = false;
    /// A piece that reshapes the bounds of its slot.
    bool rectModifier = false;
};

/// Everything that lies in a slot: its slots (through its module), colour and tint, prototype keys,
/// the hit pipeline of layers, counts, goal hits and near hits, and the destroying sequence.
class SlotContent : public LevelContent {
public:
    /// How the piece came to be.
    EmitType emitType = EmitType::Unknown;
    /// The match counter when a match made the piece; that match does not hit it.
    std::int32_t birthDate = -1;
    /// A collection goal plays its collecting effect for the piece.
    bool useGoalAni = false;
    /// The sprite a content-collection goal shows as its icon.
    std::string miniIcon;
    /// The piece's short name.
    std::string shortName;
    /// The slots the piece occupies; made when the piece enters the space.
    std::shared_ptr<SlotModule> slotModule;
    /// The tint of a body that no colour id colours.
    Engine::Color color = Engine::Color::white();
    /// The current hit comes from a rainbow.
    bool hitByRainbow = false;
    /// This destruction skips its effect.
    bool noDestroyingEffect = false;
    /// A line breaker stops line explosions.
    bool breakLines = false;
    /// The effect emitted when the piece is destroyed.
    std::string destroyingEffect;
    /// Seconds between the destroying hit and the destruction.
    float destroyingDelay = 0.2f;
    /// The hit that is destroying the piece.
    std::shared_ptr<HitContext> hitContext;
    /// The slot the piece stood on when the destroying hit came.
    std::weak_ptr<Slot> hitSlot;
    /// The destroying sequence runs.
    bool destroying = false;
    /// The piece takes no further hits.
    bool destroyed = false;
    /// The running hint flashing.
    std::shared_ptr<LevelContentAnimator::OpenLoopCloseLayer> flashingAnimationLayer;
    /// The piece's colour.
    const ItemColorInfo& colorInfo() const { return colour; }
    /// Changes the piece's colour.
    void SetColorInfo(const ItemColorInfo& value) {
        colour = value;
        NoteMatchEdit();
    }
    /// The running selection animation.
    std::shared_ptr<LevelContentAnimator::OpenLoopCloseLayer> selectionAnimationLayer;

    /// Whether a slot holds one such piece (blocks, chips, generators) or several (modifiers).
    virtual bool IsUniqueContent() const = 0;
    /// Called after the piece was added to a slot.
    virtual void OnChangeSlot() {}
    /// Whether the piece stops line explosions.
    virtual bool BreakTheLine() const { return breakLines; }
    /// Whether the hit may reach the piece; kinds refuse some hits.
    virtual bool CanBeHit(const std::shared_ptr<HitContext>&) const { return true; }
    /// Marks the piece destroyed.
    virtual void MarkAsDestroyed() { destroyed = true; }
    /// Called when the destruction proper starts.
    virtual void OnStartDestroying() {}
    /// Called when the destruction has played.
    virtual void OnEndDestroying() {}
    /// The records the destroying effect is given besides the colour (a hit's lines, say); none here.
    virtual DestroyingEffectCallbacks DestroyingEffectRecords() const { return {}; }
    /// Called with the destroying effect when one was made.
    virtual void OnCreateDestroyingEffect(const std::shared_ptr<Engine::GameObject>&) {}
    /// Called when the piece's body was repainted.
    virtual void OnRepaint() {}
    /// Starts the selection animation.
    virtual void OnSelect();
    /// Stops the selection animation.
    virtual void OnUnselect();

    /// Hits the piece; gives the points earned.
    std::int32_t Hit(const std::shared_ptr<HitContext>& context);
    /// Hits the piece and adds the points to the score with the score popup.
    void HitAndScore(const std::shared_ptr<HitContext>& context);
    /// Hits the piece on the field's core once its animations have played.
    void BombByRainbow(const std::shared_ptr<HitContext>& context);
    /// Takes the piece off every slot it occupies.
    void BreakParent();
    /// The answers of the piece's class, found once per class and kept by the piece: a chip falls through many slots,
    /// and each of its moves would otherwise ask its class the same questions again.
    const SlotContentKinds& ClassKinds() const;
    /// Marks the piece destroyed and takes it off its slots, then hides and kills it.
    void HideAndKill() override;
    /// The position relative to the centre slot.
    Engine::Vector2 localPosition() const;
    /// Places the piece relative to its centre slot.
    void localPosition(Engine::Vector2 value);
    /// Starts the hint flashing.
    void Flashing();
    /// Stops the hint flashing.
    void StopFlashing();

    /// The keys every piece and its capabilities carry, after the level content's.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new piece of the source's class what Deserialize gives it from the source's text, without the
    /// text; false for a source whose text a copy does not reproduce (placed, turned, or tinted by its body colour).
    bool CopyFieldsFrom(const SlotContent& from);
    /// The level content's variables, then colour and layers for pieces that have them.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Applies colour and layer variables.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// A body only where the simulation allows bodies.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override;
    /// Attaches the module, settles a random colour, then listens to near hits.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Leaves the slots and stops listening to near hits.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

protected:
    /// The destroying sequence: holds a matching-pool ticket from its start to its end.
    Korvane::Enumerator DestroyingSequence();
    /// Hits the piece when a match touches one of its slots, at most once per hit.
    void OnNearHit(const std::shared_ptr<HitContext>& context);

private:
    std::int32_t GoalHit(const std::shared_ptr<HitContext>& context);
    void StartDestroying();
    Korvane::Enumerator HitAfterAnimations(std::shared_ptr<HitContext> context);
    ItemColorInfo colour = ItemColorInfo::None;
    std::uint64_t nearHitToken = 0;
    bool listensToNearHits = false;
    mutable SlotContentKinds classKinds;
};

} // namespace KMatchThree::Core
