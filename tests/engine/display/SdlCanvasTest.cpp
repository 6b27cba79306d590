#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

/// Headless drawing of upright quads, which takes the scaled-copy and direct-copy paths.
class SdlCanvasTest : public ::testing::Test {
protected:
    /// A quad over pixels x0..x1, y0..y1 (from the top-left) with texture coordinates u0..u1 across.
    static void Quad(DrawList& list, const std::shared_ptr<Texture>& texture, float x0, float x1, float y0, float y1,
                     float u0, float u1, Color32 color) {
        const DrawVertex vertices[4] = {
            {x0, y1, color, u0, 1}, {x1, y1, color, u1, 1}, {x1, y0, color, u1, 0}, {x0, y0, color, u0, 0}};
        static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
        list.Add(texture, vertices, 4, indices, 6);
    }
    static Color32 At(const std::vector<Color32>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y * 16 + x)];
    }
};

TEST_F(SdlCanvasTest, ScaledMirroredAndFadedQuadsDrawAsTheirTexture) {
    const auto device = CreateHeadlessDevice(16, 8);
    ASSERT_TRUE(device);
    const auto texture = std::make_shared<Texture>(2, 1, Color32{255, 0, 0, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 255});
    texture->SetFilterMode(FilterMode::Point);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame); // the second frame draws from the kept scaled copy
        device->Clear({0, 0, 0, 255});
        DrawList list;
        Quad(list, texture, 0, 8, 0, 8, 0, 1, {255, 255, 255, 255});
        Quad(list, texture, 8, 16, 0, 4, 1, 0, {255, 255, 255, 255});
        Quad(list, texture, 8, 16, 4, 8, 0, 1, {255, 255, 255, 128});
        device->Draw(list);
        const auto pixels = device->ReadPixels();
        EXPECT_EQ(At(pixels, 1, 4), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(At(pixels, 6, 4), (Color32{0, 255, 0, 255}));
        EXPECT_EQ(At(pixels, 9, 1), (Color32{0, 255, 0, 255})) << "mirrored: green first";
        EXPECT_EQ(At(pixels, 14, 1), (Color32{255, 0, 0, 255}));
        EXPECT_NEAR(At(pixels, 9, 6).r, 128, 2) << "half alpha over black";
        EXPECT_EQ(At(pixels, 9, 6).g, 0);
    }
    // A changed texture is scaled again, not drawn from the old copy.
    texture->SetPixel(0, 0, {0, 0, 255, 255});
    DrawList list;
    Quad(list, texture, 0, 8, 0, 8, 0, 1, {255, 255, 255, 255});
    device->Draw(list);
    EXPECT_EQ(At(device->ReadPixels(), 1, 4), (Color32{0, 0, 255, 255}));
}

TEST_F(SdlCanvasTest, ARepeatedFrameShowsTheSamePictureAndAChangedTextureOrTintIsDrawnAnew) {
    const auto device = CreateHeadlessDevice(16, 8);
    ASSERT_TRUE(device);
    const auto texture = std::make_shared<Texture>(2, 1, Color32{255, 0, 0, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 255});
    texture->SetFilterMode(FilterMode::Point);
    const auto frame = [&](Color32 tint) {
        device->Clear({0, 0, 0, 255});
        DrawList list;
        Quad(list, texture, 0, 8, 0, 8, 0, 1, tint);
        device->Draw(list);
        device->Present();
        return device->ReadPixels();
    };
    const Color32 tint{128, 255, 64, 255};
    const auto first = frame(tint);
    // A tinted scaled copy is tinted as the texture would be drawn tinted.
    EXPECT_EQ(At(first, 1, 4), (Color32{128, 0, 0, 255}));
    EXPECT_EQ(At(first, 6, 4), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(frame(tint), first) << "the same calls again";
    EXPECT_EQ(At(frame({255, 255, 255, 255}), 1, 4), (Color32{255, 0, 0, 255})) << "another tint";
    texture->SetPixel(0, 0, {0, 0, 255, 255});
    EXPECT_EQ(At(frame({255, 255, 255, 255}), 1, 4), (Color32{0, 0, 255, 255})) << "the texture changed";
    device->Resize(16, 4);
    EXPECT_EQ(At(frame({255, 255, 255, 255}), 6, 2), (Color32{0, 255, 0, 255})) << "a new surface is drawn";
}

TEST_F(SdlCanvasTest, AFrameThatMovesOneQuadEndsAsTheSameFrameDrawnWhole) {
    const auto texture = std::make_shared<Texture>(2, 1, Color32{255, 0, 0, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 128});
    const auto frame = [&](GraphicsDevice& device, float moved) {
        device.SetViewport({0, 0, 16, 8});
        device.Clear({10, 20, 30, 255});
        DrawList list;
        Quad(list, texture, 0, 16, 0, 8, 0, 1, {255, 255, 255, 255});
        Quad(list, texture, moved, moved + 3, 2, 5, 0, 1, {200, 255, 255, 160});
        device.Draw(list);
        device.Present();
        return device.ReadPixels();
    };
    const auto kept = CreateHeadlessDevice(16, 8);
    const auto fresh = CreateHeadlessDevice(16, 8);
    ASSERT_TRUE(kept && fresh);
    frame(*kept, 1);
    // The moved quad is drawn again where it was and where it is; the rest stays as it was.
    EXPECT_EQ(frame(*kept, 9), frame(*fresh, 9));
}

} // namespace

TEST_F(SdlCanvasTest, AScaledCopyWithClearSolidAndPartlyClearPixelsDrawsAsTheSamePictureUnscaled) {
    // Point-filtered and doubled, the small texture scales to exactly the large one, which is drawn
    // pixel for pixel; the two pictures differ only in the path that draws them.
    const Color32 texels[4] = {{0, 0, 0, 0}, {255, 0, 0, 255}, {0, 255, 0, 100}, {0, 0, 255, 255}};
    const auto small = std::make_shared<Texture>(4, 2);
    const auto large = std::make_shared<Texture>(8, 4);
    small->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const Color32 texel = texels[(x + y) % 4];
            small->SetPixel(x, y, texel);
            for (int part = 0; part < 4; ++part) large->SetPixel(2 * x + part % 2, 2 * y + part / 2, texel);
        }
    const auto frame = [](const std::shared_ptr<Texture>& texture, PixelRect viewport) {
        const auto device = CreateHeadlessDevice(16, 8);
        device->Clear({10, 20, 30, 255});
        device->SetViewport(viewport);
        DrawList list;
        Quad(list, texture, 3, 11, 2, 6, 0, 1, {255, 255, 255, 255});
        device->Draw(list);
        return device->ReadPixels();
    };
    for (const PixelRect viewport : {PixelRect{0, 0, 16, 8}, PixelRect{4, 0, 6, 8}, PixelRect{6, 3, 1, 2}}) {
        SCOPED_TRACE(viewport.x);
        EXPECT_EQ(frame(small, viewport), frame(large, viewport));
    }
}

TEST_F(SdlCanvasTest, SolidTrianglesDrawnAgainFromTheirKeptPictureGiveTheSamePicture) {
    // Overlapping solid triangles of mixed colours at fractional positions, partly outside the
    // viewport: the first frame fills them, later ones copy the picture kept of them.
    const auto device = CreateHeadlessDevice(16, 8);
    ASSERT_TRUE(device);
    const DrawVertex vertices[6] = {{1.3f, 0.2f, {255, 0, 0, 255}, 0, 0},    {14.7f, 1.6f, {0, 255, 0, 255}, 0, 0},
                                    {4.5f, 7.9f, {0, 0, 255, 255}, 0, 0},    {6.2f, 0.5f, {200, 200, 0, 255}, 0, 0},
                                    {15.9f, 7.4f, {200, 200, 0, 255}, 0, 0}, {2.1f, 6.6f, {10, 90, 60, 255}, 0, 0}};
    static constexpr int indices[6] = {0, 1, 2, 3, 4, 5};
    std::vector<std::vector<Color32>> frames;
    for (int frame = 0; frame < 3; ++frame) {
        device->Invalidate();
        device->SetViewport({0, 0, 16, 8});
        device->Clear({10, 20, 30, 255});
        device->SetViewport({2, 1, 12, 6});
        DrawList list;
        list.Add(Texture::White(), vertices, 6, indices, 6);
        device->Draw(list);
        device->Present();
        frames.push_back(device->ReadPixels());
    }
    EXPECT_NE(At(frames[0], 8, 4), (Color32{10, 20, 30, 255})) << "the triangles are drawn";
    EXPECT_EQ(At(frames[0], 1, 4), (Color32{10, 20, 30, 255})) << "outside the viewport";
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);
}

TEST_F(SdlCanvasTest, TrianglesOnATexturesFarEdgeSampleItsLastTexels) {
    // Every vertex on the last row or column: each pixel then samples exactly there, and a
    // coordinate of 1 must read the texture's last texel, not the memory after it.
    struct Case {
        const char* name;
        float u, v;
        Color32 expected;
    };
    const Case cases[] = {{"the last row", 0.25f, 1, {0, 0, 255, 255}},
                          {"the last column", 1, 0.25f, {0, 255, 0, 255}},
                          {"the last corner", 1, 1, {255, 255, 0, 255}}};
    const auto texture = std::make_shared<Texture>(2, 2, Color32{255, 0, 0, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 255});
    texture->SetPixel(0, 1, {0, 0, 255, 255});
    texture->SetPixel(1, 1, {255, 255, 0, 255});
    texture->SetFilterMode(FilterMode::Point);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto device = CreateHeadlessDevice(16, 8);
        ASSERT_TRUE(device);
        device->Clear({0, 0, 0, 255});
        const Color32 white{255, 255, 255, 255};
        const DrawVertex vertices[3] = {
            {0.5f, 0.5f, white, c.u, c.v}, {15.5f, 0.5f, white, c.u, c.v}, {0.5f, 7.5f, white, c.u, c.v}};
        static constexpr int indices[3] = {0, 1, 2};
        DrawList list;
        list.Add(texture, vertices, 3, indices, 3);
        device->Draw(list);
        EXPECT_EQ(At(device->ReadPixels(), 3, 2), c.expected);
    }
}
