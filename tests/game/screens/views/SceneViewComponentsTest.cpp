/*
 * Builds small scenes from template text, runs them frame by frame and checks what their view
 * components do to transforms, active flags and pages. The text goes through the template reader
 * and the registered classes, so component names, field names and relative paths in it have to
 * match what is registered. Time moves only through the frame lengths handed to the player loop,
 * which lets each expected position or angle be worked out by hand. The physics step and the time
 * scale are global settings that some tests change before running frames.
 */
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/pages/Page.h"
#include "game/levelscripts/registration/PuzzleTypes.h"
#include "game/meta/registration/MetaTypes.h"
#include "game/render/registration/RenderTypes.h"
#include "game/screens/registration/ScreenTypes.h"
#include "game/screens/views/DropShadow.h"
#include "game/screens/views/GoalAnimationEvent.h"
#include "game/screens/views/PuzzleBG.h"
#include "game/screens/views/Rotate.h"
#include "game/screens/views/TestRotation.h"
#include "tests/framework/ui/PageFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// The scene components as a template builds them: from text, through the registered classes.
class SceneViewComponentsTest : public UITesting::PageFixture {
protected:
    // The base fixture is set up first, then the component classes are registered. Build depends
    // on this order, since a template names its components by type and they are created from those
    // names.
    void SetUp() override {
        PageFixture::SetUp();
        Korvane::RegisterFlowTypes();
        KMatchThree::RegisterPuzzleTypes();
        KMatchThree::RegisterRenderTypes();
        KMatchThree::RegisterMetaTypes();
        KMatchThree::RegisterScreenTypes();
    }

    /// A fresh instance of the template text; the test fails when the text does not read.
    static std::shared_ptr<Engine::GameObject> Build(const std::string& text) {
        // A failed parse is reported with its text but does not end the test here, because a fatal
        // assertion cannot be used in a function that returns a value. The null result is what
        // callers check with ASSERT_TRUE before going on.
        const auto tree = Korvane::Serialization::TemplateReader::Parse(text);
        EXPECT_TRUE(tree) << text;
        return tree ? Engine::Templates::Instantiate(*tree) : nullptr;
    }
    // Looks the path up from the root's transform and gives null when nothing is there. The root
    // itself must not be null.
    static std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root,
                                                     const std::string& path) {
        const auto found = root->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    /// Counts the physics steps of the frames run from now on.
    void CountSteps() {
        // The count grows inside the loop's own fixed phase, so it follows the steps really taken
        // and not a number worked out from frame lengths.
        Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::FixedUpdate, [this] { ++steps; });
    }
    int steps = 0;
};

void ExpectRotation(const Engine::Quaternion& actual, const Engine::Quaternion& expected, const std::string& where) {
    // q and -q are one rotation.
    const float dot = actual.w * expected.w + actual.x * expected.x + actual.y * expected.y + actual.z * expected.z;
    // Flips the expected quaternion when the two lie on opposite sides. With actual (0, 0, 0, -1)
    // and expected (0, 0, 0, 1) the dot product is -1, so w is compared with -1 and the equal
    // rotations pass.
    const float sign = dot < 0 ? -1.0f : 1.0f;
    EXPECT_NEAR(actual.x, sign * expected.x, 1e-5f) << where;
    EXPECT_NEAR(actual.y, sign * expected.y, 1e-5f) << where;
    EXPECT_NEAR(actual.z, sign * expected.z, 1e-5f) << where;
    EXPECT_NEAR(actual.w, sign * expected.w, 1e-5f) << where;
}

// The spinner adds its speed once per physics step, as a plain amount and not per second. It
// starts from the 10 degrees given in the template, and its parent is tilted by 30 degrees to show
// that the result is a world rotation.
TEST_F(SceneViewComponentsTest, TheSpinnerTurnsOnceEveryPhysicsStepWhateverTheFrameRate) {
    // An eighth of a second, like the frame lengths below, is exact in binary, so no rounding can
    // push a step into a neighbouring frame.
    Engine::Time::SetFixedDeltaTime(0.125f);
    CountSteps();
    const auto stand = Build(R"({"name":"Stand","transform":{"rotation":"0x0x30"},"children":{
        {"name":"Coin","components":{{"type":"Rotate","speed":"7.5","yRotataion":"10"}}}}})");
    ASSERT_TRUE(stand);
    const auto coin = Child(stand, "Coin");
    const auto rotate = coin->GetComponent<Rotate>();
    ASSERT_TRUE(rotate);

    // Two physics steps in each frame of a quarter second, one in every other frame of a sixteenth.
    const std::vector<float> frames = {0.25f, 0.25f, 0.0625f, 0.0625f, 0.0625f, 0.0625f};
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        Engine::PlayerLoop::RunFrame(frames[frame]);
        // Uses the steps counted so far, so a frame that holds no physics step must leave the
        // angle unchanged.
        const float expected = 10 + 7.5f * static_cast<float>(steps);
        EXPECT_FLOAT_EQ(rotate->yRotataion, expected) << "frame " << frame;
        // The turn is in the world, whatever the stand's own tilt.
        ExpectRotation(coin->transform()->rotation(), Engine::Quaternion::Euler(0, expected, 0),
                       "frame " + std::to_string(frame));
    }
    // The frames add up to 0.75 seconds, which is six steps of 0.125: two in each of the first two
    // frames and two more over the four short ones. The angle is then 10 + 6 * 7.5 = 55.
    EXPECT_EQ(steps, 6);
    EXPECT_FLOAT_EQ(rotate->yRotataion, 55);

    // Each quarter-second frame from here on holds two steps and would add 15 degrees if the
    // spinner were running.
    rotate->SetEnabled(false);
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(rotate->yRotataion, 55) << "a disabled spinner stands still";
    // Enabled again before the object is hidden, so that only the hidden object can be what stops
    // the next turn.
    rotate->SetEnabled(true);
    coin->SetActive(false);
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(rotate->yRotataion, 55) << "so does one on a hidden object";
    coin->SetActive(true);
    // Two steps add 15 to the 55 it stopped at. The steps that went by while it was off are not
    // made up for.
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(rotate->yRotataion, 70) << "shown again, it goes on from where it stood";

    // The handle taken earlier still reads the field afterwards; an angle above 70 would mean that
    // the physics step still reached the destroyed component.
    Engine::GameObject::DestroyImmediate(stand);
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(rotate->yRotataion, 70) << "a destroyed spinner leaves the physics step";
}

// Checks the walker's position after every frame, including the frames in which it reaches a
// marker. A step never carries it past a marker: what is left of the step is dropped.
TEST_F(SceneViewComponentsTest, TheWalkerGoesBackAndForthBetweenItsMarkersToTheFrame) {
    struct Case {
        const char* name;
        float endX;
        std::vector<float> xs; // the walker's x after each frame of a quarter second at 4 units a second
    };
    // One frame covers 4 * 0.25 = 1 unit, starting from x = 1. With the end at 3.5 the third frame
    // has only half a unit left and stops on the marker, and the sixth does the same at the start.
    // With the end at 3 the second frame lands exactly on it, so the third shows 3 again before
    // the way back begins.
    const Case cases[] = {
        // Reached with length to spare: it turns within that frame and heads back in the next one.
        {"half a step over", 3.5f, {2, 3, 3.5f, 2.5f, 1.5f, 1, 2}},
        // Reached with nothing to spare: the turn waits for the next frame, which stands still.
        {"whole steps", 3, {2, 3, 3, 2, 1, 1, 2}},
    };
    for (const Case& c : cases) {
        // The end marker's x is spliced into the text for each case. The car begins away from both
        // markers, so a walker that failed to place itself would show at once, and its marker
        // paths climb to the parent because the markers are its siblings.
        const auto rail = Build(std::string(R"({"name":"Rail","children":{
            {"name":"Start","transform":{"position":"1x2x0"}},
            {"name":"End","transform":{"position":")") +
                                Engine::FieldValues::FormatFloat(c.endX) + R"(x2x0"}},
            {"name":"Car","transform":{"position":"-7x-7x5"},"components":{
                {"type":"TestRotation","trStart":"../Start","trEnd":"../End","speed":"4"}}}}})");
        ASSERT_TRUE(rail);
        const auto car = Child(rail, "Car");
        const auto walker = car->GetComponent<TestRotation>();
        ASSERT_TRUE(walker);
        // No frame has run yet, so the placing happens while the template is being instantiated.
        // The markers have z = 0 and the car keeps its own 5: only x and y come from the marker.
        EXPECT_EQ(car->transform()->localPosition(), (Engine::Vector3{1, 2, 5})) << c.name << ": placed at the start";
        for (std::size_t frame = 0; frame < c.xs.size(); ++frame) {
            Engine::PlayerLoop::RunFrame(0.25f);
            EXPECT_FLOAT_EQ(car->transform()->localPosition().x, c.xs[frame]) << c.name << ", frame " << frame;
            EXPECT_FLOAT_EQ(car->transform()->localPosition().y, 2) << c.name << ", frame " << frame;
            EXPECT_FLOAT_EQ(car->transform()->localPosition().z, 5) << c.name << ", frame " << frame;
        }
        // Removes this case's rail before the next one is built, so two walkers never run in the
        // loop together.
        Engine::GameObject::DestroyImmediate(rail);
    }
}

// Covers the walker's use of scaled time and its restart on being shown, this time along y.
TEST_F(SceneViewComponentsTest, TheWalkerStartsOverWhenShownAgainAndFollowsScaledTime) {
    const auto rail = Build(R"({"name":"Rail","children":{
        {"name":"Start","transform":{"position":"0x0x0"}},
        {"name":"End","transform":{"position":"0x10x0"}},
        {"name":"Car","components":{{"type":"TestRotation","trStart":"../Start","trEnd":"../End","speed":"4"}}}}})");
    ASSERT_TRUE(rail);
    const auto car = Child(rail, "Car");
    const auto walker = car->GetComponent<TestRotation>();
    for (int frame = 0; frame < 3; ++frame) Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(car->transform()->localPosition().y, 3);

    // A quarter-second frame now counts as 0.125 seconds, so the car moves 4 * 0.125 = 0.5 units.
    Engine::Time::SetTimeScale(0.5f);
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(car->transform()->localPosition().y, 3.5f) << "half speed at half time";
    Engine::Time::SetTimeScale(0);
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(car->transform()->localPosition().y, 3.5f) << "frozen time holds it";
    // Full speed has to be back before the last frame below, which expects a whole unit of
    // movement.
    Engine::Time::SetTimeScale(1);

    // The markers move while it is hidden; showing it takes their new places.
    Child(rail, "End")->transform()->SetLocalPosition({0, -2, 0});
    // Hiding and showing is enough to restart the walker; no frame is needed in between.
    car->SetActive(false);
    car->SetActive(true);
    // Here 0 goes with the way from start to end, as the following frame shows by moving towards
    // the end marker.
    EXPECT_EQ(walker->dir, 0);
    EXPECT_EQ(car->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
    // The end now lies at y = -2, so one unit towards it gives -1. A walker that had kept the old
    // marker place would be at +1.
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(car->transform()->localPosition().y, -1);
}

// The start marker resolves and the end does not. The car must not even jump to the start at (1,
// 1): with one marker unresolved, neither the placing nor the walking happens.
TEST_F(SceneViewComponentsTest, AWalkerWithoutBothMarkersStaysWhereItIs) {
    const auto rail = Build(R"({"name":"Rail","children":{
        {"name":"Start","transform":{"position":"1x1x0"}},
        {"name":"Car","transform":{"position":"4x4x0"},"components":{
            {"type":"TestRotation","trStart":"../Start","trEnd":"../Missing","speed":"4"}}}}})");
    ASSERT_TRUE(rail);
    const auto car = Child(rail, "Car");
    for (int frame = 0; frame < 3; ++frame) Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_EQ(car->transform()->localPosition(), (Engine::Vector3{4, 4, 0}));
}

/// A goal mark whose "Pop" clip lasts half a second, grows x from 0 to 8 and ends with the closing event.
constexpr const char* goalMark = R"({"name":"GoalMark","children":{{"name":"Mark","components":{
    {"type":"Korvane.ContentAnimator","clips":{{"name":"Pop","length":"0.5","wrapMode":"Once",
        "curves":{{"property":"position.x","keys":{
            {"time":"0","value":"0","interpolation":"Linear"},{"time":"0.5","value":"8","interpolation":"Linear"}}}},
        "events":{{"time":"0.5","function":"OnFinishAni"}}}}},
    {"type":"GoalAnimationEvent"}}}}})";

// The curve rises by 8 in half a second, so every frame of 0.125 seconds adds 2 to x. Nothing in
// the test starts the clip: becoming active does.
TEST_F(SceneViewComponentsTest, TheGoalMarkPlaysWhileShownAndPutsItselfAwayAtTheClipsEnd) {
    const auto root = Build(goalMark);
    ASSERT_TRUE(root);
    const auto mark = Child(root, "Mark");
    const auto animator = mark->GetComponent<Korvane::ContentAnimator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->IsPlaying("Pop")) << "shown, so it plays";

    // Frames of an eighth of a second: the clip's end, and its event, fall on the fourth.
    for (int frame = 1; frame <= 3; ++frame) {
        Engine::PlayerLoop::RunFrame(0.125f);
        EXPECT_TRUE(mark->activeSelf()) << "frame " << frame;
        EXPECT_FLOAT_EQ(mark->transform()->localPosition().x, 2.0f * static_cast<float>(frame)) << "frame " << frame;
    }
    // The fourth frame reaches 0.5 seconds. The last key is applied even though the event hides
    // the mark in that same frame, which is why x reads 8 below.
    Engine::PlayerLoop::RunFrame(0.125f);
    EXPECT_FALSE(mark->activeSelf()) << "the closing event hides the mark";
    EXPECT_FALSE(animator->IsPlaying());
    // Putting the mark away also switches the animator component off, and showing it must switch
    // it on again or the clip could not replay.
    EXPECT_FALSE(animator->enabled());
    EXPECT_FLOAT_EQ(mark->transform()->localPosition().x, 8);

    // Shown again, the clip starts over and runs to its end once more.
    mark->SetActive(true);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->IsPlaying("Pop"));
    Engine::PlayerLoop::RunFrame(0.125f);
    EXPECT_FLOAT_EQ(mark->transform()->localPosition().x, 2);
    // Three more frames after the first make four, the full half second, so the event fires again
    // on the second run.
    for (int frame = 0; frame < 3; ++frame) Engine::PlayerLoop::RunFrame(0.125f);
    EXPECT_FALSE(mark->activeSelf());
}

// Interrupts the clip after two of its four frames, with x at 4, and does it through the parent
// instead of the mark itself.
TEST_F(SceneViewComponentsTest, AGoalMarkHiddenHalfWayStopsAndStartsFromTheBeginningNextTime) {
    const auto root = Build(goalMark);
    ASSERT_TRUE(root);
    const auto mark = Child(root, "Mark");
    const auto animator = mark->GetComponent<Korvane::ContentAnimator>();
    Engine::PlayerLoop::RunFrame(0.125f);
    Engine::PlayerLoop::RunFrame(0.125f);
    EXPECT_FLOAT_EQ(mark->transform()->localPosition().x, 4);

    // The mark's own active flag stays set; it is only hidden through its parent. The animator has
    // to stop all the same, without the closing event having fired.
    root->SetActive(false);
    EXPECT_FALSE(animator->IsPlaying()) << "hidden with its parent, the mark's animator stops";
    EXPECT_FALSE(animator->enabled());
    // Replaying from the beginning gives x = 2 after one frame; a clip that merely resumed would
    // give 6.
    root->SetActive(true);
    for (int frame = 1; frame <= 3; ++frame) {
        Engine::PlayerLoop::RunFrame(0.125f);
        EXPECT_FLOAT_EQ(mark->transform()->localPosition().x, 2.0f * static_cast<float>(frame)) << "frame " << frame;
        EXPECT_TRUE(mark->activeSelf()) << "frame " << frame;
    }
    Engine::PlayerLoop::RunFrame(0.125f);
    EXPECT_FALSE(mark->activeSelf());
}

// No clip exists to send the event, so the test calls the handler itself. Being shown and running
// a frame must also work with no animator on the object.
TEST_F(SceneViewComponentsTest, AGoalMarkWithoutAnAnimatorOnlyHidesAtTheEvent) {
    const auto mark = Build(R"({"name":"Mark","components":{{"type":"GoalAnimationEvent"}}})");
    ASSERT_TRUE(mark);
    const auto event = mark->GetComponent<GoalAnimationEvent>();
    ASSERT_TRUE(event);
    Engine::PlayerLoop::RunFrame(0.125f);
    event->OnFinishAni();
    EXPECT_FALSE(mark->activeSelf());
}

// The component holds values and references from the template but acts on none of them.
TEST_F(SceneViewComponentsTest, TheDropShadowKeepsItsSceneValuesAndChangesNothing) {
    const auto sprite = Build(R"({"name":"Chip","transform":{"position":"3x4x0"},"children":{
        {"name":"Shadow","active":"0"}},
        "components":{
            {"type":"DropShadow","ShadowOffset":"0.1x-0.25","spriteRenderer":".","shadowGameobject":"Shadow"}}})");
    ASSERT_TRUE(sprite);
    const auto shadow = sprite->GetComponent<DropShadow>();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->ShadowOffset, (Engine::Vector2{0.1f, -0.25f}));
    // A path of "." stands for the object that carries the component, while a plain name is looked
    // up among its children.
    EXPECT_EQ(shadow->spriteRenderer.Resolve(*sprite), sprite);
    EXPECT_EQ(shadow->shadowGameobject.Resolve(*sprite), Child(sprite, "Shadow"));
    // The template text gives no material, so the reference stays empty.
    EXPECT_FALSE(shadow->ShadowMaterial);
    // After a frame the shadow child is still inactive, the sprite has not moved and no second
    // child has been added.
    Engine::PlayerLoop::RunFrame(0.125f);
    EXPECT_FALSE(Child(sprite, "Shadow")->activeSelf());
    EXPECT_EQ(sprite->transform()->localPosition(), (Engine::Vector3{3, 4, 0}));
    EXPECT_EQ(sprite->transform()->childCount(), 1);
}

// Takes the backdrop through the page system: it is found as a panel, hidden by a page that does
// not list it and shown by one that does.
TEST_F(SceneViewComponentsTest, TheBoardBackdropIsAPanelThatPagesShowAndHide) {
    const auto backdrop = Build(R"({"name":"PuzzleBG","rect":"1","components":{
        {"type":"Korvane.ContentAnimator","clips":{{"name":"Show","length":"0.25"},{"name":"Hide","length":"0.25"}}},
        {"type":"PuzzleBG","linkID":"7"}}})");
    ASSERT_TRUE(backdrop);
    const auto other = Panel("Other", 8, false);
    // Level lists panel 7, the backdrop, and Lobby lists panel 8. Both panels and this catalogue
    // are in place before the pages are initialized.
    Catalogue(Record("Level", {7}) + ",\n" + Record("Lobby", {8}, 2));
    Korvane::UI::Page::Initialize();
    const auto panel = Korvane::UI::Page::GetPanel(7);
    ASSERT_TRUE(panel);
    // The panel found by its link number is the PuzzleBG component itself, seen through its base
    // type, and a lookup by name leads to the same one.
    EXPECT_TRUE(std::dynamic_pointer_cast<PuzzleBG>(panel));
    EXPECT_EQ(Korvane::UI::Page::GetPanel("PuzzleBG"), panel);

    Korvane::UI::Page::Get("Lobby")->Show();
    EXPECT_TRUE(backdrop->activeSelf()) << "it stays up while its \"Hide\" clip plays";
    EXPECT_TRUE(Shown(other));
    // Settle reports how many frames it ran. At least a clip's worth must pass, or the backdrop
    // would have vanished without playing its hide clip.
    EXPECT_GE(Settle(), clipFrames);
    EXPECT_FALSE(backdrop->activeSelf());
    Korvane::UI::Page::Get("Level")->Show();
    EXPECT_TRUE(backdrop->activeSelf());
    Settle();
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_FALSE(Shown(other));
}

} // namespace
