#pragma once

#include "framework/core/routines/Enumerator.h"

namespace Korvane::Utilities {

/// An extension object of the game that hooks the start of the application. Concrete subclasses are
/// registered with the type registry (base OnLaunchModifier) and created through it.
class OnLaunchModifier {
public:
    virtual ~OnLaunchModifier() = default;
    /// Called before the splash screen.
    virtual void BeforeSceneLoaded() {}
    /// Run and awaited before any launch step; none only waits one pass.
    virtual Enumerator PreLoad() { return nullptr; }
    /// Run and awaited after every launch step; none only waits one pass.
    virtual Enumerator PostLoad() { return nullptr; }
};

} // namespace Korvane::Utilities
