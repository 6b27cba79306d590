/*
 * Loads effect templates from the content folder, plays them on a field and judges them by the
 * pixels of a 240 by 240 headless device. Set-up registers the templates as assets, then adds a
 * camera, the device and a two-colour palette; each test emits an effect, steps frames of 1/60 s
 * and draws some of them. Brightness and colour are counted per picture and mostly compared as a
 * peak over the run, since the effects grow and fade. Frame caps end every waiting loop, and the
 * fixture's error list is checked in most tests.
 */
#include "game/render/effects/Effect.h"

#include "tests/game/render/EffectFixture.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "framework/serialization/text/TemplateReader.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/slots/Slot.h"
#include "game/render/providers/EffectTargetProvider.h"
#include "game/render/providers/FlyEffectLogicProvider.h"
#include "game/render/providers/LinedExplosionLogicProvider.h"
#include "game/render/providers/NodeEffectInterpolator.h"
#include "game/render/providers/SlotHighlighterLogicProvider.h"

#include <cstdlib>

namespace {

using namespace RenderTest;
using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

// The effects the game ships, from the build's content folder, drawn on a small headless screen. With
// KMT_EFFECT_SHOTS set to a folder, every drawn frame is also written there as a picture.
class ShippedEffectsTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        content = std::filesystem::path(KMT_BINARY_DIR) / "content";
        Engine::ApplicationPaths::SetContentFolder(content);
        std::vector<Korvane::ContentManager::AssetManager::Item> assets;
        for (const char* name : {"ChipDestroy", "ScorePopup", "LineWave", "SlotHighlight", "NodeSpark", "JumpFly"}) {
            // The template is loaded under the same short name that its asset gets, which is the
            // name the tests emit by. A failed load stops the set-up, and the test body is then
            // skipped.
            const std::string path = std::string("Templates/Effects/") + name + ".ks";
            ASSERT_TRUE(Korvane::Serialization::TemplateReader::LoadFile(content / path, name)) << name;
            assets.push_back({name, path});
        }
        // The new manager replaces the current one, so the loop above has to finish its list
        // first: the list is moved into the manager here.
        Korvane::ContentManager::AssetManager::Reset(
            std::make_shared<Korvane::ContentManager::AssetManager>(std::move(assets)));
        const auto eye = Engine::GameObject::Create("Camera");
        eye->transform()->SetPosition({1.05f, 1.05f, -10});
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(1.2f);
        camera->SetBackgroundColor(Engine::Color(0.08f, 0.1f, 0.2f, 1));
        // The resolution is global, so the old size is kept for TearDown to put back. The screen
        // and the device then get the same size, 240 by 240.
        screenWidth = Engine::Screen::width();
        screenHeight = Engine::Screen::height();
        Engine::Screen::SetResolution(240, 240);
        device = Engine::CreateHeadlessDevice(240, 240);
        palette = std::make_shared<ItemColorPalette>();
        // Entry 0 is a red and entry 1 a blue. Tests that count reddish pixels use colour ID 0.
        palette->colors = {Engine::Color(0.95f, 0.25f, 0.3f, 1), Engine::Color(0.3f, 0.6f, 1.0f, 1)};
        field->AddContent(palette);
        Frame(1.0f / 60);
    }

    void TearDown() override {
        // Runs before the base class takes its own set-up down, the reverse of the order in SetUp.
        Engine::Screen::SetResolution(screenWidth, screenHeight);
        EffectFixture::TearDown();
    }

    // Renders the current state without advancing time, so drawing more or fewer frames does not
    // change how an effect runs. The index goes into the picture's name; tests pass the frame
    // number, which keeps the pictures of one run apart.
    std::vector<Engine::Color32> Draw(const std::string& name, int index) {
        Engine::Graphics::RenderScreen(*device);
        auto pixels = device->ReadPixels();
        if (const char* folder = std::getenv("KMT_EFFECT_SHOTS"))
            Engine::Texture::SavePNG(std::string(folder) + "/" + name + "-" + std::to_string(index) + ".png",
                                     device->width(), device->height(), pixels);
        return pixels;
    }

    // Counts pixels in which red is strong and also well above green. The palette's red is about
    // (242, 64, 76) and passes, since 242 is more than 64 + 60. White fails on the difference, and
    // the dark blue background, with red near 20, fails the first test.
    static int Reddish(const std::vector<Engine::Color32>& pixels) {
        int count = 0;
        for (const auto& pixel : pixels)
            if (pixel.r > 150 && pixel.r > pixel.g + 60) ++count;
        return count;
    }

    std::filesystem::path content;
    int screenWidth = 0;
    int screenHeight = 0;
    std::shared_ptr<Engine::Camera> camera;
    std::unique_ptr<Engine::GraphicsDevice> device;
    std::shared_ptr<ItemColorPalette> palette;
};

TEST_F(ShippedEffectsTest, ADestroyedChipFlashesInItsColourAndGoes) {
    const auto object = ContentEffects::EmitTinted(field, "ChipDestroy", Slot::PositionOf(int2(1, 1)),
                                                   ItemColorInfo(ItemColor::Known, 0));
    ASSERT_TRUE(object);
    int frames = 0, mostRed = 0;
    // The emission returns the body's object, not the effect. The body becomes inactive once the
    // effect is over, so its activity marks the end.
    while (object->activeInHierarchy() && frames < 120) {
        Frame(1.0f / 60);
        // Every fourth frame is drawn and only the largest count is kept, because the flash is
        // brief and no particular frame is certain to show its peak.
        if (frames % 4 == 0) mostRed = std::max(mostRed, Reddish(Draw("ChipDestroy", frames)));
        ++frames;
    }
    EXPECT_GT(mostRed, 200) << "the ring shows the chip's colour";
    EXPECT_LT(frames, 60) << "the effect is over within a second";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedEffectsTest, AScorePopupRisesWithItsPoints) {
    const auto object = ContentEffects::EmitTinted(field, "ScorePopup", Slot::PositionOf(int2(1, 1)),
                                                   ItemColorInfo(ItemColor::Known, 1));
    ASSERT_TRUE(object);
    const auto label = object->GetComponentInChildren<Engine::TextRenderer>(true);
    ASSERT_TRUE(label);
    // The points are not part of the emission; the caller writes them into the label afterwards.
    label->SetText("120");
    const float start = label->transform()->position().y;
    for (int frame = 0; frame < 30; ++frame) {
        Frame(1.0f / 60);
        // The pixels are not judged here. The calls exercise the drawing and write pictures when a
        // folder is set; the check is on the label's height after half a second.
        if (frame % 6 == 0) Draw("ScorePopup", frame);
    }
    EXPECT_GT(label->transform()->position().y, start + 0.2f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedEffectsTest, ALineWaveRunsABandOfLightAlongEachLine) {
    using Korvane::Effects::LinedExplosionLogicProvider;
    auto record = std::make_shared<LinedExplosionLogicProvider::Callback>();
    record->lines = std::make_shared<std::vector<LinedExplosionLogicProvider::LineInfo>>();
    // Two lines leave the same centre in opposite directions, so one emission covers both.
    for (const auto side : {Korvane::Utilities::Side::Right, Korvane::Utilities::Side::Left}) {
        LinedExplosionLogicProvider::LineInfo line(side, 0, 0.04f);
        // The size is set before the push because the vector stores a copy; a later change to this
        // variable would not reach the record.
        line.size = 3;
        record->lines->push_back(line);
    }
    // A larger orthographic size shows more of the board and makes everything on it smaller, so
    // the pixel limit further down belongs to this size.
    camera->SetOrthographicSize(1.6f);
    const auto effect = Effect::Emit(field, "LineWave", Slot::PositionOf(int2(1, 1)), Records(record));
    ASSERT_TRUE(effect && effect->IsAlive());
    int frames = 0, brightest = 0;
    while (effect->IsAlive() && frames < 120) {
        Frame(1.0f / 60);
        if (frames % 3 == 0) {
            int bright = 0;
            // Red and green must both be high. The background, at about 20 and 26, stays far below
            // the limits, so only lit parts are counted.
            for (const auto& pixel : Draw("LineWave", frames))
                if (pixel.r > 120 && pixel.g > 100) ++bright;
            brightest = std::max(brightest, bright);
        }
        ++frames;
    }
    EXPECT_GT(brightest, 300) << "the bands light up";
    // A count below the cap means that the loop stopped because the effect ended, not because it
    // ran out of frames.
    EXPECT_LT(frames, 120);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedEffectsTest, AHighlightShowsTheGroupInItsColourAndFades) {
    auto record = std::make_shared<Korvane::Effects::SlotHighlighterLogicProvider::Callback>();
    // A row of three with one more slot above its middle. Entry 1, at (1, 1), becomes the centre
    // and is also where the effect is emitted.
    for (const int2 at : {int2(0, 1), int2(1, 1), int2(2, 1), int2(1, 2)}) {
        auto slot = std::make_shared<Slot>();
        slot->coordinate = at;
        record->slots.push_back(slot);
    }
    record->center = record->slots[1];
    record->colorInfo = ItemColorInfo(ItemColor::Known, 0);
    const auto effect = Effect::Emit(field, "SlotHighlight", Slot::PositionOf(int2(1, 1)), Records(record));
    ASSERT_TRUE(effect && effect->IsAlive());
    std::vector<int> red;
    for (int frame = 0; effect->IsAlive() && frame < 60; ++frame) {
        // Drawing comes before the frame is stepped, so the first count shows the highlight as it
        // is right after emission, and later ones follow every fifth frame.
        if (frame % 5 == 0) red.push_back(Reddish(Draw("SlotHighlight", frame)));
        Frame(1.0f / 60);
    }
    // Three samples need the effect to be alive at frame 10. The check is fatal because front()
    // and back() need a list that is not empty.
    ASSERT_GE(red.size(), 3u);
    EXPECT_GT(red.front(), 2000) << "four slots in the chip's colour";
    EXPECT_LT(red.back(), red.front()) << "fading out";
    EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ShippedEffectsTest, FlightsLeaveATrailAndEndOnTheirTargets) {
    camera->SetOrthographicSize(1.6f);
    // Both callbacks write to this one counter through a reference, so it has to outlive the two
    // effects.
    int reached = 0;
    auto target = std::make_shared<EffectVectorProvider>(Slot::PositionOf(int2(2, 2)));
    target->onReachTarget = [&reached] { ++reached; };
    const auto node = Effect::Emit(field, "NodeSpark", Slot::PositionOf(int2(0, 0)),
                                   Records(target, std::make_shared<NodeEffectCurveInterpolator>(0.4f, 1.2f, 70.0f)));
    auto fly = std::make_shared<FlyEffectLogicProvider::Callback>();
    // This flight gets its target from a function, while the other one is given a provider with a
    // fixed position.
    fly->pullTarget = [] { return Slot::PositionOf(int2(0, 2)); };
    fly->onComplete = [&reached] { reached += 10; };
    const auto jump = Effect::Emit(field, "JumpFly", Slot::PositionOf(int2(2, 0)), Records(fly));
    ASSERT_TRUE(node && jump);
    int frames = 0, lit = 0;
    // Both flights run side by side, and the loop goes on until the slower one has ended.
    while ((node->IsAlive() || jump->IsAlive()) && frames < 240) {
        Frame(1.0f / 60);
        if (frames % 4 == 0) {
            int bright = 0;
            for (const auto& pixel : Draw("Flights", frames))
                if (pixel.r > 150 && pixel.g > 110) ++bright;
            lit = std::max(lit, bright);
        }
        ++frames;
    }
    // One callback adds 1 and the other adds 10, so 11 means that each ran exactly once. A second
    // arrival of the first would give 12, and a missing one 10.
    EXPECT_EQ(reached, 11);
    EXPECT_GT(lit, 100) << "the trails show";
    EXPECT_LT(frames, 240);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
