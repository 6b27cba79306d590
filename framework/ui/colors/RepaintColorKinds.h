#pragma once

#include "framework/ui/colors/IRepaintTarget.h"
#include "framework/ui/colors/RepaintColor.h"

#include <memory>

namespace Engine {
class SpriteRenderer;
}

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
