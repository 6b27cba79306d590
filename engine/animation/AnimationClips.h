#pragma once

#include "engine/animation/AnimationClip.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The named clips of the run. A clip that is not registered yet is asked of the loader that the
/// layer reading content files installs, once per name; what it cannot give stays unknown.
class AnimationClips {
public:
    /// Makes a clip from its name, or gives none.
    using Loader = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;

    /// Installs the loader; an empty one removes it.
    static void SetLoader(Loader loader);
    /// Registers a clip under a name, replacing an earlier one.
    static void Register(std::string name, std::shared_ptr<const AnimationClip> clip);
    /// The clip of that name, from the registry or the loader; none when neither has it.
    static std::shared_ptr<const AnimationClip> Find(std::string_view name);
    /// Every registered name, in registration order.
    static std::vector<std::string> Names();
    /// Forgets every clip and every failed look-up (not the loader).
    static void Clear();
};

} // namespace Engine
