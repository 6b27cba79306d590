/*
 * Checks an on-screen frame-rate label: its size and colour for a given screen, the smoothing of
 * the frame time and the printed text. Frames are run by hand through PlayerLoop, so the timing
 * does not depend on the machine.
 */
#include "framework/debug/fps/FPS_Check.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class FPSCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }
    void TearDown() override {
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }
};

TEST_F(FPSCheckTest, AtTenEightyPixelsTheDefaultFontIsFortyThreeInAStripOfTwentyOne) {
    const auto object = Engine::GameObject::Create("FPS");
    const auto overlay = object->AddComponent<FPS_Check>();
    overlay->Red = 1;
    overlay->Green = 0.5f;
    // One frame has to run before the label is read, because the component starts in it and
    // replaces the font size of 0.
    Engine::PlayerLoop::RunFrame(1.0f / 60);
    const FPS_Check::Label label = overlay->GetLabel(1920, 1080);
    EXPECT_EQ(overlay->fFont_Size, 50) << "0 becomes 50 when the component starts";
    // 2 * 1080 / 50 is 43.2, cut to 43. fFont_Size works as a divisor, so the smaller 20 below
    // gives the larger 108.
    EXPECT_EQ(label.fontSize, 43);
    EXPECT_EQ(label.height, 21);
    EXPECT_EQ(label.width, 1920);
    EXPECT_EQ(label.x, 0);
    EXPECT_EQ(label.y, 0);
    EXPECT_EQ(std::vector<float>({label.color.r, label.color.g, label.color.b, label.color.a}),
              std::vector<float>({1, 0.5f, 0, 1}));

    overlay->fFont_Size = 20;
    EXPECT_EQ(overlay->GetLabel(1920, 1080).fontSize, 108);
}

TEST_F(FPSCheckTest, TheFrameTimeMovesATenthOfTheWayEachFrame) {
    const auto overlay = Engine::GameObject::Create("FPS")->AddComponent<FPS_Check>();
    Engine::PlayerLoop::RunFrame(0.1f);
    EXPECT_FLOAT_EQ(overlay->deltaTime, 0.01f) << "from 0, the first frames show a rising frame time";
    Engine::PlayerLoop::RunFrame(0.1f);
    // The step is a tenth of the remaining gap: 0.01 + (0.1 - 0.01) * 0.1 = 0.019.
    EXPECT_FLOAT_EQ(overlay->deltaTime, 0.019f);
    overlay->deltaTime = 1.0f / 60;
    EXPECT_EQ(overlay->GetLabel(1080, 1920).text, "16.7 ms (60 fps)");
}

} // namespace
