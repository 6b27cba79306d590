/*
 * Draws small canvases of coloured boxes and reads single pixels back to check which element ends
 * up on top, what gets clipped and how strongly it is blended. Box positions count from the
 * parent's centre, while pixel positions count from the screen's corner, with the centre at (100,
 * 50). Several tests draw, change one property and draw again, so the second picture shows the
 * effect of that property alone.
 */
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

#include "tests/engine/ui/UIFixture.h"

namespace {

using namespace Engine;
using Engine::UI::Graphic;

class CanvasDrawTest : public UIFixture {
protected:
    std::shared_ptr<Graphic> Box(const std::string& name, Color color, Vector2 size, Vector2 position,
                                 std::shared_ptr<GameObject> parent = nullptr) {
        const auto object = Element(name, size, position, std::move(parent));
        const auto graphic = object->AddComponent<Graphic>();
        graphic->SetColor(color);
        return graphic;
    }
};

TEST_F(CanvasDrawTest, LaterSiblingsDrawOverEarlierOnesAndOrderFollowsSiblingIndex) {
    const auto red = Box("Red", Color::red(), {40, 40}, {0, 0});
    const auto blue = Box("Blue", Color::blue(), {40, 40}, {20, 0});
    auto pixels = Draw();
    // Red covers x 80 to 120 and blue x 100 to 140, so 85 lies in red alone and 105 in the
    // overlap.
    EXPECT_EQ(At(pixels, 85, 50), (Color32{255, 0, 0, 255})) << "only red there";
    EXPECT_EQ(At(pixels, 105, 50), (Color32{0, 0, 255, 255})) << "blue is the later sibling";
    blue->transform()->SetAsFirstSibling();
    pixels = Draw();
    EXPECT_EQ(At(pixels, 105, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(pixels, 5, 5), (Color32{0, 0, 0, 255})) << "nothing outside the elements";
}

TEST_F(CanvasDrawTest, CanvasGroupFadesItsSubtreeAndMasksClipDescendants) {
    const auto panel = Element("Panel", {100, 60}, {0, 0});
    panel->AddComponent<RectMask>();
    const auto group = panel->AddComponent<CanvasGroup>();
    // Wider than the panel: the mask cuts it at the panel's edges (x 50..150).
    Box("Wide", Color::white(), {180, 20}, {0, 0}, panel);
    auto pixels = Draw();
    // Unclipped, the box would span x 10 to 190, so the pixels at 40 and 155 would be white
    // without the mask.
    EXPECT_EQ(At(pixels, 60, 50), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(pixels, 40, 50), (Color32{0, 0, 0, 255})) << "cut off by the mask";
    EXPECT_EQ(At(pixels, 155, 50), (Color32{0, 0, 0, 255}));
    group->SetAlpha(0.5f);
    pixels = Draw();
    // Half of white over the black background is 127.5; the tolerance absorbs the rounding.
    EXPECT_NEAR(At(pixels, 60, 50).r, 128, 2);
}

TEST_F(CanvasDrawTest, NestedCanvasOverridingSortingDrawsByItsOrder) {
    const auto front = Element("Front", {200, 100});
    const auto nested = front->AddComponent<Canvas>();
    Box("Green", Color::green(), {40, 40}, {0, 0}, front);
    // Red comes after Front among the siblings and covers the same pixels as Green, so only a
    // sorting order of its own can bring Green to the top.
    Box("Red", Color::red(), {40, 40}, {0, 0});
    EXPECT_EQ(At(Draw(), 100, 50), (Color32{255, 0, 0, 255})) << "without its own sorting it draws in sibling order";
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    EXPECT_EQ(At(Draw(), 100, 50), (Color32{0, 255, 0, 255}));
}

TEST_F(CanvasDrawTest, CameraCanvasFillsTheCameraViewAtItsPlaneDistance) {
    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({3, 2, -10});
    const auto view = cameraObject->AddComponent<Camera>();
    view->SetOrthographicSize(5);
    view->SetBackgroundColor(Color::black());
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(view);
    canvas->SetPlaneDistance(4);
    // An offset of (-90, -40) from the centre (100, 50) puts the box around pixel (10, 10), which
    // shows that the canvas fills the view although the camera is away from the origin.
    Box("Corner", Color::blue(), {20, 20}, {-90, -40});
    const auto pixels = Draw();
    EXPECT_EQ(At(pixels, 10, 10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(pixels, 100, 50), (Color32{0, 0, 0, 255}));
    // The camera's z of -10 plus the plane distance of 4 gives -6; x is taken over from the
    // camera.
    EXPECT_NEAR(canvasObject->transform()->position().z, -6, 1e-4f);
    EXPECT_NEAR(canvasObject->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(canvasObject->transform()->lossyScale().y, 10.0f / 100.0f, 1e-5f)
        << "a view 10 units high over 100 pixels";
}

} // namespace
