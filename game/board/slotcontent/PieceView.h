#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {

class SlotContent;

/// How a piece's body shows the piece's state without the piece knowing the body's make-up: the
/// rendering library installs the view components' entry points; without them nothing is shown.
class PieceView {
public:
    /// A view entry point: the body's object and a number (layers left, or a colour ID).
    using Hook = std::function<void(const std::shared_ptr<Engine::GameObject>&, std::int32_t)>;
    /// The entry points the rendering library offers.
    struct Hooks {
        /// Switches the body's look by the layers left.
        Hook layers;
        /// Shows the body in the pictures of a colour ID.
        Hook repaint;
    };

    /// Installs the entry points (empty hooks show nothing).
    static void Install(Hooks hooks);
    /// Shows the piece as it is now: its layers left (layered pieces) and its colour (coloured ones).
    static void Refresh(const SlotContent& piece);
    /// Shows the layers left on the piece's body.
    static void Layers(const SlotContent& piece, std::int32_t count);
    /// Shows the piece's current colour on its body.
    static void Repaint(const SlotContent& piece);
};

} // namespace KMatchThree::Core
