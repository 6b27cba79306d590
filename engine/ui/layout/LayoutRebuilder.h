#pragma once

#include <memory>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

/// The layout pass: over every root canvas, sizes are computed from the leaves up and rectangles set
/// from the root down, first horizontally, then vertically (so heights can follow widths). It runs
/// before drawing when something asked for it or any rectangle changed since the last pass.
class LayoutRebuilder {
public:
    /// Asks for a layout pass before the next draw.
    static void MarkDirty();
    /// True when a pass will run before the next draw.
    static bool IsDirty();
    /// Runs the pass when it is due.
    static void RunIfDirty();
    /// Runs the pass now over every root canvas.
    static void Run();
    /// Lays out one tree now (an element and what is below it).
    static void ForceRebuildLayoutImmediate(const std::shared_ptr<GameObject>& root);
};

} // namespace Engine::UI
