#include "framework/ui/buttons/Button.h"

#include "engine/platform/Debug.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/analytics/Analytic.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/buttons/InputLock.h"
#include "framework/ui/pages/Page.h"

#include <exception>

namespace Korvane {
namespace {

// The event system marks a drag only for objects that take drags; a button judges the distance itself.
bool Dragged(const Engine::UI::PointerEventData& data) {
    if (data.dragging) return true;
    const auto events = Engine::UI::EventSystem::current();
    const float threshold = static_cast<float>(events ? events->pixelDragThreshold() : 10);
    return (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
}

} // namespace

void Button::interactable(bool value) {
    if (value == m_Interactable) return;
    m_Interactable = value;
    if (animator) animator->Rewind(value ? "Unlock" : "Lock");
}

void Button::SetAction(std::function<void()> action) {
    onClick.Clear();
    if (action) onClick.Add(std::move(action));
}

void Button::NoAction() { onClick.Clear(); }

void Button::ResetAnimation() {
    if (animator) animator->Rewind("Awake");
}

Enumerator Button::Pressing() {
    pressState = State::PressDown;
    Play(pressDownClip);
    // A button switched off or destroyed before the release would otherwise wait for it for ever
    // and refuse every later press.
    while (pressState == State::PressDown) {
        if (!isActiveAndEnabled())
            pressState = State::Escaped;
        else
            co_yield nullptr;
    }
    const bool clicked = pressState == State::PressUp;
    if (clicked) {
        Play(successClip);
        if (!eventName.empty()) Analytics::Analytic::Event("ButtonPress_" + eventName);
    }
    while (animator && animator->IsPlaying() && isActiveAndEnabled()) co_yield nullptr;
    if (clicked) {
        try {
            onClick.Invoke();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
    pressing.reset();
}

void Button::OnPointerDown(Engine::UI::PointerEventData&) {
    if (UI::Page::IsAnimating() || !m_Interactable || pressing || !UI::InputLock::GetAccess(contextTag().ID)) return;
    pressing = Coroutines::GlobalCoroutine::Run(Pressing());
    // A press that ended within its first step (it cannot, but a derived routine might) frees the button.
    if (pressing && pressing->IsComplete()) pressing.reset();
}

void Button::OnPointerUp(Engine::UI::PointerEventData& data) {
    if (!m_Interactable || !pressing) return;
    if (Dragged(data)) {
        pressState = State::Escaped;
        return;
    }
    const bool over = IsOwnObject(data.pointerCurrentRaycast.gameObject);
    pressState = over && UI::InputLock::GetAccess(contextTag().ID) ? State::PressUp : State::Escaped;
}

void Button::SetFields(const Engine::FieldValues& fields) {
    UIBehaviour::SetFields(fields);
    eventName = fields.Text("eventName", eventName);
    m_Interactable = fields.Bool("interactable", m_Interactable);
}

void Button::OnInitialize() {
    UIBehaviour::OnInitialize();
    animator = GetComponent<ContentAnimator>();
    sound = GetComponent<ContentSound>();
}

void Button::OnEnable() {
    UIBehaviour::OnEnable();
    if (animator) animator->Play("Awake");
}

// The label or icon drawn over the button belongs to it: a release over them is a release over the button.
bool Button::IsOwnObject(const std::shared_ptr<Engine::GameObject>& object) const {
    const auto own = gameObject();
    if (!own) return false;
    for (auto transform = object ? object->transform() : nullptr; transform; transform = transform->parent())
        if (transform->gameObject() == own) return true;
    return false;
}

void Button::Play(std::string_view clip) {
    const std::string name(clip);
    if (sound) sound->Play(name);
    if (animator) animator->Play(name);
}

} // namespace Korvane
