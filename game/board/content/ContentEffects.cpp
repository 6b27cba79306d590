#include "game/board/content/ContentEffects.h"

#include <utility>

namespace KMatchThree::Core {
namespace {

ContentEffects::TintedEmitter& Emitter() {
    static ContentEffects::TintedEmitter emitter;
    return emitter;
}

} // namespace

void ContentEffects::SetTintedEmitter(TintedEmitter emitter) { Emitter() = std::move(emitter); }

std::shared_ptr<Engine::GameObject> ContentEffects::EmitTinted(const std::shared_ptr<Field>& field,
                                                               const std::string& assetName, Engine::Vector2 position,
                                                               const ItemColorInfo& colorInfo) {
    if (assetName.empty() || !Emitter()) return nullptr;
    return Emitter()(field, assetName, position, colorInfo);
}

} // namespace KMatchThree::Core
