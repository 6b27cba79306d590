/*
 * Times layout and drawing of one synthetic screen. Both benchmarks clear the scene and reset the
 * player loop, then build the same tree through BuildScreen, so their figures describe the same
 * elements. The layout benchmark marks the layout dirty and updates the canvases on every pass.
 * The draw benchmark hands its state to the shared headless frame helper.
 */
#include "engine/display/Screen.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"

#include "bench/HeadlessFrames.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Engine;
using namespace Engine::UI;

std::shared_ptr<GameObject> Child(const std::string& name, const std::shared_ptr<GameObject>& parent) {
    auto object = GameObject::CreateWithRectTransform(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

/// A 1080 x 1920 screen of 200 UI elements: 40 rows in a vertical group, each row a sliced panel
/// with an icon, a label and two sliced buttons laid out by a horizontal group.
std::shared_ptr<GameObject> BuildScreen() {
    // Each row object brings an icon, a label and two buttons, so 40 rows give 40 x 5 = 200
    // elements. The canvas and the column come on top of that.
    Screen::SetResolution(1080, 1920);
    const auto canvasObject = GameObject::CreateWithRectTransform("Canvas");
    canvasObject->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});
    const auto column = Child("Column", canvasObject);
    const auto rect = std::dynamic_pointer_cast<RectTransform>(column->transform());
    // Anchors in opposite corners with a zero size delta stretch the column over the whole canvas.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    column->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    // One sprite serves the 40 row backgrounds and the 80 buttons. Borders of 16 on a 48-pixel
    // texture leave a 16-pixel centre to stretch.
    auto panelTexture = std::make_shared<Texture>(48, 48, Color32{60, 50, 140, 255});
    auto panel = Sprite::Create(panelTexture);
    panel->SetBorder({16, 16, 16, 16});
    auto icon = Sprite::Create(std::make_shared<Texture>(64, 64, Color32{250, 200, 40, 255}));
    for (int index = 0; index < 40; ++index) {
        const auto row = Child("Row", column);
        const auto background = row->AddComponent<Image>();
        background->SetSprite(panel);
        background->SetType(Image::Type::Sliced);
        const auto layout = row->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding({8, 8, 4, 4});
        layout->SetSpacing(8);
        Child("Icon", row)->AddComponent<Image>()->SetSprite(icon);
        const auto label = Child("Label", row)->AddComponent<Label>();
        label->SetText("Row " + std::to_string(index));
        label->SetFontSize(28);
        for (int button = 0; button < 2; ++button) {
            const auto image = Child("Button", row)->AddComponent<Image>();
            image->SetSprite(panel);
            image->SetType(Image::Type::Sliced);
        }
    }
    return canvasObject;
}

void LayoutOf200Elements(benchmark::State& state) {
    Scene::Clear();
    PlayerLoop::Reset();
    BuildScreen();
    // The first update runs before the loop, so the initial work on a new screen is not timed.
    CanvasUpdate::PerformUpdate();
    for (auto _ : state) {
        // Marking has to be repeated on every pass, or the update after it would find the layout
        // already done.
        LayoutRebuilder::MarkDirty();
        CanvasUpdate::PerformUpdate();
    }
    Scene::Clear();
}
BENCHMARK(LayoutOf200Elements)->Unit(benchmark::kMicrosecond);

void DrawOf200Elements(benchmark::State& state) {
    Scene::Clear();
    PlayerLoop::Reset();
    BuildScreen();
    // There is no loop over the state in this function; the helper receives it once the screen is
    // built.
    RenderHeadlessFrames(state);
}
BENCHMARK(DrawOf200Elements)->Unit(benchmark::kMillisecond);

} // namespace
