/*
 * Breaks styled spans into positioned runs, line by line, in one greedy pass. LayoutText has Split
 * cut the spans into words, spaces and breaks, and a LineBuilder collects these in the current
 * line until the wrap width or a break ends it. Finish then trims that line, works out its height,
 * moves it into the result and readies the builder for the next one.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

struct Piece {
    std::string text;
    // Points into the caller's spans, which must outlive the pieces.
    const TextSpan* span;
    bool space;
    bool newline;
};

/// Words, runs of spaces and line breaks, each keeping its span.
std::vector<Piece> Split(const std::vector<TextSpan>& spans) {
    std::vector<Piece> pieces;
    for (const TextSpan& span : spans) {
        std::size_t at = 0;
        while (at < span.text.size()) {
            const char c = span.text[at];
            if (c == '\n') {
                pieces.push_back({"", &span, false, true});
                ++at;
                continue;
            }
            const bool space = c == ' ' || c == '\t';
            std::size_t end = at;
            while (end < span.text.size() && span.text[end] != '\n' &&
                   ((span.text[end] == ' ' || span.text[end] == '\t') == space))
                ++end;
            pieces.push_back({span.text.substr(at, end - at), &span, space, false});
            at = end;
        }
    }
    return pieces;
}

// Steps over one UTF-8 character by skipping continuation bytes (those of the form 10xxxxxx), so
// that a long word isn't cut inside a character. The start must lie within the text.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

class LineBuilder {
public:
    LineBuilder(const Font& font, int pixelSize, float lineSpacing)
        : font(font), pixelSize(pixelSize), lineSpacing(lineSpacing) {}

    int SizeOf(const TextSpan& span) const {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * span.sizeScale)));
    }
    float Width(const std::string& text, const TextSpan& span) const {
        return static_cast<float>(font.MeasureWidth(text, SizeOf(span), span.style()));
    }
    void Append(const std::string& text, const TextSpan& span, float width) {
        PlacedRun run{text, span.style(), span.color, SizeOf(span), line.width, width};
        tallest = std::max(tallest, run.pixelSize);
        // Neighbouring pieces of one span join, so they are drawn (and kerned) together.
        if (!line.runs.empty() && line.runs.back().style == run.style && line.runs.back().color == run.color &&
            line.runs.back().pixelSize == run.pixelSize) {
            line.runs.back().text += text;
            // The joined text is measured afresh, as kerning across the seam can make it differ
            // from the sum of the two widths.
            line.runs.back().width =
                static_cast<float>(font.MeasureWidth(line.runs.back().text, run.pixelSize, run.style));
            line.width = line.runs.back().x + line.runs.back().width;
        } else {
            line.runs.push_back(std::move(run));
            line.width += width;
        }
    }
    float width() const { return line.width; }
    bool empty() const { return line.runs.empty(); }
    void Finish(TextLayoutResult& result) {
        // Trailing spaces take no room at the end of a line.
        while (!line.runs.empty()) {
            PlacedRun& last = line.runs.back();
            const std::size_t keep = last.text.find_last_not_of(" \t");
            // A run of nothing but blanks goes entirely, and the loop then looks at the run before
            // it, which may end in blanks too.
            if (keep == std::string::npos) {
                line.width = last.x;
                line.runs.pop_back();
                continue;
            }
            if (keep + 1 < last.text.size()) {
                last.text.resize(keep + 1);
                last.width = static_cast<float>(font.MeasureWidth(last.text, last.pixelSize, last.style));
                line.width = last.x + last.width;
            }
            break;
        }
        // A line without runs still gets the height of the base pixel size, because tallest starts
        // there; this gives blank lines their room. Text smaller than the base doesn't lower the
        // line.
        line.height = static_cast<float>(font.LineHeight(tallest)) * lineSpacing;
        line.ascent = static_cast<float>(font.Ascent(tallest));
        result.width = std::max(result.width, line.width);
        result.height += line.height;
        result.lines.push_back(std::move(line));
        line = {};
        tallest = pixelSize;
    }

private:
    const Font& font;
    int pixelSize;
    float lineSpacing;
    PlacedLine line;
    // Must stay declared after pixelSize, because members are initialised in order of declaration.
    int tallest = pixelSize;
};

} // namespace

TextLayoutResult LayoutText(const Font& font, const std::vector<TextSpan>& spans, int pixelSize, float lineSpacing,
                            std::optional<float> wrapWidth) {
    TextLayoutResult result;
    LineBuilder line(font, std::max(pixelSize, 1), lineSpacing);
    for (const Piece& piece : Split(spans)) {
        if (piece.newline) {
            line.Finish(result);
            continue;
        }
        const float width = line.Width(piece.text, *piece.span);
        // Spaces may overrun the wrap width once the line has text, since Finish trims them. With
        // 10-pixel characters and a width of 45, "aaaa bb" places "aaaa" (40), then the space
        // (50); "bb" doesn't fit, and the line ends at 40.
        if (!wrapWidth || line.width() + width <= *wrapWidth || (piece.space && !line.empty())) {
            line.Append(piece.text, *piece.span, width);
            continue;
        }
        if (piece.space) continue;
        if (!line.empty()) line.Finish(result);
        if (width <= *wrapWidth) {
            line.Append(piece.text, *piece.span, width);
            continue;
        }
        // A word longer than the line goes character by character.
        std::size_t start = 0;
        while (start < piece.text.size()) {
            // Taking the first character unchecked guarantees progress even if it alone is wider
            // than the wrap width.
            std::size_t end = NextCharacter(piece.text, start);
            while (end < piece.text.size()) {
                const std::size_t next = NextCharacter(piece.text, end);
                if (line.width() + line.Width(piece.text.substr(start, next - start), *piece.span) > *wrapWidth) break;
                end = next;
            }
            const std::string part = piece.text.substr(start, end - start);
            line.Append(part, *piece.span, line.Width(part, *piece.span));
            start = end;
            // The last part's line stays open, so that following text can continue on it.
            if (start < piece.text.size()) line.Finish(result);
        }
    }
    // Closes the last line, even an empty one: no spans give one line, and text ending in a break
    // gets a blank line after it.
    line.Finish(result);
    return result;
}

} // namespace Engine::UI
