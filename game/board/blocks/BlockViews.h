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

// TODO(issue-31): the view triggers of every piece's body; the layered pieces of other folders
// (jelly, chains) want the same calls, and the slot-content hit pipeline is where they belong.
/// How blocks reach the view triggers of their bodies and the shared layout renderers, which live in
/// the rendering library above the board: that library installs the hooks, and blocks ask through here.
class BlockViews {
public:
    /// Tells every trigger under a body object a number (layers or scroll count left, a colour id).
    using CountHook = std::function<void(const std::shared_ptr<Engine::GameObject>& body, std::int32_t count)>;
    /// Sets the direction and count of the scroller arrows under a body object.
    using ScrollHook = std::function<void(const std::shared_ptr<Engine::GameObject>& body, const ItemScrollInfo& info)>;
    /// Adds the coordinates to the field's shared layout renderer of that name, finding or making it;
    /// false when none can be found or made.
    using LayoutHook = std::function<bool(const std::shared_ptr<Field>& field, const std::string& renderer,
                                          const std::vector<Korvane::Utilities::int2>& points)>;

    /// The hooks, each empty until installed.
    struct Hooks {
        CountHook layers;
        CountHook colorLayers;
        CountHook scroller;
        ScrollHook scrollerInit;
        LayoutHook layout;
    };

    /// Installs the hooks (empty ones do nothing).
    static void Install(Hooks hooks);
    /// Passes the layers left to the layer triggers under the body object.
    static void TriggerLayers(const std::shared_ptr<Engine::GameObject>& body, std::int32_t layers);
    /// Gives the colour id to the coloured layer triggers under the body object.
    static void RepaintLayers(const std::shared_ptr<Engine::GameObject>& body, std::int32_t colorID);
    /// Fires the scroller arrows under the body object with the count left.
    static void TriggerScroller(const std::shared_ptr<Engine::GameObject>& body, std::int32_t count);
    /// Sets up the scroller arrows under the body object.
    static void InitScroller(const std::shared_ptr<Engine::GameObject>& body, const ItemScrollInfo& info);
    /// Draws the points into the shared layout renderer; false without a hook or a renderer.
    static bool AddLayoutPoints(const std::shared_ptr<Field>& field, const std::string& renderer,
                                const std::vector<Korvane::Utilities::int2>& points);
};

} // namespace KMatchThree::Core
