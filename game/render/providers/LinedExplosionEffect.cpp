/*
 * Keeps a pool of wave objects for a line explosion and can give them a generated streak of light.
 * Awake finds the template among the children by the name read in SetFields, so the fields must be
 * set before it runs. Wave grows the pool on demand and hands out a wave reset and switched off;
 * the caller places it and switches it on. GiveBand sets up the material whose texture offset the
 * caller then moves.
 */
#include "game/render/providers/LinedExplosionEffect.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "game/render/background/SlotRenderer.h"
#include "game/render/effects/EffectObjectCopy.h"
#include <cmath>

namespace Korvane::Effects {

namespace {

// A streak of light, bright at its head (towards the right) and fading to its tail, in the middle
// half of the texture: the clear quarters on either side keep a row dark outside the streak, since
// coordinates beyond the texture show its edge.
std::shared_ptr<Engine::Texture> BandTexture() {
    // Built on first use and then shared by the waves; what differs between them is held by their
    // materials.
    static const auto band = [] {
        constexpr int width = 128;
        constexpr int height = 8;
        constexpr int first = width / 4;
        constexpr int length = width / 2;
        auto texture = std::make_shared<Engine::Texture>(width, height, Engine::Color32{255, 255, 255, 0});
        texture->SetName("LineWaveBand");
        for (int x = first; x < first + length; ++x) {
            // Runs from 0 at pixel 32 to 1 at pixel 95.
            const float along = static_cast<float>(x - first) / (length - 1);
            // A long tail, then a short soft front.
            const float strength = along < 0.85f ? std::pow(along / 0.85f, 1.5f) : (1 - along) / 0.15f;
            for (int y = 0; y < height; ++y) {
                const float across = 2.0f * static_cast<float>(y) / (height - 1) - 1;
                // The outer rows, where across is -1 or 1, keep 0.4 of the strength that the
                // middle would have.
                const float alpha = 0.95f * strength * (1 - 0.6f * across * across);
                const auto green = static_cast<std::uint8_t>(150 + 100 * along);
                const auto blue = static_cast<std::uint8_t>(60 + 160 * along);
                texture->SetPixel(x, y, {255, green, blue, static_cast<std::uint8_t>(255 * alpha)});
            }
        }
        return texture;
    }();
    return band;
}

} // namespace

void LinedExplosionEffect::SetFields(const Engine::FieldValues& fields) {
    rightWaveName = fields.Text("rightWave", rightWaveName);
    bandLength = fields.Float("bandLength", bandLength);
}

void LinedExplosionEffect::GiveBand(const std::shared_ptr<ContentAnimator>& wave) const {
    if (!(bandLength > 0) || !wave) return;
    const auto renderer = wave->GetComponent<KMatchThree::Core::SlotRenderer>();
    if (!renderer) return;
    // A material for each wave, because the waves scroll their offsets independently.
    auto material = std::make_shared<Engine::Material>();
    material->SetMainTexture(BandTexture());
    // The scale is the inverse of the length: a bandLength of 4 gives 0.25, from which the wave
    // routine gets 4 back.
    material->SetTextureScale(Engine::Material::MainTextureID(), {1 / bandLength, 1});
    // The band waits out of view until a wave moves it in.
    material->SetTextureOffset(Engine::Material::MainTextureID(), {-100, 0});
    renderer->SetMaterial(material);
}

void LinedExplosionEffect::Awake() {
    // A template assigned beforehand is kept as it is and gets no band here.
    if (rightWave || rightWaveName.empty()) return;
    const auto root = transform();
    for (const auto& animator : gameObject()->GetComponentsInChildren<ContentAnimator>(true))
        if (animator->gameObject()->name() == rightWaveName && animator->transform()->parent() == root) {
            rightWave = animator;
            GiveBand(rightWave);
            break;
        }
}

std::shared_ptr<ContentAnimator> LinedExplosionEffect::Wave(int index) {
    if (!rightWave) return nullptr;
    if (waves.empty()) waves.push_back(rightWave);
    const auto at = static_cast<std::size_t>(index < 0 ? 0 : index);
    // Fills the gap up to the index: with only the template present, index 2 makes two copies. If
    // a copy fails, those already made stay in the pool.
    while (waves.size() <= at) {
        const auto copy = EffectObjectCopy::Of(rightWave->gameObject());
        const auto animator = copy ? copy->GetComponent<ContentAnimator>() : nullptr;
        if (!animator) return nullptr;
        GiveBand(animator);
        waves.push_back(animator);
    }
    const auto& wave = waves[at];
    // A wave that served an earlier line still has that line's place, turn and stretch, so these
    // are cleared before it is handed out.
    wave->transform()->SetLocalPosition({0, 0, 0});
    wave->transform()->SetLocalRotation(Engine::Quaternion::identity());
    wave->transform()->SetLocalScale({1, 1, 1});
    wave->gameObject()->SetActive(false);
    return wave;
}

void LinedExplosionEffect::DeactivateAll() {
    // The list may still hold waves whose objects have been destroyed, hence the check.
    for (const auto& wave : waves)
        if (Engine::IsAlive(wave)) wave->gameObject()->SetActive(false);
}

} // namespace Korvane::Effects
