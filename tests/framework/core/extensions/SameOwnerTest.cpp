/*
 * Checks that two smart pointers, shared or weak and of differing types, are compared by the
 * control block that owns their object. Address and type play no part, which is what lets a stored
 * weak entry be recognised later even after its object has died.
 */
#include "framework/core/extensions/SameOwner.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Korvane::Extensions::SameOwner;

struct Base {
    virtual ~Base() = default;
    int value = 0;
};
struct Derived : Base {};

TEST(SameOwnerTest, PointersMatchOnTheirOwnerNotOnTheirTypeOrAddress) {
    const auto derived = std::make_shared<Derived>();
    const std::shared_ptr<Base> base = derived;
    const std::weak_ptr<const void> erased = derived;
    // Points at the int inside the object but shares the control block of derived, so the
    // addresses may differ while the owner is one.
    const std::shared_ptr<int> member(derived, &derived->value);
    EXPECT_TRUE(SameOwner(base, derived));
    EXPECT_TRUE(SameOwner(erased, base));
    EXPECT_TRUE(SameOwner(member, erased)) << "an aliasing pointer shares its owner";
    EXPECT_FALSE(SameOwner(std::make_shared<Derived>(), base));
    EXPECT_FALSE(SameOwner(std::weak_ptr<Base>(), base));
    EXPECT_TRUE(SameOwner(std::weak_ptr<Base>(), std::shared_ptr<Derived>())) << "two empty pointers";
}

TEST(SameOwnerTest, ADeadEntryNeverMatchesANewObject) {
    std::weak_ptr<Base> entry;
    {
        const auto first = std::make_shared<Base>();
        entry = first;
        EXPECT_TRUE(SameOwner(entry, first));
    }
    // The new object may well take the dead one's memory; the entry still names the old owner.
    const auto second = std::make_shared<Base>();
    EXPECT_TRUE(entry.expired());
    // The weak entry keeps its control block alive, so second cannot be given the same one.
    EXPECT_FALSE(SameOwner(entry, second));
    EXPECT_FALSE(SameOwner(entry, std::weak_ptr<Base>())) << "a dead entry is not an empty one";
}

} // namespace
