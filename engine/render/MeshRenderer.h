#pragma once

#include "engine/math/Color.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {

/// Draws a mesh built at run time at its object's transform: the texture sampled by the first UV
/// channel (plain colour when none), tinted by the vertex colours and a colour.
class MeshRenderer : public Renderer {
public:
    /// The mesh drawn.
    const std::shared_ptr<Mesh>& mesh() const { return shape; }
    void SetMesh(std::shared_ptr<Mesh> value) { shape = std::move(value); }
    /// The texture sampled, or none for plain vertex colours.
    const std::shared_ptr<Texture>& texture() const { return image; }
    void SetTexture(std::shared_ptr<Texture> value) { image = std::move(value); }
    /// The tint multiplied into every vertex colour.
    Color color() const { return tint; }
    void SetColor(Color value) { tint = value; }

    /// A material whose main-texture tiling and shift (when it has a main texture) and "_TintColor"
    /// apply at every draw, so changes to it show without a rebuild; none for plain drawing.
    const std::shared_ptr<Material>& sharedMaterial() const { return drawMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> value) { drawMaterial = std::move(value); }

    void AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const override;
    std::optional<Rect> WorldBounds() const override;
    /// Reads "texture" (a texture name), "color" and the renderer's keys.
    void SetFields(const FieldValues& fields) override;

private:
    std::shared_ptr<Mesh> shape;
    std::shared_ptr<Texture> image;
    Color tint = Color::white();
    std::shared_ptr<Material> drawMaterial;
    mutable std::vector<DrawVertex> scratch;
    mutable std::vector<int> outside;
    mutable std::vector<int> kept;
};

} // namespace Engine
