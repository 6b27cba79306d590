/*
 * Drives rotation, scale, position and alpha from sine waves that share one time value per update.
 * Start captures the resting values, and Update rebuilds each enabled channel from them instead of
 * adding to the last result, so the motion does not drift. Start must therefore run before the
 * first Update. Alpha can go to a sprite renderer, to another animatable component found in Start,
 * or to both.
 */
#include "framework/ui/animation/components/LinearAnimator.h"

#include "engine/animation/IAnimatable.h"
#include "engine/loop/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/values/KRandom.h"

#include <cmath>

namespace Korvane {

void LinearAnimator::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    const auto flag = [&](const char* key, bool& value) { value = fields.Bool(key, value); };
    const auto number = [&](const char* key, float& value) { value = fields.Float(key, value); };
    flag("localTime", localTime);
    flag("randomizeTime", randomizeTime);
    flag("unscaledTime", unscaledTime);
    number("_time", _time);
    number("_timeOffset", _timeOffset);
    flag("rotZ", rotZ);
    number("rotZampl", rotZampl);
    number("rotZfreq", rotZfreq);
    number("rotZphase", rotZphase);
    number("rotZvelocity", rotZvelocity);
    number("rotZoffset", rotZoffset);
    rotAsix = fields.Vector3Value("rotAsix", rotAsix);
    flag("sizeX", sizeX);
    number("sizeXampl", sizeXampl);
    number("sizeXfreq", sizeXfreq);
    flag("sizeY", sizeY);
    number("sizeYampl", sizeYampl);
    number("sizeYfreq", sizeYfreq);
    flag("posX", posX);
    number("posXampl", posXampl);
    number("posXfreq", posXfreq);
    number("posXphase", posXphase);
    flag("posY", posY);
    number("posYampl", posYampl);
    number("posYfreq", posYfreq);
    number("posYphase", posYphase);
    flag("alpha", alpha);
    number("alphaAmpl", alphaAmpl);
    number("alphaFreq", alphaFreq);
    number("alphaPhase", alphaPhase);
}

Engine::IAnimatable* LinearAnimator::Graphic() const {
    const auto component = graphic.lock();
    return component && component->IsAlive() ? dynamic_cast<Engine::IAnimatable*>(component.get()) : nullptr;
}

void LinearAnimator::Start() {
    const auto object = gameObject();
    if (!object) return;
    // The first component that reports a "color.a" value is taken; the search is skipped when
    // alpha is off, which leaves the weak reference empty.
    if (alpha)
        for (const auto& component : object->GetAllComponents())
            if (auto* animatable = dynamic_cast<Engine::IAnimatable*>(component.get());
                animatable && animatable->GetAnimatedFloat("color.a")) {
                graphic = component;
                break;
            }
    // The random start goes into whichever field feeds the time: _time when accumulating,
    // _timeOffset when following the clock, because there Update overwrites _time.
    if (randomizeTime) (localTime ? _time : _timeOffset) = Utilities::KRandom::display()->Range(-1000.0f, 0.0f);
    const auto own = transform();
    sizeXoffset = own->localScale().x;
    sizeYoffset = own->localScale().y;
    rotOffset = own->localRotation();
    posXoffset = own->localPosition().x;
    posYoffset = own->localPosition().y;
    // The sprite's alpha takes precedence as the resting value, even if an animatable graphic was
    // found as well.
    if (const auto sprite = spriteRenderer())
        alphaOffset = sprite->color().a;
    else if (auto* shown = Graphic())
        alphaOffset = shown->GetAnimatedFloat("color.a").value_or(alphaOffset);
}

void LinearAnimator::Update() {
    const auto own = transform();
    if (!own) return;
    float t;
    if (localTime)
        t = _time + (unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());
    else
        t = _timeOffset + (unscaledTime ? Engine::Time::UnscaledTime() : Engine::Time::CurrentTime());
    _time = t;
    if (rotZ) {
        // The phase here is added to the time before the frequency multiplies it, unlike for
        // position. With frequency 2, phase 1 and t = 3 this takes sin(2 * (1 + 3)) = sin(8),
        // where position would take sin(1 + 2 * 3) = sin(7).
        const float angle = std::sin(rotZfreq * (rotZphase + t)) * rotZampl + rotZvelocity * t + rotZoffset;
        own->SetLocalRotation(rotOffset * Engine::Quaternion::AngleAxis(angle, rotAsix));
    }
    if (sizeX || sizeY) {
        // Starting from the current scale leaves z, and an axis that is switched off, as other
        // code set it.
        Engine::Vector3 scale = own->localScale();
        // A resting scale of 1 with amplitude 0.5 swings between 0.5 and 1.5.
        if (sizeX) scale.x = sizeXoffset + std::sin(sizeXfreq * t) * sizeXampl;
        if (sizeY) scale.y = sizeYoffset + std::sin(sizeYfreq * t) * sizeYampl;
        own->SetLocalScale(scale);
    }
    if (posX || posY) {
        Engine::Vector3 position = own->localPosition();
        if (posX) position.x = posXoffset + std::sin(posXphase + posXfreq * t) * posXampl;
        if (posY) position.y = posYoffset + std::sin(posYphase + posYfreq * t) * posYampl;
        own->SetLocalPosition(position);
    }
    if (alpha) {
        const float a = alphaOffset + std::sin(alphaFreq * (alphaPhase + t)) * alphaAmpl;
        if (const auto sprite = spriteRenderer()) {
            Engine::Color color = sprite->color();
            color.a = a;
            sprite->SetColor(color);
        }
        if (auto* shown = Graphic()) shown->SetAnimatedFloat("color.a", a);
    }
}

} // namespace Korvane
