#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <memory>

namespace Korvane::Sorvel::UI {

/// Draws a copy of another graphic's own geometry with its own position, texture and masking.
class UIInstancer : public Engine::UI::Graphic {
public:
    /// The graphic copied.
    std::shared_ptr<Engine::UI::Graphic> source() const { return copied.lock(); }
    /// Sets the graphic copied and rebuilds.
    void SetSource(const std::shared_ptr<Engine::UI::Graphic>& value);

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    std::weak_ptr<Engine::UI::Graphic> copied;
};

} // namespace Korvane::Sorvel::UI
