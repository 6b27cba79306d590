/*
 * Exercises a context that owns items, answers queries about them by class, holds arguments keyed
 * by type and lets callers wait for items still to come. Add registers an item, initialises it and
 * raises onAdd; Remove raises onRemove; Destroy kills the held items and clears the arguments.
 * Items keep only a weak reference back and leave through their own Kill, which calls Remove. The
 * longer tests mirror every call in a plain list and compare the two, since order and membership
 * must hold through many removals. Waits made by Catch are fed by Add and end once an item is
 * accepted.
 */
#include "framework/core/contexts/LiveContext.h"

#include "engine/platform/Debug.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/core/routines/CoroutineCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Korvane::ContentManager::ILiveContexted;
using Korvane::ContentManager::LiveContext;

// A small item that kills itself out of its context, as entities and behaviours do.
struct TestItem : ILiveContexted, std::enable_shared_from_this<TestItem> {
    std::shared_ptr<LiveContext> context() const override { return owner.lock(); }
    void context(const std::shared_ptr<LiveContext>& value) override { owner = value; }
    void Initialize() override { ++initialized; }
    void Kill() override {
        // The counter goes up on repeated calls as well, but only the first call removes the item
        // and runs the hook.
        if (killed++) return;
        if (auto current = context()) current->Remove(shared_from_this());
        // The hook runs after the removal, so it already sees the context without this item.
        if (onKill) onKill();
    }
    bool EqualContent(const std::shared_ptr<ILiveContexted>& other) const override { return other.get() == this; }

    // The context holds its items by shared pointers, so a shared pointer back would form a cycle
    // and keep both alive.
    std::weak_ptr<LiveContext> owner;
    int initialized = 0;
    int killed = 0;
    int weight = 0;
    std::function<void()> onKill;
};
struct OtherItem : TestItem {};

// The virtual destructor makes the class polymorphic, so typeid on an object reached through a
// Piece pointer gives its runtime class. The argument tests depend on that.
struct Piece {
    virtual ~Piece() = default;
};
struct Chip : Piece {};
struct Block : Piece {};
// Has no virtual functions and no base, which covers arguments of a class that is not polymorphic.
struct Plain {
    int value = 0;
};

class LiveContextTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so each test starts from a reset one. The writer
    // passes messages on to the engine's log, where LogCapture can find them, and the echo is off
    // because some tests log exceptions on purpose.
    void SetUp() override {
        Korvane::KDebug::Log::Reset();
        Korvane::KDebug::Log::AddLogger(std::make_shared<Korvane::KDebug::EngineLogWriter>());
        Engine::Debug::SetEchoToStandardError(false);
    }
    // Puts the shared log and the echo back so that later tests do not inherit these settings.
    void TearDown() override {
        Korvane::KDebug::Log::Reset();
        Engine::Debug::SetEchoToStandardError(true);
    }

    std::shared_ptr<LiveContext> context = LiveContext::Create("Test");
};

TEST_F(LiveContextTest, AddRegistersOnceAndInitialisesOnlyWhenAsked) {
    const auto first = std::make_shared<TestItem>();
    const auto second = std::make_shared<TestItem>();
    std::vector<std::shared_ptr<ILiveContexted>> added;
    context->onAdd.Add([&](const LiveContext::Item& item) { added.push_back(item); });

    EXPECT_TRUE(context->Add(first));
    // A repeated Add returns false and neither initialises the item again nor raises onAdd, which
    // the counts below confirm.
    EXPECT_FALSE(context->Add(first));
    // Passing false skips Initialize only; the item is still registered and announced.
    EXPECT_TRUE(context->Add(second, false));

    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(second->initialized, 0);
    EXPECT_EQ(first->context(), context);
    EXPECT_EQ(added, (std::vector<std::shared_ptr<ILiveContexted>>{first, second}));
    EXPECT_THROW(context->Add(nullptr), Korvane::NullReferenceException);
}

TEST_F(LiveContextTest, RemoveRaisesOnlyForRegisteredItemsAndKeepsTheBackReference) {
    const auto item = std::make_shared<TestItem>();
    int removed = 0;
    context->onRemove.Add([&](const LiveContext::Item&) { ++removed; });
    context->Add(item);
    context->Remove(item);
    // Neither a second removal nor the removal of an item that was not added may raise the event.
    context->Remove(item);
    context->Remove(std::make_shared<TestItem>());
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(context->Contains(item));
    // A removed item still points at its former context, so the back reference does not prove
    // membership; Contains does.
    EXPECT_EQ(item->context(), context);
}

TEST_F(LiveContextTest, QueriesFilterByClassConditionAndOriginalInInsertionOrder) {
    const auto light = std::make_shared<TestItem>();
    const auto other = std::make_shared<OtherItem>();
    const auto heavy = std::make_shared<TestItem>();
    light->weight = 1;
    other->weight = 5;
    heavy->weight = 9;
    for (const auto& item : std::vector<std::shared_ptr<TestItem>>{light, other, heavy}) context->Add(item);
    const LiveContext::Condition<TestItem> isHeavy = [](const std::shared_ptr<TestItem>& item) {
        return item->weight > 3;
    };

    EXPECT_EQ(context->Get<TestItem>(), light);
    EXPECT_EQ(context->Get<TestItem>(isHeavy), other);
    EXPECT_EQ(context->Get<OtherItem>(), other);
    EXPECT_EQ(context->GetAll<TestItem>(isHeavy), (std::vector<std::shared_ptr<TestItem>>{other, heavy}));
    // A query by class includes derived classes, so the OtherItem counts here as well.
    EXPECT_EQ(context->Count<TestItem>(), 3);
    EXPECT_EQ(context->Count<OtherItem>(isHeavy), 1);
    // The second argument narrows the query to that one object: heavy is a TestItem, which gives
    // 1, but it is not an OtherItem, so the next check finds nothing.
    EXPECT_EQ(context->Count<TestItem>({}, heavy), 1);
    EXPECT_FALSE(context->Contains<OtherItem>({}, heavy));
    std::shared_ptr<OtherItem> found;
    EXPECT_TRUE(context->SetupItem(found));
    EXPECT_EQ(found, other);

    const auto empty = LiveContext::Create("Empty");
    EXPECT_EQ(empty->Get<TestItem>(), nullptr);
    EXPECT_EQ(empty->Count<TestItem>(), 0);
    EXPECT_FALSE(empty->Contains<TestItem>());
    // The pointer still holds the item found earlier; a failed SetupItem must clear it as well as
    // return false.
    EXPECT_FALSE(empty->SetupItem(found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(LiveContextTest, GetAllIsACopySoKillingWhileWalkingIsSafe) {
    for (int index = 0; index < 4; ++index) context->Add(std::make_shared<TestItem>());
    // Each Kill removes its item from the context during the walk, which would disturb a loop over
    // the context's own list.
    for (const auto& item : context->GetAll<TestItem>()) item->Kill();
    EXPECT_EQ(context->Count<TestItem>(), 0);
}

TEST_F(LiveContextTest, InitialArgumentsKeepTheFirstOfEachRuntimeClass) {
    const auto firstChip = std::make_shared<Chip>();
    const auto secondChip = std::make_shared<Chip>();
    const std::shared_ptr<Piece> blockAsPiece = std::make_shared<Block>();
    const auto plain = std::make_shared<Plain>();
    // Three entries result, for Chip, Block and Plain. The second chip is dropped because its
    // class is already taken.
    const auto built = LiveContext::Create("Arguments", firstChip, secondChip, blockAsPiece, plain);

    EXPECT_EQ(built->GetArgument<Chip>(), firstChip);
    EXPECT_EQ(built->GetArgument<Block>(), blockAsPiece) << "keyed by the runtime class, not the static one";
    // An exact look-up does not find derived objects, even though all the pieces here derive from
    // Piece.
    EXPECT_EQ(built->GetArgument<Piece>(), nullptr);
    EXPECT_EQ(built->GetArgument<Plain>(), plain);
    EXPECT_EQ(built->GetAllArguments().size(), 3u);
    EXPECT_EQ(LiveContext::Create("None")->GetAllArguments().size(), 0u);
}

TEST_F(LiveContextTest, SetArgumentReplacesAndRemoveArgumentClearsEveryKeyOfTheObject) {
    const auto chip = std::make_shared<Chip>();
    const auto replacement = std::make_shared<Chip>();
    const auto block = std::make_shared<Block>();
    // The same chip is stored under two keys, Piece and then its own class, so a removal by object
    // has two entries to clear.
    context->SetArgument<Piece>(chip);
    context->SetArgument(chip);
    context->SetArgument(block);
    EXPECT_EQ(context->GetArgument<Piece>(), chip);
    context->SetArgument<Piece>(replacement);
    EXPECT_EQ(context->GetArgument<Piece>(), replacement);

    // The chip goes back under Piece in place of the replacement, so that both keys name it when
    // it is removed.
    context->SetArgument<Piece>(chip);
    context->RemoveArgument(chip);
    EXPECT_EQ(context->GetArgument<Piece>(), nullptr);
    EXPECT_EQ(context->GetArgument<Chip>(), nullptr);
    EXPECT_EQ(context->GetArgument<Block>(), block);
    // Removing from a context without arguments must do nothing and must not throw.
    LiveContext::Create("Empty")->RemoveArgument(chip);
}

TEST_F(LiveContextTest, InheritedLookUpFollowsRegisteredBases) {
    // The registry is shared by the process, so these registrations remain after the test. The
    // prefix in the names keeps them apart from other registrations.
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<Piece>("LiveContextTest.Piece");
    registry.Register<Chip, Piece>("LiveContextTest.Chip");
    registry.Register<Block, Piece>("LiveContextTest.Block");

    const auto chip = std::make_shared<Chip>();
    context->SetArgument(&typeid(Piece), chip);
    EXPECT_EQ(context->GetArgument<Chip>(), nullptr);
    // With true the look-up goes on from Chip to its registered base Piece, finds the entry stored
    // there and returns it as a Chip.
    EXPECT_EQ(context->GetArgument<Chip>(true), chip);
    EXPECT_EQ(context->GetArgument<Piece>(true), chip);
    // The way up from Block also ends at the Piece entry, but the object there is a Chip and
    // cannot be returned as a Block.
    EXPECT_THROW(context->GetArgument<Block>(true), Korvane::InvalidCastException);
}

// Answers once given (found or not) must follow every later change of the table or of the registry.
TEST_F(LiveContextTest, ArgumentAnswersFollowEveryChangeAfterTheyWereAsked) {
    // These classes are local because the test needs types that no other test has registered; the
    // registration in the middle is part of what is checked.
    struct Unlisted : Piece {};
    struct UnlistedChild : Unlisted {};
    const auto chip = std::make_shared<Chip>();
    const auto replacement = std::make_shared<Chip>();
    const auto block = std::make_shared<Block>();

    // Asking before anything is stored matters: an answer of nothing must not be remembered past
    // the next SetArgument.
    EXPECT_EQ(context->GetArgument<Chip>(), nullptr);
    context->SetArgument(chip);
    EXPECT_EQ(context->GetArgument<Chip>(), chip) << "a key stored after a miss";
    context->SetArgument(block);
    EXPECT_EQ(context->GetArgument<Block>(), block);
    EXPECT_EQ(context->GetArgument<Chip>(), chip) << "another key stored after a hit";
    context->SetArgument(replacement);
    EXPECT_EQ(context->GetArgument<Chip>(), replacement) << "a replaced value";
    context->RemoveArgument(block);
    EXPECT_EQ(context->GetArgument<Block>(), nullptr) << "a removed value";
    EXPECT_EQ(context->GetArgument<Chip>(), replacement) << "an entry moved up by a removal";

    const auto child = std::make_shared<UnlistedChild>();
    const std::shared_ptr<Unlisted> underBase = child;
    // SetArgument takes its key from the static type of the pointer, here Unlisted, whereas the
    // arguments of Create are keyed by their runtime class.
    context->SetArgument(underBase);
    EXPECT_EQ(context->GetArgument<UnlistedChild>(true), nullptr) << "no registered base yet";
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<Unlisted>("LiveContextTest.Unlisted");
    registry.Register<UnlistedChild, Unlisted>("LiveContextTest.UnlistedChild");
    EXPECT_EQ(context->GetArgument<UnlistedChild>(true), child) << "a base registered after the question";
    // The exact and the inherited look-up for one class can differ, so a remembered answer for one
    // must not serve the other.
    EXPECT_EQ(context->GetArgument<UnlistedChild>(), nullptr) << "the exact question has its own answer";

    const auto built = LiveContext::Create("Built", chip);
    EXPECT_EQ(built->GetArgument<Chip>(), chip);
    built->Destroy();
    EXPECT_EQ(built->GetArgument<Chip>(), nullptr) << "a destroyed context";
    // A destroyed context has lost its arguments but still accepts new ones.
    built->SetArgument(replacement);
    EXPECT_EQ(built->GetArgument<Chip>(), replacement);
}

// One call that must fail, with the exact text its exception must carry.
struct ArgumentErrorCase {
    const char* name;
    std::function<void(LiveContext&)> call;
    const char* message;
};

TEST_F(LiveContextTest, ArgumentErrorsLeaveTheTableUnchanged) {
    const std::shared_ptr<Chip> none;
    const auto chip = std::make_shared<Chip>();
    const auto plain = std::make_shared<Plain>();
    // The value is checked before the key: when both are null the message names the value. A key
    // that is no base of the object's class is refused with its own message.
    const std::vector<ArgumentErrorCase> cases = {
        {"typed null value", [&](LiveContext& c) { c.SetArgument<Chip>(none); }, "value"},
        {"keyed null value", [&](LiveContext& c) { c.SetArgument(&typeid(Chip), none); }, "value"},
        {"null value and null key", [&](LiveContext& c) { c.SetArgument(nullptr, none); }, "value"},
        {"null key", [&](LiveContext& c) { c.SetArgument(nullptr, chip); }, "keyType"},
        {"unrelated key", [&](LiveContext& c) { c.SetArgument(&typeid(Block), chip); },
         "Type of the Value is not instance of keyType"},
        {"unregistered base key", [&](LiveContext& c) { c.SetArgument(&typeid(Chip), plain); },
         "Type of the Value is not instance of keyType"},
    };
    for (const auto& errorCase : cases) {
        // Each case gets a new context holding one chip, so a call that changed the table before
        // throwing shows up in the checks below.
        const auto target = LiveContext::Create("Errors", chip);
        try {
            errorCase.call(*target);
            ADD_FAILURE() << errorCase.name << ": no error";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), errorCase.message) << errorCase.name;
        }
        EXPECT_EQ(target->GetAllArguments().size(), 1u) << errorCase.name;
        EXPECT_EQ(target->GetArgument<Chip>(), chip) << errorCase.name;
    }
    // A null among the arguments of Create is refused too.
    EXPECT_THROW(LiveContext::Create("Null", none), Korvane::NullReferenceException);
}

TEST_F(LiveContextTest, DestroyKillsExactlyTheItemsHeldWhenCalled) {
    const auto first = std::make_shared<TestItem>();
    const auto second = std::make_shared<TestItem>();
    const auto late = std::make_shared<TestItem>();
    std::vector<int> order;
    // This hook adds an item while Destroy is running. Destroy must work through the items it held
    // at the start, so the late one is neither killed nor dropped.
    first->onKill = [&] {
        order.push_back(1);
        context->Add(late);
    };
    second->onKill = [&] { order.push_back(2); };
    context->Add(first);
    context->Add(second);
    context->SetArgument(std::make_shared<Chip>());

    context->Destroy();

    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(late->killed, 0);
    EXPECT_TRUE(context->Contains(late));
    EXPECT_TRUE(context->GetAllArguments().empty());
    // A destroyed context leaves the list of contexts even though the test still holds it.
    for (const auto& listed : LiveContext::Contexts()) EXPECT_NE(listed, context);
}

TEST_F(LiveContextTest, ManyRemovalsAndReturnsKeepInsertionOrderMembershipAndKills) {
    // Removals from the front, the middle and the end, enough of them to close the list up more than once,
    // with items coming back in between: every query must see what a plain list of the same calls holds.
    std::vector<std::shared_ptr<TestItem>> items;
    for (int index = 0; index < 60; ++index) {
        items.push_back(std::make_shared<TestItem>());
        items.back()->weight = index;
    }
    std::vector<std::shared_ptr<TestItem>> expected;
    // The two helpers make the same change to the context and to the plain list, so any difference
    // found by check comes from the context.
    auto add = [&](const std::shared_ptr<TestItem>& item) {
        ASSERT_TRUE(context->Add(item));
        expected.push_back(item);
    };
    auto remove = [&](const std::shared_ptr<TestItem>& item) {
        context->Remove(item);
        std::erase(expected, item);
    };
    // Compares order, count, first item and the membership of all sixty items, removed ones
    // included.
    auto check = [&](const char* when) {
        const auto listed = context->GetAll<TestItem>();
        ASSERT_EQ(listed.size(), expected.size()) << when;
        for (std::size_t index = 0; index < listed.size(); ++index) EXPECT_EQ(listed[index], expected[index]) << when;
        EXPECT_EQ(context->Count<TestItem>(), static_cast<int>(expected.size())) << when;
        EXPECT_EQ(context->Get<TestItem>(), expected.empty() ? nullptr : expected.front()) << when;
        for (const auto& item : items)
            EXPECT_EQ(context->Contains(item), std::find(expected.begin(), expected.end(), item) != expected.end())
                << when << " " << item->weight;
    };
    int removed = 0;
    context->onRemove.Add([&](const LiveContext::Item&) { ++removed; });
    for (const auto& item : items) add(item);
    // Takes out items 0, 3 and so on up to 57, which is 20 removals.
    for (int index = 0; index < 60; index += 3) remove(items[static_cast<std::size_t>(index)]);
    check("every third removed");
    remove(items[59]);
    remove(items[58]);
    // Item 59 is already gone, so this call must not add to the removal count.
    remove(items[59]);
    check("the end removed, one of them twice");
    // Items 1, 4 and so on up to 49 go, 17 in all.
    for (int index = 1; index < 50; index += 3) remove(items[static_cast<std::size_t>(index)]);
    check("most removed");
    // Returning items join at the end, behind items that were added before them and stayed.
    add(items[0]);
    add(items[1]);
    EXPECT_FALSE(context->Add(items[0]));
    check("two back at the end");
    for (int index = 2; index < 58; index += 3) remove(items[static_cast<std::size_t>(index)]);
    check("the last of the first ones removed");
    // The parts are the four rounds of removals, 58 in all. Of sixty items with two returned, four
    // remain: 52, 55, 0 and 1, in that order.
    EXPECT_EQ(removed, 20 + 2 + 17 + 19);

    const auto left = expected;
    context->Destroy();
    for (const auto& item : items) {
        const bool held = std::find(left.begin(), left.end(), item) != left.end();
        // Remove does not kill, so the removed items keep a count of 0 and only the four still
        // held are killed by Destroy.
        EXPECT_EQ(item->killed, held ? 1 : 0) << item->weight;
    }
    EXPECT_TRUE(context->GetAll<TestItem>().empty());
}

TEST_F(LiveContextTest, TheFirstOfAClassFollowsEveryAddRemovalAndClosingUpAlsoInsideTheHandlers) {
    // Two classes in a scattered order of adds, returns and removals, enough of them to close the list up
    // several times. The first of each class, asked after every step and from inside the add and remove
    // handlers, must be the front of a plain list of the same calls.
    std::vector<std::shared_ptr<TestItem>> items;
    for (int index = 0; index < 48; ++index) {
        // Indices 3, 8 and so on up to 43 give nine items of the derived class among the 48.
        items.push_back(index % 5 == 3 ? std::make_shared<OtherItem>() : std::make_shared<TestItem>());
        items.back()->weight = index;
    }
    std::vector<std::shared_ptr<TestItem>> expected;
    // Gives the expected answer by walking the plain list: its first item, or its first OtherItem,
    // or null when there is none.
    auto frontOf = [&](bool others) -> std::shared_ptr<TestItem> {
        for (const auto& item : expected)
            if (!others || std::dynamic_pointer_cast<OtherItem>(item)) return item;
        return nullptr;
    };
    int asked = 0;
    auto ask = [&](const std::string& when) {
        ++asked;
        EXPECT_EQ(context->Get<TestItem>(), frontOf(false)) << when;
        EXPECT_EQ(std::shared_ptr<TestItem>(context->Get<OtherItem>()), frontOf(true)) << when;
        // A const-qualified class must give the same answer as the plain one. The pointers are
        // compared as untyped addresses because their types differ.
        EXPECT_EQ(static_cast<const void*>(context->Get<const OtherItem>().get()),
                  static_cast<const void*>(frontOf(true).get()))
            << when;
    };
    context->onAdd.Add([&](const LiveContext::Item&) { ask("inside an add"); });
    context->onRemove.Add([&](const LiveContext::Item&) { ask("inside a removal"); });
    ask("empty");
    std::uint32_t state = 7;
    for (int step = 0; step < 600; ++step) {
        // A linear congruential step in unsigned 32-bit arithmetic, where overflow wraps by
        // definition. The sequence is the same on every run, so a failing step can be repeated.
        state = state * 1664525u + 1013904223u;
        // The low bits of such a sequence repeat after short periods, so the index is taken from
        // higher ones.
        const auto& item = items[(state >> 8) % items.size()];
        const bool held = std::find(expected.begin(), expected.end(), item) != expected.end();
        // Removals outnumber adds at first and adds outnumber them later, so the list empties and fills.
        const bool removing = held && ((state >> 20) % 4 != 0 || step < 300);
        if (removing) {
            // The plain list changes before the context does, because the context's handlers call
            // ask during Remove and Add and must find the expected state already in place.
            std::erase(expected, item);
            context->Remove(item);
        } else if (!held) {
            expected.push_back(item);
            context->Add(item);
        }
        ask("after step " + std::to_string(step) + (removing ? " (removal)" : " (add)"));
        // Stops at the first wrong step, since later ones would mostly repeat the same failure.
        if (HasFailure()) return;
    }
    EXPECT_GT(asked, 600);
    // An answer asked with a condition or an original is not the kept first one.
    if (const auto first = frontOf(false)) {
        EXPECT_EQ(context->Get<TestItem>({}, first), first);
        // The condition rejects the first item, so an answer remembered from the unconditional
        // query would be wrong here.
        const auto second =
            context->Get<TestItem>([&](const std::shared_ptr<TestItem>& item) { return item != first; });
        EXPECT_NE(second, first);
    }
}

TEST_F(LiveContextTest, MembershipHoldsThroughManyScatteredRemovalsAndReturns) {
    // Enough items for the membership table to grow several times, removed in a scattered order so
    // that removals land inside runs of neighbouring entries.
    std::vector<std::shared_ptr<TestItem>> items;
    for (int index = 0; index < 1000; ++index) items.push_back(std::make_shared<TestItem>());
    std::vector<bool> held(items.size(), false);
    for (std::size_t index = 0; index < items.size(); ++index) {
        ASSERT_TRUE(context->Add(items[index]));
        held[index] = true;
    }
    std::size_t at = 0;
    for (int step = 0; step < 1500; ++step) {
        // 379 and 1000 have no common factor, so a thousand steps visit every item once. Those
        // steps remove all the items in a scattered order, and the remaining 500 bring half of
        // them back.
        at = (at + 379) % items.size();
        if (held[at])
            context->Remove(items[at]);
        else
            ASSERT_TRUE(context->Add(items[at]));
        held[at] = !held[at];
        // Membership of all items is compared only after every hundredth step, which makes 15 full
        // checks.
        if (step % 100 != 99) continue;
        for (std::size_t index = 0; index < items.size(); ++index)
            ASSERT_EQ(context->Contains(items[index]), held[index]) << "step " << step << ", item " << index;
    }
    EXPECT_EQ(context->Count<TestItem>(), static_cast<int>(std::count(held.begin(), held.end(), true)));
}

TEST_F(LiveContextTest, DestroyGoesOnPastAThrowingKillHook) {
    const auto throwing = std::make_shared<TestItem>();
    const auto next = std::make_shared<TestItem>();
    // The exception leaves Kill after the item has been removed. Destroy must log it and still
    // reach the next item.
    throwing->onKill = [] { throw std::runtime_error("kill hook failed"); };
    context->Add(throwing);
    context->Add(next);
    Engine::LogCapture log;
    context->Destroy();
    EXPECT_EQ(next->killed, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "kill hook failed"));
}

TEST_F(LiveContextTest, ContextsListsLiveContextsInCreationOrderAndGlobalIsNamed) {
    const auto later = LiveContext::Create("Later");
    const auto contexts = LiveContext::Contexts();
    const auto mine = std::find(contexts.begin(), contexts.end(), context);
    const auto theirs = std::find(contexts.begin(), contexts.end(), later);
    ASSERT_NE(mine, contexts.end());
    ASSERT_NE(theirs, contexts.end());
    // Both iterators point into the same copy of the list, so their order is the order of
    // creation.
    EXPECT_LT(mine, theirs);
    EXPECT_EQ(LiveContext::Global()->Name(), "Global");
    EXPECT_EQ(LiveContext::Global(), LiveContext::Global());
}

TEST_F(LiveContextTest, CatchWithAnActionRunsAtOnceWhenTheItemIsPresent) {
    const auto present = std::make_shared<OtherItem>();
    context->Add(present);
    std::vector<std::shared_ptr<OtherItem>> caught;
    auto wait = context->Catch<OtherItem>([&](std::shared_ptr<OtherItem> item) { caught.push_back(item); });
    // The item was already there, so the action has run and there is nothing to wait for: the
    // returned enumerator is empty.
    EXPECT_FALSE(wait);
    EXPECT_EQ(caught, (std::vector<std::shared_ptr<OtherItem>>{present}));
}

TEST_F(LiveContextTest, CatchWithAnActionRunsOnceForTheFirstItemAddedLater) {
    std::vector<std::shared_ptr<OtherItem>> caught;
    auto wait = context->Catch<OtherItem>([&](std::shared_ptr<OtherItem> item) {
        EXPECT_TRUE(context->Contains(item)) << "a caught item is already registered";
        EXPECT_EQ(item->initialized, 1);
        caught.push_back(item);
    });
    ASSERT_TRUE(wait);
    // An item of another class must neither run the action nor end the wait.
    context->Add(std::make_shared<TestItem>());
    EXPECT_TRUE(wait.MoveNext()) << "still waiting";
    const auto first = std::make_shared<OtherItem>();
    context->Add(first);
    context->Add(std::make_shared<OtherItem>());
    EXPECT_FALSE(wait.MoveNext()) << "the wait has ended";
    EXPECT_EQ(caught, (std::vector<std::shared_ptr<OtherItem>>{first}));
    // A handler left behind would be called on every later Add.
    EXPECT_EQ(context->onAdd.Count(), 0u) << "the context forgets the waiter";
}

TEST_F(LiveContextTest, CatchWithAPredicateWaitsUntilItAccepts) {
    const auto rejected = std::make_shared<TestItem>();
    context->Add(rejected);
    std::vector<int> offered;
    // A callback returning bool decides whether the wait ends; one returning nothing accepts the
    // first item it gets.
    auto wait = context->Catch<TestItem>([&](std::shared_ptr<TestItem> item) {
        offered.push_back(item->weight);
        return item->weight == 2;
    });
    ASSERT_TRUE(wait);
    for (int weight : {1, 2, 3}) {
        const auto item = std::make_shared<TestItem>();
        item->weight = weight;
        context->Add(item);
    }
    EXPECT_FALSE(wait.MoveNext()) << "the wait has ended";
    // The item present before the call has the default weight 0 and is offered first. After 2 is
    // accepted, the item of weight 3 is not offered any more.
    EXPECT_EQ(offered, (std::vector<int>{0, 1, 2}));

    // The item of weight 3 is in the context by now, so this call finds it at once and returns no
    // wait.
    EXPECT_FALSE(context->Catch<TestItem>([](std::shared_ptr<TestItem> item) { return item->weight == 3; }));
}

// The parameters are taken by value because they are copied into the coroutine's frame; references
// could dangle once the routine is suspended and its caller has moved on.
Korvane::Enumerator AwaitItem(std::shared_ptr<LiveContext> context, std::shared_ptr<std::vector<std::string>> trace) {
    trace->push_back("before");
    // g++ 12 destroys a temporary with a destructor inside a co_yield expression twice: make the wait first.
    Korvane::Enumerator wait =
        context->Catch<OtherItem>([trace](std::shared_ptr<OtherItem>) { trace->push_back("caught"); });
    co_yield wait;
    trace->push_back("after");
}

TEST_F(LiveContextTest, ARoutineAwaitingCatchResumesInThePassAfterTheAdd) {
    Korvane::Coroutines::CoroutineCore core;
    const auto trace = std::make_shared<std::vector<std::string>>();
    core.Run(AwaitItem(context, trace));
    // This pass brings the routine to the wait, where it stays because no OtherItem has been
    // added.
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_EQ(*trace, (std::vector<std::string>{"before"}));
    context->Add(std::make_shared<OtherItem>());
    // The callback runs inside Add itself, while the routine behind the wait goes on only in the
    // next pass.
    EXPECT_EQ(*trace, (std::vector<std::string>{"before", "caught"}));
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_EQ(*trace, (std::vector<std::string>{"before", "caught", "after"}));
    EXPECT_EQ(core.Count(), 0u);
}

TEST_F(LiveContextTest, CatchAllSeesExistingAndLaterItems) {
    const auto existing = std::make_shared<OtherItem>();
    context->Add(existing);
    int seen = 0;
    context->CatchAll<OtherItem>([&](std::shared_ptr<OtherItem>) { ++seen; });
    context->Add(std::make_shared<TestItem>());
    context->Add(std::make_shared<OtherItem>());
    context->Add(std::make_shared<OtherItem>());
    // One item was there before the call and two came later; the plain TestItem does not match the
    // class.
    EXPECT_EQ(seen, 3);
}

TEST_F(LiveContextTest, AThrowingWaiterIsLoggedAndTheAddCompletes) {
    Engine::LogCapture log;
    int laterHandler = 0;
    // The waiter subscribes before the counting handler, so its exception would keep that handler
    // from running if it were not caught for each handler.
    auto wait = context->Catch<TestItem>([](std::shared_ptr<TestItem>) { throw std::runtime_error("waiter"); });
    context->onAdd.Add([&](const LiveContext::Item&) { ++laterHandler; });
    const auto item = std::make_shared<TestItem>();
    EXPECT_TRUE(context->Add(item));
    EXPECT_TRUE(context->Contains(item));
    // The wait is over although its action threw, so the failed action is not tried again with
    // later items.
    EXPECT_FALSE(wait.MoveNext()) << "the wait has ended";
    EXPECT_EQ(laterHandler, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "waiter"));
}

} // namespace
