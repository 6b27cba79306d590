#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/ui/pages/ActiveAnimation.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Korvane {

class AnimationSampler;
class ContentAnimator;
class ContentSound;

/// A part of the screen that pages show and hide: registered with the page manager under its link
/// ID, it plays its "Show" and "Hide" clips (on its content animator, else its animation sampler)
/// and their sounds, and holds a busy token while it animates. Game screens derive from it.
class UIPanel : public Behaviour {
public:
    /// The clip played when the panel appears.
    static constexpr std::string_view showClip = "Show";
    /// The clip played when the panel goes.
    static constexpr std::string_view hideClip = "Hide";

    /// The link ID the pages name the panel by; unique among the panels of the scene.
    std::int32_t linkID = 0;
    /// Set in the scene, cleared each time the panel is enabled; nothing reads it.
    bool freez = false;

    /// Shows or hides the panel, with or without its animation; nothing when its object already is so.
    void SetVisible(bool visible, bool immediate = false);
    /// Optionally steps the page history back, then optionally hides the panel.
    void Close(bool removeHistory, bool bClose = true, bool immediate = false);
    /// True while the panel holds a busy token.
    bool isPlaying() const;
    /// Takes (true) or releases (false) the busy token.
    void isPlaying(bool value);
    /// A routine that ends at the first step at which the panel does not animate.
    Enumerator WaitPlaying();
    /// The animated show or hide: waits for an earlier animation, holds a token while it plays.
    Enumerator Play(bool visible);
    /// The clip part of Play: the animator's clip, else the sampler's run in real time.
    Enumerator Playing(bool visible);

    /// The content animator found at initialisation, or none.
    const std::shared_ptr<ContentAnimator>& animator() const { return contentAnimator; }
    /// The animation sampler found at initialisation, or none.
    const std::shared_ptr<AnimationSampler>& sampler() const { return animationSampler; }
    /// The sound player found at initialisation, or none.
    const std::shared_ptr<ContentSound>& sound() const { return contentSound; }

    /// Empty engine callbacks that derived screens may use.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}

    /// Reads "linkID" and "freez" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Finds the sampler, the sound player and the animator, and poses the animator at the start of "Show".
    void OnInitialize() override;
    void OnEnable() override;
    /// A panel switched off mid-animation gives its token back at once.
    void OnDisable() override;

private:
    std::shared_ptr<UI::ActiveAnimation> activeAnimation;
    std::shared_ptr<ContentAnimator> contentAnimator;
    std::shared_ptr<AnimationSampler> animationSampler;
    std::shared_ptr<ContentSound> contentSound;
};

} // namespace Korvane
