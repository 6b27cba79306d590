#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    /// The id of a shader property name ("_MainTex", "_TintColor"): the same name gives the same id.
    static int PropertyToID(std::string_view name);
    /// The id of "_MainTex", the texture that renderers sample.
    static int MainTextureID();
    /// The id of "_TintColor", a colour that mesh renderers multiply in when the material has it.
    static int TintColorID();

    /// The tiling of a texture property ((1, 1) unless set); renderers apply the main texture's.
    Vector2 GetTextureScale(int id) const;
    void SetTextureScale(int id, Vector2 value);
    /// The shift of a texture property ((0, 0) unless set).
    Vector2 GetTextureOffset(int id) const;
    void SetTextureOffset(int id, Vector2 value);
    /// A colour property; white unless set.
    Color GetColor(int id) const;
    void SetColor(int id, Color value);
    /// Whether the colour property was set.
    bool HasColor(int id) const;

    /// A separate copy that can be changed without touching this one.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string shaderName;
    std::string materialName;
    std::shared_ptr<Texture> texture;
    Color tint = Color::white();
    std::vector<std::pair<int, Vector2>> scales;
    std::vector<std::pair<int, Vector2>> offsets;
    std::vector<std::pair<int, Color>> colors;
};

} // namespace Engine
