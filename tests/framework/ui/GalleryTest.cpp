/*
 * Draws the framework's shapes, lines, mesh effects, particles and UI graphics into one 800 x 500
 * picture and compares it with a stored reference. Helper methods each fill a region of the scene,
 * and the test calls them in a fixed order, advancing frames only where a trail needs them.
 * Particle seeds and simulated times are fixed so that the picture can be repeated. The pixels
 * come from a headless device, are saved to the build folder and are then compared with a small
 * tolerance. SetUp points the content folder at the source tree for the mesh assets, and TearDown
 * restores it.
 */
#include "engine/display/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/graphics/UICircle.h"
#include "framework/ui/graphics/UIFocus.h"
#include "framework/ui/graphics/UIGradient.h"
#include "framework/ui/graphics/UIInstancer.h"
#include "framework/ui/graphics/UIMesh.h"
#include "framework/ui/graphics/UIParticleSystem.h"
#include "framework/ui/meshes/MeshAsset.h"
#include "framework/ui/meshes/effects/OutlineMeshEffect.h"
#include "framework/ui/shapes/KLine2D.h"
#include "framework/ui/shapes/KLineUI.h"
#include "framework/ui/shapes/KSquircle2D.h"
#include "framework/ui/shapes/KSquircleUI.h"
#include "framework/ui/shapes/Mesh2D.h"
#include "framework/ui/shapes/MeshUI.h"
#include "framework/ui/shapes/Trail.h"

#include "tests/framework/ui/ShapeTesting.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace Engine;
using namespace Korvane::Shapes;
using Options = MeshAsset::Order::Options;

// Shared by the screen, the render device, the saved picture and the comparison; a change of
// either size calls for a new reference picture.
constexpr int width = 800;
constexpr int height = 500;

Color Hex(unsigned rgb, float alpha = 1) {
    // Takes one byte per channel from the high end: 0xff9f1c becomes 255/255 = 1, 159/255 = 0.62
    // and 28/255 = 0.11. Alpha is never part of the number and comes from the second argument.
    return {static_cast<float>((rgb >> 16) & 255) / 255, static_cast<float>((rgb >> 8) & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
}

/// Every shape, line, effect and UI graphic of the framework on one screen.
class GalleryTest : public ShapeTesting::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Clears the type registry and the serializer before filling them again, so the types
        // known here do not depend on which tests ran earlier.
        Korvane::TypeRegistry::Instance().Clear();
        Korvane::Serialization::Serializator::Reset();
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        // Kept before the folder is replaced, because TearDown has to hand the old one back.
        previousContent = ApplicationPaths::ContentFolder();
        ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_SOURCE_DIR) / "content");
        // Follows the change of folder, so that assets cached from another content folder are not
        // used for the names looked up here.
        MeshAsset::ResetCache();
        Screen::Reset();
        Screen::SetResolution(width, height);
    }
    void TearDown() override {
        // The scene goes first, while the mesh assets and types its objects were built from are
        // still in place.
        SceneTest::TearDown();
        MeshAsset::ResetCache();
        ApplicationPaths::SetContentFolder(previousContent);
        Screen::Reset();
        Korvane::TypeRegistry::Instance().Clear();
        Korvane::Serialization::Serializator::Reset();
    }

    static void MakeCamera() {
        const auto object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0, 0, -10});
        const auto camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(Hex(0x141a2e));
    }

    /// A mesh asset with the effects a game piece would wear.
    static void Piece(const std::string& name, float x, float y, Color color, bool shadow, bool outline, bool extrude) {
        const auto object = GameObject::Create(name);
        object->transform()->SetPosition({x, y, 0});
        // The object stays inactive until the shape and its chosen effects are set up, and is
        // switched on last, so its components start with their final values and not with defaults.
        object->SetActive(false);
        const auto shape = object->AddComponent<Mesh2D>();
        shape->meshAsset(MeshAsset::Find(name));
        shape->drawing.scale = 1.15f;
        shape->Color(color);
        if (shadow) {
            const auto effect = object->AddComponent<ShadowMeshEffect>();
            effect->offset = {0.06f, -0.1f};
            effect->smooth = 0.12f;
            effect->Color({0, 0, 0, 0.55f});
        }
        if (extrude) {
            const auto effect = object->AddComponent<ExtrudeMeshEffect>();
            effect->offset = {0, -0.12f};
            // Darkens the piece's own colour to 55 percent per channel and leaves its alpha as it
            // was, so the extruded side matches any piece.
            effect->Color(color * Color{0.55f, 0.55f, 0.55f, 1});
        }
        if (outline) {
            const auto effect = object->AddComponent<OutlineMeshEffect>();
            effect->order = MeshEffectOrder::Above;
            effect->lineWidth = 0.05f;
            effect->lineOffset = -0.06f;
            effect->Color({1, 1, 1, 0.75f});
        }
        object->SetActive(true);
    }

    static void Pieces() {
        // Each name is also the key for MeshAsset::Find(), so it must be the name of an asset in
        // the content folder.
        const struct {
            const char* name;
            unsigned color;
            bool shadow, outline, extrude;
        } pieces[] = {
            {"Star", 0xffc93c, true, true, false},    {"Heart", 0xff4f6d, false, false, true},
            {"Hexagon", 0x2ec4b6, true, true, false}, {"Diamond", 0x9b5de5, true, false, false},
            {"Drop", 0x4cc9f0, true, true, false},    {"Shield", 0x80ed99, false, true, true},
            {"Bolt", 0xffe066, true, false, false},   {"RoundedSquare", 0xff9f1c, false, true, true},
            {"Ring", 0xf15bb5, true, false, false},   {"Frame", 0xe0e1dd, true, false, false},
        };
        // Ten pieces at steps of 1.5 run from -6.75 to -6.75 + 9 * 1.5 = 6.75, which centres the
        // row on x = 0.
        float x = -6.75f;
        for (const auto& piece : pieces) {
            Piece(piece.name, x, 3.3f, Hex(piece.color), piece.shadow, piece.outline, piece.extrude);
            x += 1.5f;
        }
    }

    // Gives back a line without points; the caller sets its type or smoothing and then the points,
    // in coordinates relative to the object's position.
    static std::shared_ptr<KLine2D> Line(Vector3 at, Color color, float thickness) {
        const auto object = GameObject::Create("Line");
        object->transform()->SetPosition(at);
        const auto line = object->AddComponent<KLine2D>();
        line->Color(Color32::From(color));
        line->Thickness(thickness);
        line->optimizeMesh =
            MeshBuilderBase::MeshOptimization::OptimizeVertices | MeshBuilderBase::MeshOptimization::Antialising;
        return line;
    }

    static void Lines() {
        std::vector<Vector2> wave;
        // Nine points with x from 0 to 3.2. The phase grows by 1.2 radians a point, up to 9.6, or
        // about one and a half waves, coarse enough for the smoothing to make a visible
        // difference.
        for (int i = 0; i <= 8; ++i)
            wave.push_back({static_cast<float>(i) * 0.4f, 0.35f * std::sin(static_cast<float>(i) * 1.2f)});
        const auto smooth = Line({-7.2f, 1.5f, 0}, Hex(0x4cc9f0), 0.14f);
        smooth->smooth = 6;
        smooth->SetPoints(wave);
        const auto chain = Line({-3.4f, 1.6f, 0}, Hex(0xff9f1c), 0.1f);
        chain->type = KLine::ConnectionType::Chain;
        chain->SetPoints({{0, -0.3f}, {0.4f, 0.3f}, {0.8f, -0.3f}, {1.2f, 0.3f}, {1.6f, -0.3f}, {2, 0.3f}});
        const auto brick = Line({-3.4f, 0.9f, 0}, Hex(0xe0e1dd), 0.08f);
        brick->type = KLine::ConnectionType::Brick;
        std::vector<Vector2> dashes;
        // Twelve points 0.18 apart span 1.98, nearly the same length as the chain drawn above it.
        for (int i = 0; i < 12; ++i) dashes.push_back({static_cast<float>(i) * 0.18f, 0});
        brick->SetPoints(dashes);
        // A star outline as one closed strip with mitred corners.
        std::vector<Vector2> star;
        // Starts straight up at a quarter turn and moves on by a tenth of a turn per point. Even
        // points lie at 0.6 and odd ones at 0.27, which gives five tips and five notches.
        for (int i = 0; i < 10; ++i) {
            const float angle = 1.5708f + 3.14159f * static_cast<float>(i) / 5;
            const float radius = i % 2 == 0 ? 0.6f : 0.27f;
            star.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
        }
        const auto loop = Line({0.3f, 1.35f, 0}, Hex(0xf15bb5), 0.07f);
        // Closes the strip from the last point back to the first, so the first point is not
        // repeated in the list.
        loop->Loop(true);
        loop->SetPoints(star);
    }

    static void Squircles() {
        // The same square drawn with four powers, from 0.25 to 2.2, shows how the outline changes
        // with that one value. The squares are 0.85 wide at steps of 1.05, so gaps of 0.2 keep
        // them apart.
        const float powers[] = {0.25f, 0.5f, 1.0f, 2.2f};
        const unsigned colors[] = {0x2ec4b6, 0xffc93c, 0x9b5de5, 0xff4f6d};
        for (int i = 0; i < 4; ++i) {
            const auto object = GameObject::CreateWithRectTransform("Squircle");
            object->transform()->SetPosition({1.9f + static_cast<float>(i) * 1.05f, 1.35f, 0});
            std::static_pointer_cast<RectTransform>(object->transform())->SetSizeDelta({0.85f, 0.85f});
            const auto squircle = object->AddComponent<KSquircle2D>();
            squircle->Power(powers[i]);
            squircle->Details(48);
            squircle->Color(Color32::From(Hex(colors[i])));
            squircle->optimizeMesh = MeshBuilderBase::MeshOptimization::Antialising;
        }
    }

    static std::shared_ptr<GameObject> Comet() {
        const auto object = GameObject::Create("Comet");
        const auto line = object->AddComponent<KLine2D>();
        line->Thickness(0.12f);
        line->Color(Color32::From(Hex(0x80ed99)));
        const auto trail = object->AddComponent<Trail>();
        // The test moves the comet 9 units along x while it also swings in y, so its whole path is
        // longer than this distance.
        trail->maxDistance = 9;
        return object;
    }

    static std::shared_ptr<ParticleSystem> Sparks() {
        const auto object = GameObject::Create("Sparks");
        object->transform()->SetPosition({5.6f, -0.2f, 0});
        // Inactive while it is being configured, and with playOnAwake off, so switching it on does
        // not start the system; the particles in the picture come from the explicit Emit() below.
        object->SetActive(false);
        const auto system = object->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->startSpeed = {0.6f, 2.2f};
        system->startSize = {0.08f, 0.22f};
        system->startLifetime = {0.8f, 1.4f};
        system->startRotation = {0, 90};
        system->startColor = Color::white();
        system->gravity = {0, -1.5f};
        system->shapeAngle = 90;
        system->shapeArc = 120;
        Gradient fade;
        // Two separate key lists: the colour passes through three stops, while the alpha falls
        // evenly from 1 to 0.35, so old sparks are still visible.
        fade.SetKeys({{Hex(0xfff3b0), 0}, {Hex(0xffc93c), 0.5f}, {Hex(0xf15bb5), 1}}, {{1, 0}, {0.35f, 1}});
        system->colorOverLifetime = fade;
        // Speeds, sizes, lifetimes and rotations are drawn from ranges, so without a fixed seed
        // the picture would differ from run to run.
        system->randomSeed = 11;
        object->AddComponent<ParticleSystemRenderer>();
        object->SetActive(true);
        system->Emit(70);
        return system;
    }

    // Without a parent the element goes under canvasObject, which therefore has to exist first;
    // Interface() creates it before any call. The parent is set before size and position, as both
    // are relative to it.
    std::shared_ptr<GameObject> Element(const std::string& name, Vector2 size, Vector2 position,
                                        std::shared_ptr<GameObject> parent = nullptr) {
        auto object = GameObject::CreateWithRectTransform(name);
        object->transform()->SetParent((parent ? parent : canvasObject)->transform(), false);
        const auto rect = std::static_pointer_cast<RectTransform>(object->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }

    /// A 32 x 32 frame in a 48 x 48 sheet: a clear centre, a gold ring and a translucent dark edge
    /// that the focus continues over everything around it; the sheet repeats the edge around the
    /// frame, so the continuation samples it.
    static std::shared_ptr<Sprite> FrameSprite() {
        // The whole sheet starts in the edge colour and the frame is written at an offset of 8,
        // which leaves a margin of 8 pixels of that colour on all four sides.
        const auto texture = std::make_shared<Texture>(48, 48, Color32{8, 10, 20, 170});
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Distance to the nearest side of the frame: 0 to 2 is the dark edge, 3 to 5 the
                // gold ring, and 6 or more the clear centre. For x = 4, y = 20 it is min(4, 20,
                // 27, 11) = 4, so gold.
                const int edge = std::min(std::min(x, y), std::min(31 - x, 31 - y));
                const Color32 color =
                    edge < 3 ? Color32{8, 10, 20, 170} : (edge < 6 ? Color32{255, 201, 60, 255} : Color32{0, 0, 0, 0});
                texture->SetPixel(8 + x, 8 + y, color);
            }
        auto sprite = Sprite::Create(texture, Engine::Rect{8, 8, 32, 32}, {0.5f, 0.5f}, 100);
        // A border of 8 takes in the 3 dark and 3 gold pixels plus 2 clear ones, so the part that
        // stretches is entirely clear and the ring keeps its thickness.
        sprite->SetBorder({8, 8, 8, 8});
        return sprite;
    }

    void Interface() {
        canvasObject = GameObject::CreateWithRectTransform("Canvas");
        canvasObject->AddComponent<Canvas>();
        CanvasUpdate::PerformUpdate();
        // The panel: a wide rounded square with a soft vertical gradient.
        const auto panel = Element("Panel", {780, 170}, {0, -155});
        const auto panelShape = panel->AddComponent<KSquircleUI>();
        panelShape->Power(0.12f);
        panelShape->Details(96);
        panelShape->SetColor(Hex(0x23304f));
        const auto panelGradient = panel->AddComponent<Korvane::Sorvel::UI::UIGradientLegacy>();
        panelGradient->SetStartColor(Hex(0xc8d2ff));
        panelGradient->SetEndColor(Hex(0x8090c0));

        const float size = 84, step = 96;
        // Centres eight slots on the panel: slot 0 lies at 96 * -3.5 = -336 and slot 7 at 336.
        // With half an element, 42, the row ends at 378, inside the panel's half width of 390, and
        // 12 units separate neighbours.
        const auto at = [&](int slot) { return Vector2{step * (static_cast<float>(slot) - 3.5f), 0}; };

        const auto circle = Element("Circle", {size, size}, at(0), panel);
        const auto disc = circle->AddComponent<UICircle>();
        disc->SetColor(Hex(0xff9f1c));
        disc->smoothBorderSize = 1.5f;
        const auto ring = circle->AddComponent<Korvane::UI::UIOutline2>();
        ring->outlineSize = 4;
        ring->SetEffectDistance({0, 0});
        ring->SetEffectColor(Hex(0x141a2e, 0.9f));

        const auto rounded = Element("Rounded", {size, size}, at(1), panel);
        rounded->AddComponent<KSquircleUI>()->Details(64);
        const auto rainbow = rounded->AddComponent<Korvane::UI::UIGradient>();
        rainbow->angle = 45;
        rainbow->gradient.SetKeys({{Hex(0xffe066), 0}, {Hex(0xf15bb5), 0.5f}, {Hex(0x4cc9f0), 1}}, {{1, 0}, {1, 1}});
        // The keys were changed on the gradient field itself and not through a setter of the
        // component, so the component is asked to refresh explicitly.
        rainbow->Refresh();

        const auto spiral = Element("Spiral", {size, size}, at(2), panel);
        const auto spiralLine = spiral->AddComponent<KLineUI>();
        std::vector<Vector2> turns;
        // The parameter t runs from 0 to 1 in 40 steps. The angle reaches 4 * pi, two full turns,
        // while the radius grows with t to 44, slightly past the element's half size of 42.
        for (int i = 0; i <= 40; ++i) {
            const float t = static_cast<float>(i) / 40;
            const float angle = t * 4 * 3.14159f;
            turns.push_back({std::cos(angle) * 44 * t, std::sin(angle) * 44 * t});
        }
        spiralLine->SetColor(Hex(0x80ed99));
        spiralLine->smooth = 3;
        spiralLine->SetPoints(turns);
        spiralLine->Thickness(5);
        spiralLine->optimizeMesh = MeshBuilderBase::MeshOptimization::OptimizeVertices;

        const auto heart = Element("Heart", {size, size}, at(3), panel);
        const auto heartShape = heart->AddComponent<MeshUI>();
        heartShape->SetColor(Hex(0xff4f6d));
        heartShape->meshAsset(MeshAsset::Find("Heart"));
        const auto heartShadow = heart->AddComponent<ShadowMeshEffect>();
        heartShadow->offset = {3, -5};
        heartShadow->smooth = 3;
        heartShadow->Color({0, 0, 0, 0.5f});
        // Takes the last slot although it is created before the elements of slots 4 to 6; position
        // comes from the slot number, not from the order of creation.
        const auto shield = Element("Shield", {size, size}, at(7), panel);
        const auto shieldShape = shield->AddComponent<MeshUI>();
        shieldShape->SetColor(Hex(0x4cc9f0));
        shieldShape->meshAsset(MeshAsset::Find("Shield"));
        const auto shieldLine = shield->AddComponent<OutlineMeshEffect>();
        shieldLine->order = MeshEffectOrder::Above;
        shieldLine->lineWidth = 3;
        shieldLine->lineOffset = 3;
        shieldLine->Color(Color::white());

        const auto mesh = Element("Mesh", {size, size}, at(4), panel);
        auto hexagon = std::make_shared<Mesh>();
        // Vertex 0 is the centre and 1 to 6 are the corners, starting at 30 degrees. Triangle i
        // joins 0, 1 + i and 1 + (i + 1) % 6; the remainder makes the last one (0, 6, 1) and
        // closes the fan.
        std::vector<Vector3> corners{{0, 0, 0}};
        std::vector<int> fan;
        for (int i = 0; i < 6; ++i) {
            const float angle = 3.14159f / 6 + 3.14159f * static_cast<float>(i) / 3;
            corners.push_back({std::cos(angle), std::sin(angle), 0});
            fan.insert(fan.end(), {0, 1 + i, 1 + (i + 1) % 6});
        }
        hexagon->SetVertices(corners);
        hexagon->SetTriangles(fan);
        const auto hexagonGraphic = mesh->AddComponent<UIMesh>();
        hexagonGraphic->SetMesh(hexagon);
        hexagonGraphic->SetColor(Hex(0x2ec4b6));
        const auto shade = mesh->AddComponent<Korvane::Sorvel::UI::UIGradientLegacy>();
        shade->SetEndColor(Hex(0x1b6f68));

        const auto sparkles = Element("Sparkles", {size, size}, at(5), panel);
        const auto system = sparkles->AddComponent<ParticleSystem>();
        // This object is active from the start, unlike the one in Sparks(), so the system is
        // stopped before it is configured to keep particles with default settings out of the
        // picture.
        system->Stop();
        system->startSpeed = {10, 40};
        system->startSize = {5, 13};
        system->startLifetime = 2;
        system->startRotation = {0, 45};
        system->shapeRadius = 20;
        system->startColor = Hex(0xffe066);
        system->randomSeed = 5;
        const auto sparkleGraphic = sparkles->AddComponent<UIParticleSystem>();
        // Keeps the graphic from clearing the system's particles when it is enabled, since they
        // are emitted by hand and nothing would replace them.
        sparkleGraphic->clearOnEnable = false;
        system->Emit(40);
        // Well short of the lifetime of 2, so none of the 40 particles has expired when the
        // picture is taken.
        system->Simulate(0.6f);

        // A copy of the circle's own geometry (without the outline its object adds), highlighted by
        // the focus frame over it.
        const auto copy = Element("Copy", {size, size}, at(6), panel);
        // Refers to the circle's graphic made earlier in this method, so the circle has to be
        // built first.
        copy->AddComponent<Korvane::Sorvel::UI::UIInstancer>()->SetSource(disc);
        // Shares the copy's slot and is created after it, so it comes later among the panel's
        // children.
        const auto focus = Element("Focus", {size - 20, size - 20}, at(6), panel);
        const auto focusGraphic = focus->AddComponent<UIFocus>();
        focusGraphic->SetSprite(FrameSprite());
        focusGraphic->extraBorder = 10;
    }

    // Set by Interface() and null until then; Element() falls back on it as the parent.
    std::shared_ptr<GameObject> canvasObject;
    std::filesystem::path previousContent;
};

TEST_F(GalleryTest, TheGalleryMatchesTheStoredReferencePicture) {
    MakeCamera();
    Pieces();
    Lines();
    Squircles();
    const auto comet = Comet();
    // The trail follows the comet's movement from frame to frame, so a frame must run after each
    // of the 41 positions. x goes from -6.9 to 2.1, and y swings between -0.9 and 0.
    for (int frame = 0; frame <= 40; ++frame) {
        const float t = static_cast<float>(frame) / 40;
        comet->transform()->SetPosition({-6.9f + 9.0f * t, -0.45f + 0.45f * std::sin(t * 11), 0});
        Frame();
    }
    // Made only after the comet's loop, so those 41 frames do not age the sparks. Half a second is
    // below the shortest lifetime of 0.8, which keeps all 70 alive.
    Sparks()->Simulate(0.5f);
    Interface();
    Frame();
    // Brings the canvas up to date once more after the last frame, so that the render below draws
    // the finished interface.
    CanvasUpdate::PerformUpdate();
    const auto device = CreateHeadlessDevice(width, height);
    ASSERT_TRUE(device);
    Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    // Saved before anything is compared, so a failing run still leaves its picture in the build
    // folder to be looked at.
    Texture::SavePNG((std::filesystem::path(KMT_BINARY_DIR) / "Gallery.png").string(), width, height, pixels);

    const std::string reference = std::string(KMT_SOURCE_DIR) + "/tests/framework/ui/fixtures/Gallery.png";
    // Merely having the variable set, even to an empty value, rewrites the reference with this
    // run's pixels. The comparison below then checks the picture against itself, so such a run
    // renews the reference and tests little else.
    if (std::getenv("KMT_WRITE_REFERENCE")) Texture::SavePNG(reference, width, height, pixels);
    const auto expected = Texture::LoadPNG(reference);
    ASSERT_TRUE(expected);
    // The loop below reads both pictures with the same coordinates, so the sizes have to agree
    // before it starts.
    ASSERT_EQ(expected->width(), width);
    ASSERT_EQ(expected->height(), height);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The device's pixels form one row-major array: x = 10, y = 2 is at index 2 * 800 + 10
            // = 1610.
            const Color32 a = expected->GetPixel(x, y), b = pixels[static_cast<std::size_t>(y * width + x)];
            // The differences of the three colour channels are added up and alpha is ignored.
            // Being off by 8 in each channel gives 24 and still passes; 25 counts as a differing
            // pixel.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++differing;
        }
    // Edges may fall a pixel either way between rasterisers; the picture must not.
    EXPECT_LE(differing, width * height / 100);
}

} // namespace
