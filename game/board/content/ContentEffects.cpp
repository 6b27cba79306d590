#include "game/board/content/ContentEffects.h"

#include <utility>

namespace KMatchThree::Core {
namespace {

ContentEffects::TintedEmitter& Tinted() {
    static ContentEffects::TintedEmitter emitter;
    return emitter;
}

ContentEffects::Emitter& PlainEmitter() {
    static ContentEffects::Emitter emitter;
    return emitter;
}

} // namespace

void ContentEffects::SetEmitter(Emitter emitter) { PlainEmitter() = std::move(emitter); }

std::shared_ptr<Engine::GameObject> ContentEffects::Emit(const std::shared_ptr<Field>& field,
                                                         const std::string& assetName, Engine::Vector2 position) {
    if (assetName.empty() || !PlainEmitter()) return nullptr;
    return PlainEmitter()(field, assetName, position);
}

void ContentEffects::SetTintedEmitter(TintedEmitter emitter) { Tinted() = std::move(emitter); }

std::shared_ptr<Engine::GameObject> ContentEffects::EmitTinted(const std::shared_ptr<Field>& field,
                                                               const std::string& assetName, Engine::Vector2 position,
                                                               const ItemColorInfo& colorInfo) {
    if (assetName.empty() || !Tinted()) return nullptr;
    return Tinted()(field, assetName, position, colorInfo);
}

} // namespace KMatchThree::Core
