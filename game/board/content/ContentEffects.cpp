/*
 * Forwards requests for effects to four replaceable functions, one each for plain, tinted,
 * animated and record-carrying effects. Each is held in a function-local static that starts empty,
 * and its setter replaces whatever was installed before. The emit methods check the asset name and
 * the function first, so content can ask for an effect before anything is installed and simply
 * gets null.
 */
#include "game/board/content/ContentEffects.h"

#include <utility>

namespace KMatchThree::Core {
namespace {

// Returns a reference, so the setter assigns to the same object that the emit method calls. Being
// created on first use, it is ready even for a call made during static initialization.
ContentEffects::TintedEmitter& Tinted() {
    static ContentEffects::TintedEmitter emitter;
    return emitter;
}

ContentEffects::Emitter& PlainEmitter() {
    static ContentEffects::Emitter emitter;
    return emitter;
}

ContentEffects::AnimatedEmitter& Animated() {
    static ContentEffects::AnimatedEmitter emitter;
    return emitter;
}

ContentEffects::RecordsEmitter& WithRecords() {
    static ContentEffects::RecordsEmitter emitter;
    return emitter;
}

} // namespace

void ContentEffects::SetRecordsEmitter(RecordsEmitter emitter) { WithRecords() = std::move(emitter); }

std::shared_ptr<Engine::GameObject> ContentEffects::EmitWithRecords(const std::shared_ptr<Field>& field,
                                                                    const std::string& assetName,
                                                                    Engine::Vector2 position,
                                                                    const ItemColorInfo& colorInfo,
                                                                    const DestroyingEffectCallbacks& records) {
    // This test comes before the name check because EmitTinted makes its own. With records but no
    // emitter for them, the effect still appears and the records are dropped.
    if (records.empty() || !WithRecords()) return EmitTinted(field, assetName, position, colorInfo);
    if (assetName.empty()) return nullptr;
    return WithRecords()(field, assetName, position, colorInfo, records);
}

void ContentEffects::SetAnimatedEmitter(AnimatedEmitter emitter) { Animated() = std::move(emitter); }

std::shared_ptr<Engine::GameObject> ContentEffects::EmitAnimated(const std::shared_ptr<Field>& field,
                                                                 const std::string& assetName, Engine::Vector2 position,
                                                                 std::int32_t clipIndex) {
    // Calling an empty std::function would throw std::bad_function_call, so its absence is caught
    // here. The clip index is passed on unchecked.
    if (assetName.empty() || !Animated()) return nullptr;
    return Animated()(field, assetName, position, clipIndex);
}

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
