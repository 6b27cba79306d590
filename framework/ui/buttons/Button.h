#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "framework/core/behaviours/UIBehaviour.h"
#include "framework/core/events/Event.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane {

class ContentAnimator;
class ContentSound;

/// The pressable control of every screen. A press plays "PressDown"; a release over the button
/// plays "Click", reports the click to analytics and runs the click listeners once the animator is
/// quiet, so the animation is seen before the screen changes. Presses are refused while the pages
/// animate, while the button is not interactable, while its previous press is still in progress and
/// when the input lock denies its key (its context tag's ID); a drag or a release elsewhere escapes.
class Button : public UIBehaviour, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
public:
    /// The state of the current press.
    enum class State : std::int32_t { None = 0, PressDown = 1, PressUp = 2, Escaped = 3 };

    /// The clip of a press.
    static constexpr std::string_view pressDownClip = "PressDown";
    /// The clip of a click.
    static constexpr std::string_view successClip = "Click";

    /// The click listeners.
    Event<> onClick;
    /// When not empty, each click is reported to analytics as "ButtonPress_" + the name.
    std::string eventName;

    /// Whether the button takes presses.
    bool interactable() const { return m_Interactable; }
    /// A different value is stored and poses the animator at the start of "Unlock" or "Lock".
    void interactable(bool value);
    /// Makes the action the only click listener.
    void SetAction(std::function<void()> action);
    /// Removes every click listener.
    void NoAction();
    /// Poses the animator at the start of "Awake".
    void ResetAnimation();
    /// The state of the current press.
    State state() const { return pressState; }
    /// True while a press is in progress.
    bool isPressing() const { return static_cast<bool>(pressing); }
    /// The press routine.
    Enumerator Pressing();

    /// Starts a press unless it is refused.
    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    /// Ends the press: a click when released over the button without a drag, else an escape.
    void OnPointerUp(Engine::UI::PointerEventData& data) override;

    /// Reads "eventName" and "interactable" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Finds the animator and the sound player.
    void OnInitialize() override;
    /// Plays "Awake".
    void OnEnable() override;

private:
    bool IsOwnObject(const std::shared_ptr<Engine::GameObject>& object) const;
    void Play(std::string_view clip);

    std::shared_ptr<ContentAnimator> animator;
    std::shared_ptr<ContentSound> sound;
    bool m_Interactable = true;
    State pressState = State::None;
    std::shared_ptr<Coroutines::CoroutineCore::Routine> pressing;
};

} // namespace Korvane
