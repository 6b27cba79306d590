/*
 * Enters the board's classes in the one type registry, each under a string name and with the bases
 * it counts as. RegisterBoardTypes fetches the registry, hands it to one helper per area and then
 * adds the copiers of records and designs. The helpers defined here run in an order that enters a
 * board class before the classes that list it as a base. Some of them also fill tables kept by
 * class beside the registry: field copiers, the stack order of slot contents and the tag colours.
 */
#include "game/board/registration/BoardTypes.h"

#include "engine/scene/Component.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/behaviours/UIBehaviour.h"
#include "framework/core/spaces/SpacePhysicalItem.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/ISerializable.h"
#include "game/board/animation/ContentOverlay.h"
#include "game/board/animation/SetActiveIcon.h"
#include "game/board/bigblocks/BigBlock.h"
#include "game/board/bigblocks/HitAllBlocker.h"
#include "game/board/bigblocks/Scroller.h"
#include "game/board/blocks/Block.h"
#include "game/board/blocks/LayoutBlock.h"
#include "game/board/blocks/PermanentBlock.h"
#include "game/board/blocks/SimpleBlock.h"
#include "game/board/blocks/SpreadBlocker.h"
#include "game/board/chips/Chip.h"
#include "game/board/chips/SimpleChip.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/ItemScrollInfo.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/content/BaseContentOrderAttribute.h"
#include "game/board/content/LevelContent.h"
#include "game/board/content/LevelExtension.h"
#include "game/board/design/DesignCopies.h"
#include "game/board/design/SlotBlockType.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/generators/ChipGenerator.h"
#include "game/board/generators/ChipGeneratorBody.h"
#include "game/board/generators/ChipGeneratorCharge.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/generators/DefaultChipGenerator.h"
#include "game/board/generators/ExtendedChipGenerator.h"
#include "game/board/goals/LevelGoal.h"
#include "game/board/goals/LevelLimitation.h"
#include "game/board/gravitation/Gravitation.h"
#include "game/board/gravitation/GravitationVariables.h"
#include "game/board/gravitation/Walls.h"
#include "game/board/hits/HitTypes.h"
#include "game/board/kinds/KindTypes.h"
#include "game/board/ladybird/LadybirdTypes.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelStars.h"
#include "game/board/limiters/ChipCountLimiter.h"
#include "game/board/limiters/ChipLimiter.h"
#include "game/board/limiters/RanbomChipGenerator.h"
#include "game/board/modifiers/ModifierTypes.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/pieces/SlotModifier.h"
#include "game/board/placement/FieldRectController.h"
#include "game/board/placement/UIAreaRect.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/powerups/PowerUpTypes.h"
#include "game/board/reactions/ReactionBaseTypes.h"
#include "game/board/records/CaseRecords.h"
#include "game/board/records/CaseVariables.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/records/RecordCopies.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/board/tags/SlotTag.h"
#include "game/board/tags/SlotTagAttribute.h"
#include "game/board/tags/TagsVariable.h"
#include "game/board/teleport/TeleportTypes.h"

namespace KMatchThree {
namespace {

using Korvane::TypeRegistry;
using Korvane::Serialization::ISerializable;
using namespace Core;

// Enters the roots that later helpers build on. Level content splits here into two branches:
// LevelExtension, with LevelSlotExtension and LevelGoal under it, and LevelScriptExtension, with
// LevelLimitation under it. A goal is therefore entered as a LevelExtension, while a limitation is
// not.
void RegisterContent(TypeRegistry& registry) {
    // This name has no "Core" part, unlike the other names in this file, so a look-up by name must
    // leave it out.
    registry.Register<IPuzzleSimulationSensitive>("KMatchThree.IPuzzleSimulationSensitive");
    // Entries list direct bases. A deeper class such as LevelGoal names LevelExtension and does
    // not repeat the three bases given here.
    registry.Register<LevelContent, Korvane::Spaces::SpacePhysicalItem, Korvane::Serialization::ISerializableID,
                      IPuzzleSimulationSensitive>("KMatchThree.Core.LevelContent");
    registry.Register<LevelExtension, LevelContent>("KMatchThree.Core.LevelExtension");
    registry.Register<LevelSlotExtension, LevelExtension>("KMatchThree.Core.LevelSlotExtension");
    registry.Register<LevelScriptExtension, LevelContent>("KMatchThree.Core.LevelScriptExtension");
    registry.Register<IFailReason>("KMatchThree.Core.IFailReason");
    registry.Register<LevelGoal, LevelExtension, IFailReason>("KMatchThree.Core.LevelGoal");
    registry.Register<LevelLimitation, LevelScriptExtension>("KMatchThree.Core.LevelLimitation");
}

// Field copiers are registered class by class: the palette and FixedSizeColorSettings get one
// here, while RandomColorSettings and PresetColorSettings get none, although the first of them
// derives from FixedSizeColorSettings.
void RegisterColors(TypeRegistry& registry) {
    registry.Register<ItemColorInfo, ISerializable>("KMatchThree.Core.ItemColorInfo");
    registry.Register<ItemScrollInfo, ISerializable>("KMatchThree.Core.ItemScrollInfo");
    registry.Register<ItemColorPalette, LevelContent>("KMatchThree.Core.ItemColorPalette");
    Korvane::Serialization::FieldCopy::RegisterFieldwise<ItemColorPalette>();
    registry.Register<LevelColorSettings, ISerializable>("KMatchThree.Core.LevelColorSettings");
    registry.Register<FixedSizeColorSettings, LevelColorSettings>("KMatchThree.Core.FixedSizeColorSettings");
    Korvane::Serialization::FieldCopy::RegisterFieldwise<FixedSizeColorSettings>();
    // Entered after its base FixedSizeColorSettings, and the only entry in this file that also
    // lists IDefault.
    registry.Register<RandomColorSettings, FixedSizeColorSettings, Korvane::Utilities::IDefault>(
        "KMatchThree.Core.RandomColorSettings");
    registry.Register<PresetColorSettings, LevelColorSettings>("KMatchThree.Core.PresetColorSettings");
}

// A variable has to list ContentInfoVariable as a base. Before a record is copied field by field,
// RegistryMakes in RecordCopies.cpp asks the registry whether the class can be made and is
// assignable to ContentInfoVariable; if not, the copy is declined and the record goes through its
// text.
void RegisterRecords(TypeRegistry& registry) {
    registry.Register<ContentInfo, ISerializable>("KMatchThree.Core.ContentInfo");
    registry.Register<ContentInfoVariable, ISerializable>("KMatchThree.Core.ContentInfoVariable");
    registry.Register<IFieldSensitiveVariable>("KMatchThree.Core.IFieldSensitiveVariable");
    // This class and the four after it have copiers in RecordCopies.cpp. A record whose prototype
    // asks for one of the other variables, such as CoordinateVariable, is declined there even
    // though its class is entered here.
    registry.Register<ColoredVariable, ContentInfoVariable>("KMatchThree.Core.ColoredVariable");
    registry.Register<LayeredVariable, ContentInfoVariable>("KMatchThree.Core.LayeredVariable");
    registry.Register<CountVariable, ContentInfoVariable>("KMatchThree.Core.CountVariable");
    registry.Register<ContentIDVariable, ContentInfoVariable>("KMatchThree.Core.ContentIDVariable");
    registry.Register<CollectionSizeVariable, ContentInfoVariable>("KMatchThree.Core.CollectionSizeVariable");
    // Lists two bases, since it is a record's parameter and also has to hear of moved and removed
    // slots. No other variable in this helper does both.
    registry.Register<CoordinateVariable, ContentInfoVariable, IFieldSensitiveVariable>(
        "KMatchThree.Core.CoordinateVariable");
    registry.Register<ScrolledVariable, ContentInfoVariable>("KMatchThree.Core.ScrolledVariable");
    registry.Register<GeneratorIndexVariable, ContentInfoVariable>("KMatchThree.Core.GeneratorIndexVariable");
    registry.Register<ECGCasesVariable, ContentInfoVariable>("KMatchThree.Core.ECGCasesVariable");
    registry.Register<IndexECGCasesVariable, ContentInfoVariable>("KMatchThree.Core.IndexECGCasesVariable");
    registry.Register<RanbomECGCasesVariable, ContentInfoVariable>("KMatchThree.Core.RanbomECGCasesVariable");
    registry.Register<CCLCasesVariable, ContentInfoVariable>("KMatchThree.Core.CCLCasesVariable");
    registry.Register<ChipGeneratorChargeVariable, ContentInfoVariable>("KMatchThree.Core.ChipGeneratorChargeVariable");
    // The case records are nested classes of the generators and limiters that use them.
    registry.Register<ExtendedChipGeneratorCase, ISerializable>("KMatchThree.Core.ExtendedChipGenerator+ECGCase");
    // Both this name and its base's end in "+ECGCase"; only the class before the plus sign tells
    // the two apart.
    registry.Register<RanbomChipGeneratorCase, ExtendedChipGeneratorCase>(
        "KMatchThree.Core.RanbomChipGenerator+ECGCase");
    registry.Register<ExtendedChipGeneratorIndexCase, ISerializable>(
        "KMatchThree.Core.ExtendedChipGenerator+IndexECGCase");
    registry.Register<ChipCountLimiterCase, ISerializable>("KMatchThree.Core.ChipCountLimiter+CCLCase");
}

// The two entries hang at different depths: ContentOverlay is entered under BaseBehaviour,
// SetActiveIcon directly under the engine's Component.
void RegisterBodyComponents(TypeRegistry& registry) {
    registry.Register<ContentOverlay, Korvane::BaseBehaviour>("KMatchThree.Core.ContentOverlay");
    registry.Register<SetActiveIcon, Engine::Component>("KMatchThree.Core.SetActiveIcon");
}

// Neither class is entered as level content. Both bases come from the framework, so this helper
// does not depend on what the earlier ones entered.
void RegisterPlacement(TypeRegistry& registry) {
    registry.Register<UIAreaRect, Korvane::UIBehaviour>("KMatchThree.Core.UIAreaRect");
    registry.Register<FieldRectController, Korvane::GameEntity>("KMatchThree.Core.FieldRectController");
}

// Enters SlotContent with the four base kinds a slot can hold, then gives each of the four its
// place in the stack. Slot and Slots stand beside SlotContent, not under it, and get no place. The
// block, big block and generator helpers list these kinds as bases, so this one runs before them.
void RegisterSlots(TypeRegistry& registry) {
    registry.Register<Slot, LevelContent>("KMatchThree.Core.Slot");
    registry.Register<Slots, LevelContent>("KMatchThree.Core.Slots");
    registry.Register<SlotContent, LevelContent>("KMatchThree.Core.SlotContent");
    registry.Register<Block, SlotContent>("KMatchThree.Core.Block");
    registry.Register<Chip, SlotContent>("KMatchThree.Core.Chip");
    registry.Register<SlotModifier, SlotContent>("KMatchThree.Core.SlotModifier");
    registry.Register<ChipGenerator, SlotContent>("KMatchThree.Core.ChipGenerator");
    registry.Register<SlotTag, SlotModifier>("KMatchThree.Core.SlotTag");
    // Its base ContentInfoVariable was entered by RegisterRecords, which runs before this helper.
    registry.Register<TagsVariable, ContentInfoVariable>("KMatchThree.Core.TagsVariable");
    // The stack order of the base kinds: a block hides the chip, a chip the modifiers, a modifier the generator.
    BaseContentOrderAttribute::Register<Block>(0);
    BaseContentOrderAttribute::Register<Chip>(1);
    // The places 2 and 4 are not given out here; a modifier at 3 still comes after a chip at 1 and
    // before a generator at 5.
    BaseContentOrderAttribute::Register<SlotModifier>(3);
    BaseContentOrderAttribute::Register<ChipGenerator>(5);
    using Console = SlotTagAttribute::ConsoleColor;
    // The class is passed as a typeid, not as a template argument, so nothing at compile time ties
    // these colours to a tag class.
    SlotTagAttribute::Register(typeid(SlotTag), SlotTagAttribute(Console::Yellow, Console::DarkRed, 0));
}

// The block classes all lead back to Block, the base kind with stack place 0, and get no place of
// their own. ColoredSimpleBlock shows the longest path: SimpleBlock, then Block, SlotContent and
// LevelContent.
void RegisterBlocks(TypeRegistry& registry) {
    // An interface entered without a base; SpreadBlocker below is entered as a Block and does not
    // list it.
    registry.Register<ISpreadBlockerReaction>("KMatchThree.Core.ISpreadBlockerReaction");
    registry.Register<SimpleBlock, Block>("KMatchThree.Core.SimpleBlock");
    registry.Register<ColoredSimpleBlock, SimpleBlock>("KMatchThree.Core.ColoredSimpleBlock");
    registry.Register<DistroyableBlock, Block>("KMatchThree.Core.DistroyableBlock");
    registry.Register<LayoutBlock, Block>("KMatchThree.Core.LayoutBlock");
    registry.Register<PermanentBlock, Block>("KMatchThree.Core.PermanentBlock");
    registry.Register<SpreadBlocker, Block>("KMatchThree.Core.SpreadBlocker");
}

// The five classes after BigBlock list it and not Block, so BigBlock is entered first. Through it
// they still belong to the base kind Block, whose stack place 0 covers them.
void RegisterBigBlocks(TypeRegistry& registry) {
    registry.Register<IHitOnceByBomb>("KMatchThree.Core.IHitOnceByBomb");
    registry.Register<BigBlock, Block>("KMatchThree.Core.BigBlock");
    registry.Register<BigLayeredBlock, BigBlock>("KMatchThree.Core.BigLayeredBlock");
    registry.Register<BigSimpleBlock, BigBlock>("KMatchThree.Core.BigSimpleBlock");
    registry.Register<ExtendAroundBlocker, BigBlock>("KMatchThree.Core.ExtendAroundBlocker");
    registry.Register<HitAllBlocker, BigBlock>("KMatchThree.Core.HitAllBlocker");
    registry.Register<Scroller, BigBlock>("KMatchThree.Core.Scroller");
}

// The two physics classes each get a field copier of their own; ChipPhysic, their common base,
// gets none. A further physics class would need its own registration to be copied the same way.
void RegisterPhysics(TypeRegistry& registry) {
    registry.Register<ChipPhysic, LevelContent>("KMatchThree.Core.ChipPhysic");
    registry.Register<StraightChipPhysic, ChipPhysic>("KMatchThree.Core.StraightChipPhysic");
    registry.Register<RealisticChipPhysic, ChipPhysic>("KMatchThree.Core.RealisticChipPhysic");
    // Every level start copies its physics from the catalogue.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<StraightChipPhysic>();
    Korvane::Serialization::FieldCopy::RegisterFieldwise<RealisticChipPhysic>();
}

// Only DefaultChipGenerator and ExtendedChipGenerator are entered as ChipGenerator, the base kind
// at stack place 5. ChipGeneratorCharge is a SlotModifier and so belongs to place 3, the
// controller is LevelContent without being slot content, and the body is a SpaceObject, not level
// content.
void RegisterGenerators(TypeRegistry& registry) {
    registry.Register<ChipGeneratorController, LevelContent>("KMatchThree.Core.ChipGeneratorController");
    registry.Register<DefaultChipGenerator, ChipGenerator>("KMatchThree.Core.DefaultChipGenerator");
    // Gets no field copier here; the one registered below is for the default generator alone.
    registry.Register<ExtendedChipGenerator, ChipGenerator>("KMatchThree.Core.ExtendedChipGenerator");
    registry.Register<ChipGeneratorCharge, SlotModifier>("KMatchThree.Core.ChipGeneratorCharge");
    registry.Register<ChipGeneratorBody, Korvane::Spaces::SpaceObject>("KMatchThree.Core.ChipGeneratorBody");
    // Every generator slot of a design clones one at each level start; the default one writes only a piece's fields.
    Korvane::Serialization::FieldCopy::RegisterFieldwise<DefaultChipGenerator>();
}

// All three are level extensions and none is slot content. That holds for RanbomChipGenerator too:
// despite its name it is not entered as a ChipGenerator, so the stack place of generators does not
// apply to it.
void RegisterLimiters(TypeRegistry& registry) {
    registry.Register<ChipCountLimiter, LevelExtension>("KMatchThree.Core.ChipCountLimiter");
    registry.Register<ChipLimiter, LevelExtension>("KMatchThree.Core.ChipLimiter");
    registry.Register<RanbomChipGenerator, LevelExtension>("KMatchThree.Core.RanbomChipGenerator");
}

// Both variables list IFieldSensitiveVariable beside ContentInfoVariable, as CoordinateVariable
// does, because they must follow slots that are moved or removed. Both interfaces were entered by
// RegisterRecords. Gravitation and Walls use the LevelSlotExtension branch, whereas the limiters
// are plain LevelExtensions.
void RegisterGravitation(TypeRegistry& registry) {
    registry.Register<EachSlotGravitationVariable, ContentInfoVariable, IFieldSensitiveVariable>(
        "KMatchThree.Core.EachSlotGravitationVariable");
    registry.Register<WallsVariable, ContentInfoVariable, IFieldSensitiveVariable>("KMatchThree.Core.WallsVariable");
    registry.Register<Gravitation, LevelSlotExtension>("KMatchThree.Core.Gravitation");
    registry.Register<Walls, LevelSlotExtension>("KMatchThree.Core.Walls");
}

// These are plain serializable records, entered under ISerializable and not under LevelContent.
// SlotLayer and AllSlotsLayer are alternatives under SlotLayerBase, so that base is entered before
// them.
void RegisterDesign(TypeRegistry& registry) {
    registry.Register<SlotInfo, ISerializable>("KMatchThree.Core.SlotInfo");
    registry.Register<SlotLayerBase, ISerializable>("KMatchThree.Core.SlotLayerBase");
    registry.Register<SlotLayer, SlotLayerBase>("KMatchThree.Core.SlotLayer");
    registry.Register<AllSlotsLayer, SlotLayerBase>("KMatchThree.Core.AllSlotsLayer");
    registry.Register<SlotBlockType, ISerializable>("KMatchThree.Core.SlotBlockType");
    registry.Register<Level, ISerializable>("KMatchThree.Core.Level");
}

// Only the two script classes are node systems, LevelScriptOrdered by way of LevelScriptBase.
// LevelScriptOrderedPreviews is a separate serializable record and not a kind of script, and so is
// LevelStars.
void RegisterLevels(TypeRegistry& registry) {
    registry.Register<LevelStars, ISerializable>("KMatchThree.Core.LevelStars");
    registry.Register<LevelScriptBase, Korvane::Nodes::NodeSystem>("KMatchThree.Core.LevelScriptBase");
    registry.Register<LevelScriptOrdered, LevelScriptBase>("KMatchThree.Core.LevelScriptOrdered");
    registry.Register<LevelScriptOrderedPreviews, ISerializable>("KMatchThree.Core.LevelScriptOrderedPreviews");
}

} // namespace

// The order of the calls carries the dependencies. Content comes first because LevelContent and
// its extensions are bases almost everywhere below; records precede slots and gravitation, whose
// variables list ContentInfoVariable; slots precede blocks, big blocks and generators, which list
// Block, SlotModifier or ChipGenerator. A new helper belongs after the ones that enter its bases.
void RegisterBoardTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterContent(registry);
    RegisterColors(registry);
    RegisterRecords(registry);
    RegisterBodyComponents(registry);
    RegisterPlacement(registry);
    RegisterSlots(registry);
    RegisterBlocks(registry);
    RegisterBigBlocks(registry);
    // This helper and the four after it are declared in the headers of their own areas. By now the
    // content, record, slot and block kinds are entered and can serve them as bases.
    RegisterModifierTypes(registry);
    RegisterKindTypes(registry);
    RegisterReactionBaseTypes(registry);
    RegisterTeleportTypes(registry);
    RegisterLadybirdTypes(registry);
    RegisterPhysics(registry);
    RegisterGenerators(registry);
    RegisterLimiters(registry);
    RegisterGravitation(registry);
    RegisterDesign(registry);
    RegisterLevels(registry);
    Core::RegisterHitTypes(registry);
    Core::RegisterPowerUpTypes(registry);
    // Takes no registry, since it only stores copiers by class. The registry is asked when a
    // record is first copied, and again once its generation or size has changed, so a type entered
    // later is still noticed. A second call would replace each variable's copier and raise the
    // revision, which makes existing copy plans be made again.
    Core::RegisterRecordCopies();
    Core::RegisterDesignCopies();
}

} // namespace KMatchThree
