#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

/// The face of a font: regular, bold, italic or both.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

/// A TrueType font that draws UTF-8 text into textures. Bold and italic use the family's own files
/// beside the regular one ("Name-Bold.ttf", "Name-Oblique.ttf" or "Name-Italic.ttf", ...) when they
/// exist, and the renderer's synthesised styles otherwise.
class Font {
public:
    /// The default font: DejaVu Sans from the system's fonts, found at run time; none, with an
    /// engine error, when it is not installed.
    static std::shared_ptr<Font> Default();
    /// A font from a .ttf file; none, with an engine error, when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The file the font was read from.
    const std::string& path() const { return file; }
    /// White text at a pixel size, its coverage in the alpha channel; lines break at "\n". Empty
    /// text gives none.
    std::shared_ptr<Texture> RenderText(const std::string& text, int pixelSize) const;
    /// The size in pixels that RenderText would give.
    Vector2 MeasureText(const std::string& text, int pixelSize) const;
    /// The distance between two lines at a pixel size.
    int LineHeight(int pixelSize) const;
    /// The height above the baseline at a pixel size.
    int Ascent(int pixelSize) const;
    /// The width in pixels of one line of text in a style.
    int MeasureWidth(const std::string& text, int pixelSize, FontStyle style) const;
    /// One line of white text in a style, its coverage in the alpha channel; none for empty text.
    std::shared_ptr<Texture> RenderLine(const std::string& text, int pixelSize, FontStyle style) const;

    struct Faces;
    Font(std::string path, std::unique_ptr<Faces> faces);

private:
    std::string file;
    std::unique_ptr<Faces> faces;
};

} // namespace Engine
