#include "tests/game/screens/MenuScreensFixture.h"
#include "tests/game/screens/ScreenFixture.h"

#include "engine/display/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/contexts/LiveContext.h"
#include "game/board/placement/FieldRectController.h"
#include "game/levelscripts/tutorial/Dialogue.h"
#include "game/levelscripts/tutorial/DialogueViews.h"
#include "game/meta/background/LevelBackground.h"
#include "game/meta/launch/Launcher.h"
#include "game/meta/map/LevelMapLocationBody.h"
#include "game/screens/boosters/InGameBoosterIcon.h"
#include "game/screens/parts/UINoAds.h"

#include <algorithm>

namespace ScreensTest {
namespace {

using KMatchThree::Core::LevelBackground;

// A rectangle on the screen, in pixels from the bottom-left.
struct Area {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const Area& other) const {
        return std::min(right, other.right) - std::max(left, other.left) > 0.5f &&
               std::min(top, other.top) - std::max(bottom, other.bottom) > 0.5f;
    }
};

std::shared_ptr<LevelBackground> BackgroundOf(const KMatchThree::Autoplay::OpenLevel& run) {
    return run.space ? run.space->context()->Get<LevelBackground>() : nullptr;
}

// The picture stands as wide as the view and covers it from its bottom to its top.
void ExpectCoversTheView(const LevelBackground& background) {
    ASSERT_TRUE(background.locationBody) << background.info.name;
    ASSERT_TRUE(background.camera);
    const auto& camera = *background.camera;
    EXPECT_NEAR(background.size() * KMatchThree::Seasons::LevelMapLocationBody::Width, 2 * camera.viewSizeHorizontal(),
                1e-3f);
    EXPECT_NEAR(background.position().x, camera.position().x, 1e-3f);
    EXPECT_LE(background.position().y + background.locationBody->bottom * background.size(), camera.Bottom() + 1e-3f);
    EXPECT_GE(background.position().y + background.locationBody->top * background.size(), camera.Top() - 1e-3f);
}

// The level screen as the game opens it for "--level N": the launcher's test hook names the level, then the
// screen opens the script the hook reads.
class LevelLayoutTest : public ScreenFixture {
protected:
    void OpenAsTestLevel(const std::string& id) {
        KMatchThree::Launcher::SetTestScript(id);
        const auto script = KMatchThree::Launcher::GetTestScript();
        ASSERT_TRUE(script) << "level " << id;
        screen = std::make_unique<KMatchThree::LevelScreen>(script, false);
        ASSERT_TRUE(FramesUntil([this] { return WaitsForMove(); }, 3000)) << "level " << id;
    }

    // What an object of the interface covers on the screen, its shown parts included.
    static Area OnScreen(const std::shared_ptr<Engine::GameObject>& object) {
        Area area{1e9f, 1e9f, -1e9f, -1e9f};
        // The banner's canvas lies over the screen: its world is the screen's pixels.
        const auto canvas = object->GetComponentInParent<Engine::Canvas>(true);
        const auto camera =
            canvas && canvas->renderMode() != Engine::RenderMode::ScreenSpaceOverlay ? Run().Camera() : nullptr;
        for (const auto& transform : object->GetComponentsInChildren<Engine::Transform>(false)) {
            const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform);
            if (!rect) continue;
            for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
                const Engine::Vector3 point = camera ? camera->WorldToScreenPoint(corner) : corner;
                area = {std::min(area.left, point.x), std::min(area.bottom, point.y), std::max(area.right, point.x),
                        std::max(area.top, point.y)};
            }
        }
        return area;
    }
    // Every slot of the board on the screen.
    static std::vector<std::pair<Korvane::Utilities::int2, Area>> SlotsOnScreen() {
        const auto run = Run();
        const auto camera = run.Camera();
        const auto toScreen = [&](Engine::Vector2 local) {
            const Engine::Vector2 world = run.space->clickables.GetWorldPoint(local);
            const Engine::Vector3 point = camera->WorldToScreenPoint({world.x, world.y, 0});
            return Engine::Vector2{point.x, point.y};
        };
        const float pitch = toScreen(KMatchThree::Core::Slot::PositionOf({1, 0})).x -
                            toScreen(KMatchThree::Core::Slot::PositionOf({0, 0})).x;
        std::vector<std::pair<Korvane::Utilities::int2, Area>> slots;
        for (const auto& [coordinate, slot] : run.Gameplay()->slots->all) {
            if (!slot) continue;
            const Engine::Vector2 middle = toScreen(slot->position());
            slots.push_back(
                {coordinate, {middle.x - pitch / 2, middle.y - pitch / 2, middle.x + pitch / 2, middle.y + pitch / 2}});
        }
        return slots;
    }
    // Until the board's areas have swung into the layout the dialogue asks for and the board is refitted.
    void SettleTheAreas() {
        const auto controller = Run().space->context()->Get<KMatchThree::Core::FieldRectController>();
        ASSERT_TRUE(controller);
        ASSERT_TRUE(FramesUntil(
            [&] {
                return !controller->IsAnimating() &&
                       controller->currentRectTime == (controller->messages.empty() ? 0.0f : 1.0f);
            },
            600));
        Frames(10);
    }
};

TEST_F(LevelLayoutTest, ATestLevelStandsInFrontOfTheFirstLocationPictureWhichCoversTheView) {
    OpenAsTestLevel("3");
    const auto background = BackgroundOf(Run());
    ASSERT_TRUE(background) << "the level's space holds its background";
    const auto first = Korvane::ContentManager::AssetManager::GetPrefab<KMatchThree::Seasons::LevelMapLocationBody>();
    ASSERT_TRUE(first);
    EXPECT_EQ(background->info.name, first->gameObject()->name());
    EXPECT_FLOAT_EQ(background->info.offset, (first->top + first->bottom) / 2);
    ExpectCoversTheView(*background);
    // Behind every piece: the picture draws below the board's own background.
    for (const auto& renderer : background->locationBody->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        EXPECT_LT(renderer->sortingOrder(), -20) << renderer->gameObject()->name();
}

TEST_F(LevelLayoutTest, TheBoosterBarAndTheBoardLeaveTheBannersRoomWhileABannerMayShow) {
    OpenAsTestLevel("2");
    const auto bar = screen->Part("FieldPanel/Room/BoosterBar");
    const auto area = screen->Part("FieldPanel/Room/FieldArea");
    ASSERT_TRUE(bar && area);
    // The banner the game's advert network draws, at its place on the screen.
    const auto banner = Engine::Templates::Instantiate("StandInAdvertBanner");
    ASSERT_TRUE(banner);
    Frames(2);
    const Area strip = OnScreen(banner->transform()->Find("Strip")->gameObject());
    EXPECT_GT(strip.top, 0) << "the banner has a height";
    EXPECT_FALSE(OnScreen(bar).Overlaps(strip)) << "nothing of the booster bar lies under the banner";
    EXPECT_FALSE(OnScreen(area).Overlaps(strip));
    for (const auto& [coordinate, slot] : SlotsOnScreen()) EXPECT_FALSE(slot.Overlaps(strip)) << coordinate.ToString();
    const float barBottom = OnScreen(bar).bottom;
    const float areaHeight = OnScreen(area).top - OnScreen(area).bottom;

    // Without a banner the bar goes down into its room and the board's area grows by it.
    Engine::GameObject::Destroy(banner);
    KMatchThree::UINoAds::SetNoAds(true);
    Frames(5);
    EXPECT_LT(OnScreen(bar).bottom, barBottom - strip.top / 2);
    EXPECT_GT(OnScreen(area).top - OnScreen(area).bottom, areaHeight);
    KMatchThree::UINoAds::Reset();
}

// The tutorial's box, its buttons included, covers no slot of the board once the board has made room for it:
// where it first shows on levels 1 and 6, and in the middle place that level 6 uses later.
TEST_F(LevelLayoutTest, TheTutorialsBoxCoversNoSlotOfTheFirstTutorialLevels) {
    struct Case {
        std::string level;
        int width, height;
    };
    for (const Case& row : {Case{"1", 540, 960}, Case{"1", 1080, 1920}, Case{"6", 540, 960}, Case{"6", 1080, 1920}}) {
        SCOPED_TRACE("level " + row.level + " at " + std::to_string(row.width) + "x" + std::to_string(row.height));
        Engine::Screen::SetResolution(row.width, row.height);
        OpenAsTestLevel(row.level);
        const auto dialogue = [] { return Run().space->context()->Get<Korvane::Dialogues::Dialogue>(); };
        ASSERT_TRUE(FramesUntil([&] { return dialogue() && dialogue()->dialogueBox; }, 600));
        SettleTheAreas();
        Frames(30);
        const auto box = dialogue()->dialogueBox->gameObject();
        const Area shown = OnScreen(box);
        const auto slots = SlotsOnScreen();
        ASSERT_FALSE(slots.empty());
        for (const auto& [coordinate, slot] : slots)
            EXPECT_FALSE(slot.Overlaps(shown)) << "the box covers the slot " << coordinate.ToString();
        // The same box in the middle place: its anchor moved by the box's reach beyond its own.
        const Area up = OnScreen(screen->Part("TutorialPanel/BoxUp"));
        const Area middle = OnScreen(screen->Part("TutorialPanel/BoxCenter"));
        const Area there{middle.left - (up.left - shown.left), middle.bottom - (up.bottom - shown.bottom),
                         middle.right + (shown.right - up.right), middle.top + (shown.top - up.top)};
        for (const auto& [coordinate, slot] : slots)
            EXPECT_FALSE(slot.Overlaps(there)) << "a middle box covers the slot " << coordinate.ToString();
        Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/tutorial-box-level" + row.level + "-" +
                                        std::to_string(row.width) + ".png");
        screen.reset();
        Frames(2);
    }
    Engine::Screen::SetResolution(540, 960);
}

// The spouts over a board's top row stand under the score line, which they would otherwise cross.
TEST_F(LevelLayoutTest, TheGeneratorsSpoutsStayClearOfTheScoreLine) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Engine::Screen::SetResolution(width, height);
        OpenAsTestLevel("11");
        SettleTheAreas();
        const auto board = Run().Board();
        ASSERT_TRUE(board && board->root);
        const Area score = OnScreen(screen->Part("FieldPanel/Score"));
        std::size_t spouts = 0;
        for (const auto& renderer : board->root->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
            if (renderer->gameObject()->name() != "Board Mark") continue;
            const auto bounds = renderer->WorldBounds();
            ASSERT_TRUE(bounds);
            const Engine::Vector3 top =
                Run().Camera()->WorldToScreenPoint(Engine::Vector3{bounds->x, bounds->yMax(), 0});
            ++spouts;
            EXPECT_LT(top.y, score.bottom)
                << "a spout reaches " << top.y << " over the score's bottom " << score.bottom;
        }
        EXPECT_GT(spouts, 0u) << "level 11 makes its chips in spouts";
        screen.reset();
        Frames(2);
    }
    Engine::Screen::SetResolution(540, 960);
}

// The tutorial's owl stands beside the booster bar, clear of its first icon and above the banner, on screens of
// several shapes and with or without a banner.
TEST_F(LevelLayoutTest, TheTutorialsOwlStandsClearOfTheBoosterBarAndTheBanner) {
    struct Case {
        int width, height;
        bool banner;
    };
    for (const Case& row : {Case{540, 960, true}, Case{1080, 1920, true}, Case{1080, 2400, true}, Case{720, 1280, true},
                            Case{1536, 2048, true}, Case{1080, 1920, false}, Case{1080, 2400, false}}) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height) +
                     (row.banner ? " with a banner" : " without a banner"));
        Engine::Screen::SetResolution(row.width, row.height);
        KMatchThree::UINoAds::SetNoAds(!row.banner);
        OpenAsTestLevel("6");
        const auto banner = row.banner ? Engine::Templates::Instantiate("StandInAdvertBanner") : nullptr;
        const auto dialogue = [] { return Run().space->context()->Get<Korvane::Dialogues::Dialogue>(); };
        ASSERT_TRUE(FramesUntil([&] { return dialogue() && dialogue()->dialogueBox; }, 600));
        SettleTheAreas();
        Frames(60);
        const auto owl = screen->Part("TutorialPanel/CharacterLeft");
        ASSERT_TRUE(owl && owl->activeInHierarchy()) << "level 6's tutorial shows the owl";
        const Area standing = OnScreen(owl);
        std::size_t icons = 0;
        for (const auto& icon : screen->Part("FieldPanel/Room/BoosterBar")
                                    ->GetComponentsInChildren<KMatchThree::InGameBoosterIcon>(false)) {
            ++icons;
            const Area place = OnScreen(icon->gameObject());
            EXPECT_FALSE(standing.Overlaps(place))
                << "the owl " << standing.left << ".." << standing.right << " x " << standing.bottom << ".."
                << standing.top << " meets the booster " << place.left << ".." << place.right << " x " << place.bottom
                << ".." << place.top;
        }
        EXPECT_EQ(icons, 3u);
        if (banner) {
            const Area strip = OnScreen(banner->transform()->Find("Strip")->gameObject());
            EXPECT_FALSE(standing.Overlaps(strip)) << "the owl's feet stand above the banner " << strip.top;
        }
        Engine::Display::SaveScreenshot(std::string(KMT_BINARY_DIR) + "/owl-" + std::to_string(row.width) + "x" +
                                        std::to_string(row.height) + (row.banner ? "-banner" : "") + ".png");
        if (banner) Engine::GameObject::Destroy(banner);
        screen.reset();
        Frames(2);
    }
    KMatchThree::UINoAds::Reset();
    Engine::Screen::SetResolution(540, 960);
}

// The menu's way into a level: a fresh install's title opens level 1 at once, before the map was ever shown.
class MenuLevelBackgroundTest : public MenuScreensFixture {};

TEST_F(MenuLevelBackgroundTest, TheTitlesFirstLevelStandsInFrontOfItsPlaceOnTheMap) {
    OpenScreens();
    ASSERT_TRUE(WaitPage("Field"));
    ASSERT_TRUE(FramesUntil([] { return BackgroundOf(Run()) && BackgroundOf(Run())->camera; }, 600));
    const auto background = BackgroundOf(Run());
    // Level 1's button is the first point of the map's first location.
    EXPECT_EQ(background->info.name, "NightStreet");
    EXPECT_FLOAT_EQ(background->info.offset, 1.375f);
    ExpectCoversTheView(*background);
}

} // namespace
} // namespace ScreensTest
