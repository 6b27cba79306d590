#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/scene/Component.h"

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class DrawList;

/// The base of everything drawn: its sorting layer and order decide what is drawn over what.
/// Renderers draw while enabled and active.
class Renderer : public Behaviour {
public:
    Renderer() : Behaviour(false) {}
    /// A renderer that also takes the per-frame callbacks (one that samples over time).
    explicit Renderer(bool receivesUpdates) : Behaviour(receivesUpdates) {}
    ~Renderer() override;

    /// The sorting layer's id (0: Default).
    int sortingLayerID() const { return layerId; }
    void SetSortingLayerID(int value) { layerId = value; }
    /// The sorting layer's name.
    std::string sortingLayerName() const;
    /// Sets the layer by name; an unknown name is the Default layer.
    void SetSortingLayerName(const std::string& name);
    /// The order within the layer; higher draws later (on top).
    int sortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }

    /// Appends the renderer's triangles, with positions mapped by the world-to-pixel matrix.
    virtual void AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const = 0;
    /// The world rectangle the renderer draws into, or none when it cannot tell (then it is
    /// always drawn); cameras skip renderers whose rectangle lies outside their view.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
    /// Whether a camera draws this renderer; screen overlays (UI canvases over the screen) answer
    /// false and are drawn after every camera instead.
    virtual bool DrawnBy(const Camera&) const { return true; }
    /// Reads "sortingLayer" (a name) and "sortingOrder".
    void SetFields(const FieldValues& fields) override;

    /// The bounds of a local rectangle under a local-to-world matrix.
    static Rect BoundsOf(const Matrix4x4& toWorld, Rect local);
    /// The renderers that draw now, in the order they were enabled.
    static const std::vector<Renderer*>& Active();
    /// When this renderer was last enabled (earlier ones draw first among equals).
    std::uint64_t enableSequence() const { return sequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
    int layerId = 0;
    int order = 0;
    std::uint64_t sequence = 0;
    bool listed = false;
};

} // namespace Engine
