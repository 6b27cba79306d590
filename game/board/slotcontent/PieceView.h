#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/colors/ItemScrollInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class SlotContent;

/// How a piece's body shows the piece's state without the piece knowing the body's make-up, and how
/// pieces draw into the board's shared pictures: the rendering library above the board installs the
/// view components' entry points; without them nothing is shown.
class PieceView {
public:
    /// A view entry point: the body's object and a number (layers or scroll count left, a colour ID).
    using Hook = std::function<void(const std::shared_ptr<Engine::GameObject>&, std::int32_t)>;
    /// Sets the direction and count of the scroller arrows under a body object.
    using ScrollHook = std::function<void(const std::shared_ptr<Engine::GameObject>&, const ItemScrollInfo&)>;
    /// Adds the coordinates to the field's shared layout picture of that name, finding or making it;
    /// false when none can be found or made.
    using LayoutHook = std::function<bool(const std::shared_ptr<Field>&, const std::string&,
                                          const std::vector<Korvane::Utilities::int2>&)>;
    /// The entry points the rendering library offers.
    struct Hooks {
        /// Switches the body's look by the layers left.
        Hook layers;
        /// Shows the body in the pictures of a colour ID.
        Hook repaint;
        /// Sets the colour ID on the sprite-repaint components under an object only.
        Hook spriteRepaint;
        /// Fires the scroller arrows with the count left.
        Hook scroller;
        /// Sets up the scroller arrows.
        ScrollHook scrollerInit;
        /// Draws slots into a shared layout picture.
        LayoutHook layout;
    };

    /// Installs the entry points (empty hooks show nothing).
    static void Install(Hooks hooks);
    /// The entry points installed so far.
    static const Hooks& InstalledHooks();
    /// Shows the piece as it is now: its layers left (layered pieces) and its colour (coloured ones).
    static void Refresh(const SlotContent& piece);
    /// Shows the layers left on the piece's body.
    static void Layers(const SlotContent& piece, std::int32_t count);
    /// Shows the piece's current colour on its body.
    static void Repaint(const SlotContent& piece);
    /// Fires the scroller arrows of the piece's body with the count left.
    static void Scroller(const SlotContent& piece, std::int32_t count);
    /// Sets up the scroller arrows of the piece's body.
    static void InitScroller(const SlotContent& piece, const ItemScrollInfo& info);
    /// Draws the points into the field's shared layout picture; false without a hook or a picture.
    static bool AddLayoutPoints(const std::shared_ptr<Field>& field, const std::string& renderer,
                                const std::vector<Korvane::Utilities::int2>& points);
};

} // namespace KMatchThree::Core
