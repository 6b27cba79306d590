#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace Engine {

class DrawList;
struct DrawVertex;

/// How a sprite renderer meets the sprite mask above it.
enum class SpriteMaskInteraction : std::int32_t { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

/// Cuts the sprites that ask for it on its own object and below it: they show only inside (or only
/// outside) the mask's area. The area is the rectangle of the mask sprite's pixels whose alpha reaches
/// the cut-off, placed by the mask's transform; the mask itself draws nothing. The cut is made on the
/// triangles before any backend draws them, so every backend shows the same picture.
class SpriteMask : public Behaviour {
public:
    SpriteMask() : Behaviour(false) {}

    /// The sprite whose shape is the mask, or none (a mask without one hides what it masks inside).
    const std::shared_ptr<Sprite>& sprite() const { return shape; }
    void SetSprite(std::shared_ptr<Sprite> value);
    /// Pixels of the sprite whose alpha (0 to 1) is at least this belong to the mask.
    float alphaCutoff() const { return cutoff; }
    void SetAlphaCutoff(float value);

    /// The mask's area in the local units of its object; none without a sprite or an opaque pixel.
    std::optional<Rect> LocalArea() const;
    /// The area's corners under the world-to-pixel matrix, in order around it; none when it has none.
    std::optional<std::array<Vector2, 4>> PixelArea(const Matrix4x4& worldToPixels) const;
    /// The nearest enabled mask on the object or its ancestors, or none.
    static std::shared_ptr<SpriteMask> Above(const GameObject& object);

    /// Appends a quad (four corners in order around it) cut by the mask for the interaction; with no
    /// mask, inside shows nothing and outside shows the whole quad.
    static void AppendMasked(DrawList& list, const std::shared_ptr<Texture>& texture,
                             const std::array<DrawVertex, 4>& quad, SpriteMaskInteraction interaction,
                             const std::optional<std::array<Vector2, 4>>& area);

    /// Reads "sprite" (as a sprite renderer does) and "alphaCutoff".
    void SetFields(const FieldValues& fields) override;

private:
    std::shared_ptr<Sprite> shape;
    float cutoff = 0.2f;
    /// The opaque rectangle of the sprite's region in texture pixels, made on first need.
    mutable std::optional<std::optional<Rect>> opaque;
};

} // namespace Engine
