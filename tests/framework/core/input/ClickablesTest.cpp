/*
 * Exercises the registry that turns a point into a click or a cast. The fixture registers Spot
 * objects, which append their name and mode to a shared log, so a test reads from the log who was
 * clicked and in what order; Slot objects only answer casts. The registry holds its entries
 * weakly, so a test must keep an owning pointer to whatever it wants found. Points arrive in world
 * coordinates and are converted when a coordinate system is set. Tests that create game objects
 * clear the scene before and after, since it is shared between tests.
 */
#include "framework/core/input/Clickables.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/input/TransformClickable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Vector2;
using Korvane::Controls::Clickables;

// A clickable at a fixed point that records its clicks into a shared log.
struct Spot : Korvane::Controls::IClickable {
    Spot(std::string name, Vector2 at, float radius, std::vector<std::string>& log)
        : name(std::move(name)), at(at), radius(radius), log(log) {}
    Vector2 position() const override { return at; }
    // Mode 0 is the only one accepted, which lets a test see whether the registry passes its
    // controlMode on.
    bool IsAvaliableForClick(int mode) const override { return available && mode == 0; }
    float clickableRadius() const override { return radius; }
    // The mode is appended to the name, so a click on left in mode 0 is logged as left0.
    void OnClick(int mode) override { log.push_back(name + std::to_string(mode)); }

    std::string name;
    Vector2 at;
    float radius;
    // A reference to the log of the fixture, which must outlive the spot.
    std::vector<std::string>& log;
    bool available = true;
};

// A castable that is not clickable.
struct Slot : Korvane::Controls::ICastable {
    explicit Slot(Vector2 at) : at(at) {}
    Vector2 position() const override { return at; }
    bool IsAvaliableForClick(int) const override { return true; }
    Vector2 at;
};

class ClickablesTest : public ::testing::Test {
protected:
    // Registers a spot and also stores it in spots; without that second pointer the entry would be
    // dead as soon as the caller ignored the result.
    std::shared_ptr<Spot> Add(const std::string& name, Vector2 at, float radius = 1) {
        auto spot = std::make_shared<Spot>(name, at, radius, log);
        registry.Set(spot);
        spots.push_back(spot);
        return spot;
    }
    Clickables registry;
    std::vector<std::shared_ptr<Spot>> spots;
    std::vector<std::string> log;
};

TEST_F(ClickablesTest, ClickCallsTheNearestAvailableClickableWithinItsRadius) {
    struct Case {
        const char* name;
        Vector2 point;
        std::vector<std::string> clicked;
    };
    auto left = Add("left", {-1, 0});
    auto right = Add("right", {1, 0});
    Add("far", {10, 0}, 0.5f);
    // Left and right reach 1 and far reaches 0.5. The point (2, 0) is exactly 1 from right, so the
    // limit is inclusive; (5, 0) is 4 from right and 5 from far; (10.4, 0.2) is about 0.45 from
    // far and still hits.
    const Case cases[] = {
        {"equal distance: the first registered wins", {0, 0}, {"left0"}},
        {"nearer to the right", {0.2f, 0}, {"right0"}},
        {"on the edge of the radius", {2, 0}, {"right0"}},
        {"beyond every radius", {5, 0}, {}},
        {"a small radius", {10.4f, 0.2f}, {"far0"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        registry.Click(test.point);
        EXPECT_EQ(log, test.clicked);
    }
    log.clear();
    left->available = false;
    // Right is 1.1 away here and out of reach, so nothing is logged; from (0, 0) it is exactly 1
    // away and takes the click that left would have won.
    registry.Click({-0.1f, 0});
    registry.Click({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"right0"})) << "an unavailable one is skipped even when nearest";
    log.clear();
    registry.controlMode = 2;
    registry.Click({1, 0});
    EXPECT_TRUE(log.empty()) << "the mode reaches the availability test";
}

TEST_F(ClickablesTest, CastFindsTheNearestOfTheClassWithinTheThreshold) {
    Add("spot", {0, 0});
    auto near = std::make_shared<Slot>(Vector2{3, 0});
    auto exact = std::make_shared<Slot>(Vector2{5, 5});
    registry.Set(near);
    registry.Set(exact);
    // The point is 0.5 from near, inside the threshold of 1.
    EXPECT_EQ(registry.Cast<Slot>({2.5f, 0}, 1), near);
    EXPECT_EQ(registry.Cast<Slot>({0, 0}, 1), nullptr) << "the spot is no slot";
    // Asking for the base interface admits the spot, which the query for Slot passed over.
    EXPECT_NE(registry.Cast<Korvane::Controls::ICastable>({0, 0}, 1), nullptr);
    // A threshold of 0 still accepts an exact hit, while a negative one accepts nothing.
    EXPECT_EQ(registry.Cast<Slot>({5, 5}, 0), exact);
    EXPECT_EQ(registry.Cast<Slot>({5, 5.001f}, 0), nullptr);
    EXPECT_EQ(registry.Cast<Slot>({5, 5}, -1), nullptr);
    {
        // A dead entry nearer to the point is passed over, also before the registry is vacuumed.
        auto gone = std::make_shared<Slot>(Vector2{2.6f, 0});
        registry.Set(gone);
        EXPECT_EQ(registry.Cast<Slot>({2.6f, 0}, 1), gone);
    }
    // The slot that stood exactly here has died with its block, so near wins from 0.4 away.
    EXPECT_EQ(registry.Cast<Slot>({2.6f, 0}, 1), near);
    EXPECT_TRUE(log.empty()) << "casting clicks nothing";
}

// An availability test is foreign code: one that registers many more clickables (the registry grows and
// moves) or removes others leaves the click to the nearest that was available.
TEST_F(ClickablesTest, AClickSurvivesAnAvailabilityTestThatChangesTheRegistry) {
    Engine::Scene::Clear();
    // Owns the clickables added during the click, since the registry would not keep them alive.
    std::vector<std::shared_ptr<Korvane::Controls::ICastable>> extra;
    std::vector<int> clicks;
    auto object = Engine::GameObject::Create("Button");
    object->transform()->SetPosition({0, 0, 0});
    auto changer =
        std::make_shared<Korvane::Controls::TransformClickable>(object->transform(), [&](int) { clicks.push_back(1); });
    auto target = Add("target", {0.5f, 0});
    auto removed = Add("removed", {0.2f, 0});
    registry.Set(changer);
    // The changer lies exactly under the first click, with removed 0.2 and target 0.5 away. It
    // changes the registry and then refuses, so the click has to go on to the next nearest.
    changer->isAvaliableForClick = [&](int) {
        for (int index = 0; index < 64; ++index) {
            // They stand at (50, 50), out of reach of both clicks, and only make the registry
            // grow.
            extra.push_back(std::make_shared<Spot>("extra", Vector2{50, 50}, 1.0f, log));
            registry.Set(extra.back());
        }
        // The spot is still owned by the fixture, so the click under way can reach it although its
        // entry is gone.
        registry.Remove(removed);
        return false;
    };
    registry.Click({0, 0});
    EXPECT_TRUE(clicks.empty());
    // The two are changer and target; removed has left.
    EXPECT_EQ(registry.all.size(), 2u + extra.size());
    registry.Click({0.5f, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"removed0", "target0"}))
        << "the first click was decided among the entries read before the change";
    Engine::Scene::Clear();
}

TEST_F(ClickablesTest, EntriesAreUniqueHeldWeaklyAndVacuumed) {
    auto kept = Add("kept", {0, 0});
    // Registering an object again leaves its single entry.
    registry.Set(kept);
    EXPECT_EQ(registry.all.size(), 1u);
    {
        auto gone = std::make_shared<Spot>("gone", Vector2{0, 0}, 1.0f, log);
        registry.Set(gone);
    }
    // The object has died, but its entry is counted until Vacuum drops it.
    EXPECT_EQ(registry.all.size(), 2u);
    // The object through another pointer of its owner is its entry; a dead entry is nobody's.
    registry.Set(std::static_pointer_cast<Korvane::Controls::ICastable>(kept));
    const auto stranger = std::make_shared<Spot>("stranger", Vector2{0, 0}, 1.0f, log);
    registry.Remove(stranger);
    EXPECT_EQ(registry.all.size(), 2u);
    registry.Click({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"kept0"}));
    registry.Vacuum();
    EXPECT_EQ(registry.all.size(), 1u);
    registry.Remove(kept);
    // Removing an object that is no longer registered does nothing.
    registry.Remove(kept);
    EXPECT_TRUE(registry.all.empty());
}

TEST_F(ClickablesTest, WithATransformPointsAreComparedInItsLocalCoordinates) {
    Engine::Scene::Clear();
    auto board = Engine::GameObject::Create("Board");
    board->transform()->SetPosition({10, 0, 0});
    board->transform()->SetLocalScale({2, 2, 1});
    registry.SetCoordinateSystem(board->transform());
    Add("cell", {1, 1}, 0.1f);
    // World to local takes off the position and divides by the scale: (12 - 10) / 2 = 1 and 2 / 2
    // = 1.
    EXPECT_EQ(registry.GetPoint({12, 2}), (Vector2{1, 1}));
    EXPECT_EQ(registry.GetWorldPoint({1, 1}), (Vector2{12, 2}));
    registry.Click({12, 2});
    // Read as a world point, (1, 1) becomes (-4.5, 0.5) on the board, far outside the radius of
    // 0.1. It would hit the cell if the conversion were skipped.
    registry.Click({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"cell0"}));
    Engine::Scene::Clear();
}

TEST(TransformClickableTest, FollowsItsTransformAndItsOptionalTest) {
    Engine::Scene::Clear();
    auto object = Engine::GameObject::Create("Button");
    object->transform()->SetPosition({3, 4, 7});
    std::vector<int> clicks;
    auto clickable = std::make_shared<Korvane::Controls::TransformClickable>(object->transform(),
                                                                             [&](int mode) { clicks.push_back(mode); });
    // The depth of 7 is dropped, leaving x and y.
    EXPECT_EQ(clickable->position(), (Vector2{3, 4}));
    Clickables registry;
    registry.Set(clickable);
    // No test is set yet, and the clickable counts as available.
    registry.Click({3.5f, 4});
    // The second click lies exactly on the object, so only this test can keep it out of clicks.
    clickable->isAvaliableForClick = [](int) { return false; };
    registry.Click({3, 4});
    EXPECT_EQ(clicks, (std::vector<int>{0}));
    Engine::Scene::Clear();
}

// A leaving board takes its slots away in one call: exactly the entries of the items go, found by owner as Remove
// finds them (another pointer of a registered object finds its entry), strangers and empty pointers change nothing,
// and the others keep their order.
TEST_F(ClickablesTest, RemovingManyAtOnceTakesExactlyTheirEntriesAndKeepsTheOrderOfTheRest) {
    std::vector<std::shared_ptr<Spot>> made;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) made.push_back(Add(name, {0, 0}));
    const auto stranger = std::make_shared<Spot>("stranger", Vector2{0, 0}, 1.0f, log);
    registry.RemoveEach(
        {made[3], nullptr, stranger, made[0], std::shared_ptr<Korvane::Controls::ICastable>(made[4], made[4].get())});
    std::vector<Korvane::Controls::ICastable*> left;
    // Collects the bare addresses in registry order, so the comparison checks both which entries
    // remain and their sequence.
    for (const auto& entry : registry.all) left.push_back(entry.at);
    EXPECT_EQ(left, (std::vector<Korvane::Controls::ICastable*>{made[1].get(), made[2].get(), made[5].get()}));
    // An empty list leaves the three entries in place.
    registry.RemoveEach({});
    EXPECT_EQ(registry.all.size(), 3u);
    // The list order differs from the registry order b, c, f, and all three still go.
    registry.RemoveEach({made[5], made[1], made[2]});
    EXPECT_TRUE(registry.all.empty());
}

} // namespace

// The registry keeps its coordinate system's matrices between touches: every touch after a move of the board,
// of the board's parent or of the registry's system must pick the slot the board's transform itself gives, and
// convert exactly as it does.
TEST_F(ClickablesTest, ATouchPicksTheSlotUnderItWhereverTheBoardHasMoved) {
    Engine::Scene::Clear();
    auto rig = Engine::GameObject::Create("Rig");
    auto board = Engine::GameObject::Create("Board");
    auto other = Engine::GameObject::Create("Other");
    board->transform()->SetParent(rig->transform());
    board->transform()->SetPosition({10, 0, 0});
    other->transform()->SetPosition({-20, 5, 0});
    registry.SetCoordinateSystem(board->transform());
    // A 3 x 2 board of unit cells; (1, 1) is a hole.
    std::vector<std::shared_ptr<Slot>> cells;
    // Cells are registered row by row with x running fastest, so (0, 0) comes before (1, 0) and
    // wins a tie between them.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1) continue;
            cells.push_back(std::make_shared<Slot>(Vector2{static_cast<float>(x), static_cast<float>(y)}));
            registry.Set(cells.back());
        }
    // Finds the slot by its local place and gives null where there is none.
    const auto cell = [&](float x, float y) -> std::shared_ptr<Slot> {
        for (const auto& slot : cells)
            if (slot->at == Vector2{x, y}) return slot;
        return nullptr;
    };
    // A row first runs its move, then touches the world point; moves add up, so a row depends on
    // those before it and the order must stay.
    struct Case {
        const char* name;
        std::function<void()> move;
        Vector2 world;
        std::shared_ptr<Slot> picked;
    };
    // The quarter turn shows how they add up: cell (2, 1) scaled by 2 is (4, 2), turned it is (-2,
    // 4), and the parent's height of 3 lifts it to (-2, 7).
    const Case cases[] = {
        {"a cell's centre", [] {}, {10, 0}, cell(0, 0)},
        {"a corner cell", [] {}, {12.1f, 1.1f}, cell(2, 1)},
        {"an edge between two cells: the first registered", [] {}, {10.5f, 0}, cell(0, 0)},
        {"the hole", [] {}, {11, 1}, nullptr},
        {"beyond the board", [] {}, {13.6f, 0}, nullptr},
        {"the board moved",
         [&] {
             board->transform()->SetPosition({0, 0, 0});
         },
         {2, 1},
         cell(2, 1)},
        {"the old place after the move", [] {}, {10, 0}, nullptr},
        {"the parent moved",
         [&] {
             rig->transform()->SetPosition({0, 3, 0});
         },
         {0, 3},
         cell(0, 0)},
        {"the board scaled",
         [&] {
             board->transform()->SetLocalScale({2, 2, 1});
         },
         {4, 3},
         cell(2, 0)},
        {"the board turned a quarter",
         [&] { board->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 90)); },
         {-2, 7},
         cell(2, 1)},
        {"the registry on another board",
         [&] { registry.SetCoordinateSystem(other->transform()); },
         {-20, 6},
         cell(0, 1)},
        {"the other board moved",
         [&] {
             other->transform()->SetPosition({-20, 4, 0});
         },
         {-18, 4},
         cell(2, 0)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.move();
        // Locked after the move, because a move may give the registry another coordinate system.
        const auto system = registry.transform.lock();
        // The transform itself supplies the expected values, so matrices left over from before the
        // move would show up as a difference.
        const Engine::Vector3 local = system->InverseTransformPoint({test.world.x, test.world.y, 0});
        EXPECT_EQ(registry.GetPoint(test.world), (Vector2{local.x, local.y}));
        const Engine::Vector3 back = system->TransformPoint({local.x, local.y, 0});
        EXPECT_EQ(registry.GetWorldPoint({local.x, local.y}), (Vector2{back.x, back.y}));
        // A reach of 0.6 covers the middle of an edge, 0.5 from both cells, but not the hole,
        // whose neighbours are 1 away.
        EXPECT_EQ(registry.Cast<Slot>(test.world, 0.6f), test.picked);
    }
    Engine::Scene::Clear();
}
