#pragma once

#include "engine/render/Font.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/TextAnchor.h"
#include "engine/ui/text/TextLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::UI {

/// Whether text wraps at its rectangle's width or runs past it.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
/// Whether lines below the rectangle are dropped or drawn past it.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

/// Draws text into its rectangle: a font, size and style, nine alignments, wrapping, line spacing,
/// rich-text tags (bold, italic, colour, size) and best fit (the largest size between a minimum and
/// a maximum at which the text fits). The text is drawn into one texture at the canvas's pixel
/// density when it, its look or its rectangle change. A font per language can be given; the label
/// then follows the current language.
class Label : public Graphic, public ILayoutElement {
public:
    Label();
    ~Label() override;

    /// The text (with rich-text tags when those are on).
    const std::string& text() const { return shown; }
    void SetText(std::string value);
    /// The font; the default font when none is set.
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> value);
    /// Glyph size in canvas units.
    int fontSize() const { return size; }
    void SetFontSize(int value);
    /// Regular, bold, italic or both for the whole text.
    FontStyle fontStyle() const { return style; }
    void SetFontStyle(FontStyle value);
    /// Line distance as a multiple of the font's.
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float value);
    /// Where the text sits.
    TextAnchor alignment() const { return anchor; }
    void SetAlignment(TextAnchor value);
    /// Wrapping at the rectangle's width.
    HorizontalWrapMode horizontalOverflow() const { return horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    /// Dropping lines below the rectangle.
    VerticalWrapMode verticalOverflow() const { return vertical; }
    void SetVerticalOverflow(VerticalWrapMode value);
    /// Whether tags are read.
    bool supportRichText() const { return richText; }
    void SetSupportRichText(bool value);
    /// Best fit between the minimum and the maximum size.
    bool resizeTextForBestFit() const { return bestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return minSize; }
    void SetResizeTextMinSize(int value);
    int resizeTextMaxSize() const { return maxSize; }
    void SetResizeTextMaxSize(int value);
    /// The size the text is drawn at (the best fit when on), in canvas units.
    int fontSizeUsedForBestFit();

    /// The font for a language ("English", ...), replacing an earlier one for it.
    void SetFontForLanguage(const std::string& language, std::shared_ptr<Font> value);
    /// The current language every label follows; labels with a font for it switch to that font.
    static void SetLanguage(const std::string& language);
    static const std::string& language();

    /// The height the text needs at a width (wrapping as the label does), in canvas units.
    float GetPreferredHeight(float width) const;
    /// The width the text needs on unwrapped lines.
    float GetPreferredWidth() const;
    /// The lines as drawn last, in texture pixels.
    const TextLayoutResult& lastLayout() const { return drawnLayout; }

    std::shared_ptr<Texture> mainTexture() const override;
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return GetPreferredWidth(); }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    /// Reads "text", "font" (a font library name), "fontSize", "fontStyle", "lineSpacing",
    /// "alignment", "horizontalOverflow", "verticalOverflow", "richText", "bestFit", "minSize",
    /// "maxSize", "languageFonts" (a list of "Language=FontName") and the graphic's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
    bool NeedsRebuild() const override;

private:
    TextLayoutResult Layout(float pixelsPerUnit, int unitSize, std::optional<float> wrapUnits) const;
    std::vector<TextSpan> Spans(int unitSize) const;
    void Changed();
    std::shared_ptr<Font> LanguageFont() const;
    int FitSize(float pixelsPerUnit, Rect rect) const;
    float Density() const;
    std::shared_ptr<Texture> Compose(const TextLayoutResult& layout) const;

    std::string shown;
    std::shared_ptr<Font> typeface;
    std::vector<std::pair<std::string, std::shared_ptr<Font>>> languageFonts;
    int size = 14;
    FontStyle style = FontStyle::Normal;
    float spacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical = VerticalWrapMode::Truncate;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    std::shared_ptr<Texture> drawn;
    TextLayoutResult drawnLayout;
    float drawnDensity = 0;
    std::string drawnLanguage;
    int usedSize = 14;
    mutable std::optional<std::pair<float, float>> heightCache;
    mutable std::optional<float> widthCache;
};

} // namespace Engine::UI
