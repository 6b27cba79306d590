#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

/// How a renderer draws: a shader name, a main texture and a colour. Renderers that take a
/// material use its texture and multiply its colour into their own.
class Material {
public:
    /// A material of the shader, with no texture and a white colour.
    explicit Material(std::string shader = "Sprites/Default") : shaderName(std::move(shader)) {}

    /// The shader's name.
    const std::string& shader() const { return shaderName; }
    /// The material's name.
    const std::string& name() const { return materialName; }
    void SetName(std::string value) { materialName = std::move(value); }
    /// The texture drawn, or none for plain colour.
    const std::shared_ptr<Texture>& mainTexture() const { return texture; }
    void SetMainTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    /// The colour multiplied into what is drawn.
    Color color() const { return tint; }
    void SetColor(Color value) { tint = value; }

    /// A separate copy that can be changed without touching this one.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string shaderName;
    std::string materialName;
    std::shared_ptr<Texture> texture;
    Color tint = Color::white();
};

} // namespace Engine
