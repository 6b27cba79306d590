/*
 * Spawns effects by asset name and runs their behaviours until all have finished. The shortest
 * Emit builds the effect and the other forms add it to a field or a space, which leads to
 * OnAddToSpace. There the body's providers each supply one coroutine, and Playing steps them
 * together on the space's routine core before killing the effect. The callback records travel with
 * the effect and are handed to every provider, so they must be set before it enters a space.
 */
#include "game/render/effects/Effect.h"

#include "framework/core/assets/AssetManager.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/values/KRandom.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/field/Field.h"
#include "game/render/effects/EffectBody.h"
#include "game/render/providers/AnimatorEffectLogicProvider.h"
#include "game/render/providers/RepaintEffectLogicProvider.h"

namespace Korvane::Effects {

using Coroutines::CoroutineCore;
using Coroutines::CoroutineOptions;

// One shared empty list serves all effects without records, which is possible because it is const.
const std::shared_ptr<const EffectCallbacks>& Effect::emptyCallbacks() {
    static const auto empty = std::make_shared<const EffectCallbacks>();
    return empty;
}

std::shared_ptr<Effect> Effect::Emit(const std::string& name, Engine::Vector2 position,
                                     std::shared_ptr<const EffectCallbacks> callbacks) {
    // The prefab is checked before anything is created, so an unknown name costs no effect object
    // and callers get null.
    if (name.empty() || !ContentManager::AssetManager::GetPrefab<EffectBody>(name)) return nullptr;
    auto effect = New<Effect>(name);
    // An effect's own draws (headings, offsets, speeds) are seen, never ruled by: they come from the
    // display stream, or the general simulation alone would move the main one.
    effect->random(Utilities::KRandom::display()->NewRandom());
    effect->position(position);
    effect->callbacks = std::move(callbacks);
    return effect;
}

std::shared_ptr<Effect> Effect::Emit(const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                                     Engine::Vector2 position, std::shared_ptr<const EffectCallbacks> callbacks) {
    auto effect = Emit(name, position, std::move(callbacks));
    // Adding comes last because it starts the effect, which by then needs its random stream,
    // position and records.
    if (effect && field) field->AddContent(effect);
    return effect;
}

std::shared_ptr<Effect> Effect::Emit(const std::shared_ptr<Spaces::Space>& space, const std::string& name,
                                     Engine::Vector2 position, std::shared_ptr<const EffectCallbacks> callbacks) {
    auto effect = Emit(name, position, std::move(callbacks));
    if (effect && space) space->AddItem(effect);
    return effect;
}

std::shared_ptr<Effect> Effect::Emit(const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                                     Engine::Vector2 position) {
    return Emit(field, name, position, emptyCallbacks());
}

namespace {

// An effect can be killed while it is being added, for instance when its body is missing, so the
// body is checked again before its object is handed to the board.
std::shared_ptr<Engine::GameObject> BodyObject(const std::shared_ptr<Effect>& effect) {
    if (!effect || !effect->body || !effect->body->IsAlive()) return nullptr;
    return effect->body->gameObject();
}

} // namespace

// Each emitter wraps its extra argument in a callback record, which is how a colour or a clip
// index reaches the matching behaviour. The record list is new for each call, so effects do not
// share it.
void Effect::InstallBoardEmitters() {
    using KMatchThree::Core::ContentEffects;
    ContentEffects::SetEmitter([](const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                                  Engine::Vector2 position) { return BodyObject(Emit(field, name, position)); });
    ContentEffects::SetTintedEmitter([](const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                                        Engine::Vector2 position, const KMatchThree::Core::ItemColorInfo& colorInfo) {
        auto records = std::make_shared<EffectCallbacks>();
        records->push_back(std::make_shared<RepaintEffectLogicProvider::Callback>(colorInfo));
        return BodyObject(Emit(field, name, position, std::move(records)));
    });
    ContentEffects::SetAnimatedEmitter([](const std::shared_ptr<KMatchThree::Field>& field, const std::string& name,
                                          Engine::Vector2 position, std::int32_t clipIndex) {
        auto records = std::make_shared<EffectCallbacks>();
        records->push_back(std::make_shared<KMatchThree::Core::AnimatorEffectLogicProvider::Callback>(clipIndex));
        return BodyObject(Emit(field, name, position, std::move(records)));
    });
}

std::shared_ptr<EffectBody> Effect::effectBody() const { return std::dynamic_pointer_cast<EffectBody>(body); }

std::type_index Effect::BodyType() const { return std::type_index(typeid(EffectBody)); }

void Effect::OnAddToSpace(const std::shared_ptr<Spaces::Space>& target) {
    LevelContent::OnAddToSpace(target);
    const auto own = effectBody();
    const auto place = space();
    // Without a live body there are no behaviours to ask for, and without a routine core nothing
    // would ever run the effect to its end, so it is killed here.
    if (!own || !own->IsAlive() || !place || !place->coroutine) {
        Kill();
        return;
    }
    const auto self = std::static_pointer_cast<Effect>(shared_from_this());
    // Providers get a list in every case, even when the effect was spawned with null records.
    const auto records = callbacks ? callbacks : emptyCallbacks();
    std::vector<Enumerator> logics;
    // The coroutines are collected in provider order, and Playing keeps that order in each frame.
    for (const auto& provider : own->GetLogicProviders()) logics.push_back(provider->Logic(context(), records, self));
    place->coroutine->Run(Playing(std::move(logics)));
}

// The vector is taken by value so that the coroutine owns the behaviours while it is suspended.
Enumerator Effect::Playing(std::vector<Enumerator> logics) {
    // Each behaviour takes its first step now and one step per frame after: the core's own parallel
    // helper would step a behaviour twice in its first frame, which shifts every timed behaviour.
    std::vector<std::shared_ptr<CoroutineCore::Routine>> group;
    for (Enumerator& logic : logics)
        group.push_back(CoroutineCore::Routine::Create(std::move(logic), CoroutineOptions::Default,
                                                       CoroutineCore::Loop::Update, 0));
    for (;;) {
        // Finished behaviours are removed before the wait, so an effect with none, or only instant
        // ones, is killed without waiting a frame. One that yields twice takes its first step at
        // creation and two more on the next two frames, and then the effect ends.
        std::erase_if(group, [](const auto& routine) { return routine->IsComplete(); });
        // The second test stops the remaining behaviours when the effect has been killed from
        // elsewhere.
        if (group.empty() || !IsAlive()) break;
        co_yield nullptr;
        for (const auto& routine : group) routine->Update();
    }
    Kill();
}

} // namespace Korvane::Effects
