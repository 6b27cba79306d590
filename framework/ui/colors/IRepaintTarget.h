#pragma once

#include "engine/math/Color.h"

namespace Korvane::Colors {

/// The mark of every component whose colour the repaint system can set.
class IRepaintTargetBase {
public:
    virtual ~IRepaintTargetBase() = default;
};

/// A repaint target with a full-precision colour.
class IRepaintTarget : public virtual IRepaintTargetBase {
public:
    /// The target's colour.
    virtual Engine::Color Color() const = 0;
    /// Sets the target's colour.
    virtual void Color(Engine::Color value) = 0;
};

/// A repaint target with a 32-bit colour.
class IRepaint32Target : public virtual IRepaintTargetBase {
public:
    /// The target's colour.
    virtual Engine::Color32 Color() const = 0;
    /// Sets the target's colour.
    virtual void Color(Engine::Color32 value) = 0;
};

} // namespace Korvane::Colors
