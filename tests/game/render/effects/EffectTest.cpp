/*
 * Follows effects from emission to the return of their body to the pool, using small templates
 * registered in code. An emission finds the template by name, runs whatever behaviours suit the
 * body and stays alive until the last of them ends; with none, it is over before the call returns.
 * The tests step frames by hand, and the fixture's error list tells a quiet end from a failed
 * behaviour. Later tests cover tinting through the field's palette and the event lists that
 * animations raise by index.
 */
#include "game/render/effects/Effect.h"

#include "tests/game/render/EffectFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/core/values/KRandom.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/render/effects/AnimationEvent.h"
#include "game/render/providers/AnimatorEffectLogicProvider.h"
#include "game/render/providers/RepaintEffectLogicProvider.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace RenderTest;
using KMatchThree::Core::AnimatorEffectLogicProvider;

// A behaviour of the tests' own that fails in its second step, on bodies named "Throws".
class ThrowingProvider final : public Korvane::Effects::IEffectLogicProvider {
public:
    // Matching on the body's name keeps this behaviour away from the other templates here, even
    // while its type is registered.
    bool IsSuitable(const EffectBody& body) const override { return body.gameObject()->name() == "Throws"; }
    Korvane::Enumerator Logic(std::shared_ptr<Korvane::ContentManager::LiveContext>,
                              std::shared_ptr<const EffectCallbacks>, std::shared_ptr<Effect>) const override {
        // The first step ends here without trouble, so the emission succeeds and the exception
        // comes only when a later frame resumes the routine.
        co_yield nullptr;
        throw std::runtime_error("behaviour failed");
    }
};

class EffectTest : public EffectFixture {};

TEST_F(EffectTest, AnEffectWithoutSuitableBehaviourIsKilledAtOnceAndItsBodyPooled) {
    RegisterBodies({EffectTemplate("Plain")});
    const auto effect = Effect::Emit(field, "Plain", {1, 2});
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->IsAlive());
    // The body is already parked when the emission returns; no frame has been stepped.
    EXPECT_EQ(Korvane::Reserve::Count(), 1u);
    const auto parked =
        Korvane::Reserve::AllByReference(Korvane::ContentManager::AssetManager::GetPrefab<EffectBody>("Plain"));
    ASSERT_EQ(parked.size(), 1u);

    // The next effect of the asset takes the pooled body back.
    const auto again = Effect::Emit(field, "Plain", {0, 0});
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsAlive());
    // The reserve holds the very same single body as before, so it was taken out and put back. A
    // newly made body would show up as a different or a second entry.
    EXPECT_EQ(Korvane::Reserve::AllByReference(Korvane::ContentManager::AssetManager::GetPrefab<EffectBody>("Plain")),
              parked);
    EXPECT_TRUE(errors.empty());
}

// An effect's headings and speeds are only seen: its generator comes from the display stream, so
// the general simulation, which emits effects, leaves the rules' stream where the fast one does.
TEST_F(EffectTest, AnEffectDrawsFromTheDisplayStreamNotTheMainOne) {
    RegisterBodies({EffectTemplate("Plain")});
    // Both streams are noted before the emission, so the comparison covers the making of the
    // effect's generator as well as the draw from it.
    const std::int64_t main = Korvane::Utilities::KRandom::main()->last();
    const std::int64_t display = Korvane::Utilities::KRandom::display()->last();
    const auto effect = Effect::Emit(field, "Plain", {1, 2});
    ASSERT_TRUE(effect);
    ASSERT_TRUE(effect->randomIfCreated());
    effect->random()->Next();
    EXPECT_EQ(Korvane::Utilities::KRandom::main()->last(), main);
    EXPECT_NE(Korvane::Utilities::KRandom::display()->last(), display);
}

TEST_F(EffectTest, NamesWithoutAnEffectBodyGiveNone) {
    Engine::TemplateObject plainBody = Body("NotAnEffect");
    RegisterBodies({EffectTemplate("Spark"), plainBody});
    // Three different refusals: an empty name, a name that was never registered, and a registered
    // body that is not an effect. Each gives a null effect, so callers have to check the result.
    EXPECT_FALSE(Effect::Emit(field, "", {0, 0}));
    EXPECT_FALSE(Effect::Emit(field, "Missing", {0, 0}));
    EXPECT_FALSE(Effect::Emit(field, "NotAnEffect", {0, 0}));
    // The plain form makes the item but starts nothing.
    const auto loose = Effect::Emit("Spark", {3, 4}, nullptr);
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->body);
    EXPECT_EQ(loose->position(), Engine::Vector2(3, 4));
}

TEST_F(EffectTest, TheEffectLivesUntilItsLastBehaviourEnds) {
    // At 0.05 s a frame, the 0.25 s clip takes five frames.
    RegisterBodies({EffectTemplate("Flash", {Animator({{"Start", 0.25f}})})});
    const auto effect = Effect::Emit(field, "Flash", {0, 0});
    ASSERT_TRUE(effect && effect->IsAlive());
    int frames = 0;
    // The cap on frames turns an effect that never ends into a failed check instead of an endless
    // loop.
    while (effect->IsAlive() && frames < 100) {
        Frame(0.05f);
        ++frames;
    }
    // The clip ends in the fifth frame's sample; the effect ends with the next step of its routine.
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 7);
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(EffectTest, AFailingBehaviourEndsAloneAndTheEffectStillEnds) {
    Korvane::TypeRegistry::Instance().Register<ThrowingProvider, Korvane::Effects::IEffectLogicProvider>(
        "Test.ThrowingProvider");
    // The reset comes after the registration, so that providers gathered from here on can include
    // the new type.
    EffectBody::ResetLogicProviders();
    // The animator gives the body a second, healthy behaviour of 0.2 s. It keeps the effect alive
    // after the other one has thrown.
    RegisterBodies({EffectTemplate("Throws", {Animator({{"Start", 0.2f}})})});
    const auto effect = Effect::Emit(field, "Throws", {0, 0});
    ASSERT_TRUE(effect && effect->IsAlive());
    // The emission ran the first step of each behaviour, so this frame brings the second one, in
    // which the exception is thrown.
    Frame(0.05f);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(effect->IsAlive()) << "the clip still plays";
    for (int frame = 0; frame < 10 && effect->IsAlive(); ++frame) Frame(0.05f);
    EXPECT_FALSE(effect->IsAlive());
    // Still one error after all the further frames: the failed routine was not resumed, and the
    // clip's end added nothing.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EffectTest, TheFirstRecordOfATypeWins) {
    // A record's number picks a clip from this list by position: 0 is "Short" and 1 is "Long".
    Engine::TemplateComponent info{"Korvane.Effects.AnimatorEffectInfo", {{"aniClips", "Short,Long"}}};
    RegisterBodies({EffectTemplate("Pick", {Animator({{"Short", 0.05f}, {"Long", 1.0f}}), info})});
    // The records ask for clips 1 and 0, in that order. Finding "Long" proves that the first one
    // counted; had the last one won, the state would show "Short".
    const auto effect = Effect::Emit(field, "Pick", {0, 0},
                                     Records(std::make_shared<AnimatorEffectLogicProvider::Callback>(1),
                                             std::make_shared<AnimatorEffectLogicProvider::Callback>(0)));
    ASSERT_TRUE(effect && effect->IsAlive());
    const auto animator = effect->body->gameObject()->GetComponent<Korvane::ContentAnimator>();
    ASSERT_TRUE(animator->state());
    EXPECT_EQ(animator->state()->clip.name, "Long");
}

TEST_F(EffectTest, BehavioursThatNeedRecordsEndQuietlyWithoutThem) {
    Engine::TemplateObject line;
    line.name = "Line";
    line.components.push_back({"Korvane.Shapes.KLine2D", {}});
    // Several behaviours suit this body at once, and each has to give up without an error. The
    // animator info names a clip, but the body has no animator to play it.
    RegisterBodies({EffectTemplate("NeedsRecords",
                                   {{"Korvane.Effects.NodeEffectTag", {}},
                                    {"Korvane.Effects.FeedLineEffectTag", {}},
                                    {"Korvane.Effects.FlyEffectInfo", {}},
                                    {"Korvane.Effects.AnimatorEffectInfo", {{"aniClips", "Missing"}}},
                                    {"Korvane.Effects.SlotHighlighterEffectTag", {}}},
                                   {line})});
    const auto effect = Effect::Emit(field, "NeedsRecords", {0, 0});
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->IsAlive());
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EffectTest, TheBoardSeamPlaysTintedEffectsWithThePaletteColour) {
    Engine::TemplateObject sprite;
    sprite.name = "Sprite";
    sprite.components.push_back({"Engine.SpriteRenderer", {}});
    sprite.components.push_back({"Korvane.Colors.SpriteColorRepaint", {}});
    // The clip is there to keep the effect alive. Without a behaviour the body would go back to
    // the pool before its renderer could be read.
    RegisterBodies({EffectTemplate("Burst", {Animator({{"Start", 0.5f}})}, {sprite})});
    auto palette = Palette("Palette", 4);
    // The tint is looked up in the field's content, so the palette has to be added before the
    // emission. Colour ID 2 then stands for palette entry 2.
    field->AddContent(palette);

    const auto object = KMatchThree::Core::ContentEffects::EmitTinted(
        field, "Burst", {0.35f, 0.35f}, KMatchThree::Core::ItemColorInfo(KMatchThree::Core::ItemColor::Known, 2));
    ASSERT_TRUE(object);
    // Passing true includes inactive children in the search.
    const auto renderer = object->GetComponentInChildren<Engine::SpriteRenderer>(true);
    const Engine::Color expected = palette->Get(2);
    EXPECT_EQ(renderer->color().r, expected.r);
    EXPECT_EQ(renderer->color().g, expected.g);
    EXPECT_FALSE(KMatchThree::Core::ContentEffects::Emit(field, "Unknown", {0, 0}));
    EXPECT_TRUE(KMatchThree::Core::ContentEffects::Emit(field, "Burst", {0, 0}));
}

TEST_F(EffectTest, ATintedEffectShowsThePicturesOfItsColourID) {
    // The process number in the folder name keeps test runs that share the build folder from
    // overwriting each other's pictures.
    const auto folder = std::filesystem::path(KMT_BINARY_DIR) / ("EffectTest_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : {"shard0", "shard2"})
        Engine::Texture::SavePNG((folder / (std::string(name) + ".png")).string(), 1, 1,
                                 {Engine::Color32{9, 9, 9, 255}});
    Engine::Texture::SetFolder(folder.string());
    Engine::TemplateObject shard;
    shard.name = "Shard";
    shard.components.push_back({"Engine.SpriteRenderer", {}});
    // The number before the colon is the colour ID, not the place in the list. ID 2 is found in
    // the second entry, "sprites.1", and gives shard2; taking the ID as a position would run past
    // the two entries.
    shard.components.push_back(
        {"KMatchThree.Core.SetSpriteRepaint", {{"sprites.0", "0:shard0"}, {"sprites.1", "2:shard2"}}});
    RegisterBodies({EffectTemplate("Shards", {Animator({{"Start", 0.5f}})}, {shard})});
    field->AddContent(Palette("Palette", 4));

    const auto object = KMatchThree::Core::ContentEffects::EmitTinted(
        field, "Shards", {0.35f, 0.35f}, KMatchThree::Core::ItemColorInfo(KMatchThree::Core::ItemColor::Known, 2));
    ASSERT_TRUE(object);
    const auto renderer = object->GetComponentInChildren<Engine::SpriteRenderer>(true);
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(renderer->sprite()->texture()->name(), "shard2");
    // The texture folder is a static setting that outlives the test, so it is changed before the
    // directory it points to is deleted.
    Engine::Texture::SetFolder("");
    std::filesystem::remove_all(folder);
}

TEST(AnimationEventTest, OnlyIndicesOfItsListsRaiseAnything) {
    Korvane::Effects::AnimationEvent events;
    events.emit.resize(2);
    std::vector<int> raised;
    events.emit[0].Add([&raised] { raised.push_back(0); });
    events.emit[1].Add([&raised] { raised.push_back(1); });
    // Of the five indices only 1 and 0 lie within the two lists. The others, below and above the
    // range, are ignored, and the handlers run in calling order, which gives {1, 0}.
    for (int index : {-1, 1, 2, 0, 5}) events.EmitAnimationEvent(index);
    EXPECT_EQ(raised, (std::vector<int>{1, 0}));
}

} // namespace
