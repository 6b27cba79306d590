#pragma once

#include "engine/math/Vector.h"

namespace Korvane::Controls {

/// An object a space's clickables registry can find at a point.
class ICastable {
public:
    virtual ~ICastable() = default;
    /// Position in the registry's coordinate system.
    virtual Engine::Vector2 position() const = 0;
    /// Whether the object takes part in clicks and casts in this control mode.
    virtual bool IsAvaliableForClick(int mode) const = 0;
};

/// A castable object that reacts to a click within its own radius.
class IClickable : public ICastable {
public:
    /// How far from its position a click still hits it.
    virtual float clickableRadius() const = 0;
    /// Reacts to a click.
    virtual void OnClick(int mode) = 0;
};

} // namespace Korvane::Controls
