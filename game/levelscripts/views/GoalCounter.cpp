/*
 * Shows one goal's counter and plays its clips, and lets a container hand such counters out and
 * take them back. SetFields stores paths, FindParts turns them into objects, and Show resets the
 * counter before it appears. Being inactive is what marks a counter as free, so Hide also returns
 * it to the container's pool. The isPlayedComplete flag, cleared by Show, blocks further clips
 * from the Play methods once completion has been played.
 */
#include "game/levelscripts/views/GoalCounter.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/levelscripts/views/CounterPool.h"

namespace KMatchThree::Core {

namespace {

// Accepts null, so a template may leave out optional parts.
void SetActive(const std::shared_ptr<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// Keeps a part that is already set, so parts assigned by code win over the template's paths. A
// part that is not found stays null and is searched for again on the next call.
template <class Part>
void FindPart(const Engine::GameObject& from, const std::string& path, std::shared_ptr<Part>& part) {
    if (part || path.empty()) return;
    if (const auto found = Engine::ObjectReference::Find(from, path)) part = found->GetComponent<Part>();
}

void FindObject(const Engine::GameObject& from, const std::string& path, std::shared_ptr<Engine::GameObject>& object) {
    if (!object && !path.empty()) object = Engine::ObjectReference::Find(from, path);
}

} // namespace

void GoalCounter::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    iconPath = fields.Text("icon", iconPath);
    labelPath = fields.Text("labelCount", labelPath);
    effPath = fields.Text("eff", effPath);
    checkPath = fields.Text("ico_check", checkPath);
    crossPath = fields.Text("ico_X", crossPath);
}

void GoalCounter::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    FindPart(*owner, iconPath, icon);
    FindPart(*owner, labelPath, labelCount);
    FindObject(*owner, effPath, eff);
    FindObject(*owner, checkPath, ico_check);
    FindObject(*owner, crossPath, ico_X);
}

void GoalCounter::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (icon) icon->SetSprite(sprite);
}

void GoalCounter::SetCount(const std::string& text) {
    if (labelCount) labelCount->SetText(text);
}

void GoalCounter::Show() {
    // A reused counter may still carry the flag from its last goal, which would silence its clips.
    isPlayedComplete = false;
    Rollout();
    // Must come before Play, which tests whether the object is active: on a counter still hidden,
    // "Awake" would jump to its last pose instead of playing.
    SetActive(gameObject(), true);
    Play("Awake");
}

void GoalCounter::Hide() { SetActive(gameObject(), false); }

void GoalCounter::PlayGet() {
    if (!isPlayedComplete) Play("Get");
}

void GoalCounter::PlayFail() {
    if (!isPlayedComplete) Play("Failed");
}

void GoalCounter::PlayComplete() {
    if (isPlayedComplete) return;
    // Set even when there is no animator or clip to play, so completion counts as done either way.
    isPlayedComplete = true;
    Play("Complete");
}

void GoalCounter::Rollout() {
    FindParts();
    SetActive(ico_check, false);
    SetActive(ico_X, false);
    if (labelCount) {
        labelCount->SetText("");
        labelCount->transform()->SetLocalScale({1, 1, 1});
        SetActive(labelCount->gameObject(), true);
    }
    // Comes last because goals write their text in answer to the refresh; clearing the label
    // afterwards would wipe it.
    Korvane::UI::UIRefresh::Invoke();
}

void GoalCounter::Play(const std::string& clip) {
    if (!animator) {
        if (const auto owner = gameObject()) animator = owner->GetComponent<Korvane::ContentAnimator>();
    }
    if (!animator) return;
    // A counter on a page that is not shown yet has nobody to play to: it waits in the clip's last
    // pose, which it shows when the page comes.
    const auto owner = gameObject();
    // The test takes in the parents too, so a counter that Show has just activated can still fail
    // it while its page is hidden.
    if (owner && owner->activeInHierarchy())
        animator->Play(clip);
    else if (animator->HasClip(clip))
        animator->RewindEnd(clip);
}

// A reused counter comes back still hidden and stays free until Show. Two calls without a Show
// between them can therefore return the same counter.
std::shared_ptr<GoalCounter> GoalContainer::GetNewCounter() {
    return NewPooledCounter(counters, counterTemplate, gameObject());
}

void GoalContainer::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    counterTemplate = fields.Text("counter", counterTemplate);
    IsDontUpdate = fields.Bool("IsDontUpdate", IsDontUpdate);
}

// The counters stay in the list, so this frees them all and later requests reuse them from the
// first on.
void GoalContainer::AllDeActive() {
    for (const auto& counter : counters)
        if (counter) counter->Hide();
}

} // namespace KMatchThree::Core
