/*
 * Draws small scenes and reads single pixels back to check cameras, sorting, sprites, meshes and
 * textures. The usual path is a camera with a RenderTexture, renderers added to game objects,
 * Render, then GetPixel, whose row 0 is the top, while screen and world y point up. One test goes
 * through the headless device and a PNG, another compares with a stored picture. Sorting layers,
 * the screen and the texture folder are shared by the process, so tests reset them. The last tests
 * need no scene: they cover texture lookup with late decoding and the arithmetic of bounds.
 */
#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace Engine;

// Clears the shared sorting layers and screen on both sides of a test, so a layer added or a
// resolution set in one cannot reach the next.
class RenderTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        SortingLayer::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        SortingLayer::Reset();
        Screen::Reset();
    }

    /// A camera 10 units high over a 40 x 40 target, black background.
    static std::shared_ptr<Camera> MakeCamera(const std::shared_ptr<RenderTexture>& target) {
        const auto object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        // Ten units in front of the z = 0 plane, so points on that plane have a screen z of 10.
        object->transform()->SetPosition({0, 0, -10});
        const auto camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(Color::black());
        // With no target the camera uses the screen's size and draws in Graphics::RenderScreen.
        camera->SetTargetTexture(target);
        return camera;
    }

    // Builds a one-colour square of the given width: 4 texels at 4 / units pixels per unit, so
    // units = 2 means 2 pixels per unit and 4 / 2 = 2 units.
    static std::shared_ptr<SpriteRenderer> MakeSquare(Color32 color, Vector3 at, float units) {
        const auto texture = std::make_shared<Texture>(4, 4, color);
        texture->SetFilterMode(FilterMode::Point);
        const auto object = GameObject::Create("Square");
        object->transform()->SetPosition(at);
        const auto renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 4 / units));
        return renderer;
    }
};

TEST_F(RenderTest, CameraConvertsBetweenWorldScreenAndViewport) {
    Screen::SetResolution(200, 100);
    const auto camera = MakeCamera(nullptr);
    camera->transform()->SetPosition({3, 1, -10});
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // 200 x 100 pixels show 20 x 10 units around (3, 1), so this point is the view's top right
    // corner; z is the distance from the camera.
    const Vector3 screen = camera->WorldToScreenPoint({3 + 10, 1 + 5, 0});
    EXPECT_FLOAT_EQ(screen.x, 200);
    EXPECT_FLOAT_EQ(screen.y, 100);
    EXPECT_FLOAT_EQ(screen.z, 10);
    // At 10 pixels a unit, (50 - 100) / 10 = -5 and (25 - 50) / 10 = -2.5 from the camera at (3,
    // 1) give (-2, -1.5).
    const Vector3 world = camera->ScreenToWorldPoint({50, 25, 10});
    EXPECT_FLOAT_EQ(world.x, -2);
    EXPECT_FLOAT_EQ(world.y, -1.5f);
    EXPECT_FLOAT_EQ(world.z, 0);
    camera->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera->pixelRect(), (Rect{100, 0, 100, 100}));
    // Viewport coordinates count within the camera's own rectangle, so the centre stays 0.5 though
    // it sits at pixel 150.
    EXPECT_FLOAT_EQ(camera->WorldToViewportPoint({3, 1, 0}).x, 0.5f);
    EXPECT_EQ(Camera::main(), camera);
}

// The camera keeps its placement between conversions: after each move of the camera or of its rig, a point
// converts to where the camera now shows it, and back.
TEST_F(RenderTest, ConversionsFollowEveryMoveOfTheCameraAndItsRig) {
    Screen::SetResolution(200, 100);
    const auto rig = GameObject::Create("Rig");
    const auto camera = MakeCamera(nullptr);
    camera->transform()->SetParent(rig->transform());
    struct Case {
        const char* name;
        std::function<void()> move;
        Vector3 world;
        Vector2 screen;
    };
    // The steps build on each other and must keep their order. With the rig at (5, 5) the camera
    // stands at (8, 6), so (9, 6) is one unit right of it: 100 + 10 = 110. After the quarter turn
    // the camera's right is world up, so (8, 7) lands there too; doubling the size halves the
    // scale to 5 pixels a unit, hence 105.
    const Case cases[] = {
        {"at the start", [] {}, {1, 1, 0}, {110, 60}},
        {"the camera moved",
         [&] {
             camera->transform()->SetPosition({3, 1, -10});
         },
         {13, 6, 0},
         {200, 100}},
        {"the same point after the move", [] {}, {1, 1, 0}, {80, 50}},
        {"the rig moved",
         [&] {
             rig->transform()->SetPosition({5, 5, 0});
         },
         {9, 6, 0},
         {110, 50}},
        {"the camera turned a quarter",
         [&] { camera->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90)); },
         {8, 7, 0},
         {110, 50}},
        {"the view resized", [&] { camera->SetOrthographicSize(10); }, {8, 7, 0}, {105, 50}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.move();
        const Vector3 screen = camera->WorldToScreenPoint(test.world);
        EXPECT_NEAR(screen.x, test.screen.x, 1e-4f);
        EXPECT_NEAR(screen.y, test.screen.y, 1e-4f);
        const Vector3 world = camera->ScreenToWorldPoint({test.screen.x, test.screen.y, 10});
        EXPECT_NEAR(world.x, test.world.x, 1e-4f);
        EXPECT_NEAR(world.y, test.world.y, 1e-4f);
    }
}

TEST_F(RenderTest, SortingLayersAndOrdersDecideWhatIsOnTop) {
    const int front = SortingLayer::Add("Front");
    const auto target = std::make_shared<RenderTexture>(40, 40);
    const auto camera = MakeCamera(target);
    const auto red = MakeSquare({255, 0, 0, 255}, {0, 0, 0}, 4);
    const auto green = MakeSquare({0, 255, 0, 255}, {0, 0, 0}, 4);
    const auto blue = MakeSquare({0, 0, 255, 255}, {0, 0, 0}, 4);
    // Layers are compared before orders: red has order 0 but lies on the front layer and beats
    // green's 5. Blue, made last, has neither.
    red->SetSortingLayerID(front);
    green->SetSortingOrder(5);
    camera->Render();
    EXPECT_EQ(target->GetPixel(20, 20), (Color32{255, 0, 0, 255}));

    red->SetEnabled(false);
    camera->Render();
    EXPECT_EQ(target->GetPixel(20, 20), (Color32{0, 255, 0, 255}));
    green->gameObject()->SetActive(false);
    camera->Render();
    EXPECT_EQ(target->GetPixel(20, 20), (Color32{0, 0, 255, 255}));
    // A 4-unit square covers pixels 12 to 27, so this pixel shows the background.
    EXPECT_EQ(target->GetPixel(2, 2), (Color32{0, 0, 0, 255}));
}

TEST_F(RenderTest, SpritesLandWherePivotAndPixelsPerUnitPlaceThem) {
    const auto target = std::make_shared<RenderTexture>(40, 40);
    const auto camera = MakeCamera(target);
    const auto square = MakeSquare({255, 255, 255, 255}, {-5, 5, 0}, 2);
    square->SetColor({1, 1, 0, 1});
    camera->Render();
    // The 2-unit square centred on the top-left corner covers the corner's 4 x 4 pixels.
    EXPECT_EQ(target->GetPixel(0, 0), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(target->GetPixel(3, 3), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(target->GetPixel(4, 4), (Color32{0, 0, 0, 255}));

    // A two-texel sprite over the whole view, then mirrored on each axis.
    auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixels({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    texture->SetFilterMode(FilterMode::Point);
    // Two texels at 0.2 pixels per unit span 10 units, so a texel covers 20 x 20 pixels. The first
    // row given to SetPixels is the top one: red, green above blue, white.
    square->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 0.2f));
    square->SetColor(Color::white());
    square->transform()->SetPosition({0, 0, 0});
    // Each call renders again, so a changed flip shows up; the three samples tell the two mirror
    // axes apart.
    const auto corners = [&] {
        camera->Render();
        return std::vector<Color32>{target->GetPixel(5, 5), target->GetPixel(35, 5), target->GetPixel(5, 35)};
    };
    EXPECT_EQ(corners(), (std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}));
    square->SetFlipX(true);
    EXPECT_EQ(corners(), (std::vector<Color32>{{0, 255, 0, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}}));
    square->SetFlipX(false);
    square->SetFlipY(true);
    EXPECT_EQ(corners(), (std::vector<Color32>{{0, 0, 255, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}}));
}

TEST_F(RenderTest, RenderersKnowTheirWorldBoundsAndEdgeOverlapsStillDraw) {
    const auto target = std::make_shared<RenderTexture>(40, 40);
    const auto camera = MakeCamera(target);
    const auto square = MakeSquare({255, 0, 255, 255}, {5.9f, 0, 0}, 2);
    square->transform()->SetLocalScale({2, 1, 1});
    // The scale doubles the width only: x from 5.9 - 2 to 5.9 + 2, y from -1 to 1.
    EXPECT_EQ(square->WorldBounds(), (Rect{3.9f, -1, 4, 2}));
    // The view ends at x = 5. Centred at 6.5 the square starts at 4.5 and still covers the last
    // two columns; at 7.5 it starts at 5.5 and is gone.
    square->transform()->SetPosition({6.5f, 0, 0});
    camera->Render();
    EXPECT_EQ(target->GetPixel(39, 20), (Color32{255, 0, 255, 255}));
    square->transform()->SetPosition({7.5f, 0, 0});
    camera->Render();
    EXPECT_EQ(target->GetPixel(39, 20), (Color32{0, 0, 0, 255}));
}

TEST_F(RenderTest, MeshesDrawVertexColoursAndDropTrianglesOutsideTheVertices) {
    const auto target = std::make_shared<RenderTexture>(40, 40);
    const auto camera = MakeCamera(target);
    const auto object = GameObject::Create("Mesh");
    const auto renderer = object->AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}});
    mesh->SetColors(std::vector<Color32>{{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}});
    // The last triangle names vertex 99 of a four-vertex mesh; it is dropped while the two before
    // it still draw.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 2, 99});
    renderer->SetMesh(mesh);
    camera->Render();
    const Color32 bottom = target->GetPixel(20, 39);
    const Color32 top = target->GetPixel(20, 0);
    EXPECT_GT(bottom.r, 240);
    EXPECT_LT(bottom.b, 15);
    EXPECT_GT(top.b, 240);
    EXPECT_LT(top.r, 15);
    // Halfway between red and blue vertices the interpolated colour is near 127 for both; row 20
    // is sampled half a pixel below the middle, so the two are not exactly equal.
    const Color32 middle = target->GetPixel(20, 20);
    EXPECT_NEAR(middle.r, 127, 8);
    EXPECT_NEAR(middle.b, 127, 8);
}

TEST_F(RenderTest, ATexturedMeshStillDrawsBesideAMeshWithTiledCoordinates) {
    const auto target = std::make_shared<RenderTexture>(40, 40);
    const auto camera = MakeCamera(target);
    const auto mesh = [](float x0, float x1, Color32 color, float uvScale) {
        auto made = std::make_shared<Mesh>();
        made->SetVertices({{x0, -5, 0}, {x1, -5, 0}, {x1, 5, 0}, {x0, 5, 0}});
        made->SetColors(std::vector<Color32>(4, color));
        // With uvScale 12 the coordinates reach 0.5 * 12 = 6; with 1 all four vertices share the
        // point 0.5, 0.5.
        made->SetUV({{0.5f, 0.5f}, {0.5f * uvScale, 0.5f}, {0.5f * uvScale, 0.5f * uvScale}, {0.5f, 0.5f * uvScale}});
        made->SetTriangles({0, 1, 2, 0, 2, 3});
        return made;
    };
    // This mesh fills the left half, pixels 0 to 19, and the tiled one the right half, so each is
    // sampled alone.
    const auto plain = GameObject::Create("Plain")->AddComponent<MeshRenderer>();
    plain->SetMesh(mesh(-5, 0, {255, 0, 0, 255}, 1));
    plain->SetTexture(Texture::White());
    // Coordinates far outside 0..1, as a mesh tiled one texture per slot has; drawn after the first.
    const auto tiled = GameObject::Create("Tiled")->AddComponent<MeshRenderer>();
    tiled->SetMesh(mesh(0, 5, {0, 0, 255, 255}, 12));
    tiled->SetSortingOrder(1);
    camera->Render();
    EXPECT_GT(target->GetPixel(10, 20).r, 240);
    EXPECT_GT(target->GetPixel(30, 20).b, 240);
}

/// The tiny reference scene: a gradient mesh under two sprites on two layers.
void BuildReferenceScene() {
    const int front = SortingLayer::Add("Front");
    const auto meshObject = GameObject::Create("Mesh");
    const auto meshRenderer = meshObject->AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-4, -4, 0}, {4, -4, 0}, {0, 4, 0}});
    mesh->SetColors(std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}});
    mesh->SetTriangles({0, 1, 2});
    meshRenderer->SetMesh(mesh);

    auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixels({{255, 255, 255, 255}, {255, 200, 0, 255}, {255, 200, 0, 255}, {255, 255, 255, 255}});
    texture->SetFilterMode(FilterMode::Point);
    const auto back = GameObject::Create("Back");
    back->transform()->SetPosition({-2, 1, 0});
    back->transform()->SetLocalEulerAngles({0, 0, 30});
    const auto backRenderer = back->AddComponent<SpriteRenderer>();
    backRenderer->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 0.5f));
    const auto over = GameObject::Create("Over");
    over->transform()->SetPosition({2, -1, 0});
    const auto overRenderer = over->AddComponent<SpriteRenderer>();
    overRenderer->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 0.5f));
    // Alpha 0.75 makes the result depend on blending with the mesh beneath.
    overRenderer->SetColor({0.5f, 0.5f, 1, 0.75f});
    overRenderer->SetSortingLayerID(front);
}

TEST_F(RenderTest, TinySceneMatchesTheStoredReferencePicture) {
    const auto target = std::make_shared<RenderTexture>(64, 64);
    const auto camera = MakeCamera(target);
    camera->SetBackgroundColor({0.1f, 0.1f, 0.2f, 1});
    BuildReferenceScene();
    camera->Render();

    const std::string reference = std::string(KMT_SOURCE_DIR) + "/tests/engine/fixtures/TinyScene.png";
    // With this variable set the reference is rewritten first, so the comparison below runs
    // against the picture just drawn; look at the new file before keeping it.
    if (std::getenv("KMT_WRITE_REFERENCE")) Texture::SavePNG(reference, 64, 64, target->ReadPixels());
    const auto expected = Texture::LoadPNG(reference);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->width(), 64);
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color32 a = expected->GetPixel(x, y), b = target->GetPixel(x, y);
            // Bytes are promoted to int, so differences may be negative before abs. Alpha is left
            // out; 8 off in each channel makes 24 and passes, 9 makes 27 and counts.
            const int distance = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            if (distance > 24) ++differing;
        }
    // Edges may fall a pixel either way between rasterisers; the picture must not.
    EXPECT_LE(differing, 64 * 64 / 50);
}

TEST_F(RenderTest, HeadlessDeviceWritesTheScreenAsPng) {
    Screen::SetResolution(32, 48);
    MakeCamera(nullptr);
    MakeSquare({0, 255, 0, 255}, {0, 0, 0}, 2);
    const auto device = CreateHeadlessDevice(Screen::width(), Screen::height());
    ASSERT_TRUE(device);
    Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    ASSERT_EQ(pixels.size(), 32u * 48u);
    // Pixels are stored row by row: row 24, column 16 is the middle of the 32 x 48 screen.
    EXPECT_EQ(pixels[24 * 32 + 16], (Color32{0, 255, 0, 255}));
    const auto path = std::filesystem::temp_directory_path() / "kmt-render-test.png";
    ASSERT_TRUE(Texture::SavePNG(path.string(), 32, 48, pixels));
    const auto back = Texture::LoadPNG(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), pixels);
    std::filesystem::remove(path);
    // The file is gone by now: loading it gives null and logs an error, which the capture
    // receives.
    LogCapture log;
    EXPECT_FALSE(Texture::LoadPNG(path.string()));
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot read the image"));
}

} // namespace

namespace {

TEST(TextureFolderTest, NamedTexturesLoadOnceFromTheFolderAndNamesStayInsideIt) {
    const auto folder = std::filesystem::temp_directory_path() / "kmt-texture-folder";
    std::filesystem::create_directories(folder / "Chips");
    ASSERT_TRUE(
        Engine::Texture::SavePNG((folder / "Chips" / "red.png").string(), 2, 1, {{255, 0, 0, 255}, {255, 0, 0, 128}}));
    Engine::Texture::SetFolder(folder.string());
    const auto red = Engine::Texture::Find("Chips/red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->name(), "Chips/red");
    EXPECT_EQ(red->GetPixel(1, 0), (Engine::Color32{255, 0, 0, 128}));
    // The same pointer comes back, so the second lookup found the loaded texture.
    EXPECT_EQ(Engine::Texture::Find("Chips/red"), red);
    Engine::LogCapture log;
    // This path leads back to the existing red.png, so it is refused for its form and not because
    // the file is missing.
    EXPECT_FALSE(Engine::Texture::Find("../kmt-texture-folder/Chips/red"));
    EXPECT_FALSE(Engine::Texture::Find("/etc/passwd"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not a texture name"));
    EXPECT_FALSE(Engine::Texture::Find("Chips/blue"));
    // The folder setting outlives the test, so it is emptied before the files go.
    Engine::Texture::SetFolder("");
    std::filesystem::remove_all(folder);
}

// A found texture knows its size from the file's header and decodes its pixels only when they are first read, so a
// run that never draws never decodes; a file that lies about its content draws as nothing and says why.
TEST(TextureFolderTest, FoundTexturesDecodeAtTheFirstReadOfTheirPixels) {
    const auto folder = std::filesystem::temp_directory_path() / "kmt-texture-lazy";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(
        Engine::Texture::SavePNG((folder / "wide.png").string(), 3, 2, std::vector<Engine::Color32>(6, {1, 2, 3, 4})));
    std::filesystem::copy_file(folder / "wide.png", folder / "cut.png");
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes; 40 keep the size readable and cut
    // off the pixel data.
    std::filesystem::resize_file(folder / "cut.png", 40);
    std::ofstream(folder / "text.png") << "not a picture at all, only words";
    Engine::Texture::SetFolder(folder.string());

    const auto wide = Engine::Texture::Find("wide");
    ASSERT_TRUE(wide);
    EXPECT_FALSE(wide->IsDecoded());
    EXPECT_EQ(wide->width(), 3);
    EXPECT_EQ(wide->height(), 2);
    const std::uint64_t version = wide->version();
    EXPECT_EQ(wide->GetPixel(2, 1), (Engine::Color32{1, 2, 3, 4}));
    EXPECT_TRUE(wide->IsDecoded());
    EXPECT_EQ(wide->version(), version) << "decoding is not a change a backend uploads again for";
    wide->SetPixel(0, 0, {9, 9, 9, 9});
    EXPECT_EQ(wide->pixels().size(), 6u);
    EXPECT_EQ(wide->pixels()[0], (Engine::Color32{9, 9, 9, 9}));

    // The first thing asked of an undecoded texture may be a write: the write lands on the decoded pixels.
    Engine::Texture::SetFolder(folder.string());
    // Setting the folder again, though to the same path, dropped the textures found so far;
    // otherwise Find would return the one changed above and pixel 0 would be 9, 9, 9, 9.
    const auto written = Engine::Texture::Find("wide");
    written->SetPixel(1, 0, {7, 7, 7, 7});
    EXPECT_EQ(written->GetPixel(0, 0), (Engine::Color32{1, 2, 3, 4}));
    EXPECT_EQ(written->GetPixel(1, 0), (Engine::Color32{7, 7, 7, 7}));

    Engine::LogCapture log;
    const auto cut = Engine::Texture::Find("cut");
    ASSERT_TRUE(cut) << "the header is whole";
    // The pixel data is cut short, so decoding fails at this read: the texture keeps its 3 x 2
    // size and holds transparent pixels.
    EXPECT_EQ(cut->GetPixel(0, 0), (Engine::Color32{0, 0, 0, 0}));
    EXPECT_EQ(cut->pixels().size(), 6u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Cannot read the image"));
    EXPECT_FALSE(Engine::Texture::Find("text"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not a PNG file"));
    Engine::Texture::SetFolder("");
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

TEST(BoundsTest, MeshAndRendererBoundsEncloseTheirPointsInXAndY) {
    Engine::Mesh mesh;
    EXPECT_EQ(mesh.bounds(), Engine::Rect()) << "no vertices, no area";
    mesh.SetVertices({{1, -2, 5}, {-3, 4, -5}, {0.5f, 0.5f, 0}});
    EXPECT_EQ(mesh.bounds(), Engine::Rect(-3, -2, 4, 6)) << "z plays no part";
    const auto turned = Engine::Matrix4x4::TRS({10, 0, 0}, Engine::Quaternion::Euler(0, 0, 90), {2, 2, 2});
    // The corner (1, 3) is scaled to (2, 6), turned to (-6, 2) and moved to (4, 2), while (0, 0)
    // goes to (10, 0); the box around the corners is x 4 to 10, y 0 to 2.
    const Engine::Rect bounds = Engine::Renderer::BoundsOf(turned, Engine::Rect(0, 0, 1, 3));
    EXPECT_NEAR(bounds.xMin(), 4, 1e-5f);
    EXPECT_NEAR(bounds.xMax(), 10, 1e-5f);
    EXPECT_NEAR(bounds.yMin(), 0, 1e-5f);
    EXPECT_NEAR(bounds.yMax(), 2, 1e-5f);
}

} // namespace
