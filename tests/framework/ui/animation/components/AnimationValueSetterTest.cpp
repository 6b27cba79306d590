/*
 * Tests a component that takes an animated number and writes it into a member of a sibling
 * component, which it finds by registered type name and member path. The fixture fills the type
 * registry and the accessors of a small test component, and each test then attaches a setter,
 * enables it and runs frames. One test drives it through an animation clip, the other by hand.
 * Conversion between floats, bytes and colours is checked apart from any object, through the
 * static functions.
 */
#include "framework/ui/animation/components/AnimationValueSetter.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/animation/AnimationTypes.h"

#include "tests/framework/ui/animation/AnimationFixture.h"

#include <cstdint>

namespace {

using Korvane::AnimationValueSetter;

/// A component with a byte and a nested colour, as content components have.
class Gauge : public Engine::Component {
public:
    // Starts at a value other than zero, so that reading 7 back shows the member itself was
    // reached.
    std::uint8_t level = 7;
    Engine::Color32 tint;
};

// AnimatedMembers is static, so it is emptied both before and after each test; accessors left by
// one test would otherwise be visible to the next.
class AnimationValueSetterTest : public AnimationTesting::AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        Korvane::AnimatedMembers::Clear();
        auto& registry = Korvane::TypeRegistry::Instance();
        registry.Register<Engine::Component>("Engine.Component");
        registry.Register<Engine::Behaviour, Engine::Component>("Engine.Behaviour");
        registry.Register<Engine::Renderer, Engine::Behaviour>("Engine.Renderer");
        registry.Register<Engine::SpriteRenderer, Engine::Renderer>("Engine.SpriteRenderer");
        registry.Register<Gauge, Engine::Component>("Tests.Gauge");
        Korvane::RegisterAnimationTypes();
        // The accessors hand over whole values: a getter returning a copy and a setter taking the
        // new one. For the colour this means that one channel can change only by reading the
        // colour, altering it and writing it all back.
        Korvane::AnimatedMembers::Register<Gauge, std::uint8_t>(
            "level", [](const Gauge& gauge) { return gauge.level; },
            [](Gauge& gauge, std::uint8_t value) { gauge.level = value; });
        Korvane::AnimatedMembers::Register<Gauge, Engine::Color32>(
            "tint", [](const Gauge& gauge) { return gauge.tint; },
            [](Gauge& gauge, Engine::Color32 value) { gauge.tint = value; });
    }
    void TearDown() override {
        Korvane::AnimatedMembers::Clear();
        AnimationFixture::TearDown();
    }
    // Builds the setter outside the object and fills in component and path before AddComponent,
    // because the target is looked up as the setter wakes. Attached first and filled in later, it
    // would wake with nothing to find.
    static std::shared_ptr<AnimationValueSetter> Setter(const std::shared_ptr<Engine::GameObject>& object,
                                                        std::string component, std::vector<std::string> path) {
        const auto setter = std::make_shared<AnimationValueSetter>();
        setter->targetComponent = std::move(component);
        setter->path = std::move(path);
        object->AddComponent(setter);
        return setter;
    }
};

TEST_F(AnimationValueSetterTest, FloatsBecomeBytesRoundedUpAndColoursConvertBothWays) {
    struct Case {
        float value;
        std::uint8_t stored;
    };
    // A byte is the float times 255: 0.5 gives 127.5 and is stored as 128, 0.1 gives 25.5 and is
    // stored as 26. Inputs outside 0 to 1 are clamped, so -1 ends at 0 and 2 at 255.
    const Case cases[] = {{0.5f, 128}, {0, 0}, {1, 255}, {-1, 0}, {2, 255}, {0.1f, 26}};
    for (const Case& test : cases)
        EXPECT_EQ(std::any_cast<std::uint8_t>(AnimationValueSetter::Convert(test.value, typeid(std::uint8_t))),
                  test.stored)
            << test.value;
    // The way back divides by 255: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(std::any_cast<float>(AnimationValueSetter::Convert(std::uint8_t{51}, typeid(float))), 0.2f);
    EXPECT_EQ(
        std::any_cast<Engine::Color32>(AnimationValueSetter::Convert(Engine::Color::red(), typeid(Engine::Color32))),
        (Engine::Color32{255, 0, 0, 255}));
    // The result still holds an int although a float was asked for; had it been converted, this
    // any_cast would throw.
    EXPECT_EQ(std::any_cast<int>(AnimationValueSetter::Convert(3, typeid(float))), 3) << "others pass unchanged";
    using Kind = AnimationValueSetter::ValueType;
    // A byte is animated through the float value, while a plain int has no animatable kind.
    EXPECT_EQ(AnimationValueSetter::GetValueType(typeid(std::uint8_t)), Kind::Float);
    EXPECT_EQ(AnimationValueSetter::GetValueType(typeid(bool)), Kind::Bool);
    EXPECT_EQ(AnimationValueSetter::GetValueType(typeid(Engine::Color32)), Kind::Color);
    EXPECT_EQ(AnimationValueSetter::GetValueType(typeid(int)), Kind::None);
}

TEST_F(AnimationValueSetterTest, StartsOffIsSwitchedOnByItsClipAndWritesIntoNestedMembers) {
    const auto object = Engine::GameObject::Create();
    const auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    const auto setter = Setter(object, "Engine.SpriteRenderer", {"color", "a"});
    EXPECT_FALSE(setter->enabled()) << "it switches itself off when it wakes";
    EXPECT_TRUE(setter->isInitialized);
    int raised = 0;
    setter->onSetValue.Add([&] { ++raised; });

    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(1);
    // Holds 1 from the first key on, so the first sampled frame switches the setter on.
    clip->AddCurve("", "enabled", Engine::AnimationCurve({{0, 1, 0, 0, Engine::KeyInterpolation::Constant}}));
    // Falls in a straight line from 1 to 0 over one second, so after two frames of 0.25 s the
    // value is 0.5.
    clip->AddCurve("", "valueFloat",
                   Engine::AnimationCurve({{0, 1, 0, 0, Engine::KeyInterpolation::Linear},
                                           {1, 0, 0, 0, Engine::KeyInterpolation::Linear}}));
    const auto animator = Animator({{"Fade", false, clip}}, object);
    animator->Play("Fade");
    Frame(0.25f);
    EXPECT_TRUE(setter->enabled());
    Frame(0.25f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color().r, 1) << "the other channels of the colour stay";
    // The exact number of writes is left open; what counts is that it stops growing once the
    // animator no longer changes the value.
    const int afterWrites = raised;
    EXPECT_GE(afterWrites, 1);
    animator->Stop();
    Frame(0.25f);
    EXPECT_EQ(raised, afterWrites) << "an unchanged value is not written again";
}

TEST_F(AnimationValueSetterTest, BytesAndColoursOfOwnComponentsAndBrokenPathsSwitchOff) {
    const auto object = Engine::GameObject::Create();
    const auto gauge = object->AddComponent<Gauge>();
    const auto level = Setter(object, "Tests.Gauge", {"level"});
    EXPECT_EQ(std::any_cast<std::uint8_t>(level->GetRealValue()), 7);
    // No clip is involved here, so the test does what the enabled curve does elsewhere.
    level->SetEnabled(true);
    level->valueFloat = 0.5f;
    Frame();
    EXPECT_EQ(gauge->level, 128);

    const auto tint = Setter(object, "Tests.Gauge", {"tint", "g"});
    tint->SetEnabled(true);
    tint->valueFloat = 1;
    Frame();
    EXPECT_EQ(gauge->tint, (Engine::Color32{0, 255, 0, 255}));

    // Three ways to miss the target: a type that was never registered, a member without accessors,
    // and an empty path. Each setter is enabled by hand, must be off again after one frame, and
    // reports an empty value instead of throwing.
    for (const auto& [component, path] : {std::pair<std::string, std::vector<std::string>>{"Tests.Missing", {"level"}},
                                          {"Tests.Gauge", {"nothing"}},
                                          {"Tests.Gauge", {}}}) {
        const auto broken = Setter(object, component, path);
        broken->SetEnabled(true);
        Frame();
        EXPECT_FALSE(broken->enabled()) << component;
        EXPECT_FALSE(broken->isInitialized);
        EXPECT_FALSE(broken->GetRealValue().has_value());
    }
}

} // namespace
