#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {

/// Draws the path its object travelled as a strip that narrows and fades from the object (start)
/// to the oldest point (end). The path is sampled each frame: a point is kept when the object has
/// moved at least the minimum vertex distance, and dropped once it is older than the trail's time.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() : Renderer(true) {}

    /// How long a point lives, in seconds.
    float time = 1;
    /// The smallest distance between two kept points.
    float minVertexDistance = 0.1f;
    /// Widths at the object and at the oldest point.
    float startWidth = 1;
    float endWidth = 0;
    /// Colours at the object and at the oldest point.
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    /// While false no new points are kept (the old ones still age away).
    bool emitting = true;

    /// The texture along the strip, or none for plain colour.
    const std::shared_ptr<Texture>& texture() const { return image; }
    void SetTexture(std::shared_ptr<Texture> value) { image = std::move(value); }
    /// Removes every point.
    void Clear() { points.clear(); }
    /// Number of kept points.
    int positionCount() const { return static_cast<int>(points.size()); }
    /// The world position of a kept point, oldest first; (0, 0, 0) outside the range.
    Vector3 GetPosition(int index) const;

    void AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const override;
    /// Reads "time", "minVertexDistance", "startWidth", "endWidth", "startColor", "endColor",
    /// "emitting", "texture" and the renderer's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float birth = 0;
    };
    std::vector<Point> points;
    float clock = 0;
    std::shared_ptr<Texture> image;
    mutable std::vector<DrawVertex> vertices;
    mutable std::vector<int> indices;
};

} // namespace Engine
