#pragma once

#include <string>

namespace Korvane {

/// A component that plays named clips: the content animator, the content sound. One clip name sent to
/// an object reaches every one of them (ClipComponent::PlayClip), so an animation and its sound start
/// together.
class IClipComponent {
public:
    virtual ~IClipComponent() = default;
    /// Plays the clip of that name; a name the component does not know changes nothing.
    virtual void Play(const std::string& clipName) = 0;
};

} // namespace Korvane
