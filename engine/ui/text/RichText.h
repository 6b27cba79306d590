#pragma once

#include "engine/math/Color.h"
#include "engine/render/Font.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// A piece of text with one look.
struct TextSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    /// The colour of a colour tag; none keeps the label's colour.
    std::optional<Color32> color;
    /// The size relative to the label's (a size tag in percent or pixels).
    float sizeScale = 1;
    bool operator==(const TextSpan&) const = default;

    /// The font style of the span.
    FontStyle style() const;
};

/// Splits rich text into spans: "<b>", "<i>", "<color=#RRGGBB>" or "<color=#RRGGBBAA>" or a colour
/// name, and "<size=N%>" or "<size=N>" (pixels, against the base size), each closed by its "</...>".
/// Tags of other rich-text kinds ("align", "mspace", "sprite", "a") are dropped; anything else that
/// looks like a tag, and every unmatched closing tag, stays as text.
std::vector<TextSpan> ParseRichText(std::string_view text, int baseSize);

/// The colour of "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...); none otherwise.
std::optional<Color32> ParseColor(std::string_view text);

} // namespace Engine::UI
