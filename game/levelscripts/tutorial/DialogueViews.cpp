/*
 * Places, animates and wires the views of the tutorial dialogue: the characters, the speech bubble
 * and the dialogue box. SetFields takes part paths from the template and Initialize turns the
 * bubble's and the box's paths into live parts, so the fields have to be set first. Link then puts
 * a view under its anchor, and the bubble and the box play their clips through PlayClip, with Hide
 * killing the view afterwards. While a speaker is set, the bubble's Update keeps its arrow aimed.
 * The skip buttons act through a flag on PuzzleRun that DialogueNode reads.
 */
#include "game/levelscripts/tutorial/DialogueViews.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/buttons/Button.h"
#include "game/board/run/PuzzleRun.h"

#include <cmath>
#include <numbers>

namespace Korvane::Dialogues {

// Parents the view under the anchor and makes it cover it exactly, whatever its template's placement.
void StretchOverAnchor(const std::shared_ptr<Engine::Transform>& view,
                       const std::shared_ptr<Engine::Transform>& anchor) {
    if (!view || !anchor) return;
    view->SetParent(anchor, false);
    view->SetLocalRotation(Engine::Quaternion::identity());
    view->SetLocalScale({1, 1, 1});
    // Anchors at the parent's corners plus a zero size delta make the rectangle equal the
    // anchor's: under a 400 by 200 anchor the view is 400 by 200, and it follows when the anchor
    // is resized. A plain transform has no rectangle, so it is only centred on the anchor's
    // origin.
    if (const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(view)) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    } else {
        view->SetLocalPosition({});
    }
}

namespace {

std::shared_ptr<Engine::GameObject> Part(const Engine::Component& owner, const std::string& path) {
    const auto object = owner.gameObject();
    // An empty path means the template names no such part, so it yields null instead of starting a
    // search.
    return object && !path.empty() ? Engine::ObjectReference::Find(*object, path) : nullptr;
}

} // namespace

Enumerator PlayClip(std::shared_ptr<ContentAnimator> animator, std::string clip) {
    // Ending here rather than failing lets a Hide without a clip still go on to kill its view.
    if (!animator || !animator->HasClip(clip)) co_return;
    Enumerator play = animator->PlayAndWait(clip);
    co_yield play;
}

void Character::Link(const std::shared_ptr<Engine::Transform>& anchor) {
    // The anchor is recorded before the check, so linking to null clears parent but leaves the
    // transform where it stands.
    parent = anchor;
    const auto own = transform();
    if (!own || !anchor) return;
    own->SetParent(anchor, false);
    own->SetLocalPosition({});
    own->SetLocalRotation(Engine::Quaternion::identity());
    own->SetLocalScale({1, 1, 1});
}

void Character::Rollout() { parent.reset(); }

void Character::SetFields(const Engine::FieldValues& fields) {
    ContextedBehaviour::SetFields(fields);
    characterID = fields.Text("characterID", characterID);
    speachSourcePath = fields.Text("speachSource", speachSourcePath);
    if (!speachSource) {
        const auto found = Part(*this, speachSourcePath);
        speachSource = found ? found->transform() : nullptr;
    }
}

void SpeachBubble::Initialize() {
    // Parts that are already set are kept; only the missing ones are looked up by path.
    if (!label)
        if (const auto found = Part(*this, labelPath)) label = found->GetComponent<Engine::UI::Label>();
    if (!arrow)
        if (const auto found = Part(*this, arrowPath))
            arrow = std::dynamic_pointer_cast<Engine::RectTransform>(found->transform());
    if (const auto object = gameObject(); object && !animator) animator = object->GetComponent<ContentAnimator>();
    ContextedBehaviour::Initialize();
}

void SpeachBubble::Rollout() {
    character.reset();
    // A zero offset gives a length of 0 - 10 = -10 with the default arrowOffset, which is below
    // the limit in ApplyArrow, so the arrow is switched off.
    ApplyArrow(0, 0);
}

void SpeachBubble::Link(const std::shared_ptr<Engine::Transform>& anchor) { StretchOverAnchor(transform(), anchor); }

Enumerator SpeachBubble::Show() { return PlayClip(animator, "Show"); }

Enumerator SpeachBubble::Hide() {
    // Without a speaker Update returns early, so the arrow is no longer re-aimed while the clip
    // plays.
    character.reset();
    // The coroutine holds a strong reference, so the bubble outlives the wait even if its owner
    // lets go of it meanwhile.
    const auto self = std::static_pointer_cast<SpeachBubble>(shared_from_this());
    Enumerator hide = PlayClip(animator, "Hide");
    co_yield hide;
    self->Kill();
}

void SpeachBubble::Update() {
    if (!arrow || !character || !character->speachSource) return;
    const auto offset = character->speachSource->position() - arrow->position();
    ApplyArrow(offset.x, offset.y);
}

void SpeachBubble::ApplyArrow(float offsetX, float offsetY) {
    if (!arrow) return;
    const float scale = arrow->lossyScale().z;
    const float distance = std::sqrt(offsetX * offsetX + offsetY * offsetY);
    // Dividing by the scale turns world units into the arrow's own units. An offset of (30, 40) is
    // 50 long; at scale 0.5 that is 100, less the default offset of 10 leaves 90. A zero scale
    // counts as no distance, which avoids the division.
    const float length = (scale != 0 ? distance / scale : 0.0f) - arrowOffset;
    const auto object = arrow->gameObject();
    if (length <= 0.1f) {
        if (object) object->SetActive(false);
        return;
    }
    // An earlier short offset may have switched the arrow off, so it is turned on again before it
    // is sized.
    if (object) object->SetActive(true);
    arrow->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, length);
    // Zero degrees points along positive x and angles grow counterclockwise, so an offset of (0,
    // 5) gives 90.
    const float degrees = std::atan2(offsetY, offsetX) * 180.0f / std::numbers::pi_v<float>;
    arrow->SetLocalEulerAngles({0, 0, degrees});
}

void SpeachBubble::SetFields(const Engine::FieldValues& fields) {
    ContextedBehaviour::SetFields(fields);
    labelPath = fields.Text("label", labelPath);
    arrowPath = fields.Text("arrow", arrowPath);
    arrowOffset = fields.Float("arrowOffset", arrowOffset);
}

} // namespace Korvane::Dialogues

namespace {
// The order must match partKeys and the slots of paths, since SetFields fills by number what
// Initialize reads by these names.
enum PartIndex { LabelPart, SkipPart, NextPart, DonePart, SkipDownPart, NextDownPart, DoneDownPart };
constexpr const char* partKeys[7] = {"label",       "goSkip",      "goNext",     "goDone",
                                     "goSkip_Down", "goNext_Down", "goDone_Down"};

std::shared_ptr<Korvane::Button> ButtonOf(const std::shared_ptr<Engine::GameObject>& object) {
    return object ? object->GetComponentInChildren<Korvane::Button>(true) : nullptr;
}
} // namespace

void DialogueBox::Initialize() {
    const auto part = [this](int index) {
        const auto object = gameObject();
        return object && !paths[index].empty() ? Engine::ObjectReference::Find(*object, paths[index]) : nullptr;
    };
    if (!label)
        if (const auto found = part(LabelPart)) label = found->GetComponent<Engine::UI::Label>();
    if (!goSkip) goSkip = part(SkipPart);
    if (!goNext) goNext = part(NextPart);
    if (!goDone) goDone = part(DonePart);
    if (!goSkip_Down) goSkip_Down = part(SkipDownPart);
    if (!goNext_Down) goNext_Down = part(NextDownPart);
    if (!goDone_Down) goDone_Down = part(DoneDownPart);
    if (!nextButton) nextButton = ButtonOf(goNext);
    if (!doneButton) doneButton = ButtonOf(goDone);
    if (!nextButton_Down) nextButton_Down = ButtonOf(goNext_Down);
    if (!doneButton_Down) doneButton_Down = ButtonOf(goDone_Down);
    // The skip buttons are bound here rather than in the template, which names no methods.
    const std::weak_ptr<DialogueBox> self = std::static_pointer_cast<DialogueBox>(shared_from_this());
    // The handler holds the box weakly because the box owns the button objects that keep the
    // handler; a strong capture would form a cycle and keep the box alive.
    for (const auto& skip : {ButtonOf(goSkip), ButtonOf(goSkip_Down)})
        if (skip)
            skip->onClick.Add([self] {
                if (const auto box = self.lock()) box->OnClickSkip();
            });
    if (const auto object = gameObject(); object && !animator)
        animator = object->GetComponent<Korvane::ContentAnimator>();
    ContextedBehaviour::Initialize();
}

void DialogueBox::SetButton(bool bDown, bool enableSkip, bool enableNext, bool enableDone) {
    // Everything goes off first so that no button of the other placement stays visible. With bDown
    // and only enableNext set, goNext_Down alone ends up active.
    for (const auto& object : {goSkip, goNext, goDone, goSkip_Down, goNext_Down, goDone_Down})
        if (object) object->SetActive(false);
    const auto show = [](bool enabled, const std::shared_ptr<Engine::GameObject>& object) {
        if (enabled && object) object->SetActive(true);
    };
    show(enableSkip, bDown ? goSkip_Down : goSkip);
    show(enableNext, bDown ? goNext_Down : goNext);
    show(enableDone, bDown ? goDone_Down : goDone);
}

void DialogueBox::Link(const std::shared_ptr<Engine::Transform>& anchor) {
    Korvane::Dialogues::StretchOverAnchor(transform(), anchor);
}

Korvane::Enumerator DialogueBox::Show() { return Korvane::Dialogues::PlayClip(animator, "Show"); }

Korvane::Enumerator DialogueBox::Hide() {
    // As with the bubble, this reference keeps the box alive until its clip has ended and Kill is
    // called.
    const auto self = std::static_pointer_cast<DialogueBox>(shared_from_this());
    Korvane::Enumerator hide = Korvane::Dialogues::PlayClip(animator, "Hide");
    co_yield hide;
    self->Kill();
}

// This closes nothing by itself. DialogueNode::Logic reads the flag when a later step starts, so a
// step past that check plays on.
void DialogueBox::OnClickSkip() { KMatchThree::Core::PuzzleRun::skipTutorial = true; }

void DialogueBox::SetFields(const Engine::FieldValues& fields) {
    ContextedBehaviour::SetFields(fields);
    // The current path is passed as the fallback value. The bound must stay equal to the size of
    // partKeys and paths.
    for (int index = 0; index < 7; ++index) paths[index] = fields.Text(partKeys[index], paths[index]);
}
