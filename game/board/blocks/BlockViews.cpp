/*
 * Forwards view requests from blocks to one shared set of installed functions. A call with a null
 * body or an empty hook does nothing, so blocks work with no renderer attached.
 */
#include "game/board/blocks/BlockViews.h"

namespace KMatchThree::Core {
namespace {

BlockViews::Hooks& Installed() {
    // Built on first use, so Install can run even while other static objects are still being
    // constructed.
    static BlockViews::Hooks hooks;
    return hooks;
}

} // namespace

// Replaces the whole set: hooks left empty in the new one are lost, not kept from before.
void BlockViews::Install(Hooks hooks) { Installed() = std::move(hooks); }

void BlockViews::TriggerLayers(const std::shared_ptr<Engine::GameObject>& body, std::int32_t layers) {
    if (body && Installed().layers) Installed().layers(body, layers);
}

void BlockViews::RepaintLayers(const std::shared_ptr<Engine::GameObject>& body, std::int32_t colorID) {
    if (body && Installed().colorLayers) Installed().colorLayers(body, colorID);
}

void BlockViews::TriggerScroller(const std::shared_ptr<Engine::GameObject>& body, std::int32_t count) {
    if (body && Installed().scroller) Installed().scroller(body, count);
}

void BlockViews::InitScroller(const std::shared_ptr<Engine::GameObject>& body, const ItemScrollInfo& info) {
    if (body && Installed().scrollerInit) Installed().scrollerInit(body, info);
}

bool BlockViews::AddLayoutPoints(const std::shared_ptr<Field>& field, const std::string& renderer,
                                 const std::vector<Korvane::Utilities::int2>& points) {
    return field && Installed().layout && Installed().layout(field, renderer, points);
}

} // namespace KMatchThree::Core
