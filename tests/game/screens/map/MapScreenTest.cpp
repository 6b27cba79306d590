#include "tests/game/screens/ScreenFixture.h"

#include "engine/display/Screen.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/shapes/KLine2D.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/meta/background/LevelBackground.h"
#include "game/meta/map/LevelButton.h"
#include "game/meta/map/LevelMap.h"
#include "game/meta/map/LevelMapLocation.h"
#include "game/meta/map/LevelMapSpace.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/map/MapScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ScreensTest {
namespace {

using KMatchThree::Core::LevelMapSpace;
using KMatchThree::Seasons::LevelButton;
using KMatchThree::Seasons::LevelMap;

// What a player sees of one button: whether it opens, whether it pulses as the current level, how many
// stars it shows, where it stands.
struct ButtonLook {
    bool locked = false;
    bool current = false;
    int stars = 0;
    Engine::Vector2 position;
    bool operator==(const ButtonLook&) const = default;
};

/// The game headless with the build's content, the map opened the way the lobby opens it.
class MapScreenTest : public ScreenFixture {
protected:
    void OpenMap() {
        map = std::make_unique<KMatchThree::MapScreen>();
        ASSERT_TRUE(FramesUntil([] { return CurrentPage() == "Map"; }, 600)) << "the map page never showed";
        // Fingers reach the map once its camera has been under control for a moment.
        Frames(30);
    }
    void TearDown() override {
        map.reset();
        ScreenFixture::TearDown();
    }
    void Win(int levels, int stars) {
        ASSERT_TRUE(FramesUntil([] { return Korvane::Core::App::data() != nullptr; }, 600));
        for (int order = 1; order <= levels; ++order)
            KMatchThree::Meta::PlayerData::levelProgress()->RecordWin(order, stars);
    }

    static std::shared_ptr<LevelMapSpace> Space() {
        for (const auto& space : Korvane::Spaces::Space::all())
            if (auto map = std::dynamic_pointer_cast<LevelMapSpace>(space)) return map;
        return nullptr;
    }
    static std::shared_ptr<LevelMap> Map() { return Space() ? Space()->levelMap : nullptr; }
    static std::shared_ptr<Korvane::Spaces::SpaceCamera> Camera() { return Map() ? Map()->camera : nullptr; }

    /// The buttons on the map now, by level number.
    static std::map<int, std::shared_ptr<LevelButton>> Buttons() {
        std::map<int, std::shared_ptr<LevelButton>> buttons;
        for (const auto& button : Space()->context()->GetAll<LevelButton>())
            if (button->level) buttons[button->level->order] = button;
        return buttons;
    }
    static ButtonLook Look(const LevelButton& button) {
        ButtonLook look;
        look.locked = button.locked;
        look.current = button.animator && button.animator->IsPlaying(LevelButton::currentClip);
        for (const auto& star : button.buttonBody->stars) look.stars += star && star->activeSelf() ? 1 : 0;
        look.position = button.position();
        return look;
    }
    static std::map<int, ButtonLook> Looks() {
        std::map<int, ButtonLook> looks;
        for (const auto& [order, button] : Buttons()) looks[order] = Look(*button);
        return looks;
    }
    static std::vector<bool> Streamed() {
        std::vector<bool> streamed;
        for (const auto& info : Map()->locationInfos) streamed.push_back(info.location != nullptr);
        return streamed;
    }

    /// The height of the map the advert banner's strip covers at the bottom of the view.
    static float BannerHeight() {
        return (Camera()->Top() - Camera()->Bottom()) * LevelMap::CameraLimiter::bannerShare;
    }
    /// Where a point of the map is on the screen.
    static Engine::Vector2 ScreenOf(Engine::Vector2 world) {
        const Engine::Vector3 point = Camera()->camera->WorldToScreenPoint({world.x, world.y, 0});
        return {point.x, point.y};
    }
    /// A finger drags the map between two points of the screen (from its bottom left) and lets it come to rest.
    void DragScreen(Engine::Vector2 from, Engine::Vector2 to) {
        finger.Drag(from, to);
        Frames(120);
    }
    void TapButton(int order) {
        const auto buttons = Buttons();
        ASSERT_TRUE(buttons.count(order)) << "no button for level " << order;
        finger.Tap(ScreenOf(buttons.at(order)->position()));
        Frames(30);
    }
    // The entry panel's page lies over the map; a person closes it before the next tap.
    void BackToMap() {
        const auto page = Korvane::UI::Page::Get("Map");
        ASSERT_TRUE(page);
        page->Show();
        Frames(30);
    }
    static int PanelLevel() {
        const auto panels = KMatchThree::ReadyLevel::All();
        return panels.empty() || !panels.front()->selectedLevel ? 0 : panels.front()->selectedLevel->order;
    }

    std::unique_ptr<KMatchThree::MapScreen> map;
};

TEST_F(MapScreenTest, AFreshPlayerSeesLevelOneCurrentAndEveryOtherLocked) {
    OpenMap();
    const auto looks = Looks();
    ASSERT_FALSE(looks.empty());
    EXPECT_TRUE(looks.at(1).current);
    EXPECT_FALSE(looks.at(1).locked);
    for (const auto& [order, look] : looks)
        if (order > 1) {
            EXPECT_TRUE(look.locked && !look.current && look.stars == 0) << "level " << order;
        }
    // The view is a location's width, and stands a banner's height below the map's bottom edge: level 1's button,
    // low on the first location, shows whole above the advert banner's strip.
    EXPECT_NEAR(Camera()->viewSizeHorizontal(), 5, 1e-3f);
    EXPECT_NEAR(Camera()->Bottom(), -BannerHeight(), 1e-3f);
    float lowest = 1e9f;
    for (const auto& renderer : Buttons().at(1)->buttonBody->gameObject()->GetComponentsInChildren<Engine::Renderer>())
        if (const auto bounds = renderer->WorldBounds())
            lowest = std::min(lowest, ScreenOf(Engine::Vector2{0, bounds->yMin()}).y);
    ASSERT_LT(lowest, 1e9f);
    EXPECT_GE(lowest, Engine::Screen::height() * LevelMap::CameraLimiter::bannerShare)
        << "level 1 stands half under the banner";
}

TEST_F(MapScreenTest, AfterLevelSevenTheStarsShowAndTheCameraShowsTheNextLocation) {
    Win(7, 2);
    OpenMap();
    const auto looks = Looks();
    for (int order = 1; order <= 7; ++order)
        EXPECT_TRUE(!looks.at(order).locked && !looks.at(order).current && looks.at(order).stars == 2) << order;
    EXPECT_TRUE(looks.at(8).current);
    for (const auto& [order, look] : looks)
        if (order > 8) {
            EXPECT_TRUE(look.locked) << "level " << order;
        }
    // The point after level 8's, the first of the second location, on the map's own height.
    const float secondBottom = Map()->locationInfos[1].bottom;
    const float firstPoint = Map()->locationInfos[1].prefab->pointsProvider()->points[0].y;
    EXPECT_NEAR(Map()->currentLevelPosition, secondBottom + firstPoint, 1e-3f);
    EXPECT_NEAR(Camera()->position().y, secondBottom + firstPoint, 1e-3f);
    EXPECT_TRUE(Buttons().count(9));
}

TEST_F(MapScreenTest, ScrolledFarOutAndBackTheLocationsComeBackTheSame) {
    Win(7, 2);
    OpenMap();
    const auto before = Looks();
    const auto line = Map()->line;
    ASSERT_TRUE(line);
    const std::vector<bool> streamedBefore = Streamed();
    ASSERT_TRUE(streamedBefore[0] && streamedBefore[1]);

    // As far up as a finger can throw it: the camera stays under the column's top.
    const auto& limiter = Map()->cameraOperator->limiter();
    const float top = static_cast<LevelMap::CameraLimiter&>(*limiter).edges.yMax();
    for (int drag = 0; drag < 40 && Camera()->Top() < top - 1e-3f; ++drag) DragScreen({270, 800}, {270, 150});
    EXPECT_NEAR(Camera()->Top(), top, 1e-3f);
    EXPECT_FALSE(Streamed()[0]);
    EXPECT_FALSE(Streamed()[1]);
    EXPECT_TRUE(Streamed().back());
    for (const auto& info : Map()->locationInfos)
        if (info.location) {
            EXPECT_TRUE(info.topVisible >= Camera()->Bottom() && info.bottomVisible <= Camera()->Top());
        }

    // And back down past the bottom: held a banner's height under the column's bottom, the first locations made
    // again.
    for (int drag = 0; drag < 40 && Camera()->Bottom() > 1e-3f - BannerHeight(); ++drag)
        DragScreen({270, 150}, {270, 800});
    EXPECT_NEAR(Camera()->Bottom(), -BannerHeight(), 1e-3f);
    Map()->cameraOperator->position({0, Map()->currentLevelPosition});
    Map()->cameraOperator->Crop();
    Frames(2);
    EXPECT_EQ(Streamed(), streamedBefore);
    EXPECT_EQ(Looks(), before);
}

TEST_F(MapScreenTest, TheLineRunsThroughTheButtonsOfTheLocationsInView) {
    Win(7, 2);
    OpenMap();
    std::vector<Engine::Vector2> expected;
    for (const auto& info : Map()->locationInfos)
        if (info.visible && info.location)
            for (const auto& button : info.location->buttons) expected.push_back(button->position());
    ASSERT_GE(expected.size(), 9u);
    EXPECT_EQ(Map()->line->line.points, expected);
}

TEST_F(MapScreenTest, ATapOnAnOpenButtonFillsTheEntryPanelWithItsLevelBeforeItOpens) {
    Win(7, 2);
    OpenMap();
    TapButton(3);
    EXPECT_EQ(PanelLevel(), 3);
    EXPECT_EQ(CurrentPage(), "LevelSelected");
    BackToMap();
    // The panel was filled for level 3 last: a tap on level 8 must not show level 3 again.
    TapButton(8);
    EXPECT_EQ(PanelLevel(), 8);
}

TEST_F(MapScreenTest, ATapOnALockedButtonDoesNothing) {
    Win(2, 3);
    OpenMap();
    TapButton(2);
    ASSERT_EQ(PanelLevel(), 2);
    BackToMap();
    TapButton(6);
    EXPECT_EQ(PanelLevel(), 2);
    EXPECT_EQ(CurrentPage(), "Map");
}

TEST_F(MapScreenTest, OnlyNightCityOpensAMap) {
    Korvane::Coroutines::GlobalCoroutine::Run(KMatchThree::Core::LevelMapShowButton::Showing("Elsewhere"));
    Frames(60);
    EXPECT_FALSE(Space());
    EXPECT_NE(CurrentPage(), "Map");
}

TEST_F(MapScreenTest, EveryLevelOfTheCatalogueGetsAButtonWithItsLocationAsBackground) {
    OpenMap();
    const auto world = Map()->world();
    ASSERT_TRUE(world);
    std::size_t points = 0;
    for (const auto& prefab : Map()->locationTemplates()) points += prefab->pointsProvider()->points.size();
    ASSERT_GE(points, world->levels.size()) << "the map has fewer places than the catalogue has levels";
    // The last level's location, streamed in: its button opens the last level, which learns its picture and
    // the height of its button on it.
    const auto last = world->levels.back();
    const auto count = static_cast<std::int32_t>(world->levels.size());
    const auto holder = std::find_if(Map()->locationInfos.begin(), Map()->locationInfos.end(), [&](const auto& info) {
        return info.firstLevel < count &&
               info.firstLevel + static_cast<std::int32_t>(info.prefab->pointsProvider()->points.size()) >= count;
    });
    ASSERT_NE(holder, Map()->locationInfos.end());
    Map()->cameraOperator->position({0, (holder->bottom + holder->top) / 2});
    Map()->cameraOperator->Crop();
    Frames(2);
    ASSERT_TRUE(holder->location);
    ASSERT_TRUE(Buttons().count(last->order));
    EXPECT_EQ(last->background.name, holder->prefab->gameObject()->name());
    EXPECT_NEAR(Buttons().at(last->order)->position().y, holder->location->position().y + last->background.offset,
                1e-4f);
    // A level started before its button was ever placed learns the same place from the map.
    for (const auto& level : {world->levels.front(), last}) {
        const auto place = Map()->BackgroundOf(level->order);
        EXPECT_EQ(place.name, level == last ? last->background.name : "NightStreet");
        EXPECT_FLOAT_EQ(place.offset, level == last
                                          ? last->background.offset
                                          : Map()->locationTemplates().front()->pointsProvider()->points[0].y);
    }
}

// The level background, in a space of its own with the game's camera.
struct BackdropSpace : Korvane::Spaces::Space {
    Korvane::Enumerator Complete() override { co_return; }
};

class LevelBackgroundTest : public ScreenFixture {
protected:
    std::shared_ptr<KMatchThree::Core::LevelBackground> Open(const std::string& picture) {
        space = Korvane::Spaces::Space::Create<BackdropSpace>();
        space->enabled(true);
        camera = std::make_shared<Korvane::Spaces::SpaceCamera>();
        space->AddItem(camera);
        auto background = std::make_shared<KMatchThree::Core::LevelBackground>();
        background->info = {picture, 3};
        background->offset = 2;
        space->AddItem(background);
        return background;
    }
    void TearDown() override {
        if (space) space->Destroy();
        space.reset();
        camera.reset();
        ScreenFixture::TearDown();
    }
    float PictureBottom(const KMatchThree::Core::LevelBackground& background) const {
        return background.position().y + background.locationBody->bottom * background.size();
    }
    float PictureTop(const KMatchThree::Core::LevelBackground& background) const {
        return background.position().y + background.locationBody->top * background.size();
    }

    std::shared_ptr<Korvane::Spaces::Space> space;
    std::shared_ptr<Korvane::Spaces::SpaceCamera> camera;
};

TEST_F(LevelBackgroundTest, ThePictureSpansTheViewAndCoversItAsTheCameraMovesAndZooms) {
    const auto background = Open("NightStreet");
    ASSERT_TRUE(background->locationBody);
    ASSERT_EQ(background->camera, camera);
    for (const float zoom : {4.0f, 8.0f, 14.0f})
        for (const float y : {-20.0f, 0.0f, 7.5f, 40.0f}) {
            camera->Zoom(zoom);
            camera->position({0, y});
            EXPECT_NEAR(background->size() * 10, 2 * camera->viewSizeHorizontal(), 1e-3f);
            EXPECT_LE(PictureBottom(*background), camera->Bottom() + 1e-3f) << zoom << " at " << y;
            EXPECT_GE(PictureTop(*background), camera->Top() - 1e-3f) << zoom << " at " << y;
        }
}

TEST_F(LevelBackgroundTest, ZoomedOutPastThePictureItsTopMeetsTheViewsTop) {
    const auto background = Open("NightStreet");
    // On a tall screen a picture as wide as the view is shorter than the view: it cannot cover both ends.
    Engine::Screen::SetResolution(400, 1600);
    camera->Zoom(20);
    camera->position({0, 5});
    ASSERT_LT(PictureTop(*background) - PictureBottom(*background), camera->Top() - camera->Bottom());
    EXPECT_NEAR(PictureTop(*background), camera->Top(), 1e-3f);
    Engine::Screen::SetResolution(540, 960);
}

TEST_F(LevelBackgroundTest, AnUnknownPictureIsRefusedWithAClearMessage) {
    Engine::LogCapture log;
    const auto background = Open("NoSuchLocation");
    EXPECT_FALSE(background->body);
    EXPECT_FALSE(background->camera);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "The level background \"NoSuchLocation\" is not a location picture"));
}

} // namespace
} // namespace ScreensTest
