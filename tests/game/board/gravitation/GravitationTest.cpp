/*
 * Steers falling chips by per-slot directions and cuts the links between neighbouring slots with
 * walls, then checks both on small boards. A test lays the board first and adds the gravitation or
 * the walls as field content afterwards; their maps are filled before that, so joining the field
 * is enough to change the slots. Results are read from a slot's falling list, its neighbour links
 * or the place where a dropped chip comes to rest. Baking the registry again rebuilds the links,
 * so two tests bake once more to see that directions and cuts last.
 */
#include "game/board/gravitation/Gravitation.h"

#include "tests/game/board/FallingFixture.h"

#include "engine/scene/Transform.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/serialization/text/Reader.h"
#include "game/board/gravitation/Walls.h"

#include <gtest/gtest.h>

namespace {

using namespace FallingTest;
using Korvane::Utilities::OrientationLine;

// The coordinate maps store plain integers, so both flag enums are cast here. The two must not be
// mixed: one map reads its numbers as directions, the other as wall edges.
constexpr std::int32_t Flags(Side side) { return static_cast<std::int32_t>(side); }
constexpr std::int32_t Flags(OrientationLine line) { return static_cast<std::int32_t>(line); }

class GravitationTest : public FallingFixture<> {
protected:
    // The map is complete before the piece joins the field, and callers read the falling lists
    // right after this returns, with no bake of their own in between.
    std::shared_ptr<Gravitation> Gravity(const std::vector<std::pair<int2, std::int32_t>>& directions) {
        auto gravity = std::make_shared<Gravitation>();
        for (const auto& [coordinate, sides] : directions) gravity->info.directions.Set(coordinate, sides);
        field->AddContent(gravity);
        return gravity;
    }
    // With pictures, the three bodies are registered and named before the walls join the field,
    // because the pictures already exist when AddContent returns. Without them the body names stay
    // as the type sets them.
    std::shared_ptr<Walls> Wall(const std::vector<std::pair<int2, std::int32_t>>& orientations, bool pictures = false) {
        auto walls = std::make_shared<Walls>();
        for (const auto& [coordinate, flags] : orientations) walls->info.orientations.Set(coordinate, flags);
        if (pictures) {
            RegisterBodies({Body("WallV"), Body("WallH"), Body("Corner")});
            walls->verticalWallBodyName = "WallV";
            walls->horizontalWallBodyName = "WallH";
            walls->cornerBodyName = "Corner";
        }
        field->AddContent(walls);
        return walls;
    }
    // Looks from a's side only, so a cut that must hold both ways is asked once from each slot.
    // The slot at a must exist, as it is dereferenced.
    bool Linked(int2 a, Side side) const { return (*At(a.X(), a.Y()))[side] != nullptr; }
};

TEST_F(GravitationTest, WithAnEmptyMapNothingFalls) {
    Board(1, 3);
    Gravity({});
    for (const auto& [coordinate, slot] : registry->all) EXPECT_TRUE(slot->Falling().empty());
    const auto chip = Drop(At(0, 2));
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(chip->slotModule->Slot(), At(0, 2));
    EXPECT_TRUE(chip->IsStable());
}

TEST_F(GravitationTest, ASlotTakesTheStraightSidesOfItsEntryInTheirOrderAndFallsWhereverItCan) {
    Board(3, 3);
    // The flags name Left before Top, yet the list below must give Top first: the order comes from
    // the slot, not from how the entry was written.
    Gravity({{int2(1, 1), Flags(Side::Left | Side::Top | Side::TopRight)}, {int2(0, 1), Flags(Side::Bottom)}});
    const auto& falling = At(1, 1)->Falling();
    ASSERT_EQ(falling.size(), 2u) << "the diagonal flag does not count";
    EXPECT_EQ(falling[0].first, Side::Top);
    EXPECT_EQ(falling[1].first, Side::Left);
    EXPECT_EQ(At(1, 1)->GetFallingSlots(), (std::vector<std::shared_ptr<Slot>>{At(1, 2), At(0, 1)}));
    EXPECT_TRUE(At(2, 2)->Falling().empty()) << "an unlisted slot lets nothing fall";

    // Top is the first choice but is now occupied, so the chip at (1, 1) goes left to (0, 1). The
    // entry there sends it down to (0, 0), which has no entry and ends the fall.
    Resting(At(1, 2));
    const auto chip = Drop(At(1, 1));
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_EQ(chip->slotModule->Slot(), At(0, 0)) << "left, where the way was open, then down";
    EXPECT_EQ(chip->position(), At(0, 0)->position());
    registry->Bake(false);
    EXPECT_EQ(At(1, 1)->Falling().size(), 2u) << "later bakes keep the directions";
}

TEST_F(GravitationTest, TheDirectionsReadInPairsUpToTheShorterList) {
    EachSlotGravitationVariable variable;
    // This entry must be gone after reading, which shows that Deserialize replaces the map instead
    // of adding to it.
    variable.directions.Set(int2(9, 9), 1);
    // Three keys meet two values: 1x2 pairs with 4, 3x4 with 8, and 5x6 is dropped for want of a
    // value.
    variable.Deserialize(Korvane::Serialization::Reader(
        "{\"directionKeys\":{\n\t\"1x2\",\n\t\"3x4\",\n\t\"5x6\"\n}, \"directionValues\":{\n\t\"4\",\n\t\"8\"\n}}"));
    EXPECT_EQ(variable.directions.entries(), (std::vector<CoordinateMap::Entry>{{int2(1, 2), 4}, {int2(3, 4), 8}}));
    EachSlotGravitationVariable back;
    back.Deserialize(Korvane::Serialization::Reader("{" + BoardTest::Text(variable) + "}"));
    EXPECT_EQ(back.directions.entries(), variable.directions.entries());
    // The target already has an entry. The moved 4 overwrites its 8 and the source entry goes, so
    // one entry is left.
    variable.MoveSlot(int2(1, 2), int2(3, 4));
    EXPECT_EQ(variable.directions.entries(), (std::vector<CoordinateMap::Entry>{{int2(3, 4), 4}}));
    variable.RemoveSlot(int2(3, 4));
    EXPECT_TRUE(variable.directions.entries().empty());
}

TEST_F(GravitationTest, AHorizontalWallSeparatesTheSlotFromItsLeftNeighbourBothWays) {
    Board(5, 5);
    // The Horizontal flag stands for the slot's left edge: the link between (2, 3) and (1, 3)
    // goes, while the one down to (2, 2) stays.
    Wall({{int2(2, 3), Flags(OrientationLine::Horizontal)}});
    EXPECT_FALSE(Linked(int2(2, 3), Side::Left));
    EXPECT_FALSE(Linked(int2(1, 3), Side::Right));
    EXPECT_TRUE(Linked(int2(2, 3), Side::Bottom));
    EXPECT_TRUE(Linked(int2(2, 2), Side::Top));
    EXPECT_FALSE(Linked(int2(2, 3), Side::BottomLeft)) << "no diagonal around the wall's end";
}

TEST_F(GravitationTest, AVerticalWallCutsTheLinkButNotTheFall) {
    Board(5, 5);
    Wall({{int2(2, 3), Flags(OrientationLine::Vertical)}});
    EXPECT_FALSE(Linked(int2(2, 3), Side::Bottom));
    EXPECT_FALSE(Linked(int2(2, 2), Side::Top));
    EXPECT_EQ(At(2, 3)->GetFallingSlots(), std::vector<std::shared_ptr<Slot>>{At(2, 2)});
    // With (2, 0) and (2, 1) filled, (2, 2) is the lowest free slot, so a chip resting there has
    // crossed the cut edge between (2, 3) and (2, 2).
    Resting(At(2, 0));
    Resting(At(2, 1));
    const auto chip = Drop(At(2, 3));
    ASSERT_GT(StepUntilRest(), 0);
    EXPECT_EQ(chip->slotModule->Slot(), At(2, 2));
}

TEST_F(GravitationTest, AWallOfBothFlagsKeepsOnlyTheTopRightDiagonal) {
    Board(5, 5);
    Wall({{int2(2, 3), Flags(OrientationLine::Horizontal | OrientationLine::Vertical)}});
    const int2 corner(2, 3);
    // Left and Bottom are cut directly, and a diagonal goes with either straight side it lies
    // between. TopRight lies between Top and Right, both still linked, so it alone of the
    // diagonals stays.
    for (const auto& [side, linked] : std::vector<std::pair<Side, bool>>{{Side::Left, false},
                                                                         {Side::Bottom, false},
                                                                         {Side::Right, true},
                                                                         {Side::Top, true},
                                                                         {Side::TopLeft, false},
                                                                         {Side::BottomLeft, false},
                                                                         {Side::BottomRight, false},
                                                                         {Side::TopRight, true}})
        EXPECT_EQ(Linked(corner, side), linked) << static_cast<int>(side);
}

TEST_F(GravitationTest, WallsAreCutAgainAfterEveryBakeAndTheirPicturesReplaced) {
    Board(5, 5);
    const auto walls = Wall({{int2(2, 3), Flags(OrientationLine::Horizontal)}}, true);
    ASSERT_EQ(walls->bodies.size(), 1u);
    // Counts the objects in the field context and not the walls' own list, so a picture dropped
    // from the list but left in the field would still show up.
    const auto pictures = [this] { return field->fieldContext->GetAll<Korvane::Spaces::SpaceObject>().size(); };
    EXPECT_EQ(pictures(), 1u);
    registry->Bake(false);
    EXPECT_FALSE(Linked(int2(2, 3), Side::Left));
    EXPECT_EQ(walls->bodies.size(), 1u);
    EXPECT_EQ(pictures(), 1u) << "the old picture went";
    walls->Kill();
    EXPECT_TRUE(walls->bodies.empty());
    EXPECT_EQ(pictures(), 0u);
    // The bake links the neighbours afresh, and with the walls gone nothing cuts (2, 3) from (1,
    // 3) again.
    registry->Bake(false);
    EXPECT_TRUE(Linked(int2(2, 3), Side::Left)) << "walls that left follow no bake";
}

TEST_F(GravitationTest, PicturesSitOnTheSlotEdgesAndCornersOnlyWhereWallsTurn) {
    Board(5, 5);
    // An L: a wall on the left edge of (2, 3) and one on the bottom edge of (2, 3) meet at corner
    // (2, 3); a straight run of two walls on the bottom edges of (0, 1) and (1, 1) gets no corner.
    const auto walls = Wall({{int2(2, 3), Flags(OrientationLine::Horizontal | OrientationLine::Vertical)},
                             {int2(0, 1), Flags(OrientationLine::Vertical)},
                             {int2(1, 1), Flags(OrientationLine::Vertical)}},
                            true);
    std::vector<std::pair<std::string, Engine::Vector3>> placed;
    for (const auto& picture : walls->bodies) {
        EXPECT_EQ(picture->transform()->parent(), field->root);
        placed.emplace_back(picture->gameObject()->name(), picture->transform()->localPosition());
    }
    // A slot covers one Offset each way from its coordinate, so the left edge of (2, 3) has its
    // middle at (2, 3.5) offsets and the bottom edge at (2.5, 3). The upright picture belongs to
    // the Horizontal flag. The list is compared by index, so the corner must come after the walls.
    const float p = Slot::Offset;
    const std::vector<std::pair<std::string, Engine::Vector3>> expected{{"WallV", {2 * p, 3.5f * p, 0}},
                                                                        {"WallH", {2.5f * p, 3 * p, 0}},
                                                                        {"WallH", {0.5f * p, 1 * p, 0}},
                                                                        {"WallH", {1.5f * p, 1 * p, 0}},
                                                                        {"Corner", {2 * p, 3 * p, 0}}};
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NE(placed[index].first.find(expected[index].first), std::string::npos) << index;
        EXPECT_NEAR(placed[index].second.x, expected[index].second.x, 1e-5f) << index;
        EXPECT_NEAR(placed[index].second.y, expected[index].second.y, 1e-5f) << index;
    }
}

} // namespace
