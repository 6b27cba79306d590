/*
 * Shows and hides one panel by switching its object on or off around a clip. SetVisible starts
 * Play for an animated change; Play takes a busy token, lets Playing run the clip on the content
 * animator or else the sampler, and gives the token back. While the token is held, the page
 * manager defers shows, so a path that ends an animation must release it.
 */
#include "framework/ui/pages/UIPanel.h"

#include "engine/loop/Time.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/ui/animation/animator/AnimationSampler.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/pages/Page.h"

#include <algorithm>
#include <string>

namespace Korvane {
namespace {

std::string ClipOf(bool visible) { return std::string(visible ? UIPanel::showClip : UIPanel::hideClip); }

} // namespace

void UIPanel::SetVisible(bool visible, bool immediate) {
    const auto object = gameObject();
    if (!object || object->activeSelf() == visible) return;
    const std::string clip = ClipOf(visible);
    if (immediate) {
        if (contentAnimator)
            contentAnimator->RewindEnd(clip);
        else if (animationSampler)
            animationSampler->Time(visible ? 1.0f : 0.0f);
        object->SetActive(visible);
    } else {
        // The first step runs now, so the token is held before this returns and a page shown later in
        // this frame waits in the queue.
        Coroutines::GlobalCoroutine::Run(Play(visible));
    }
    if (contentSound) contentSound->Play(clip);
}

void UIPanel::Close(bool removeHistory, bool bClose, bool immediate) {
    // Must come before the hide: an animated hide takes a token at once, and HistoryBack does
    // nothing while one is held.
    if (removeHistory) UI::Page::HistoryBack();
    if (bClose) SetVisible(false, immediate);
}

bool UIPanel::isPlaying() const { return activeAnimation && activeAnimation->active(); }

void UIPanel::isPlaying(bool value) {
    if (value) {
        // A token already held is kept, so setting true twice still needs one release.
        if (!isPlaying()) activeAnimation = UI::Page::NewActiveAnimation();
        return;
    }
    if (activeAnimation) activeAnimation->Dispose();
    activeAnimation.reset();
}

Enumerator UIPanel::WaitPlaying() {
    while (isPlaying()) co_yield nullptr;
}

Enumerator UIPanel::Play(bool visible) {
    while (isPlaying()) co_yield nullptr;
    isPlaying(true);
    const auto object = gameObject();
    // A show switches the object on before its clip and a hide switches it off after, so the clip
    // plays on an active object.
    if (visible && object) object->SetActive(true);
    Enumerator playing = Playing(visible);
    co_yield playing;
    // The object may have been destroyed while the clip ran.
    if (!visible && Engine::IsAlive(object)) object->SetActive(false);
    isPlaying(false);
}

Enumerator UIPanel::Playing(bool visible) {
    const std::string clip = ClipOf(visible);
    if (contentAnimator) {
        Enumerator wait = contentAnimator->PlayAndWait(clip);
        if (wait) co_yield wait;
        co_return;
    }
    if (!animationSampler) co_return;
    const float length = animationSampler->Length();
    float time = visible ? 0 : length;
    const float end = visible ? length : 0;
    for (;;) {
        // The exact comparison works because min and max return end itself. With length 0.5 and
        // steps of 0.2, a show samples 0, 0.2, 0.4 and then 0.5; a length of 0 samples once and
        // ends.
        if (time == end) {
            animationSampler->RealTime(end);
            co_return;
        }
        animationSampler->RealTime(time);
        co_yield nullptr;
        const float step = Engine::Time::UnscaledDeltaTime();
        time = end > time ? std::min(end, time + step) : std::max(end, time - step);
    }
}

void UIPanel::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    linkID = fields.Int("linkID", linkID);
    freez = fields.Bool("freez", freez);
}

void UIPanel::OnInitialize() {
    Behaviour::OnInitialize();
    animationSampler = GetComponent<AnimationSampler>();
    contentSound = GetComponent<ContentSound>();
    contentAnimator = GetComponent<ContentAnimator>();
    if (contentAnimator) contentAnimator->Rewind(std::string(showClip));
}

void UIPanel::OnEnable() {
    Behaviour::OnEnable();
    freez = false;
}

void UIPanel::OnDisable() {
    Behaviour::OnDisable();
    isPlaying(false);
}

} // namespace Korvane
