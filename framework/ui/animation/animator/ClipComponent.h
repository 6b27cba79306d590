#pragma once

#include <memory>
#include <string>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

namespace Korvane {

/// Sends one clip name to every clip player of an object.
class ClipComponent {
public:
    /// Calls Play (name) on each IClipComponent of the object itself, in component order; nothing for
    /// no object or an empty name.
    static void PlayClip(const std::shared_ptr<Engine::GameObject>& object, const std::string& clipName);
    /// The same for the component's object; nothing for no component.
    static void PlayClip(const std::shared_ptr<Engine::Component>& component, const std::string& clipName);
};

} // namespace Korvane
