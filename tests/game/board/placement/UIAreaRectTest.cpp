/*
 * Checks when an area hides its image, when it records its position, size and screen size, and
 * when it raises its change callback. A small helper builds a canvas of 1080 by 1920 with one rect
 * under it, registers the area and counts the callbacks. The tests move the transforms and then
 * call the area's update or animation entry by hand, since no frame loop runs here. Recording
 * belongs to enabling, while an update only compares and reports.
 */
#include "game/board/placement/UIAreaRect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/behaviours/Behaviour.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Core::UIAreaRect;

// The change callback captures this object's address, so an Area has to stay where it was built; a
// copy would leave the counting with the source.
struct Area {
    std::shared_ptr<Engine::GameObject> canvas = Engine::GameObject::CreateWithRectTransform("Canvas");
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::CreateWithRectTransform("FieldRect");
    std::shared_ptr<UIAreaRect> area = std::make_shared<UIAreaRect>();
    std::shared_ptr<Engine::UI::Image> image;
    int changes = 0;

    explicit Area(bool hideImage) {
        canvas->AddComponent<Engine::Canvas>();
        Rect(canvas)->SetSizeDelta({1080, 1920});
        object->transform()->SetParent(canvas->transform(), false);
        Rect(object)->SetAnchoredPosition({100, -200});
        Rect(object)->SetSizeDelta({800, 600});
        image = object->AddComponent<Engine::UI::Image>();
        // The flag and the rect's sizes are set before the area is registered, because that is
        // when the image is hidden and the parameters are recorded.
        area->hideImage = hideImage;
        object->AddComponent(area);
        Korvane::Behaviour::Register(area);
        // Subscribing comes after registration, so a change raised while registering is not
        // counted and the tests start from 0.
        area->onChanged.Add([this] { ++changes; });
    }
    ~Area() { Korvane::Behaviour::Unregister(area); }
    static std::shared_ptr<Engine::RectTransform> Rect(const std::shared_ptr<Engine::GameObject>& of) {
        return std::static_pointer_cast<Engine::RectTransform>(of->transform());
    }
};

// The areas' objects leave the scene with each test.
class UIAreaRectTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Scene::Clear(); }
};

TEST_F(UIAreaRectTest, RegistrationHidesTheImageOnlyWhenAsked) {
    // The temporary lives to the end of the full expression, so the image is read before the
    // destructor unregisters the area.
    EXPECT_FALSE(Area(true).image->enabled());
    EXPECT_TRUE(Area(false).image->enabled());
}

TEST_F(UIAreaRectTest, EnablingRecordsTheParametersAndResizingOnlyRaisesTheChange) {
    Area area(true);
    EXPECT_EQ(area.area->position(), Engine::Vector2(100, -200));
    EXPECT_EQ(area.area->size(), Engine::Vector2(800, 600));
    EXPECT_EQ(area.area->screenSize(), Engine::Vector2(1080, 1920));

    area.area->Update();
    EXPECT_EQ(area.changes, 0) << "nothing changed";
    Area::Rect(area.object)->SetSizeDelta({400, 600});
    area.area->Update();
    EXPECT_EQ(area.changes, 1);
    EXPECT_EQ(area.area->size(), Engine::Vector2(800, 600)) << "a resize records nothing";
    area.area->OnAnimate();
    EXPECT_EQ(area.changes, 2) << "an animator sample may have moved it";

    area.area->SetEnabled(false);
    area.area->OnAnimate();
    EXPECT_EQ(area.changes, 2) << "a disabled area raises nothing";
    area.area->SetEnabled(true);
    EXPECT_EQ(area.area->size(), Engine::Vector2(400, 600)) << "enabled again, it records again";
}

TEST_F(UIAreaRectTest, AMoveAboveTheAreaRaisesTheChangeOnceAndAStillFrameRaisesNothing) {
    Area area(true);
    const auto holder = Engine::GameObject::CreateWithRectTransform("Holder");
    area.canvas->transform()->SetParent(holder->transform(), false);
    area.area->Update();
    // Putting the canvas under a holder may raise a change of its own, so the count after one
    // update serves as the base instead of 0.
    const int settled = area.changes;
    area.area->Update();
    EXPECT_EQ(area.changes, settled) << "nothing moved";

    holder->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // Two updates follow a single write of the scale. The first finds the corners moved and the
    // second finds them where the first left them, so the count grows by 1 and not by 2.
    area.area->Update();
    area.area->Update();
    EXPECT_EQ(area.changes, settled + 1) << "a grandparent's scale moves the area's corners";
    Area::Rect(area.canvas)->SetPivot({0, 0});
    area.area->Update();
    EXPECT_EQ(area.changes, settled + 2) << "the parent's pivot moves the anchored area";
    holder->transform()->SetLocalPosition({0, 0, 0});
    area.area->Update();
    EXPECT_EQ(area.changes, settled + 2) << "a write of the same place leaves the rectangle where it was";
}

} // namespace
