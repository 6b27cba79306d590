/*
 * Draws a label by laying out its text, painting the glyphs into one texture and placing that
 * texture as a single rectangle. Setters mark the label dirty and, where measurements are
 * affected, drop the cached sizes; OnPopulateMesh then runs FitSize, Layout and Compose in that
 * order. Layout works in pixels, so sizes are multiplied by the canvas density on the way in and
 * divided by it on the way out. A shared registry holds the current language and the existing
 * labels, so a language change can reach them.
 */
#include "engine/ui/text/Label.h"

#include "engine/scene/FieldValues.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/FontLibrary.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

/// The largest text texture a label makes on either side.
constexpr int largestTexture = 4096;

// The pointers do not own the labels: the constructor adds each one and the destructor removes it,
// so no entry outlives its label.
struct LabelRegistry {
    std::vector<Label*> labels;
    std::string language;
};

LabelRegistry& Registry() {
    static LabelRegistry registry;
    return registry;
}

// Lays one colour over another with alpha kept separate from the colour channels, hence the
// division by the resulting alpha. Red 255 at alpha 128 over red 0 at alpha 128 gives alpha 192
// and red 170. The early returns also keep that divisor above zero.
Color32 Over(Color32 below, Color32 above) {
    if (above.a == 255 || below.a == 0) return above;
    if (above.a == 0) return below;
    const float a = above.a / 255.0f, b = below.a / 255.0f;
    const float out = a + b * (1 - a);
    const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(std::lround((top * a + bottom * b * (1 - a)) / out));
    };
    return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b),
            static_cast<std::uint8_t>(std::lround(out * 255))};
}

} // namespace

Label::Label() { Registry().labels.push_back(this); }

Label::~Label() { std::erase(Registry().labels, this); }

// The height cache is keyed by width alone, so a setter that alters the layout in another way must
// come through here or stale sizes are returned.
void Label::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
    heightCache.reset();
    widthCache.reset();
}

void Label::SetText(std::string value) {
    if (value == shown) return;
    shown = std::move(value);
    Changed();
}

std::shared_ptr<Font> Label::LanguageFont() const {
    const std::string& current = Registry().language;
    // An entry with a null font is passed over, and font() then falls back to the label's own font
    // and after that to the default.
    for (const auto& entry : languageFonts)
        if (entry.first == current && entry.second) return entry.second;
    return nullptr;
}

std::shared_ptr<Font> Label::font() const {
    if (auto own = LanguageFont()) return own;
    return typeface ? typeface : Font::Default();
}

void Label::SetFont(std::shared_ptr<Font> value) {
    typeface = std::move(value);
    Changed();
}

void Label::SetFontSize(int value) {
    if (value <= 0 || value == size) return;
    size = value;
    // Holds until the next mesh build, which may replace it with the best-fit size.
    usedSize = value;
    Changed();
}

void Label::SetFontStyle(FontStyle value) {
    style = value;
    Changed();
}

void Label::SetLineSpacing(float value) {
    spacing = value;
    Changed();
}

void Label::SetAlignment(TextAnchor value) {
    anchor = value;
    // Alignment moves the lines without changing their measured size, so the layout and the cached
    // sizes stay valid.
    SetVerticesDirty();
}

void Label::SetHorizontalOverflow(HorizontalWrapMode value) {
    horizontal = value;
    Changed();
}

void Label::SetVerticalOverflow(VerticalWrapMode value) {
    vertical = value;
    Changed();
}

void Label::SetSupportRichText(bool value) {
    richText = value;
    Changed();
}

void Label::SetResizeTextForBestFit(bool value) {
    bestFit = value;
    Changed();
}

// The minimum may exceed the maximum here; FitSize puts the two in order.
void Label::SetResizeTextMinSize(int value) {
    minSize = std::max(1, value);
    Changed();
}

void Label::SetResizeTextMaxSize(int value) {
    maxSize = std::max(1, value);
    Changed();
}

void Label::SetFontForLanguage(const std::string& language, std::shared_ptr<Font> value) {
    // Removing the old entry first keeps at most one font per language.
    std::erase_if(languageFonts, [&](const auto& entry) { return entry.first == language; });
    languageFonts.emplace_back(language, std::move(value));
    Changed();
}

void Label::SetLanguage(const std::string& language) {
    Registry().language = language;
    // Labels without language fonts look the same in any language and are spared a rebuild.
    for (Label* label : Registry().labels)
        if (!label->languageFonts.empty()) label->Changed();
}

const std::string& Label::language() { return Registry().language; }

std::vector<TextSpan> Label::Spans(int unitSize) const {
    std::vector<TextSpan> spans =
        richText ? ParseRichText(shown, unitSize) : std::vector<TextSpan>{TextSpan{shown, false, false, {}, 1}};
    // The label's style is added to what the tags ask for: a bold label stays bold throughout, and
    // a tag can only add to it.
    for (TextSpan& span : spans) {
        span.bold = span.bold || style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        span.italic = span.italic || style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    }
    return spans;
}

// Takes canvas units and returns pixels. At density 1.5 a size of 14 becomes 21 pixels and a wrap
// width of 100 becomes 150. The size never drops below one pixel, and no wrap width means lines
// are not wrapped.
TextLayoutResult Label::Layout(float pixelsPerUnit, int unitSize, std::optional<float> wrapUnits) const {
    const auto face = font();
    if (!face || shown.empty()) return {};
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(unitSize) * pixelsPerUnit)));
    std::optional<float> wrap;
    if (wrapUnits) wrap = *wrapUnits * pixelsPerUnit;
    return LayoutText(*face, Spans(unitSize), pixels, spacing, wrap);
}

float Label::GetPreferredHeight(float width) const {
    if (heightCache && heightCache->first == width) return heightCache->second;
    const std::optional<float> wrap =
        horizontal == HorizontalWrapMode::Wrap ? std::optional<float>(width) : std::nullopt;
    // At density 1 a pixel equals a unit, so the result needs no conversion. The set font size is
    // measured here, not the best-fit size. Only the last width is cached.
    const float height = Layout(1, size, wrap).height;
    heightCache = std::make_pair(width, height);
    return height;
}

float Label::GetPreferredWidth() const {
    if (!widthCache) widthCache = Layout(1, size, std::nullopt).width;
    return *widthCache;
}

float Label::preferredHeight() const { return GetPreferredHeight(GetPixelAdjustedRect().width); }

float Label::Density() const {
    const auto owner = canvas();
    return owner ? owner->scaleFactor() : 1;
}

// Notices changes that reach the label through no setter of its own, such as a new canvas scale,
// by comparing with the values noted in OnPopulateMesh.
bool Label::NeedsRebuild() const {
    return Density() != drawnDensity || (!languageFonts.empty() && drawnLanguage != Registry().language);
}

// Searches by halving the range, which relies on larger sizes needing more room. From 10 to 40 it
// tries 25 first, then 33 if that fits or 17 if not.
int Label::FitSize(float pixelsPerUnit, Rect rect) const {
    if (!bestFit) return size;
    const bool wrap = horizontal == HorizontalWrapMode::Wrap;
    const auto fits = [&](int candidate) {
        const TextLayoutResult layout =
            Layout(pixelsPerUnit, candidate, wrap ? std::optional<float>(rect.width) : std::nullopt);
        // Half a pixel of tolerance absorbs rounding. Width is tested only for unwrapped text, as
        // wrapped text is already laid out to the rectangle's width.
        return layout.height <= rect.height * pixelsPerUnit + 0.5f &&
               (wrap || layout.width <= rect.width * pixelsPerUnit + 0.5f);
    };
    int low = std::min(minSize, maxSize), high = std::max(minSize, maxSize);
    // The smallest size is used even if it does not fit; from here on, low is a size known to fit.
    if (!fits(low)) return low;
    while (low < high) {
        // Rounding up guarantees progress: with 10 and 11 left it tries 11, whereas rounding down
        // would try 10 forever.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

int Label::fontSizeUsedForBestFit() {
    // The used size is set while the mesh is built, so the geometry is requested before reading
    // it.
    geometry();
    return usedSize;
}

std::shared_ptr<Texture> Label::Compose(const TextLayoutResult& layout) const {
    // Text beyond the size limit is cut off by the bounds checks below, not scaled down.
    const int width = std::min(largestTexture, static_cast<int>(std::ceil(layout.width)));
    const int height = std::min(largestTexture, static_cast<int>(std::ceil(layout.height)));
    if (width <= 0 || height <= 0) return nullptr;
    const auto face = font();
    const Color32 own = Color32::From(color());
    // Opaque on purpose: OnPopulateMesh puts the label's alpha on the rectangle, and using it here
    // as well would apply it twice.
    const Color32 base{own.r, own.g, own.b, 255};
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), {0, 0, 0, 0});
    const float column = static_cast<float>(static_cast<int>(anchor) % 3) / 2;
    float top = 0;
    for (const PlacedLine& line : layout.lines) {
        const float left = std::round((static_cast<float>(width) - line.width) * column);
        for (const PlacedRun& run : line.runs) {
            const auto glyphs = face->RenderLine(run.text, run.pixelSize, run.style);
            if (!glyphs) continue;
            const int x0 = static_cast<int>(std::lround(left + run.x));
            // Puts runs of different sizes on one baseline: with a line ascent of 20, a run whose
            // ascent is 12 starts 8 pixels below the line's top.
            const int y0 =
                static_cast<int>(std::lround(top + line.ascent - static_cast<float>(face->Ascent(run.pixelSize))));
            const Color32 tint = run.color ? *run.color : base;
            for (int y = 0; y < glyphs->height(); ++y) {
                const int row = y0 + y;
                // Glyph images can reach past the texture, so pixels outside are dropped instead
                // of written out of bounds.
                if (row < 0 || row >= height) continue;
                for (int x = 0; x < glyphs->width(); ++x) {
                    const int at = x0 + x;
                    if (at < 0 || at >= width) continue;
                    // Only the glyph image's alpha is used, as coverage; the colour comes from the
                    // run or the label.
                    const std::uint8_t coverage = glyphs->GetPixel(x, y).a;
                    if (coverage == 0) continue;
                    Color32& target = pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(at)];
                    // Blending instead of overwriting keeps the pixels of neighbouring glyph
                    // images that overlap.
                    target = Over(target, {tint.r, tint.g, tint.b,
                                           static_cast<std::uint8_t>(std::lround(coverage * (tint.a / 255.0f)))});
                }
            }
        }
        // The position stays fractional and is rounded per run, so rounding errors do not add up
        // over many lines.
        top += line.height;
    }
    auto texture = std::make_shared<Texture>(width, height);
    texture->SetPixels(std::move(pixels));
    texture->SetName("Label");
    return texture;
}

void Label::OnPopulateMesh(VertexHelper& helper) {
    const float density = Density();
    const Rect rect = GetPixelAdjustedRect();
    // Noted before anything can return early, so a label that draws nothing still counts as up to
    // date in NeedsRebuild.
    drawnDensity = density;
    drawnLanguage = Registry().language;
    usedSize = FitSize(density, rect);
    const bool wrap = horizontal == HorizontalWrapMode::Wrap;
    TextLayoutResult layout = Layout(density, usedSize, wrap ? std::optional<float>(rect.width) : std::nullopt);
    // Only whole lines are kept. A height of 50 at density 2 gives 100 pixels: three lines of 30
    // use 90, and a fourth would need 120. If even the first is too tall, nothing is drawn.
    if (vertical == VerticalWrapMode::Truncate) {
        float used = 0;
        std::size_t keep = 0;
        for (; keep < layout.lines.size(); ++keep) {
            if (used + layout.lines[keep].height > rect.height * density + 0.5f) break;
            used += layout.lines[keep].height;
        }
        layout.lines.resize(keep);
        // The size is measured again from the remaining lines, because the texture and its
        // placement follow it.
        layout.height = used;
        layout.width = 0;
        for (const PlacedLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    }
    drawn = Compose(layout);
    drawnLayout = std::move(layout);
    if (!drawn) return;
    const float width = static_cast<float>(drawn->width()) / density;
    const float height = static_cast<float>(drawn->height()) / density;
    // Anchors count row by row from the upper left: 5 gives column 2 and row 1, the right end of
    // the middle row.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // Text wider than the rectangle makes the difference negative, so centred text sticks out
    // equally: 140 in 100 starts 20 units to the left.
    float x = rect.x + (rect.width - width) * static_cast<float>(column) / 2;
    float y = row == 0 ? rect.yMax() - height : row == 1 ? rect.y + (rect.height - height) / 2 : rect.y;
    // Whole target pixels keep the glyphs as sharp as they were drawn.
    x = std::round(x * density) / density;
    y = std::round(y * density) / density;
    const Color32 own = Color32::From(color());
    // White leaves the colours already painted into the texture unchanged; only the label's alpha
    // is added.
    helper.AddRectangle({x, y, width, height}, {0, 0, 1, 1}, {255, 255, 255, own.a});
}

std::shared_ptr<Texture> Label::mainTexture() const { return drawn ? drawn : Texture::White(); }

void Label::SetFields(const FieldValues& fields) {
    Graphic::SetFields(fields);
    if (const std::string* value = fields.Find("text")) SetText(*value);
    // A name that is not found sets a null font, which font() replaces with the default.
    if (const std::string* name = fields.Find("font")) SetFont(FontLibrary::Find(*name));
    SetFontSize(fields.Int("fontSize", size));
    // Keys that are absent keep the current value, passed as the default. Clamping before the cast
    // keeps a number from the file within the enum's range.
    style = static_cast<FontStyle>(std::clamp(fields.Int("fontStyle", static_cast<int>(style)), 0, 3));
    spacing = fields.Float("lineSpacing", spacing);
    anchor = static_cast<TextAnchor>(std::clamp(fields.Int("alignment", static_cast<int>(anchor)), 0, 8));
    // Any number other than 1 means wrapping, and likewise truncation below.
    horizontal = fields.Int("horizontalOverflow", static_cast<int>(horizontal)) == 1 ? HorizontalWrapMode::Overflow
                                                                                     : HorizontalWrapMode::Wrap;
    vertical = fields.Int("verticalOverflow", static_cast<int>(vertical)) == 1 ? VerticalWrapMode::Overflow
                                                                               : VerticalWrapMode::Truncate;
    richText = fields.Bool("richText", richText);
    bestFit = fields.Bool("bestFit", bestFit);
    minSize = std::max(1, fields.Int("minSize", minSize));
    maxSize = std::max(1, fields.Int("maxSize", maxSize));
    for (const std::string& entry : fields.List("languageFonts")) {
        // Splits "English=DejaVuSans" at the first equals sign and ignores entries without one.
        // Languages not listed keep the fonts they had.
        const std::size_t split = entry.find('=');
        if (split == std::string::npos) continue;
        SetFontForLanguage(entry.substr(0, split), FontLibrary::Find(entry.substr(split + 1)));
    }
    // Several fields above are assigned directly, without their setters, so this call is what
    // makes them take effect.
    Changed();
}

} // namespace Engine::UI
