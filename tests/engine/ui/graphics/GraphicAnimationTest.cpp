/*
 * Samples one animation clip against a panel and its child bar and checks which values it reaches.
 * The clip holds curves by object path and property name, the binding resolves the paths from the
 * panel, and a Sample call writes the values for that time into the components. Values that no
 * curve names must stay as the test set them.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClipBinding.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/sprites/Image.h"

#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

AnimationCurve Line(float from, float to) {
    return AnimationCurve({{0, from, 0, 0, KeyInterpolation::Linear}, {1, to, 0, 0, KeyInterpolation::Linear}});
}

class GraphicAnimationTest : public UIFixture {};

// Panels fade and bars fill through clips: the toolkit's pieces must take the clip's numbers, and a
// child's own curves must not leak into its parent.
TEST_F(GraphicAnimationTest, ClipsDriveTheTintTheFillAndTheGroupAlpha) {
    const auto panel = Element("Panel", {200, 100});
    const auto group = panel->AddComponent<CanvasGroup>();
    const auto background = panel->AddComponent<Image>();
    background->SetColor(Color{0.2f, 0.4f, 0.6f, 1});
    const auto bar = Element("Bar", {100, 10}, {}, panel);
    const auto fill = bar->AddComponent<Image>();
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetType(Image::Type::Filled);

    AnimationClip clip;
    clip.SetLength(1);
    clip.AddCurve("", "alpha", Line(0, 1));
    clip.AddCurve("", "color.g", Line(1, 0));
    // The path is the child's name as seen from the panel, so this curve moves the bar's fill and
    // nothing on the panel.
    clip.AddCurve("Bar", "fill", Line(0, 1));
    AnimationClipBinding binding(std::make_shared<AnimationClip>(clip), panel);
    binding.Sample(0.25f);

    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(background->color().a, 0.25f) << "alpha reaches every animatable of the object";
    EXPECT_FLOAT_EQ(background->color().g, 0.75f);
    EXPECT_FLOAT_EQ(background->color().r, 0.2f) << "channels the clip does not name keep their value";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(fill->color().a, 1) << "the child's alpha is untouched";
    EXPECT_TRUE(background->IsVerticesDirty());

    binding.Sample(1);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    EXPECT_EQ(fill->GetAnimatedFloat("fill"), std::optional<float>(1.0f));
    EXPECT_EQ(background->GetAnimatedFloat("unknown"), std::nullopt);
}

} // namespace
