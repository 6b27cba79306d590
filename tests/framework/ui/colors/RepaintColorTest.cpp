/*
 * Checks the colour arithmetic of repainting and the components that apply it. A table first runs
 * TransformColor on plain colours, fixing what each flag does and which flag wins when several are
 * set. The component tests then go through SetColor or a repaint of whole objects. They rest on
 * one distinction: blends start from a remembered first original, while channel replacement starts
 * from the colour present now.
 */
#include "framework/ui/colors/RepaintColor.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldValues.h"
#include "engine/trails/TrailRenderer.h"
#include "engine/ui/sprites/Image.h"
#include "framework/ui/colors/RepaintColorKinds.h"
#include "framework/ui/colors/RepaintExtensions.h"

#include "tests/framework/ui/UIRegistryFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::Color;
using Korvane::Colors::RepaintColor;
using Type = RepaintColor::Type;

// Blends and hue conversion leave small rounding errors, so channels are compared within 1e-5. The
// text names the failing row or step, as four bare numbers would not.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

struct TransformCase {
    std::string name;
    Type type;
    Color original;
    Color incoming;
    Color expected;
};

TEST(RepaintColorTransformTest, EachTypeChangesTheOriginalByItsRule) {
    // Red has alpha 0.5 and green alpha 1, so the result's alpha tells which of the two colours it
    // came from.
    const Color red{1, 0, 0, 0.5f};
    const Color green{0, 1, 0, 1};
    // A grey has no saturation, so changing its hue cannot show.
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // The channels lie below, above and at the end of the range, so the blend's dark half (2ab)
    // and light half (1 - 2(1-a)(1-b)) are both used.
    const Color dark{0.25f, 0.75f, 0, 1};
    const Color light{0.5f, 0.5f, 1, 0.5f};
    // Overlay chooses its half by the original: red 2*0.25*0.5 = 0.25, green 1 - 2*0.25*0.5 =
    // 0.75, blue 2*0*1 = 0. The inverse chooses by the incoming colour, whose blue of 1 gives 1.
    // OverlayNatural's row is the Overlay result with its saturation halved: each channel goes
    // halfway to the highest, 0.75, so 0.25 becomes 0.5 and 0 becomes 0.375. The last rows fix
    // precedence: blends first, then channels, then hue. Alpha counts only beside another flag.
    const std::vector<TransformCase> cases{
        {"RGB keeps the original alpha", Type::RGB, red, green, {0, 1, 0, 0.5f}},
        {"Red and Alpha take those channels only", Type::Red | Type::Alpha, red, green, {0, 0, 0, 1}},
        {"Green and Blue", Type::Green | Type::Blue, red, green, {1, 1, 0, 0.5f}},
        {"RGBA is the incoming colour", Type::RGBA, red, green, green},
        {"HSBA is the incoming colour", Type::HSBA, red, green, green},
        {"HSB keeps the original alpha like RGB", Type::HSB, red, green, {0, 1, 0, 0.5f}},
        {"Hue on a grey stays grey", Type::Hue, grey, {1, 0, 0, 1}, grey},
        {"Hue turns red green", Type::Hue, {1, 0, 0, 1}, green, {0, 1, 0, 1}},
        {"Saturate", Type::Saturate, {1, 0.5f, 0.5f, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {"Brightness", Type::Brightness, {1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 0.25f}, {0.5f, 0, 0, 1}},
        {"Brightness and Alpha",
         Type::Brightness | Type::Alpha,
         {1, 0, 0, 1},
         {0.5f, 0.5f, 0.5f, 0.25f},
         {0.5f, 0, 0, 0.25f}},
        {"Overlay blends the incoming onto the original", Type::Overlay, dark, light, {0.25f, 0.75f, 0, 1}},
        {"OverlayInverse blends the other way", Type::OverlayInverse, dark, light, {0.25f, 0.75f, 1, 1}},
        {"OverlayNatural desaturates by the original's brightness",
         Type::OverlayNatural,
         dark,
         light,
         {0.5f, 0.75f, 0.375f, 1}},
        {"Overlay wins over the other blends", Type::Overlay | Type::OverlayInverse, dark, light, {0.25f, 0.75f, 0, 1}},
        {"a blend wins over channels", Type::OverlayInverse | Type::RGBA, dark, light, {0.25f, 0.75f, 1, 1}},
        {"channels win over hue", Type::Red | Type::Hue, red, green, {0, 0, 0, 0.5f}},
        {"Alpha alone keeps the original", Type::Alpha, red, green, red},
        {"no flags keeps the original", Type::None, red, green, red},
    };
    for (const TransformCase& row : cases)
        ExpectColor(RepaintColor::TransformColor(row.type, row.original, row.incoming), row.expected, row.name);
}

TEST(RepaintColorTransformTest, TypesReadFromNumbersAndFlagNames) {
    // Starts at a value that the successful parses below do not give, so each of them must really
    // write the result.
    Type type = Type::RGB;
    EXPECT_TRUE(RepaintColor::ParseType("128", type));
    EXPECT_EQ(type, Type::Overlay);
    EXPECT_TRUE(RepaintColor::ParseType("Red|Alpha", type));
    EXPECT_EQ(type, Type::Red | Type::Alpha);
    EXPECT_TRUE(RepaintColor::ParseType("HSBA", type));
    EXPECT_EQ(type, Type::HSBA);
    // An empty text, a trailing separator, an unknown name, a negative number and a number with
    // letters after it are each refused as a whole.
    for (const char* bad : {"", "Red|", "Purple", "-1", "12x"}) {
        // Set again for each text, so the check below shows that a failed parse leaves the
        // caller's value alone.
        type = Type::RGB;
        EXPECT_FALSE(RepaintColor::ParseType(bad, type)) << bad;
        EXPECT_EQ(type, Type::RGB) << bad;
    }
}

// A shape-like part that keeps its colour in bytes.
class ByteTarget : public Engine::Component, public Korvane::Colors::IRepaint32Target {
public:
    Engine::Color32 Color() const override { return colour; }
    void Color(Engine::Color32 value) override { colour = value; }
    // Opaque white at first, so any repaint in the test changes it visibly.
    Engine::Color32 colour{255, 255, 255, 255};
};

class RepaintKindTest : public UITesting::RegistryFixture {};

TEST_F(RepaintKindTest, BlendingStartsEachTimeFromTheFirstOriginal) {
    const auto object = Engine::GameObject::Create();
    const auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->SetColor({0.25f, 0.75f, 0, 1});
    const auto repaint = object->AddComponent<Korvane::Colors::SpriteColorRepaint>();
    repaint->type = Type::Overlay;
    // Nothing is remembered until the first blend, so the colour set on the sprite above becomes
    // the original.
    EXPECT_FALSE(repaint->remembered());
    // Overlaying black on {0.25, 0.75, 0} gives 2*0.25*0 = 0 for red and 1 - 2*0.25*1 = 0.5 for
    // green.
    repaint->SetColor({0, 0, 0, 1});
    ExpectColor(sprite->color(), {0, 0.5f, 0, 1}, "first blend");
    EXPECT_TRUE(repaint->remembered());
    // From the first original red is 2*0.25*1 = 0.5. Starting from the present colour, whose red
    // is 0, it would stay 0, and repeated repaints would drift further from the original.
    repaint->SetColor({1, 0, 0.5f, 1});
    ExpectColor(sprite->color(), {0.5f, 0.5f, 0, 1}, "second blend, from the first original");

    // Channel replacement works on the present colour instead.
    repaint->type = Type::Red;
    // Different from the remembered original in every channel, so the green, blue and alpha that
    // survive show which colour was used.
    sprite->SetColor({0, 0.5f, 0.5f, 0.5f});
    repaint->SetColor({1, 1, 1, 1});
    ExpectColor(sprite->color(), {1, 0.5f, 0.5f, 0.5f}, "red from the present colour");
}

TEST_F(RepaintKindTest, KindsWriteTheirOwnPartAndMissingPartsReadTransparent) {
    const auto object = Engine::GameObject::CreateWithRectTransform();
    const auto image = object->AddComponent<Engine::UI::Image>();
    // Its type is left as it is, and the result below shows that this means RGB: the colour
    // changes and the alpha stays 1.
    const auto graphic = object->AddComponent<Korvane::Colors::GraphicUIColorRepaint>();
    const auto target = object->AddComponent<ByteTarget>();
    const auto targetRepaint = object->AddComponent<Korvane::Colors::RepaintTargetRepaint>();
    targetRepaint->type = Type::RGBA;
    const auto bare = object->AddComponent<Korvane::Colors::SpriteColorRepaint>();
    bare->type = Type::RGBA;

    // One call reaches every repaint component on the object, including the sprite kind that has
    // no sprite renderer to write to.
    Korvane::Colors::RepaintExtensions::Repaint(object, Color{0, 0.5f, 1, 0.25f});
    ExpectColor(image->color(), {0, 0.5f, 1, 1}, "the graphic keeps its alpha under RGB");
    // 0.5 * 255 = 127.5 and 0.25 * 255 = 63.75, so the bytes are rounded to the nearest, giving
    // 128 and 64, and not cut off.
    EXPECT_EQ(target->colour, (Engine::Color32{0, 128, 255, 64}));
    EXPECT_EQ(targetRepaint->target(), target);

    // Without a sprite renderer the kind reads transparent black, so blending starts from it.
    bare->type = Type::Overlay;
    ExpectColor(bare->GetOriginalColor(), Color::clear(), "missing part");
    // Nothing to compare here: the call only has to return without a renderer to write to.
    bare->SetColor(Color::white());
}

TEST_F(RepaintKindTest, ParticlesTakeTheStartColourAndTrailsBlendEachEndFromItsOwnOriginal) {
    const auto object = Engine::GameObject::Create();
    const auto system = object->AddComponent<Engine::ParticleSystem>();
    system->playOnAwake = false;
    system->startColor = {1, 1, 1, 0.5f};
    object->AddComponent<Korvane::Colors::ParticlesColorRepaint>();
    const auto trail = object->AddComponent<Engine::TrailRenderer>();
    // The ends have different colours and alphas, so mixing up their originals would show in the
    // checks.
    trail->startColor = {0.25f, 0.75f, 0, 1};
    trail->endColor = {0.75f, 0.25f, 1, 0};
    const auto trailRepaint = object->AddComponent<Korvane::Colors::TrailColorRepaint>();
    trailRepaint->type = Type::Overlay;

    // The end colour's red is 1 - 2*0.25*1 = 0.5, its green 2*0.25*0 = 0, and its blue of 1 stays
    // 1 under any overlay.
    Korvane::Colors::RepaintExtensions::Repaint(object, Color{0, 0, 0, 1});
    ExpectColor(system->startColor, {0, 0, 0, 0.5f}, "particles: RGB keeps the start alpha");
    ExpectColor(trail->startColor, {0, 0.5f, 0, 1}, "trail start, first blend");
    ExpectColor(trail->endColor, {0.5f, 0, 1, 0}, "trail end, first blend");
    EXPECT_TRUE(trailRepaint->bRemembered);
    // Again counted from the first originals: the end's red is 1 - 2*0.25*0 = 1, where the present
    // 0.5 is already the result of the black blend.
    Korvane::Colors::RepaintExtensions::Repaint(object, Color{1, 0, 0.5f, 1});
    ExpectColor(trail->startColor, {0.5f, 0.5f, 0, 1}, "trail start, from its first original");
    ExpectColor(trail->endColor, {1, 0, 1, 0}, "trail end, from its first original");
    // A trail has two originals, so they cannot be read through this single colour and must be
    // checked on the ends themselves.
    ExpectColor(trailRepaint->GetOriginalColor(), Color::clear(), "a trail reads transparent black");

    // Channel replacement works on each end's present colour.
    trailRepaint->type = Type::RGB;
    trailRepaint->SetColor({0, 0, 1, 1});
    ExpectColor(trail->startColor, {0, 0, 1, 1}, "trail start keeps its alpha");
    ExpectColor(trail->endColor, {0, 0, 1, 0}, "trail end keeps its alpha");

    // Without their engine parts both kinds write nothing and read transparent black.
    const auto bare = Engine::GameObject::Create();
    const auto particles = bare->AddComponent<Korvane::Colors::ParticlesColorRepaint>();
    bare->AddComponent<Korvane::Colors::TrailColorRepaint>()->type = Type::Overlay;
    // The trail kind is set to blend, so the path that remembers originals is also tried without a
    // trail.
    Korvane::Colors::RepaintExtensions::Repaint(bare, Color::red());
    ExpectColor(particles->GetOriginalColor(), Color::clear(), "no particle system");
}

TEST_F(RepaintKindTest, ObjectTreesAreRepaintedInactiveChildrenIncluded) {
    const auto root = Engine::GameObject::Create();
    const auto child = Engine::GameObject::Create();
    child->transform()->SetParent(root->transform());
    child->SetActive(false);
    const auto sprite = child->AddComponent<Engine::SpriteRenderer>();
    child->AddComponent<Korvane::Colors::SpriteColorRepaint>()->type = Type::RGBA;
    Korvane::Colors::RepaintExtensions::Repaint(root, Color::red());
    EXPECT_EQ(sprite->color(), Color::red());
    // An object without repaint components and a null object are both accepted. The test only
    // needs the calls to return.
    Korvane::Colors::RepaintExtensions::Repaint(Engine::GameObject::Create(), Color::red());
    Korvane::Colors::RepaintExtensions::Repaint(nullptr, Color::red());
}

TEST_F(RepaintKindTest, TemplatesNameTheType) {
    // The component belongs to no object, as reading its type from fields needs none.
    Korvane::Colors::SpriteColorRepaint repaint;
    Engine::FieldValues fields;
    fields.Set("repaintType", "Hue|Saturate");
    repaint.SetFields(fields);
    EXPECT_EQ(repaint.type, Type::Hue | Type::Saturate);
    fields.Set("repaintType", "nonsense");
    repaint.SetFields(fields);
    EXPECT_EQ(repaint.type, Type::Hue | Type::Saturate) << "an unreadable type keeps the earlier one";
}

} // namespace
