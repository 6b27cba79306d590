/*
 * Changes a renderer's sprite by fading its alpha to zero, swapping the sprite and fading up to
 * the full opacity. SetOverlay only records the wanted sprite; the one routine, stepped by Update,
 * reads it again after each yield, so a change in mid-fade redirects the running fade instead of
 * starting another.
 */
#include "game/board/animation/ContentOverlay.h"

#include "engine/loop/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldValues.h"
#include "framework/core/values/KMath.h"

namespace KMatchThree::Core {

void ContentOverlay::SetOverlay(std::shared_ptr<Engine::Sprite> value) {
    wanted = std::move(value);
    if (!spriteChanger) spriteChanger = SpriteChanging();
}

void ContentOverlay::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    alpha = fields.Float("alpha", alpha);
}

void ContentOverlay::OnEnable() {
    spriteChanger = {};
    if (const auto renderer = spriteRenderer()) renderer->SetSprite(wanted);
    Opacity(wanted ? alpha : 0);
}

void ContentOverlay::OnDisable() {
    spriteChanger = {};
    wanted.reset();
    Opacity(0);
    if (const auto renderer = spriteRenderer()) renderer->SetSprite(nullptr);
}

void ContentOverlay::Update() {
    if (spriteChanger && !spriteChanger.MoveNext()) spriteChanger = {};
}

float ContentOverlay::Opacity() {
    const auto renderer = spriteRenderer();
    return renderer ? renderer->color().a : 0;
}

void ContentOverlay::Opacity(float value) {
    if (const auto renderer = spriteRenderer()) {
        Engine::Color color = renderer->color();
        color.a = value;
        renderer->SetColor(color);
    }
}

Korvane::Enumerator ContentOverlay::SpriteChanging() {
    const auto renderer = spriteRenderer();
    if (!renderer) co_return;
    if (Opacity() == 0 || !renderer->sprite()) {
        Opacity(0);
        renderer->SetSprite(nullptr);
    }
    for (;;) {
        if (renderer->sprite() == wanted) co_return;
        // Leaves early if the sprite shown is wanted again: at opacity 0.2 the fade then turns
        // round and climbs from 0.2, with no jump to zero.
        while (Opacity() != 0 && renderer->sprite() != wanted) {
            Opacity(Korvane::KMath::MoveTowards(Opacity(), 0, Engine::Time::UnscaledDeltaTime()));
            co_yield nullptr;
        }
        renderer->SetSprite(wanted);
        // With no sprite wanted there is nothing to fade in; the next pass finds both null and
        // ends the routine.
        if (!wanted) continue;
        while (Opacity() != alpha && renderer->sprite() == wanted) {
            Opacity(Korvane::KMath::MoveTowards(Opacity(), alpha, Engine::Time::UnscaledDeltaTime()));
            co_yield nullptr;
        }
    }
}

} // namespace KMatchThree::Core
