/*
 * Keeps one emitter for the whole program and passes each emit request to it.
 */
#include "game/gameplay/mixes/BombEffects.h"

#include "game/board/content/LevelContent.h"

namespace KMatchThree::Core {
namespace {

BombEffects::Emitter& Installed() {
    // Built on first use, so an emitter can be installed even during static initialisation.
    static BombEffects::Emitter emitter;
    return emitter;
}

} // namespace

void BombEffects::SetEmitter(Emitter emitter) { Installed() = std::move(emitter); }

std::shared_ptr<LevelContent> BombEffects::Emit(const std::shared_ptr<KMatchThree::Field>& field,
                                                const std::string& assetName, Engine::Vector2 position,
                                                const DestroyingEffectCallbacks& records) {
    // Calling an empty std::function would throw, so that case ends here too.
    if (!field || assetName.empty() || !Installed()) return nullptr;
    return Installed()(field, assetName, position, records);
}

} // namespace KMatchThree::Core
