#pragma once

#include "engine/render/Font.h"
#include "engine/ui/text/RichText.h"

#include <optional>
#include <vector>

namespace Engine::UI {

/// A run of text placed on a line, in pixels from the line's left.
struct PlacedRun {
    std::string text;
    FontStyle style = FontStyle::Normal;
    std::optional<Color32> color;
    int pixelSize = 0;
    float x = 0;
    float width = 0;
};

/// One line of laid-out text.
struct PlacedLine {
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;
    float ascent = 0;
};

/// Text broken into lines: where every run goes, the widest line and the total height, in pixels.
struct TextLayoutResult {
    std::vector<PlacedLine> lines;
    float width = 0;
    float height = 0;
};

/// Lays spans out at a pixel size: lines break at "\n" and, with a wrap width, between words (a
/// word wider than the whole line is broken between characters). Each line is as high as its
/// largest run's line height times the spacing.
TextLayoutResult LayoutText(const Font& font, const std::vector<TextSpan>& spans, int pixelSize, float lineSpacing,
                            std::optional<float> wrapWidth);

} // namespace Engine::UI
