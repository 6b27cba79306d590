#pragma once

#include "framework/core/assets/IReserved.h"
#include "framework/core/spaces/SpaceObject.h"

#include <functional>
#include <string>

namespace KMatchThree::Core {

/// The pooled body of a booster's use animation: its clip events name the moments at which the
/// booster's effect starts.
class BoosterAnimationBody : public Korvane::Spaces::SpaceObject, public Korvane::IReserved {
public:
    /// Told the name of every callback the animation raises; none set: the callbacks go nowhere.
    std::function<void(const std::string&)> callback;

    /// The clip event "Callback": passes the name on.
    void Callback(const std::string& name);
    /// The pool's reset: forgets the receiver, so a reused body never calls an old booster.
    void Rollout() override { callback = nullptr; }
};

} // namespace KMatchThree::Core
