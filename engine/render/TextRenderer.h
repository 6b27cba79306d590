#pragma once

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace Engine {

/// Draws a line or block of text at its object's transform: the text is drawn into a texture when
/// it, its size or its font change, and shown as a quad placed by its pivot.
class TextRenderer : public Renderer {
public:
    /// The UTF-8 text shown.
    const std::string& text() const { return shown; }
    void SetText(std::string value);
    /// Glyph size in pixels.
    int fontSize() const { return pixelSize; }
    void SetFontSize(int value);
    /// The font (the default font when none is set).
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> value);
    /// The colour of the glyphs.
    Color color() const { return tint; }
    void SetColor(Color value) { tint = value; }
    /// How many text pixels make one world unit.
    float pixelsPerUnit() const { return unitPixels; }
    void SetPixelsPerUnit(float value) { unitPixels = value > 0 ? value : unitPixels; }
    /// The point of the text block at the object's position, as a fraction of its size.
    Vector2 pivot() const { return pivotValue; }
    void SetPivot(Vector2 value) { pivotValue = value; }
    /// The text block's size in world units.
    Vector2 size() const;

    void AppendGeometry(DrawList& list, const Matrix4x4& worldToPixels) const override;
    /// Reads "text", "fontSize", "color", "pixelsPerUnit", "pivot" and the renderer's keys.
    void SetFields(const FieldValues& fields) override;

private:
    const std::shared_ptr<Texture>& Drawn() const;

    std::string shown;
    int pixelSize = 32;
    std::shared_ptr<Font> typeface;
    Color tint = Color::white();
    float unitPixels = 100;
    Vector2 pivotValue{0.5f, 0.5f};
    mutable std::shared_ptr<Texture> drawn;
    mutable bool dirty = true;
};

} // namespace Engine
