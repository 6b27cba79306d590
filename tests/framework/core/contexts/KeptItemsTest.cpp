/*
 * Compares a kept list of one item class with the context's own query for that class. The list is
 * asked for once and then read again after items are added to and killed out of the context, so it
 * has to follow those changes by itself. It must also let go of removed items, and it may outlive
 * the context it was made for.
 */
#include "framework/core/contexts/KeptItems.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Korvane::ContentManager::ILiveContexted;
using Korvane::ContentManager::KeptItems;
using Korvane::ContentManager::LiveContext;

struct Item : ILiveContexted, std::enable_shared_from_this<Item> {
    std::shared_ptr<LiveContext> context() const override { return owner.lock(); }
    void context(const std::shared_ptr<LiveContext>& value) override { owner = value; }
    void Initialize() override {}
    void Kill() override {
        // Remove needs a shared pointer to this item, so an item must already be owned by one when
        // it is killed.
        if (auto current = context()) current->Remove(shared_from_this());
    }
    bool EqualContent(const std::shared_ptr<ILiveContexted>& other) const override { return other.get() == this; }
    std::weak_ptr<LiveContext> owner;
};
struct Goal : Item {};
struct Other : Item {};

// The kept list must read as the context's own query does after every kind of change, in its order.
TEST(KeptItemsTest, TheKeptListFollowsTheContextThroughAddsAndRemovals) {
    const auto context = LiveContext::Create("Kept");
    const auto kept = KeptItems<Goal>::Of(context);
    EXPECT_EQ(KeptItems<Goal>::Of(context), kept) << "one list a context";
    const auto expectSame = [&](const char* step) { EXPECT_EQ(kept->Items(), context->GetAll<Goal>()) << step; };
    expectSame("empty");
    std::vector<std::shared_ptr<Item>> items;
    for (int index = 0; index < 6; ++index) {
        // Even positions hold goals and odd ones hold the other class, so the kept list has to
        // pass over every second item.
        items.push_back(index % 2 ? std::shared_ptr<Item>(std::make_shared<Other>()) : std::make_shared<Goal>());
        context->Add(items.back());
    }
    expectSame("added");
    items[2]->Kill();
    expectSame("a goal removed");
    // This item is not a goal, so its removal must leave the kept goals and their order as they
    // were.
    items[1]->Kill();
    context->Add(std::make_shared<Goal>());
    expectSame("another removed, a goal added");
    context->Add(items[2]);
    expectSame("the goal added again at the end");
}

TEST(KeptItemsTest, ARemovedItemIsLetGoAtOnceAndADestroyedContextKeepsNothing) {
    auto context = LiveContext::Create("Kept");
    auto goal = std::make_shared<Goal>();
    const std::weak_ptr<Goal> watch = goal;
    context->Add(goal);
    const auto kept = KeptItems<Goal>::Of(context);
    ASSERT_EQ(kept->Items().size(), 1u);
    goal->Kill();
    // With the test's own pointer gone, a pointer left behind in the context or the kept list
    // would keep the goal alive and show in the weak one.
    goal.reset();
    EXPECT_TRUE(watch.expired()) << "the kept list must not hold a removed goal";
    EXPECT_TRUE(kept->Items().empty());
    context->Add(std::make_shared<Goal>());
    context->Destroy();
    // The kept list outlives its context from here on and must read as empty.
    context.reset();
    EXPECT_TRUE(kept->Items().empty());
}

} // namespace
