#include "game/board/slots/SlotMap.h"

#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/values/KRandom.h"
#include "game/board/slots/Slot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using KMatchThree::Core::Slot;
using KMatchThree::Core::SlotMap;
using Korvane::Utilities::int2;

// The tree's own answer, which the grid must always give.
std::shared_ptr<Slot> TreeFind(const SlotMap& map, int2 at) {
    const auto found = map.find(at);
    return found == map.end() ? nullptr : found->second;
}

void ExpectAgrees(const SlotMap& map, std::int32_t from, std::int32_t to) {
    for (std::int32_t x = from; x <= to; ++x)
        for (std::int32_t y = from; y <= to; ++y)
            ASSERT_EQ(map.Find(int2(x, y)), TreeFind(map, int2(x, y))) << int2(x, y).ToString();
}

// Every way the rules and the tools change a map, in a seeded mix, with lookups between the changes:
// a stale grid shows as a slot found where the tree has none, or the other way round.
TEST(SlotMapTest, LookupsFollowEveryChangeOfTheTree) {
    Korvane::Utilities::KRandom random(7);
    SlotMap map;
    std::vector<std::shared_ptr<Slot>> made;
    for (int step = 0; step < 400; ++step) {
        const int2 at(random.Range(-3, 9), random.Range(-3, 9));
        auto slot = std::make_shared<Slot>();
        made.push_back(slot);
        switch (random.Range(0, 8)) {
        case 0:
        case 1:
            map[at] = slot;
            break;
        case 2:
            map.emplace(at, slot);
            break;
        case 3:
            map.insert({at, slot});
            break;
        case 4:
            map.erase(at);
            break;
        case 5:
            if (!map.empty()) map.erase(map.begin());
            break;
        case 6:
            // An entry changed in place: the grid points at the entry, so it needs no rebuild.
            if (auto found = map.find(at); found != map.end()) found->second = random.Range(0, 2) ? slot : nullptr;
            break;
        default:
            if (random.Range(0, 20) == 0) map.clear();
            break;
        }
        ExpectAgrees(map, -4, 10);
    }
}

TEST(SlotMapTest, CopiesAndMovesKeepGridsOfTheirOwn) {
    SlotMap original;
    const auto a = std::make_shared<Slot>();
    const auto b = std::make_shared<Slot>();
    original[int2(0, 0)] = a;
    original[int2(2, 1)] = b;
    ASSERT_EQ(original.Find(int2(2, 1)), b);

    SlotMap copy = original;
    original.erase(int2(2, 1));
    EXPECT_EQ(copy.Find(int2(2, 1)), b);
    EXPECT_EQ(original.Find(int2(2, 1)), nullptr);

    SlotMap moved = std::move(copy);
    EXPECT_EQ(moved.Find(int2(0, 0)), a);
    copy = moved;
    moved.clear();
    EXPECT_EQ(copy.Find(int2(2, 1)), b);
    EXPECT_EQ(moved.Find(int2(0, 0)), nullptr);
}

TEST(SlotMapTest, FarApartSlotsAndTheNullCoordinate) {
    SlotMap map;
    const auto near = std::make_shared<Slot>();
    const auto far = std::make_shared<Slot>();
    map[int2(0, 0)] = near;
    map[int2(100000, -100000)] = far;
    EXPECT_EQ(map.Find(int2(100000, -100000)), far);
    EXPECT_EQ(map.Find(int2(0, 0)), near);
    EXPECT_EQ(map.Find(int2(1, 0)), nullptr);
    EXPECT_THROW(map.Find(int2::Null), Korvane::NullReferenceException);
    EXPECT_THROW(SlotMap().Find(int2::Null), Korvane::NullReferenceException);
}

} // namespace
