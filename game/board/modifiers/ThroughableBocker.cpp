/*
 * Lets see-through layers with the same renderer name draw into one shared picture. The renderer
 * is found or made through the field's context when a layer's slot changes, and is then redrawn
 * from the run-wide list of such layers. A layer that is destroyed gives up its slots first and
 * redraws the picture before its own clip plays. Renderers are made by an installed function, and
 * without one nothing is drawn.
 */
#include "game/board/modifiers/ThroughableBocker.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/field/Field.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/modifiers/ModifierClips.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {
namespace {

// A function-local static, so the maker can be installed during start-up whatever the order in
// which other statics are built.
ThroughableBocker::RendererMaker& Maker() {
    static ThroughableBocker::RendererMaker maker;
    return maker;
}

} // namespace

std::shared_ptr<IThroughableRenderer> ThroughableRenderers::Find(const std::string& name) const {
    for (const auto& [key, renderer] : renderers)
        if (key == name) return renderer;
    return nullptr;
}

ThroughableBocker::ThroughableBocker() {
    scoreReward = 1;
    layersCount = 1;
    layer = 1;
    layerScoreReward = 1;
}

void ThroughableBocker::SetRendererMaker(RendererMaker maker) { Maker() = std::move(maker); }

// With make false this is a pure lookup that creates neither the registry nor a renderer. It gives
// null off a field, without a field context or with an empty name.
std::shared_ptr<IThroughableRenderer> ThroughableBocker::Renderer(bool make) {
    const auto board = field();
    if (!board || !board->fieldContext || slotRenderer.empty()) return nullptr;
    auto registry = board->fieldContext->GetArgument<ThroughableRenderers>();
    if (!registry) {
        if (!make) return nullptr;
        registry = std::make_shared<ThroughableRenderers>();
        board->fieldContext->SetArgument<ThroughableRenderers>(registry);
    }
    if (auto found = registry->Find(slotRenderer)) return found;
    if (!make || !Maker()) return nullptr;
    auto made = Maker()(board, slotRenderer);
    // Only a successful result is stored, so after a null one the next call with make true tries
    // again.
    if (made) registry->renderers.emplace_back(slotRenderer, made);
    return made;
}

void ThroughableBocker::OnChangeSlot() {
    SlotModifier::OnChangeSlot();
    // The first call may create the renderer; Rebuild only looks it up, so the order matters for
    // the first layer of a name.
    if (Renderer(true)) Rebuild();
}

void ThroughableBocker::Rebuild() {
    const auto renderer = Renderer(false);
    if (!renderer) return;
    std::vector<Korvane::Utilities::int2> coordinates;
    for (const auto& layerOnBoard : LevelSpaceLists::Throughables()) {
        // Layers that are dying or draw into another renderer are left out; the picture is redrawn
        // whole, so leaving them out is what erases them.
        if (!layerOnBoard->IsAlive() || layerOnBoard->destroying || layerOnBoard->slotRenderer != slotRenderer)
            continue;
        if (!layerOnBoard->slotModule) continue;
        for (const auto& slot : layerOnBoard->slotModule->Slots())
            if (slot) coordinates.push_back(slot->coordinate);
    }
    // Called with an empty list too, which clears the picture once no layer of this name is left.
    renderer->Rebuild(coordinates);
}

void ThroughableBocker::OnChangeLayer(std::int32_t layers) { ModifierClips::LayerDown(*this, layers); }

Korvane::Enumerator ThroughableBocker::Destroying() {
    const auto self = std::static_pointer_cast<ThroughableBocker>(shared_from_this());
    self->BreakParent();
    // Must follow BreakParent, so that the redraw no longer counts the slots this layer has just
    // left.
    self->Rebuild();
    Korvane::Enumerator clip = ModifierClips::Destroying(self);
    co_yield clip;
}

void ThroughableBocker::Serialize(Korvane::Serialization::Writer& writer) const {
    SlotModifier::Serialize(writer);
    writer.Write("slotRenderer", slotRenderer);
}

void ThroughableBocker::Deserialize(const Korvane::Serialization::Reader& reader) {
    SlotModifier::Deserialize(reader);
    reader.Read("slotRenderer", slotRenderer);
}

} // namespace KMatchThree::Core
