/*
 * Follows items through a space: an item that joins gets a body built from a template, the linker
 * jobs then move item and body together on every frame, and leaving the space pools or destroys
 * the body. The fixture registers the component types, describes two templates and opens the
 * space; the tests add items, run frames and look at the item, the body and the subscriber lists
 * of the jobs. Several results rest on the order in which the jobs run within a frame, which the
 * last test pins down.
 */
#include "framework/core/spaces/SpacePhysicalItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/jobs/VisibilitySpecifiedJob.h"
#include "framework/core/spaces/SpaceLinkerJob.h"
#include "framework/core/spaces/SpacePhysicalItem3D.h"
#include "framework/core/spaces/SpacePhysicalItemLinked.h"
#include "framework/debug/panel/DebugPanel.h"
#include "tests/framework/core/TemplateSpaceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SpaceTest {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Korvane::Spaces::SpaceLinker3DJob;
using Korvane::Spaces::SpaceLinkerJob;
using Korvane::Spaces::SpaceObject;
using Korvane::Spaces::SpacePhysicalItem;
using Korvane::Spaces::SpacePhysicalItem3D;
using Korvane::Spaces::SpacePhysicalItemBase;
using Korvane::Spaces::SpacePhysicalItemLinked;

// A poolable body that counts how often it was reset for reuse.
struct PooledBody : SpaceObject, Korvane::IReserved {
    // Lets a test tell a body that was reset for the pool from one that was merely dropped.
    void Rollout() override { ++rollouts; }
    int rollouts = 0;
};

// A component on a body that hears which item it shows.
struct BodyListener : Korvane::BaseBehaviour, Korvane::Spaces::IOnSetBodyHandler {
    // Keeps each item it is told about, in order, so a repeated or missing notice shows up in the
    // list.
    void OnSetBody(const std::shared_ptr<Korvane::GameEntity>& item) override { items.push_back(item); }
    std::vector<std::shared_ptr<Korvane::GameEntity>> items;
};

struct Chip : SpacePhysicalItem {
    void OnSetBody() override { ++bodiesSet; }
    int bodiesSet = 0;
};

// An item that wants to know when the camera sees it.
struct Lamp : SpacePhysicalItem, Korvane::Jobs::IVisibilitySpecified {
    // The overrides hand every call on to the item base, which holds the visibility state; the
    // trace only records what the job told the item. Leaving out the base calls would let the
    // state and the trace drift apart.
    bool isVisible() const override { return SpacePhysicalItemBase::isVisible(); }
    void OnVisible() override {
        SpacePhysicalItemBase::OnVisible();
        trace.push_back("visible");
    }
    void OnInvisible() override {
        SpacePhysicalItemBase::OnInvisible();
        trace.push_back("invisible");
    }
    float GetVisibleSize() const override { return SpacePhysicalItemBase::GetVisibleSize(); }
    std::vector<std::string> trace;
};

// Stands at the origin with a view size of 5. The tests place items just inside and just outside
// the reach that follows from this.
struct Eye : Korvane::Jobs::IVisibilitySpecifiedCamera {
    Vector2 position() const override { return {}; }
    float viewSize() const override { return 5; }
};

// Templates "Chip" (a pooled body with a listener and a colour-blind child) and "Plain".
class SpaceItemTest : public TemplateSpaceFixture {
protected:
    // The types are registered before the space opens because the templates name their components
    // by these strings. The "Stripes" child starts inactive, so a test can see the colour-blind
    // switch turn it on.
    void SetUp() override {
        TemplateSpaceFixture::SetUp();
        auto& registry = Korvane::TypeRegistry::Instance();
        registry.Register<PooledBody, SpaceObject>("SpaceTest.PooledBody");
        registry.Register<BodyListener, Korvane::BaseBehaviour>("SpaceTest.BodyListener");
        Engine::TemplateObject chip;
        chip.name = "Chip";
        chip.components.push_back({"SpaceTest.PooledBody", {}});
        chip.components.push_back({"SpaceTest.BodyListener", {}});
        Engine::TemplateObject variant;
        variant.name = "Stripes";
        variant.tag = "ColorBlind";
        variant.active = false;
        chip.children.push_back(variant);
        Engine::TemplateObject plain;
        plain.name = "Plain";
        plain.components.push_back({"Korvane.Spaces.SpaceObject", {}});
        OpenSpace({chip, plain});
    }
    // Undoes the set-up in reverse: the space closes first, then the base fixture is taken down.
    void TearDown() override {
        CloseSpace();
        TemplateSpaceFixture::TearDown();
    }
    // Creates an item and joins it to the space in one go. An empty or unknown body name is
    // allowed and gives an item without a body. Tests that must set values or add handlers before
    // the item joins call New themselves.
    template <class Item = Chip> std::shared_ptr<Item> Add(const std::string& bodyName) {
        auto item = SpacePhysicalItemBase::New<Item>(bodyName);
        space->AddItem(item);
        return item;
    }
};

// Position, direction, size and the handler are all set before the item joins, so the body has to
// pick up values that were assigned while it did not exist, and the announcement made during
// AddItem is heard.
TEST_F(SpaceItemTest, JoiningEmitsTheBodyUnderTheRootAndSubscribesTheLinker) {
    auto chip = SpacePhysicalItemBase::New<Chip>("Chip");
    chip->position({2, 3});
    chip->direction(90);
    chip->size(2);
    std::vector<std::shared_ptr<SpaceObject>> announced;
    chip->onSetBody.Add([&](const std::shared_ptr<SpaceObject>& body) { announced.push_back(body); });
    space->AddItem(chip);
    ASSERT_TRUE(chip->body);
    EXPECT_EQ(announced, (std::vector<std::shared_ptr<SpaceObject>>{chip->body}));
    EXPECT_EQ(chip->bodiesSet, 1);
    // The link runs both ways: the item holds the body, and the body refers back to the item
    // through a weak pointer, so the pair does not keep itself alive.
    EXPECT_EQ(chip->body->item.lock(), chip);
    EXPECT_EQ(chip->body->context(), space->context());
    EXPECT_EQ(chip->body->transform()->parent(), space->root);
    EXPECT_EQ(chip->body->transform()->position(), (Vector3{2, 3, 0}));
    // The single size of 2 becomes the scale on all three axes, and the 2D position gets a z of 0.
    EXPECT_EQ(chip->body->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(chip->body->transform()->eulerAngles().z, 90, 1e-4);
    EXPECT_TRUE(chip->body->gameObject()->activeInHierarchy());
    const auto listener = chip->body->GetComponent<BodyListener>();
    EXPECT_EQ(listener->items, (std::vector<std::shared_ptr<Korvane::GameEntity>>{chip}));
    // A 2D item goes to the 2D linker alone; listed in both, it would be moved by two jobs.
    EXPECT_EQ(space->GetJob<SpaceLinkerJob>()->subscribers().size(), 1u);
    EXPECT_TRUE(space->GetJob<SpaceLinker3DJob>()->subscribers().empty());
}

TEST_F(SpaceItemTest, ABodyWithVelocityMovesByTheSpaceStepAndStandsStillWhilePaused) {
    // Entries are reached through static calls, so one left by another test would still be there
    // and break the null check further down.
    Korvane::DebugTools::DebugPanel::RemoveEntry("SLJ Subscrivers", "Session");
    auto chip = Add("Chip");
    chip->velocity({2, 0});
    std::vector<Vector2> moves;
    chip->onChangePosition.Add(
        [&](const std::shared_ptr<SpacePhysicalItem>& item) { moves.push_back(item->position()); });
    // A velocity of 2 over 0.05 s moves the item by 0.1. The next frame asks for 0.2 s but counts
    // as 0.05 s, so the total is 0.2 and not 0.5.
    Frame(0.05f);
    EXPECT_FLOAT_EQ(chip->position().x, 0.1f);
    Frame(0.2f);
    EXPECT_FLOAT_EQ(chip->position().x, 0.2f) << "the clock clamps the frame to 0.05 s";
    EXPECT_FLOAT_EQ(chip->body->transform()->localPosition().x, 0.2f);
    EXPECT_EQ(moves.size(), 2u);

    // At time scale 0 the step is zero and velocity adds nothing, yet the linker still runs and
    // carries an assigned position over to the body.
    space->SetTimeScale(0);
    Frame(0.05f);
    Frame(0.05f);
    EXPECT_FLOAT_EQ(chip->position().x, 0.2f);
    chip->position({5, 6});
    Frame(0.05f);
    EXPECT_EQ(chip->body->transform()->localPosition(), (Vector3{5, 6, 0})) << "the body still follows assignments";
    EXPECT_EQ(Korvane::DebugTools::DebugPanel::Find("SLJ Subscrivers", "Session"), nullptr)
        << "the count goes to the debug panel only while one is open";
    const auto panel = std::make_shared<int>(0);
    Korvane::DebugTools::DebugPanel::AddListener(panel);
    Frame(0.05f);
    EXPECT_EQ(Korvane::DebugTools::DebugPanel::Find("SLJ Subscrivers", "Session")->Text(), "1");
}

// After a pass the item no longer holds the number that was assigned but the body's angle between
// 0 and 360: 370 becomes 10 and -90 becomes 270. Code that compares a direction with what it
// assigned earlier has to allow for this.
TEST_F(SpaceItemTest, TheLinkerReadsTheDirectionBackAsTheEngineNormalisesIt) {
    auto chip = Add("Chip");
    chip->direction(370);
    Frame();
    EXPECT_NEAR(chip->direction(), 10, 1e-3);
    chip->direction(-90);
    Frame();
    EXPECT_NEAR(chip->direction(), 270, 1e-3);
}

TEST_F(SpaceItemTest, BodilessItemsAreLeftOutOfTheLinkerAndDeadBodiesLeaveItAtItsNextPass) {
    auto empty = Add("");
    // A name without a template is no error: the item joins the space all the same, just without a
    // body.
    auto unknown = Add("NoSuchTemplate");
    auto kept = Add("Chip");
    auto lost = Add("Chip");
    EXPECT_FALSE(empty->body);
    EXPECT_FALSE(unknown->body);
    const auto linker = space->GetJob<SpaceLinkerJob>();
    EXPECT_EQ(linker->subscribers(), (std::vector<std::shared_ptr<SpacePhysicalItem>>{kept, lost}))
        << "the bodiless items were never listed, and the others keep their order";
    // Only the game object dies here; the item itself stays in the space. The collider lookup must
    // cope with that at once, while the linker drops the item in its next pass.
    Engine::GameObject::DestroyImmediate(lost->body->gameObject());
    EXPECT_FALSE(lost->collider2D());
    Frame();
    ASSERT_EQ(linker->subscribers().size(), 1u);
    EXPECT_EQ(linker->subscribers()[0], kept);
    EXPECT_TRUE(lost->body) << "the item keeps the dead reference until it is killed";
    lost->Kill();
    EXPECT_FALSE(lost->body);
}

// The test keeps its own reference to the body, because the item lets go of it when killed and the
// identity has to be compared with what the next item receives.
TEST_F(SpaceItemTest, LeavingTheSpaceParksThePooledBodyAndTheNextEmitTakesItBack) {
    auto chip = Add("Chip");
    const auto body = chip->body;
    int removals = 0;
    chip->onRemoveFromSpace.Add([&] { ++removals; });
    chip->Kill();
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(chip->body);
    EXPECT_TRUE(body->killed()) << "parked in the pool";
    EXPECT_EQ(std::static_pointer_cast<PooledBody>(body)->rollouts, 1);
    EXPECT_TRUE(space->GetJob<SpaceLinkerJob>()->subscribers().empty());
    auto next = Add("Chip");
    // The very same object comes back instead of a new one, and it now refers to its new item.
    EXPECT_EQ(next->body, body);
    EXPECT_EQ(body->item.lock(), next);

    auto plain = Add<Chip>("Plain");
    // Held weakly so that the test does not keep the object alive. After a frame it may be freed
    // already or merely be marked as dead, and both count as destroyed.
    const std::weak_ptr<Engine::GameObject> plainObject = plain->body->gameObject();
    space->RemoveItem(plain);
    Frame();
    EXPECT_TRUE(plainObject.expired() || !plainObject.lock()->IsAlive()) << "a body that is not poolable is destroyed";
}

// Hiding switches off each body itself, not only the root above it, so activeSelf is false too.
// Showing the space brings back only the items that were enabled before; one disabled by hand
// stays off.
TEST_F(SpaceItemTest, HidingTheSpaceDeactivatesTheBodiesOfTheEnabledItems) {
    auto shown = Add("Chip");
    auto disabled = Add("Plain");
    disabled->enabled(false);
    EXPECT_FALSE(disabled->body->gameObject()->activeSelf());
    space->enabled(false);
    EXPECT_FALSE(shown->body->gameObject()->activeSelf());
    EXPECT_FALSE(shown->body->gameObject()->activeInHierarchy());
    space->enabled(true);
    EXPECT_TRUE(shown->body->gameObject()->activeInHierarchy());
    EXPECT_FALSE(disabled->body->gameObject()->activeSelf());
}

TEST_F(SpaceItemTest, PositionEventsAndColourBlindVariants) {
    auto chip = Add("Chip");
    int events = 0;
    chip->onChangePosition.Add([&](const std::shared_ptr<SpacePhysicalItem>&) { ++events; });
    // Only this first assignment changes anything: the second is equal and the third differs by
    // about a millionth, so neither raises the event.
    chip->position({1, 1});
    chip->position({1, 1});
    chip->position({1.000001f, 1});
    EXPECT_EQ(events, 1) << "within the engine's tolerance nothing changes";
    // The cube has no body and joins no space, which shows that the event comes from the
    // assignment itself. The two equal assignments raise it twice, unlike in 2D.
    auto cube = SpacePhysicalItemBase::New<SpacePhysicalItem3D>("");
    int cubeEvents = 0;
    cube->onChangePosition.Add([&](const std::shared_ptr<SpacePhysicalItem3D>&) { ++cubeEvents; });
    cube->position({1, 2, 3});
    cube->position({1, 2, 3});
    EXPECT_EQ(cubeEvents, 2) << "a 3D item always announces";

    // The child carries the "ColorBlind" tag and follows the switch both ways, while the body's
    // own object, which has no such tag, stays active.
    const auto stripes = chip->body->transform()->Find("Stripes")->gameObject();
    chip->body->SetColorBlind(true);
    EXPECT_TRUE(stripes->activeSelf());
    EXPECT_TRUE(chip->body->gameObject()->activeSelf());
    chip->body->SetColorBlind(false);
    EXPECT_FALSE(stripes->activeSelf());
}

// The 3D linker works with full vectors and a quaternion: a velocity of 4 along z over 0.05 s
// gives 0.2, and the rotation reaches the body unchanged instead of being reduced to one angle.
TEST_F(SpaceItemTest, ThreeDimensionalItemsAreLinkedTheirOwnWay) {
    auto cube = SpacePhysicalItemBase::New<SpacePhysicalItem3D>("Plain");
    cube->velocity({0, 0, 4});
    cube->rotation(Engine::Quaternion::Euler(0, 30, 0));
    space->AddItem(cube);
    Frame(0.05f);
    EXPECT_FLOAT_EQ(cube->position().z, 0.2f);
    EXPECT_FLOAT_EQ(cube->body->transform()->localPosition().z, 0.2f);
    EXPECT_EQ(cube->body->transform()->localRotation(), cube->rotation());
    EXPECT_EQ(space->GetJob<SpaceLinker3DJob>()->subscribers().size(), 1u);
    const auto panel = std::make_shared<int>(0);
    Korvane::DebugTools::DebugPanel::AddListener(panel);
    Frame(0.05f);
    EXPECT_EQ(Korvane::DebugTools::DebugPanel::Find("SL3DJ Subscrivers", "Session")->Text(), "1");
}

// The self-update job runs before the linker, so the follower copies position (3, 4) first and the
// leader moves on to x = 3.05 afterwards. The follower therefore trails by one step. It has no
// body, so the linker does not move it by the velocity it copied.
TEST_F(SpaceItemTest, ALinkedItemFollowsItsLeaderWithinTheSamePass) {
    auto follower = SpacePhysicalItemBase::New<SpacePhysicalItemLinked>("");
    auto leader = Add("Plain");
    follower->Link(leader);
    space->AddItem(follower);
    leader->position({3, 4});
    leader->velocity({1, 0});
    Frame(0.05f);
    EXPECT_EQ(follower->velocity(), (Vector2{1, 0}));
    EXPECT_EQ(follower->position(), (Vector2{3, 4}))
        << "copied in the self-update job, before the linker moved the leader";
    EXPECT_EQ(space->GetJob<Korvane::Jobs::SelfUpdateJob>()->subscribers().size(), 2u)
        << "subscribed as a self-updating entity and again as a subscriber of every suitable job";
    leader->Kill();
    // Moved away from the leader's last position on purpose, so that any further copying would
    // show.
    follower->position({0, 0});
    Frame(0.05f);
    EXPECT_EQ(follower->position(), (Vector2{0, 0})) << "a killed leader is not followed";
}

TEST_F(SpaceItemTest, VisibleSpecifiedItemsJoinTheVisibilityJobAndReapplyTheirStateWhenEnabled) {
    auto near = SpacePhysicalItemBase::New<Lamp>("");
    near->position({6.5f, 0});
    auto far = SpacePhysicalItemBase::New<Lamp>("");
    far->position({6.7f, 0});
    space->AddItem(near);
    space->AddItem(far);
    const auto job = space->GetJob<Korvane::Jobs::VisibilitySpecifiedJob>();
    EXPECT_EQ(job->subscribers().size(), 2u);
    // The camera is set after both items have joined but before the first pass, so their first
    // "visible" comes from joining and not from a measurement.
    job->SetCamera(std::make_shared<Eye>());
    Frame();
    EXPECT_EQ(near->trace, (std::vector<std::string>{"visible", "invisible", "visible"}))
        << "enabled, out of a view not measured yet, then seen within 6.6";
    EXPECT_EQ(far->trace, (std::vector<std::string>{"visible", "invisible"}));
    // Hiding and showing the space must not turn the far item visible: each item gets back the
    // state it last had.
    space->enabled(false);
    space->enabled(true);
    EXPECT_EQ(near->trace.back(), "visible");
    EXPECT_EQ(far->trace.back(), "invisible");
}

// A camera that is a game entity of the space: the visibility job finds it through the space's context.
struct LensEntity : Korvane::GameEntity, Korvane::Jobs::IVisibilitySpecifiedCamera {
    Vector2 position() const override { return {}; }
    float viewSize() const override { return 5; }
};

// Each round uses a space of its own, so the camera of the first round cannot be found in the
// second. The item at x = 1 is well inside the view and the one at x = 50 far outside, so the
// exact limit does not matter here.
TEST_F(SpaceItemTest, TheVisibilityJobFindsTheCameraEntityOfItsSpaceWhetherItComesBeforeOrAfterTheItems) {
    for (const bool cameraFirst : {true, false}) {
        auto own = Space::Create<LevelMapSpace>();
        own->enabled(true);
        auto lens = std::make_shared<LensEntity>();
        if (cameraFirst) own->AddItem(lens);
        auto near = SpacePhysicalItemBase::New<Lamp>("");
        near->position({1, 0});
        auto far = SpacePhysicalItemBase::New<Lamp>("");
        far->position({50, 0});
        own->AddItem(near);
        own->AddItem(far);
        if (!cameraFirst) own->AddItem(lens);
        Frame();
        const auto job = own->GetJob<Korvane::Jobs::VisibilitySpecifiedJob>();
        ASSERT_TRUE(job);
        ASSERT_EQ(job->visible().size(), 1u) << "camera first: " << cameraFirst;
        EXPECT_EQ(job->visible()[0], near);
        EXPECT_EQ(near->trace.back(), "visible");
        EXPECT_EQ(far->trace.back(), "invisible");
        own->Destroy();
    }
}

// The handler runs while the linker is going through its list, and kills both the item being moved
// and one still to come. The linker must not use a body that vanished under it. The second frame
// shows that the pass after that also works with the emptied list.
TEST_F(SpaceItemTest, ItemsKilledFromAPositionHandlerDuringTheLinkerPassAreLeftAlone) {
    auto mover = Add("Chip");
    auto other = Add("Plain");
    mover->velocity({1, 0});
    other->velocity({1, 0});
    mover->onChangePosition.Add([&](const std::shared_ptr<SpacePhysicalItem>&) {
        other->Kill();
        mover->Kill();
    });
    Frame();
    Frame();
    EXPECT_TRUE(mover->isKilled());
    EXPECT_TRUE(other->isKilled());
    EXPECT_TRUE(space->GetJob<SpaceLinkerJob>()->subscribers().empty());
    EXPECT_FALSE(mover->body);
}

// This order carries meaning: self-updating entities act before the linkers move the bodies, which
// is what makes a linked item copy its leader's position from before the move.
TEST_F(SpaceItemTest, SpaceJobsRunInPriorityOrder) {
    std::vector<std::string> names;
    for (const auto& job : space->jobs) names.push_back(Korvane::Spaces::SpaceClass::ClassNameOf(typeid(*job)));
    EXPECT_EQ(names, (std::vector<std::string>{"VisibilitySpecifiedJob", "Physics2DJob", "Physics3DJob",
                                               "SelfUpdateJob", "SpaceLinkerJob", "SpaceLinker3DJob"}));
    // Both types are local to the test, so no space can hold such a job. Asking for it by type
    // throws instead of silently ignoring the subscriber.
    struct Stranger : Korvane::Jobs::ISubscriber {};
    struct UnknownJob : Korvane::Jobs::Job<Korvane::Jobs::ISelfUpdate> {
        void ToWork() override {}
    };
    try {
        space->Subscribe<UnknownJob>(std::make_shared<Stranger>());
        FAIL() << "no such job";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Job is not found");
    }
}

} // namespace
} // namespace SpaceTest
