/*
 * Turns scores and star counts into what the player sees: notches along a score bar, the bar's
 * fill and the stars of result panels. Place has to come before OnChangeScore, because it sets the
 * threshold and resets the flag that later scores are compared with. The panel stars keep no such
 * progress: they pose, play or show as soon as they are called.
 */
#include "game/levelscripts/views/StarViews.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

std::int32_t Threshold(const std::array<std::int32_t, 3>& thresholds, std::int32_t star) {
    return star >= 1 && star <= 3 ? thresholds[static_cast<std::size_t>(star - 1)] : 0;
}

} // namespace

std::shared_ptr<Korvane::ContentAnimator> StarNotch::Animator() {
    // A component that was found is kept; as long as none is found, the next call looks again.
    if (!animator)
        if (const auto object = gameObject()) animator = object->GetComponent<Korvane::ContentAnimator>();
    return animator;
}

void StarNotch::Place(const std::array<std::int32_t, 3>& thresholds) {
    fill = false;
    targetScore = Threshold(thresholds, index);
    if (const auto clips = Animator(); clips && clips->HasClip("Rollback")) clips->RewindEnd("Rollback");
    const auto object = gameObject();
    const auto own = object ? std::dynamic_pointer_cast<Engine::RectTransform>(object->transform()) : nullptr;
    const auto parent = own ? std::dynamic_pointer_cast<Engine::RectTransform>(own->parent()) : nullptr;
    if (!parent) return;
    // Both anchors sit in the parent's lower left corner, so the position set below is measured
    // from there. With thresholds 1000, 2000 and 4000, star 2 has a share of 0.5 and stands at x =
    // 150 in a parent 300 wide.
    own->SetAnchorMin({0, 0});
    own->SetAnchorMax({0, 0});
    // A third threshold of 0 would divide by zero: every notch then stands at the start.
    const float share = thresholds[2] > 0 ? static_cast<float>(targetScore) / static_cast<float>(thresholds[2]) : 0.0f;
    own->SetAnchoredPosition({share * parent->rect().width, 0});
}

void StarNotch::OnChangeScore(std::int32_t score) {
    const bool reached = score >= targetScore;
    // Only a change of state plays a clip, so repeated score updates on the same side of the
    // threshold do not restart it.
    if (reached == fill) return;
    fill = reached;
    if (const auto clips = Animator()) clips->Play(reached ? "Fill" : "Rollback");
}

void ScoreBar::SetFillValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (!fillRect) return;
    if (const auto object = fillRect->gameObject()) object->SetActive(value > 0);
    if (value <= 0) return;
    const auto parent = std::dynamic_pointer_cast<Engine::RectTransform>(fillRect->parent());
    const float width = parent ? parent->rect().width : 0.0f;
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({1, 1});
    fillRect->SetOffsetMin({0, 0});
    // Pulls the right edge in from full width. With width 200, widthMin 20 and value 0.5 the edge
    // moves by 180 * 0.5 = 90, which leaves 110 visible.
    fillRect->SetOffsetMax({-(width - std::max(widthMin, 0.0f)) * (1 - value), 0});
}

void LevelCompleteStar::Award() {
    const auto object = gameObject();
    if (!object) return;
    if (const auto clips = object->GetComponent<Korvane::ContentAnimator>()) clips->Play("Award");
    if (const auto sound = object->GetComponent<Korvane::ContentSound>()) sound->Play("Award");
}

void LevelCompleteStar::No() {
    const auto object = gameObject();
    if (const auto clips = object ? object->GetComponent<Korvane::ContentAnimator>() : nullptr)
        if (clips->HasClip("Award")) clips->Rewind("Award");
}

void LevelCompleteStar::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    number = fields.Int("number", number);
}

void CompleteStar::SetActive(std::int32_t starCount) {
    if (const auto object = gameObject()) object->SetActive(starCount >= number);
}

void CompleteStar::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    number = fields.Int("number", number);
}

} // namespace KMatchThree::Core
