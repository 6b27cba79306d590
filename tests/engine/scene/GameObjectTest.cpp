/*
 * Pins down how game objects live, nest and die. Recorders attached to objects append each
 * callback to one shared journal, and the tests compare that journal with an exact list, so both
 * missing and surplus calls fail. Time moves on only when a test calls Frame(), which lets it look
 * at the state between a request and its effect. The later tests leave the journal aside and check
 * parenting, lookups and anchored rectangles by their values.
 */
#include "engine/scene/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/scene/RectTransform.h"

#include "tests/engine/SceneFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::PlayerLoop;
using Engine::PlayerLoopPhase;
using Engine::Vector3;

// Shared by the recorders of a test, so entries from different objects keep their true order.
// Tests clear it between steps to compare just the calls of the next step.
std::vector<std::string> journal;

/// Writes every callback it receives, with its name, into the journal.
class Recorder : public Engine::Behaviour {
public:
    std::string label = "r";

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class Marker : public Engine::Component {};

// The label is set before the component is attached, because AddComponent already runs Awake and
// OnEnable on an active object. Set afterwards, those two entries would carry the default label
// "r".
std::shared_ptr<Recorder> AddRecorder(const std::shared_ptr<GameObject>& object, const std::string& label) {
    auto recorder = std::make_shared<Recorder>();
    recorder->label = label;
    object->AddComponent(recorder);
    return recorder;
}

class GameObjectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The journal outlives a single test, so it has to start empty here or entries of the
        // previous test would break the exact comparisons.
        journal.clear();
    }
};

TEST_F(GameObjectTest, CallbacksFollowTheFramePhasesAndDestructionWaitsForTheEndOfFrame) {
    // These routines stay registered for the following frames. Their entries mark where each phase
    // lies: a routine added to Update runs after the behaviours' own Update, and the
    // PostLateUpdate one after LateUpdate.
    PlayerLoop::Add(PlayerLoopPhase::Update, [] { journal.push_back("routines.Update"); });
    PlayerLoop::Add(PlayerLoopPhase::PostLateUpdate, [] { journal.push_back("routines.PostLateUpdate"); });
    PlayerLoop::Add(PlayerLoopPhase::EndOfFrame, [] { journal.push_back("EndOfFrame"); });
    const auto object = GameObject::Create("a");
    const auto recorder = AddRecorder(object, "a");
    // Awake and OnEnable run inside AddComponent, while Start waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "routines.Update", "a.LateUpdate",
                                                 "routines.PostLateUpdate", "EndOfFrame"}));

    journal.clear();
    // The request comes in the middle of the frame, yet LateUpdate still runs; OnDisable and
    // OnDestroy follow after PostLateUpdate and before the EndOfFrame routine. The lambda holds
    // its own reference to the object and stays registered, so the next frame asks to destroy a
    // dead object and must journal nothing for it.
    PlayerLoop::Add(PlayerLoopPhase::Update, [object] { GameObject::Destroy(object); });
    Frame();
    EXPECT_FALSE(object->IsAlive());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Update", "routines.Update", "a.LateUpdate", "routines.PostLateUpdate",
                                        "a.OnDisable", "a.OnDestroy", "EndOfFrame"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"routines.Update", "routines.PostLateUpdate", "EndOfFrame"}));
    EXPECT_TRUE(Engine::Scene::RootObjects().empty());
    // A shared pointer to a destroyed component remains valid as a pointer, so IsAlive() is what
    // tells a dead one from a living one.
    EXPECT_FALSE(recorder->IsAlive());
}

TEST_F(GameObjectTest, DeferredDestructionKeepsTheObjectUsableUntilTheEndOfFrame) {
    const auto parent = GameObject::Create("parent");
    const auto child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    AddRecorder(child, "child");
    journal.clear();

    GameObject::Destroy(parent);
    // The second request for the same object must not queue it again: the pending count stays at
    // 1. The child is not counted either, although it goes down with its parent.
    GameObject::Destroy(parent);
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_EQ(Engine::Scene::PendingDestroyCount(), 1u);
    EXPECT_EQ(parent->transform()->childCount(), 1);
    Frame();
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_FALSE(child->IsAlive());
    EXPECT_FALSE(child->transform());
    // Start, Update and LateUpdate still reach the child in the frame that ends with its
    // destruction. Its Awake and OnEnable are absent because the journal was cleared after they
    // ran.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Start", "child.Update", "child.LateUpdate", "child.OnDisable",
                                                 "child.OnDestroy"}));
}

TEST_F(GameObjectTest, ImmediateDestructionOfObjectsAndComponents) {
    const auto object = GameObject::Create();
    const auto first = AddRecorder(object, "first");
    AddRecorder(object, "second");
    journal.clear();

    // Passed as a Component, the recorder is removed alone; the object and its second recorder
    // live on. The callbacks run within the call, without a frame.
    GameObject::DestroyImmediate(std::static_pointer_cast<Engine::Component>(first));
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnDisable", "first.OnDestroy"}));
    EXPECT_FALSE(object->GetComponents<Recorder>().empty());
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);

    journal.clear();
    GameObject::DestroyImmediate(object);
    EXPECT_EQ(journal, (std::vector<std::string>{"second.OnDisable", "second.OnDestroy"}));
    EXPECT_FALSE(object->IsAlive());
    EXPECT_FALSE(static_cast<bool>(*object));
    // A further frame must find nothing left to call, so the journal keeps its two entries.
    Frame();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(GameObjectTest, InactiveObjectsWakeWhenFirstActivatedAndToggleEnableCallbacks) {
    const auto parent = GameObject::Create("parent");
    const auto child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // The child is active itself but hangs under an inactive parent, which is enough to hold back
    // Awake. Both callbacks then run as soon as the parent is activated, without waiting for a
    // frame.
    AddRecorder(child, "child");
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    journal.clear();
    // With the child switched off itself, turning the parent off and on must not reach it. One
    // OnDisable is therefore the whole journal.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf() == false);
}

TEST_F(GameObjectTest, DisabledBehaviourGetsNoUpdatesAndAThrowingCallbackIsIsolated) {
    class Thrower : public Engine::Behaviour {
    protected:
        void Update() override { throw std::runtime_error("update failed"); }
    };
    const auto object = GameObject::Create();
    object->AddComponent<Thrower>();
    // The recorder sits on the same object as the thrower, so an exception that ended the frame's
    // loop would at least cost it LateUpdate.
    const auto recorder = AddRecorder(object, "r");
    Engine::LogCapture log;
    journal.clear();
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "update failed"));
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));

    journal.clear();
    recorder->SetEnabled(false);
    // This frame passes while the recorder is disabled and must add no Update between the two
    // entries. Enabling again calls OnEnable but not Awake.
    Frame();
    recorder->SetEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(GameObjectTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    const auto parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 5, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    const auto keeper = GameObject::Create("keeper");
    keeper->transform()->SetPosition({12, 5, 0});
    // Keeping the world placement means solving for local values. The offset from the parent is
    // (2, 0); turned back by 90 degrees it is (0, -2), and divided by the scale 2 it gives (0,
    // -1). The local scale becomes 1 / 2 = 0.5.
    keeper->transform()->SetParent(parent->transform(), true);
    const Vector3 world = keeper->transform()->position();
    EXPECT_NEAR(world.x, 12, 1e-4);
    EXPECT_NEAR(world.y, 5, 1e-4);
    const Vector3 local = keeper->transform()->localPosition();
    EXPECT_NEAR(local.x, 0, 1e-4);
    EXPECT_NEAR(local.y, -1, 1e-4);
    EXPECT_NEAR(keeper->transform()->lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(keeper->transform()->localScale().x, 0.5f, 1e-5);
    EXPECT_NEAR(keeper->transform()->eulerAngles().z, 0, 1e-3);

    const auto mover = GameObject::Create("mover");
    mover->transform()->SetLocalPosition({1, 0, 0});
    // Keeping the local values moves the object in the world instead. (1, 0) scaled by 2 is (2,
    // 0), turned by 90 degrees it is (0, 2), and added to (10, 5) it lands at (10, 7).
    mover->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(mover->transform()->localPosition(), (Vector3{1, 0, 0}));
    const Vector3 moved = mover->transform()->position();
    EXPECT_NEAR(moved.x, 10, 1e-4);
    EXPECT_NEAR(moved.y, 7, 1e-4);

    // A null parent makes the object a root again, and its local position takes over the world
    // value. The roots are then parent and mover, while keeper remains the one child.
    mover->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(mover->transform()->localPosition().y, 7, 1e-4);
    EXPECT_EQ(Engine::Scene::RootObjects().size(), 2u);
    EXPECT_EQ(parent->transform()->childCount(), 1);
}

TEST_F(GameObjectTest, SetParentRefusesCyclesAndOrdersSiblings) {
    const auto a = GameObject::Create("a");
    const auto b = GameObject::Create("b");
    const auto c = GameObject::Create("c");
    b->transform()->SetParent(a->transform());
    c->transform()->SetParent(a->transform());
    Engine::LogCapture log;
    // b is already a child of a, so this would close a loop. The call logs an error and leaves a
    // without a parent.
    a->transform()->SetParent(b->transform());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "own subtree"));
    EXPECT_FALSE(a->transform()->parent());

    // The order changes from b, c to c, b, which puts b at index 1. A path such as "b/c" descends
    // one level per name, so it misses c, which is b's sibling.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0)->gameObject(), c);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(a->transform()->Find("b")->gameObject(), b);
    EXPECT_FALSE(a->transform()->Find("b/c"));
}

TEST_F(GameObjectTest, LookUpsReachInactiveObjectsOnlyWhenAsked) {
    const auto root = GameObject::Create("root");
    const auto hidden = GameObject::Create("hidden");
    const auto deep = GameObject::Create("deep");
    hidden->transform()->SetParent(root->transform());
    deep->transform()->SetParent(hidden->transform());
    const auto marker = deep->AddComponent<Marker>();
    // Hiding the middle object makes deep inactive in the hierarchy although its own flag is still
    // on. The lookups must judge by the hierarchy.
    hidden->SetActive(false);

    EXPECT_FALSE(root->GetComponentInChildren<Marker>());
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
    EXPECT_TRUE(root->GetComponentsInChildren<Marker>().empty());
    // The search includes the object it starts from: root, hidden and deep each have a transform.
    EXPECT_EQ(root->GetComponentsInChildren<Engine::Transform>(true).size(), 3u);

    const auto rootMarker = root->AddComponent<Marker>();
    // Without the flag, the search skips deep's own marker because deep is inactive, and climbs to
    // the root's. With the flag it stops at deep itself.
    EXPECT_EQ(deep->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(deep->GetComponentInParent<Marker>(true), marker);
    GameObject::DestroyImmediate(std::static_pointer_cast<Engine::Component>(marker));
    EXPECT_EQ(deep->GetComponentInParent<Marker>(true), rootMarker);
    EXPECT_FALSE(Engine::Scene::Find("deep"));
    hidden->SetActive(true);
    EXPECT_EQ(Engine::Scene::Find("deep"), deep);
}

TEST_F(GameObjectTest, RectTransformPlacesItselfByAnchorsInTheParentRectangle) {
    const auto canvas = GameObject::CreateWithRectTransform("canvas");
    const auto canvasRect = std::static_pointer_cast<Engine::RectTransform>(canvas->transform());
    canvasRect->SetSizeDelta({200, 100});
    const auto panel = GameObject::CreateWithRectTransform("panel");
    const auto rect = std::static_pointer_cast<Engine::RectTransform>(panel->transform());
    rect->SetParent(canvasRect, false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-20, -10});
    // Stretched anchors add the size delta to the parent's size: 200 - 20 = 180 and 100 - 10 = 90.
    // The pivot lies in the centre, so the rectangle starts at (-90, -45).
    EXPECT_EQ(rect->rect(), (Engine::Rect{-90, -45, 180, 90}));
    EXPECT_EQ(rect->offsetMin(), (Engine::Vector2{10, 5}));
    EXPECT_EQ(rect->offsetMax(), (Engine::Vector2{-10, -5}));
    // Moving the left margin from 10 to 20 keeps the right edge at 90. The width becomes 90 + 80 =
    // 170 and the centre (-80 + 90) / 2 = 5.
    rect->SetOffsetMin({20, 5});
    EXPECT_EQ(rect->rect().width, 170);
    EXPECT_EQ(rect->localPosition(), (Vector3{5, 0, 0}));
    const auto corners = rect->GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{-80, -45, 0}));
    EXPECT_EQ(corners[2], (Vector3{90, 45, 0}));
}

} // namespace
