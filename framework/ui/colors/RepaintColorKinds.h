#pragma once

#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/colors/RepaintColor.h"

#include <memory>

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
} // namespace Engine

namespace Engine::UI {
class Graphic;
}

namespace Korvane::Colors {

/// Repaints the sprite renderer of its object.
class SpriteColorRepaint : public RepaintColor {
protected:
    void WriteColor(Engine::Color colour) override;
    Engine::Color GetColor() override;

private:
    std::shared_ptr<Engine::SpriteRenderer> Part();
    std::weak_ptr<Engine::SpriteRenderer> part;
    bool looked = false;
};

/// Repaints the UI toolkit graphic of its object.
class GraphicUIColorRepaint : public RepaintColor {
protected:
    void WriteColor(Engine::Color colour) override;
    Engine::Color GetColor() override;

private:
    std::shared_ptr<Engine::UI::Graphic> Part();
    std::weak_ptr<Engine::UI::Graphic> part;
    bool looked = false;
};

/// Repaints the start colour of the particle system of its object, so particles born from then on
/// take the new colour while the living ones keep theirs.
class ParticlesColorRepaint : public RepaintColor {
protected:
    void WriteColor(Engine::Color colour) override;
    Engine::Color GetColor() override;

private:
    std::shared_ptr<Engine::ParticleSystem> Part();
    std::weak_ptr<Engine::ParticleSystem> part;
    bool looked = false;
};

/// Repaints both ends of the trail renderer of its object, each changed against its own original
/// colour; as a whole the trail has no single colour, so it reads transparent black.
class TrailColorRepaint : public RepaintColor {
public:
    /// Transforms the colour against the start and the end colour and writes both.
    void SetColor(Engine::Color colour) override;
    /// The captured start and end colours (meaningful once bRemembered is set).
    Engine::Color startColor, endColor;
    /// Whether the two ends have been captured (only blending types capture them).
    bool bRemembered = false;

protected:
    void WriteColor(Engine::Color colour) override;
    Engine::Color GetColor() override;

private:
    std::shared_ptr<Engine::TrailRenderer> Part();
    std::weak_ptr<Engine::TrailRenderer> part;
    bool looked = false;
};

/// Repaints the repaint target of its object (a shape, a mesh effect, a slot renderer), in full
/// precision or in 32-bit colour as the target takes it.
class RepaintTargetRepaint : public RepaintColor {
public:
    /// The target on the object, found at first use; none when the object has none.
    std::shared_ptr<IRepaintTargetBase> target();

protected:
    void WriteColor(Engine::Color colour) override;
    Engine::Color GetColor() override;

private:
    std::weak_ptr<IRepaintTargetBase> found;
    bool looked = false;
};

} // namespace Korvane::Colors
