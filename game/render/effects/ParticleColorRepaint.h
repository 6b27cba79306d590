#pragma once

#include "framework/ui/colors/Repaint.h"
#include "framework/ui/colors/RepaintColor.h"

namespace Korvane::Effects {

/// Gives an incoming colour to the particle system of its object, so bursts take the colour of the
/// piece that spawned them; the alpha of the system's own colour is kept.
class ParticleColorRepaint : public Colors::Repaint, public Colors::IRepaintSetColor {
public:
    /// The new particles' start colour becomes the colour.
    void SetColor(Engine::Color colour) override;
};

} // namespace Korvane::Effects
