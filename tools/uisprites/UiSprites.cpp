// Draws the UI framework's card sheet "Cards": tinted white panels, raised buttons, soft shadows, a toggle
// track and knob and a glow, each at the aspect the shipped templates stretch it to, as one PNG with
// its sheet description.
//   kmt_make_ui_sprites OUTPUT_FOLDER

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int sheetWidth = 1024;
constexpr int sheetHeight = 1024;

/// Pixels of the sheet, rows from the top.
class Canvas {
public:
    Canvas() : pixels(static_cast<std::size_t>(sheetWidth * sheetHeight), Engine::Color32{255, 255, 255, 0}) {}
    /// Blends a colour of that coverage over the pixel.
    void Put(int x, int y, Engine::Color32 color, float coverage) {
        if (x < 0 || y < 0 || x >= sheetWidth || y >= sheetHeight || coverage <= 0) return;
        auto& pixel = pixels[static_cast<std::size_t>(y * sheetWidth + x)];
        const float alpha = std::clamp(coverage, 0.0f, 1.0f) * static_cast<float>(color.a) / 255.0f;
        const float under = static_cast<float>(pixel.a) / 255.0f;
        const float out = alpha + under * (1 - alpha);
        auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
            if (out <= 0) return std::uint8_t{0};
            return static_cast<std::uint8_t>(std::lround(
                (static_cast<float>(top) * alpha + static_cast<float>(bottom) * under * (1 - alpha)) / out));
        };
        pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b),
                 static_cast<std::uint8_t>(std::lround(out * 255))};
    }
    const std::vector<Engine::Color32>& data() const { return pixels; }

private:
    std::vector<Engine::Color32> pixels;
};

/// Signed distance from a point to a rounded rectangle centred in a cell.
float RoundedDistance(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::fabs(x) - (halfWidth - radius);
    const float qy = std::fabs(y) - (halfHeight - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

/// Fills a cell with a shape given by its distance function and a colour per pixel.
template <class Distance, class Shade>
void Draw(Canvas& canvas, int left, int top, int width, int height, Distance distance, Shade shade,
          float softness = 1) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float cx = static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2;
            const float cy = static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2;
            const float d = distance(cx, cy);
            const float coverage = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
            canvas.Put(left + x, top + y, shade(cy / (static_cast<float>(height) / 2)), coverage);
        }
}

Engine::Color32 Grey(int value, int alpha = 255) {
    const auto level = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    return {level, level, level, static_cast<std::uint8_t>(alpha)};
}

/// One sprite of the sheet: where it is and how it slices.
struct Entry {
    std::string name;
    int left, top, width, height;
    int border;
};

/// A raised button face of any size: a darker lip below, lighter at the top, a soft highlight.
void Button(Canvas& canvas, const Entry& at, float radius) {
    const float w = static_cast<float>(at.width) / 2, h = static_cast<float>(at.height) / 2;
    const float lip = std::max(2.0f, h * 0.08f);
    Draw(
        canvas, at.left, at.top, at.width, at.height,
        [=](float x, float y) { return RoundedDistance(x, y - 1, w - 1, h - 1.5f, radius); },
        [](float) { return Grey(165); });
    Draw(
        canvas, at.left, at.top, at.width, at.height,
        [=](float x, float y) { return RoundedDistance(x, y + lip / 2, w - 1, h - lip / 2 - 1, radius - 1); },
        [](float v) { return Grey(static_cast<int>(255 - 38 * (v + 1) / 2)); });
    Draw(
        canvas, at.left, at.top, at.width, at.height,
        [=](float x, float y) { return RoundedDistance(x, y + h * 0.45f, w * 0.84f, h * 0.3f, h * 0.28f); },
        [](float) { return Grey(255, 70); }, 3);
}

/// A flat rounded card with a faint inner rim.
void Card(Canvas& canvas, const Entry& at, float radius) {
    const float w = static_cast<float>(at.width) / 2, h = static_cast<float>(at.height) / 2;
    Draw(
        canvas, at.left, at.top, at.width, at.height,
        [=](float x, float y) { return RoundedDistance(x, y, w - 1, h - 1, radius); }, [](float) { return Grey(255); });
    Draw(
        canvas, at.left, at.top, at.width, at.height,
        [=](float x, float y) { return std::fabs(RoundedDistance(x, y, w - 3, h - 3, radius - 2)) - 0.6f; },
        [](float) { return Grey(230, 150); });
}

/// A soft shadow under a card.
void Shadow(Canvas& canvas, const Entry& at, float radius, float blur) {
    const float w = static_cast<float>(at.width) / 2, h = static_cast<float>(at.height) / 2;
    Draw(
        canvas, at.left, at.top, at.width, at.height,
        [=](float x, float y) { return RoundedDistance(x, y, w - blur, h - blur, radius); },
        [](float) { return Grey(0, 150); }, blur);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kmt_make_ui_sprites OUTPUT_FOLDER\n";
        return 2;
    }
    // Sliced pieces of 64 pixels, and whole pieces drawn at half the 1080x1920 layout's size, so they
    // keep their corners when stretched by two.
    const std::vector<Entry> entries = {
        {"panel", 0, 0, 64, 64, 26},          {"button", 64, 0, 64, 64, 24},
        {"shadow", 128, 0, 64, 64, 30},       {"track", 192, 0, 64, 32, 15},
        {"knob", 192, 32, 32, 32, 0},         {"glow", 256, 0, 64, 64, 0},
        {"card", 0, 64, 430, 500, 0},         {"cardShadow", 430, 64, 470, 540, 0},
        {"header", 0, 604, 430, 100, 0},      {"buttonLarge", 430, 604, 320, 100, 0},
        {"buttonMedium", 0, 704, 320, 85, 0}, {"buttonSmall", 320, 704, 240, 75, 0},
    };
    Canvas canvas;
    const auto find = [&entries](const std::string& name) {
        return *std::find_if(entries.begin(), entries.end(),
                             [&name](const Entry& entry) { return entry.name == name; });
    };
    Card(canvas, find("panel"), 22);
    Button(canvas, find("button"), 20);
    Shadow(canvas, find("shadow"), 14, 18);
    const Entry track = find("track");
    Draw(
        canvas, track.left, track.top, track.width, track.height,
        [](float x, float y) { return RoundedDistance(x, y, 31, 15, 15); }, [](float) { return Grey(255); });
    const Entry knob = find("knob");
    Draw(
        canvas, knob.left, knob.top, 32, 32, [](float x, float y) { return std::hypot(x, y - 1) - 14; },
        [](float) { return Grey(150); });
    Draw(
        canvas, knob.left, knob.top, 32, 32, [](float x, float y) { return std::hypot(x, y) - 13; },
        [](float v) { return Grey(static_cast<int>(255 - 20 * (v + 1) / 2)); });
    const Entry glow = find("glow");
    Draw(
        canvas, glow.left, glow.top, 64, 64, [](float x, float y) { return std::hypot(x, y) - 8; },
        [](float) { return Grey(255, 200); }, 44);
    Card(canvas, find("card"), 40);
    Shadow(canvas, find("cardShadow"), 40, 22);
    Card(canvas, find("header"), 40);
    Button(canvas, find("buttonLarge"), 46);
    Button(canvas, find("buttonMedium"), 40);
    Button(canvas, find("buttonSmall"), 34);

    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!Engine::Texture::SavePNG((folder / "Cards.png").string(), sheetWidth, sheetHeight, canvas.data())) return 1;
    std::ofstream sheet(folder / "Cards.ks", std::ios::binary);
    sheet << " {\n\t\"texture\":\"Cards\",\n\t\"pixelsPerUnit\":\"100\",\n\t\"sprites\":{\n";
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        sheet << "\t\t{\"name\":\"" << entry.name << "\",\"rect\":\"" << entry.left << 'x' << entry.top << 'x'
              << entry.width << 'x' << entry.height << '"';
        if (entry.border > 0)
            sheet << ",\"border\":\"" << entry.border << 'x' << entry.border << 'x' << entry.border << 'x'
                  << entry.border << '"';
        sheet << '}' << (index + 1 < entries.size() ? ",\n" : "\n");
    }
    sheet << "\t}\n}\n";
    return sheet ? 0 : 1;
}
