#pragma once

#include "framework/core/assets/IReserved.h"
#include "framework/core/behaviours/ContextedBehaviour.h"
#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
namespace UI {
class Label;
} // namespace UI
} // namespace Engine

namespace Korvane {
class Button;
class ContentAnimator;
} // namespace Korvane

namespace Korvane::Dialogues {

/// Parents the view under the anchor and stretches it over the anchor's rectangle.
void StretchOverAnchor(const std::shared_ptr<Engine::Transform>& view,
                       const std::shared_ptr<Engine::Transform>& anchor);
/// Plays the clip and waits for it; ends at once without the animator or the clip.
Enumerator PlayClip(std::shared_ptr<ContentAnimator> animator, std::string clip);

/// A tutorial character standing at a side anchor of the field screen; pooled between shows.
class Character : public ContentManager::ContextedBehaviour, public IReserved {
public:
    using ContextedBehaviour::ContextedBehaviour;
    /// The anchor the character stands under, or none.
    std::shared_ptr<Engine::Transform> parent;
    /// Which character this is; a second show of the same ID on a side swaps without the show clip.
    std::string characterID;
    /// The point the bubble's arrow aims at; the character's own transform when the template names none.
    std::shared_ptr<Engine::Transform> speachSource;

    /// Stands under the anchor with a reset local transform.
    void Link(const std::shared_ptr<Engine::Transform>& anchor);
    /// Taken from the pool: no anchor.
    virtual void Rollout() override;
    /// Reads "characterID" and "speachSource" (a path below the character).
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::string speachSourcePath;
};

/// The speech bubble: a line of text with an arrow that points at the speaking character.
class SpeachBubble : public ContentManager::ContextedBehaviour, public IReserved {
public:
    using ContextedBehaviour::ContextedBehaviour;
    /// The text of the line.
    std::shared_ptr<Engine::UI::Label> label;
    /// The arrow; stretched towards the speaker and turned to face it.
    std::shared_ptr<Engine::RectTransform> arrow;
    /// How far short of the speaker the arrow stops.
    float arrowOffset = 10;
    /// The speaking character, or none.
    std::shared_ptr<Character> character;
    /// The bubble's clips ("Show", "Hide").
    std::shared_ptr<ContentAnimator> animator;

    /// Finds the label, the arrow and the animator.
    void Initialize() override;
    /// Taken from the pool: no speaker, and the arrow hidden.
    virtual void Rollout() override;
    /// Stretches over the anchor.
    void Link(const std::shared_ptr<Engine::Transform>& anchor);
    /// Plays "Show" and waits for it.
    Enumerator Show();
    /// Forgets the speaker, plays "Hide" and waits, then goes back to the pool.
    Enumerator Hide();
    /// Points the arrow at the speaker's source each frame.
    void Update() override;
    /// Turns the arrow along the offset (world units) from its root, hiding it when it is too short.
    void ApplyArrow(float offsetX, float offsetY);
    /// Reads "label", "arrow" (paths) and "arrowOffset".
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::string labelPath;
    std::string arrowPath;
};

} // namespace Korvane::Dialogues

/// The dialogue box: a text with skip, next and done buttons in two placements (below the text when
/// the box stands low on the screen, beside it otherwise). Not pooled: a hidden box is destroyed.
class DialogueBox : public Korvane::ContentManager::ContextedBehaviour {
public:
    using ContextedBehaviour::ContextedBehaviour;
    /// The text.
    std::shared_ptr<Engine::UI::Label> label;
    /// The button objects: plain placement.
    std::shared_ptr<Engine::GameObject> goSkip, goNext, goDone;
    /// The button objects: the placement of a box that stands up on the screen.
    std::shared_ptr<Engine::GameObject> goSkip_Down, goNext_Down, goDone_Down;
    /// The buttons that end a step.
    std::shared_ptr<Korvane::Button> nextButton, doneButton, nextButton_Down, doneButton_Down;
    /// The box's clips ("Show", "Hide").
    std::shared_ptr<Korvane::ContentAnimator> animator;

    /// Finds the parts by their paths and binds the skip buttons.
    void Initialize() override;
    /// Hides all six buttons, then shows the enabled ones in the chosen placement.
    void SetButton(bool bDown, bool enableSkip, bool enableNext, bool enableDone);
    /// Stretches over the anchor.
    void Link(const std::shared_ptr<Engine::Transform>& anchor);
    /// Plays "Show" and waits.
    Korvane::Enumerator Show();
    /// Plays "Hide" and waits, then destroys the box.
    Korvane::Enumerator Hide();
    /// The skip buttons' action: the rest of the run's tutorial passes.
    void OnClickSkip();
    /// Reads the parts' paths ("label", "goSkip", ... "goDone_Down").
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::string paths[7];
};
