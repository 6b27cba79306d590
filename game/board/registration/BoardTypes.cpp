#include "game/board/registration/BoardTypes.h"

#include "engine/scene/Component.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/spaces/SpacePhysicalItem.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/ISerializable.h"
#include "game/board/animation/ContentOverlay.h"
#include "game/board/animation/SetActiveIcon.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/ItemScrollInfo.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/content/LevelContent.h"
#include "game/board/content/LevelExtension.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/records/CaseRecords.h"
#include "game/board/records/CaseVariables.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"

namespace KMatchThree {
namespace {

using Korvane::TypeRegistry;
using Korvane::Serialization::ISerializable;
using namespace Core;

void RegisterContent(TypeRegistry& registry) {
    registry.Register<IPuzzleSimulationSensitive>("KMatchThree.IPuzzleSimulationSensitive");
    registry.Register<LevelContent, Korvane::Spaces::SpacePhysicalItem, Korvane::Serialization::ISerializableID,
                      IPuzzleSimulationSensitive>("KMatchThree.Core.LevelContent");
    registry.Register<LevelExtension, LevelContent>("KMatchThree.Core.LevelExtension");
    registry.Register<LevelSlotExtension, LevelExtension>("KMatchThree.Core.LevelSlotExtension");
    registry.Register<LevelScriptExtension, LevelContent>("KMatchThree.Core.LevelScriptExtension");
}

void RegisterColors(TypeRegistry& registry) {
    registry.Register<ItemColorInfo, ISerializable>("KMatchThree.Core.ItemColorInfo");
    registry.Register<ItemScrollInfo, ISerializable>("KMatchThree.Core.ItemScrollInfo");
    registry.Register<ItemColorPalette, LevelContent>("KMatchThree.Core.ItemColorPalette");
    registry.Register<LevelColorSettings, ISerializable>("KMatchThree.Core.LevelColorSettings");
    registry.Register<FixedSizeColorSettings, LevelColorSettings>("KMatchThree.Core.FixedSizeColorSettings");
    registry.Register<RandomColorSettings, FixedSizeColorSettings, Korvane::Utilities::IDefault>(
        "KMatchThree.Core.RandomColorSettings");
    registry.Register<PresetColorSettings, LevelColorSettings>("KMatchThree.Core.PresetColorSettings");
}

void RegisterRecords(TypeRegistry& registry) {
    registry.Register<ContentInfo, ISerializable>("KMatchThree.Core.ContentInfo");
    registry.Register<ContentInfoVariable, ISerializable>("KMatchThree.Core.ContentInfoVariable");
    registry.Register<IFieldSensitiveVariable>("KMatchThree.Core.IFieldSensitiveVariable");
    registry.Register<ColoredVariable, ContentInfoVariable>("KMatchThree.Core.ColoredVariable");
    registry.Register<LayeredVariable, ContentInfoVariable>("KMatchThree.Core.LayeredVariable");
    registry.Register<CountVariable, ContentInfoVariable>("KMatchThree.Core.CountVariable");
    registry.Register<ContentIDVariable, ContentInfoVariable>("KMatchThree.Core.ContentIDVariable");
    registry.Register<CollectionSizeVariable, ContentInfoVariable>("KMatchThree.Core.CollectionSizeVariable");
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
    registry.Register<RanbomChipGeneratorCase, ExtendedChipGeneratorCase>(
        "KMatchThree.Core.RanbomChipGenerator+ECGCase");
    registry.Register<ExtendedChipGeneratorIndexCase, ISerializable>(
        "KMatchThree.Core.ExtendedChipGenerator+IndexECGCase");
    registry.Register<ChipCountLimiterCase, ISerializable>("KMatchThree.Core.ChipCountLimiter+CCLCase");
}

void RegisterBodyComponents(TypeRegistry& registry) {
    registry.Register<ContentOverlay, Korvane::BaseBehaviour>("KMatchThree.Core.ContentOverlay");
    registry.Register<SetActiveIcon, Engine::Component>("KMatchThree.Core.SetActiveIcon");
}

} // namespace

void RegisterBoardTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterContent(registry);
    RegisterColors(registry);
    RegisterRecords(registry);
    RegisterBodyComponents(registry);
}

} // namespace KMatchThree
