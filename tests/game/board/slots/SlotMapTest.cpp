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

// The list of entries must be the tree's own entries, in its order: the walks read slots through it.
void ExpectListed(const SlotMap& map) {
    const auto& listed = map.Entries();
    ASSERT_EQ(listed.size(), map.size());
    std::size_t at = 0;
    for (const auto& entry : map) ASSERT_EQ(listed[at++], &entry) << entry.first.ToString();
}

void ExpectAgrees(const SlotMap& map, std::int32_t from, std::int32_t to) {
    for (std::int32_t x = from; x <= to; ++x)
        for (std::int32_t y = from; y <= to; ++y)
            ASSERT_EQ(map.Find(int2(x, y)), TreeFind(map, int2(x, y))) << int2(x, y).ToString();
    ExpectListed(map);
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
        // Half the steps walk the list before any lookup, so a list made stale by a change is walked too.
        if (random.Range(0, 2) == 0) ExpectListed(map);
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
    ExpectListed(copy);
    ExpectListed(original);

    SlotMap moved = std::move(copy);
    EXPECT_EQ(moved.Find(int2(0, 0)), a);
    ExpectListed(moved);
    ExpectListed(copy);
    copy = moved;
    moved.clear();
    EXPECT_EQ(copy.Find(int2(2, 1)), b);
    EXPECT_EQ(moved.Find(int2(0, 0)), nullptr);
    ExpectListed(copy);
    EXPECT_TRUE(moved.Entries().empty());
    // A list read before a move must not survive into the map that was moved from or into.
    SlotMap target;
    target[int2(5, 5)] = a;
    ASSERT_EQ(target.Entries().size(), 1u);
    target = std::move(copy);
    ExpectListed(target);
    ExpectListed(copy);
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
    // A map too wide for the grid still lists its entries.
    ExpectListed(map);
    EXPECT_THROW(map.Find(int2::Null), Korvane::NullReferenceException);
    EXPECT_THROW(SlotMap().Find(int2::Null), Korvane::NullReferenceException);
}

} // namespace
