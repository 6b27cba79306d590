#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {

/// Draws the live particles of the particle system on the same object as textured quads, each at
/// its particle's position, rotation, current size and current colour.
class ParticleSystemRenderer : public Renderer {
public:
    /// The texture of every particle, or none for plain squares.
    const std::shared_ptr<Texture>& texture() const { return image; }
    void SetTexture(std::shared_ptr<Texture> value) { image = std::move(value); }

    void AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const override;
    /// Reads "texture" (a texture name) and the renderer's keys.
    void SetFields(const FieldValues& fields) override;

private:
    std::shared_ptr<Texture> image;
    mutable std::vector<DrawVertex> vertices;
    mutable std::vector<int> indices;
};

} // namespace Engine
