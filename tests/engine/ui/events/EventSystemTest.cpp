/*
 * Feeds injected mouse and touch input through the event system and checks which object is hit and
 * which events it hears, in what order. Targets carry a graphic that raycasts can hit and a
 * recorder that appends to one journal shared by the whole test, so the order across objects is
 * visible too. Input is only queued by the inject calls and takes effect in the next Frame(), so
 * press, move and release each get a frame of their own.
 */
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/Graphic.h"

#include "tests/engine/ui/UIFixture.h"

#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::UI;

/// Writes every event it hears into a shared journal, with its object's name.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    // Not owned, and it has to be set before the first event arrives, because Note dereferences it
    // unchecked. Target sets it as soon as the component is added.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }

private:
    void Note(const std::string& what) { journal->push_back(gameObject()->name() + ":" + what); }
};

class EventSystemTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    std::shared_ptr<GameObject> Target(const std::string& name, Vector2 size, Vector2 position,
                                       std::shared_ptr<GameObject> parent = nullptr) {
        const auto object = Element(name, size, position, std::move(parent));
        object->AddComponent<Graphic>();
        object->AddComponent<Recorder>()->journal = &journal;
        return object;
    }
    // Gives "none" for a miss, so hits and misses can be compared as plain strings.
    static std::string TopName(Vector2 at) {
        const auto hit = Raycaster::RaycastTop(at);
        return hit.isValid() ? hit.gameObject->name() : "none";
    }

    std::shared_ptr<EventSystem> events;
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, RaycastFindsTheTopmostThroughGroupsAndMasks) {
    const auto back = Target("Back", {200, 100}, {});
    const auto panel = Target("Panel", {100, 60}, {});
    panel->AddComponent<RectMask>();
    const auto group = panel->AddComponent<CanvasGroup>();
    const auto wide = Target("Wide", {180, 20}, {}, panel);
    const auto front = Target("Front", {20, 20}, {-30, 0});
    // Front is the last sibling and covers x 60 to 80, so it would win at (70, 50) if it took
    // raycasts.
    front->GetComponent<Graphic>()->SetRaycastTarget(false);

    struct Case {
        const char* what;
        Vector2 at;
        const char* expected;
    };
    // Wide covers x 10 to 190 and y 40 to 60, Panel x 50 to 150 and y 20 to 80. So (100, 75) is
    // above Wide but still in Panel, and (40, 50) is inside Wide's rectangle but outside the mask.
    const Case cases[] = {
        {"the child over its panel", {100, 50}, "Wide"},
        {"the panel beside its child", {100, 75}, "Panel"},
        {"the child outside its mask gives the back", {40, 50}, "Back"},
        {"a graphic that is no raycast target lets the click through", {70, 50}, "Wide"},
        {"outside every element", {-5, 50}, "none"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(TopName(entry.at), entry.expected);
    }
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopName({100, 50}), "Back") << "a group that does not block lets raycasts through its subtree";
    // Blocking is switched on again first, so that the next result comes from the inactive panel
    // alone.
    group->SetBlocksRaycasts(true);
    panel->SetActive(false);
    EXPECT_EQ(TopName({100, 50}), "Back");
}

TEST_F(EventSystemTest, ADragStartsOnlyPastTheThreshold) {
    const auto target = Target("Knob", {200, 100}, {});
    events->SetPixelDragThreshold(10);
    struct Case {
        Vector2 move;
        bool drags;
    };
    // The threshold applies to the straight distance and is met at exactly 10: (6, 8) is 10 long
    // and drags, while (7, 7) is about 9.9 and does not, although its axes add up to 14.
    const Case cases[] = {{{9, 0}, false}, {{6, 8}, true}, {{0, -10}, true}, {{7, 7}, false}};
    for (const Case& entry : cases) {
        // Packs the move into one number for the failure message: (6, 8) shows as 608.
        SCOPED_TRACE(entry.move.x * 100 + entry.move.y);
        // The same Knob serves all the cases, so events of the previous one must not be found
        // again.
        journal.clear();
        Input::InjectMouseMove({50, 50});
        Input::InjectMouseButton(0, true);
        Frame();
        Input::InjectMouseMove(Vector2{50, 50} + entry.move);
        Frame();
        Input::InjectMouseButton(0, false);
        Frame();
        const auto has = [&](const std::string& event) {
            return std::find(journal.begin(), journal.end(), "Knob:" + event) != journal.end();
        };
        EXPECT_EQ(has("begin"), entry.drags);
        EXPECT_EQ(has("end"), entry.drags);
        EXPECT_EQ(has("click"), !entry.drags) << "a drag is no click";
        EXPECT_TRUE(has("down"));
        EXPECT_TRUE(has("up"));
    }
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnThePressedObjectAndFocusFollowsThePress) {
    Target("Left", {100, 100}, {-50, 0});
    Target("Right", {100, 100}, {50, 0});
    Input::InjectMouseMove({50, 50});
    Input::InjectMouseButton(0, true);
    Frame();
    Input::InjectMouseMove({150, 50});
    Frame();
    Input::InjectMouseButton(0, false);
    Frame();
    // The move is also a drag of the pressed object, so the release is no click anywhere.
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:enter", "Left:select", "Left:down", "Left:exit", "Right:enter",
                                                 "Left:begin", "Left:drag", "Left:up", "Left:end"}));
    journal.clear();
    Input::InjectMouseButton(0, true);
    Frame();
    Input::InjectMouseButton(0, false);
    Frame();
    // The pointer already rests on Right, so no enter is heard again. Left loses the selection
    // before Right gains it, and both come before the down event.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Left:deselect", "Right:select", "Right:down", "Right:up", "Right:click"}));
    EXPECT_EQ(events->currentSelectedGameObject()->name(), "Right");
}

TEST_F(EventSystemTest, PointerOverUIForMouseAndFingers) {
    // The button covers x 0 to 40 and y 30 to 70, so the mouse at (20, 50) is over it and the
    // finger at (180, 50) is not.
    Target("Button", {40, 40}, {-80, 0});
    Input::InjectMouseMove({20, 50});
    Input::InjectTouch(3, TouchPhase::Began, {180, 50});
    Frame();
    // The id -1 asks about the mouse; a finger is asked about by the id it was injected with.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(-1));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7)) << "a finger that is not down is over nothing";
    Input::InjectTouch(3, TouchPhase::Moved, {20, 40});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject()) << "the first finger while there are touches";
    // Finger 3 is still down over the button, so the answer can only change because the event
    // system is gone.
    GameObject::DestroyImmediate(events->gameObject());
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3)) << "no event system, no UI under any pointer";
}

} // namespace
