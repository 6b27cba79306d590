/*
 * Turns a list of lines into waves that sweep along them at the same time. Logic waits for the
 * caller to fill the list, then takes one wave per line from the LinedExplosionEffect, places,
 * turns and stretches it, and runs a WaveRoutine for each in parallel. A routine scrolls the
 * wave's texture along a row of slots and waits for its clip. When all have ended, the waves are
 * switched off for the next use.
 */
#include "game/render/providers/LinedExplosionLogicProvider.h"

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/values/KMath.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/providers/EffectBodyParts.h"
#include "game/render/providers/LinedExplosionEffect.h"

namespace Korvane::Effects {

using Utilities::int2;
using Utilities::Side;
using Utilities::Sides;

namespace {

constexpr float slotPitch = 0.7f;
// The same offset at which GiveBand parks a new band out of view.
constexpr float hiddenOffset = -100;

Enumerator WaveRoutine(std::shared_ptr<KMatchThree::Core::SlotRenderer> renderer, std::int32_t size, float hitSpeed) {
    renderer->gameObject()->SetActive(true);
    const auto material = renderer->InstanceMaterial();
    const int textureID = Engine::Material::MainTextureID();
    // The slots one texture run covers, from the inverse of the scale. The lower bound avoids a
    // division by zero and limits the length to 100 slots.
    const float length = 1 / KMath::Max(material->GetTextureScale(textureID).x, 0.01f);
    const Engine::Vector2 offset = material->GetTextureOffset(textureID);
    const auto animator = renderer->GetComponent<ContentAnimator>();
    // Started but not yet waited for, so the clip runs alongside the sweep.
    if (animator) animator->Play("Awake");
    std::vector<int2> row;
    for (std::int32_t x = 0; x < size; ++x) row.emplace_back(x, 0);
    renderer->RebuildImmediate(row);
    // A wave that never advances would hold the explosion for ever.
    if (hitSpeed > 0) {
        // t counts slots. With length 4 and size 6 it runs from 0 to 10, the offset goes from 1 to
        // about -1.5, and at 0.05 seconds a slot the sweep takes about half a second. Adding size
        // lets the band pass the whole row.
        for (float t = 0; t < length + static_cast<float>(size);) {
            material->SetTextureOffset(textureID, {1 - t / length, offset.y});
            co_yield nullptr;
            // Unscaled time keeps the wave moving at its own pace when game time is slowed or
            // stopped.
            t += Engine::Time::UnscaledDeltaTime() / hitSpeed;
        }
    }
    if (animator) {
        Enumerator playing = animator->WaitPlaying();
        co_yield playing;
    }
    renderer->Clear();
    material->SetTextureOffset(textureID, {hiddenOffset, offset.y});
}

} // namespace

LinedExplosionLogicProvider::LineInfo::LineInfo(Side side, std::int32_t count, float hitSpeed)
    : offset(Sides::ToInt2(Sides::Rotate(side, 2)) * count), side(side), hitSpeed(hitSpeed) {}

bool LinedExplosionLogicProvider::LineInfo::Equal(Side other, std::int32_t count) const {
    // Size and hitSpeed take no part, so lines that differ only in these count as equal.
    return side == other && offset == Sides::ToInt2(Sides::Rotate(other, 2)) * count;
}

bool LinedExplosionLogicProvider::IsSuitable(const EffectBody& body) const {
    const auto explosion = EffectBodyParts::Own<LinedExplosionEffect>(body);
    return explosion && explosion->rightWave;
}

Enumerator LinedExplosionLogicProvider::Logic(std::shared_ptr<ContentManager::LiveContext>,
                                              std::shared_ptr<const EffectCallbacks> callbacks,
                                              std::shared_ptr<Effect> effect) const {
    const auto body = EffectBodyParts::BodyOf(effect);
    const auto explosion = body ? EffectBodyParts::Own<LinedExplosionEffect>(*body) : nullptr;
    const auto record = EffectCallbacksExtensions::First<Callback>(callbacks);
    if (!explosion || !explosion->rightWave || !record || !record->lines) co_return;
    // Shares the caller's list rather than copying it, so lines added during the wait are seen.
    const auto lines = record->lines;
    // The caller may fill the list after spawning, but a list that stays empty must not hold the board.
    for (int frame = 0; lines->empty(); ++frame) {
        if (frame >= emptyListFrames) co_return;
        co_yield nullptr;
    }

    explosion->DeactivateAll();
    std::vector<Enumerator> routines;
    std::shared_ptr<ContentAnimator> last;
    for (std::size_t index = 0; index < lines->size(); ++index) {
        const LineInfo line = (*lines)[index];
        const auto wave = explosion->Wave(static_cast<int>(index));
        // A line for which no wave can be made is left out; the others still run.
        if (!wave) continue;
        last = wave;
        const auto place = wave->transform();
        // Slots become units here: an offset of (0, 2) puts the wave at (0, 1.4).
        place->SetLocalPosition(
            {static_cast<float>(line.offset.X()) * slotPitch, static_cast<float>(line.offset.Y()) * slotPitch, 0});
        place->SetRotation(Engine::Quaternion::AngleAxis(static_cast<float>(Sides::ToAngle(line.side)), {0, 0, 1}));
        // Slots on a diagonal lie farther apart by 1 / sin 45, about 1.414, so the row is
        // stretched to match.
        const float stretch = Sides::IsSlanted(line.side) ? 1 / KMath::SinDeg(45) : 1.0f;
        place->SetLocalScale({stretch, 1, 1});
        if (const auto renderer = wave->GetComponent<KMatchThree::Core::SlotRenderer>())
            routines.push_back(WaveRoutine(renderer, KMath::Clamp(line.size, 1, 12), line.hitSpeed));
    }
    Enumerator waves = Coroutines::CoroutineExtensions::Parallel(std::move(routines));
    co_yield waves;
    // The wave may have been destroyed during the parallel wait.
    if (last && Engine::IsAlive(last)) {
        Enumerator playing = last->WaitPlaying();
        co_yield playing;
    }
    explosion->DeactivateAll();
}

} // namespace Korvane::Effects
