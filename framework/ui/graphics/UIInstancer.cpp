#include "framework/ui/graphics/UIInstancer.h"

namespace Korvane::Sorvel::UI {
namespace {

/// Reaches another graphic's own mesh-population step, which the toolkit keeps protected.
struct PopulationStep : Engine::UI::Graphic {
    static void Run(Engine::UI::Graphic& graphic, Engine::UI::VertexHelper& helper) {
        (graphic.*(&PopulationStep::OnPopulateMesh))(helper);
    }
};

} // namespace

void UIInstancer::SetSource(const std::shared_ptr<Engine::UI::Graphic>& value) {
    copied = value;
    SetVerticesDirty();
}

void UIInstancer::OnPopulateMesh(Engine::UI::VertexHelper& helper) {
    helper.Clear();
    const auto graphic = copied.lock();
    // Instancers that copy each other in a circle would never end: a chain stops a few deep.
    static int depth = 0;
    if (!graphic || graphic.get() == this || depth >= 8) return;
    ++depth;
    PopulationStep::Run(*graphic, helper);
    --depth;
}

} // namespace Korvane::Sorvel::UI
