#pragma once

#include "engine/scene/GameObject.h"
#include "game/render/effects/Effect.h"
#include "game/render/effects/EffectBody.h"

#include <memory>
#include <vector>

namespace Korvane::Effects {

/// How behaviours find the components of an effect body: on the body's own object, or anywhere in
/// its tree, inactive objects included.
class EffectBodyParts {
public:
    /// The component C on the body's own object, or none.
    template <class C> static std::shared_ptr<C> Own(const EffectBody& body) {
        const auto object = body.gameObject();
        return Engine::IsAlive(object) ? object->GetComponent<C>() : nullptr;
    }
    /// The first component C of the body's tree, or none.
    template <class C> static std::shared_ptr<C> Below(const EffectBody& body) {
        const auto object = body.gameObject();
        return Engine::IsAlive(object) ? object->GetComponentInChildren<C>(true) : nullptr;
    }
    /// Every component C of the body's tree.
    template <class C> static std::vector<std::shared_ptr<C>> AllBelow(const EffectBody& body) {
        const auto object = body.gameObject();
        return Engine::IsAlive(object) ? object->GetComponentsInChildren<C>(true) : std::vector<std::shared_ptr<C>>{};
    }
    /// The living effect body of the effect, or none.
    static std::shared_ptr<EffectBody> BodyOf(const std::shared_ptr<Effect>& effect) {
        if (!effect) return nullptr;
        auto body = effect->effectBody();
        return body && body->IsAlive() && Engine::IsAlive(body->gameObject()) ? body : nullptr;
    }
};

} // namespace Korvane::Effects
