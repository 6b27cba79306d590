#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <functional>
#include <string>

namespace KMatchThree::Screens {

/// Hands the chest clip's events (function "AnimationCallback" with a text) to whoever set the callback, so the
/// popup learns the moment the lid opens.
class ChestAnimatorCallback : public Korvane::Behaviour {
public:
    /// Receives each event's text; none drops them.
    std::function<void(const std::string& name)> callback;

    /// The clip event's entry point.
    void AnimationCallback(const std::string& name);
};

} // namespace KMatchThree::Screens
