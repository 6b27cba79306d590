/*
 * Makes the board's rendering types known to the type registry and connects board logic to its
 * visuals. Registration pairs types with names, while installation hands functions to classes such
 * as PieceView, which then reach the view components without naming them. The local groups run
 * first, then the effect, provider and burst groups from their own sources. The order inside the
 * piece view step matters, because two installers write the same set of hooks.
 */
#include "game/render/registration/RenderTypes.h"

#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/shapes/Shape2DBehaviour.h"
#include "game/board/slotcontent/PieceView.h"
#include "game/render/background/DimmedSlotsView.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/body/SlotsBody.h"
#include "game/render/bombs/BombEffectRecords.h"
#include "game/render/bursts/BurstTypes.h"
#include "game/render/effects/EffectTypes.h"
#include "game/render/flight/CollectingFlightEmitter.h"
#include "game/render/layers/LayersControllerNode.h"
#include "game/render/legacy/SlotRendererLegacy.h"
#include "game/render/providers/ProviderTypes.h"
#include "game/render/shared/SharedBoardRenderers.h"
#include "game/render/triggers/LayerTrigger.h"
#include "game/render/triggers/ScrollerTrigger.h"
#include "game/render/triggers/SetRandomSprite.h"
#include "game/render/triggers/SetSpriteRepaint.h"

namespace KMatchThree {

namespace {

using namespace KMatchThree::Core;
using Korvane::TypeRegistry;

// The two views have different bases: SlotRenderer is a shape, while DimmedSlotsView is a plain
// engine behaviour.
void RegisterBackground(TypeRegistry& registry) {
    registry.Register<SlotRenderer, Korvane::Shapes::Shape2DBehaviour>("KMatchThree.Core.SlotRenderer");
    registry.Register<DimmedSlotsView, Engine::Behaviour>("KMatchThree.Core.DimmedSlotsView");
}

void RegisterLegacy(TypeRegistry& registry) {
    registry.Register<SlotRendererLegacy, Korvane::Spaces::SpaceObject>("KMatchThree.Core.SlotRendererLegacy");
}

void RegisterBody(TypeRegistry& registry) {
    registry.Register<SlotsBody, Korvane::Spaces::SpaceObject>("KMatchThree.Core.SlotsBody");
    registry.Register<SlotContentBody, Korvane::Spaces::SpaceObject>("KMatchThree.Core.SlotContentBody");
}

// LayerTrigger is entered before the four triggers that name it as their base. The last two names
// carry no namespace prefix, unlike the others.
void RegisterTriggers(TypeRegistry& registry) {
    registry.Register<LayerTrigger, Korvane::BaseBehaviour>("KMatchThree.Core.LayerTrigger");
    registry.Register<SetActiveLayerTrigger, LayerTrigger>("KMatchThree.Core.SetActiveLayerTrigger");
    registry.Register<SpriteLayerTrigger, LayerTrigger>("KMatchThree.Core.SpriteLayerTrigger");
    registry.Register<SpriteColoredLayerTrigger, LayerTrigger>("KMatchThree.Core.SpriteColoredLayerTrigger");
    registry.Register<ReshapeLayerTrigger, LayerTrigger>("KMatchThree.Core.ReshapeLayerTrigger");
    // The base is Colors::Repaint, the type RepaintEffectLogicProvider looks for in a body.
    registry.Register<SetSpriteRepaint, Korvane::Colors::Repaint>("KMatchThree.Core.SetSpriteRepaint");
    registry.Register<SetRandomSprite, Korvane::BaseBehaviour>("KMatchThree.Core.SetRandomSprite");
    registry.Register<SpriteHelper, Korvane::BaseBehaviour>("KMatchThree.Core.SpriteHelper");
    registry.Register<ScrollerIcon, Korvane::BaseBehaviour>("ScrollerIcon");
    registry.Register<ScrollerTrigger, Korvane::BaseBehaviour>("ScrollerTrigger");
}

// The pieces of the board reach their bodies' view components and the shared board pictures
// through these hooks.
void InstallPieceView() {
    PieceView::Hooks hooks;
    hooks.layers = [](const auto& body, std::int32_t count) { LayerTrigger::Trigger(body, count); };
    // Repainting a body covers both its coloured layers and its colour-chosen sprites, whereas the
    // spriteRepaint hook below touches the sprites alone.
    hooks.repaint = [](const auto& body, std::int32_t colorID) {
        SpriteColoredLayerTrigger::Repaint(body, colorID);
        SetSpriteRepaint::Repaint(body, colorID);
    };
    hooks.spriteRepaint = [](const auto& object, std::int32_t colorID) { SetSpriteRepaint::Repaint(object, colorID); };
    hooks.scroller = [](const auto& body, std::int32_t count) { ScrollerTrigger::Trigger(body, count); };
    hooks.scrollerInit = [](const auto& body, const ItemScrollInfo& info) { ScrollerTrigger::TriggerInit(body, info); };
    // Has to come before the shared renderers' installation, which reads the installed hooks, adds
    // the layout hook and installs the set again. In the reverse order this set, which leaves
    // layout unset, would replace the one that has it.
    PieceView::Install(std::move(hooks));
    SharedBoardRenderers::Install();
}

void RegisterLayers(TypeRegistry& registry) {
    registry.Register<LayersControllerNode, ActionNode>("KMatchThree.Core.LayersControllerNode");
    // The action record is a nested class of the node.
    registry.Register<LayersControllerNode::LayerAction, Korvane::Serialization::ISerializable>(
        "KMatchThree.Core.LayersControllerNode+LayerAction");
}

} // namespace

// Fetches the one registry instance and passes it to each registration group, so they all fill the
// same table.
void RegisterRenderTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterBackground(registry);
    RegisterLegacy(registry);
    RegisterBody(registry);
    RegisterTriggers(registry);
    InstallPieceView();
    RegisterLayers(registry);
    Korvane::Effects::RegisterEffectTypes(registry);
    Korvane::Effects::RegisterProviderTypes(registry);
    Korvane::Effects::RegisterBurstTypes(registry);
    // The last two steps take no registry; they install their own connections.
    BombEffectRecords::Install();
    CollectingFlightEmitter::Install();
}

} // namespace KMatchThree
