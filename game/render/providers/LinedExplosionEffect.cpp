#include "game/render/providers/LinedExplosionEffect.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/render/effects/EffectObjectCopy.h"

namespace Korvane::Effects {

void LinedExplosionEffect::SetFields(const Engine::FieldValues& fields) {
    rightWaveName = fields.Text("rightWave", rightWaveName);
}

void LinedExplosionEffect::Awake() {
    if (rightWave || rightWaveName.empty()) return;
    const auto root = transform();
    for (const auto& animator : gameObject()->GetComponentsInChildren<ContentAnimator>(true))
        if (animator->gameObject()->name() == rightWaveName && animator->transform()->parent() == root) {
            rightWave = animator;
            break;
        }
}

std::shared_ptr<ContentAnimator> LinedExplosionEffect::Wave(int index) {
    if (!rightWave) return nullptr;
    if (waves.empty()) waves.push_back(rightWave);
    const auto at = static_cast<std::size_t>(index < 0 ? 0 : index);
    while (waves.size() <= at) {
        const auto copy = EffectObjectCopy::Of(rightWave->gameObject());
        const auto animator = copy ? copy->GetComponent<ContentAnimator>() : nullptr;
        if (!animator) return nullptr;
        waves.push_back(animator);
    }
    const auto& wave = waves[at];
    wave->transform()->SetLocalPosition({0, 0, 0});
    wave->transform()->SetLocalRotation(Engine::Quaternion::identity());
    wave->transform()->SetLocalScale({1, 1, 1});
    wave->gameObject()->SetActive(false);
    return wave;
}

void LinedExplosionEffect::DeactivateAll() {
    for (const auto& wave : waves)
        if (Engine::IsAlive(wave)) wave->gameObject()->SetActive(false);
}

} // namespace Korvane::Effects
