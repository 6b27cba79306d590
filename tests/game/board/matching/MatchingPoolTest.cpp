/*
 * Checks a pool that keeps a matching open for as long as tickets taken from it are out. A test
 * opens the pool, takes tickets with Use, gives them back by Dispose or by dropping the handle,
 * and closes it with the pool's own Dispose; Open and Use in the wrong state throw logic_error.
 * Waiting is tested through small routines on a local CoroutineCore, which advance when the test
 * calls Update, so each check sits between two known steps. IsEmpty tells whether tickets are out
 * now, while IsDirty remembers that one was taken since the opening.
 */
#include "game/board/matching/MatchingPool.h"

#include "tests/game/board/SlotFixture.h"

#include "framework/core/routines/CoroutineCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace SlotTest;

class MatchingPoolTest : public SlotFixture {};

TEST_F(MatchingPoolTest, TicketsHoldTheMatchingOpenUntilGivenBack) {
    const auto pool = MatchingPool::Get(field->fieldContext);
    EXPECT_EQ(pool, MatchingPool::Get(field->fieldContext)) << "one pool per context";
    EXPECT_THROW(pool->Use(), std::logic_error);
    EXPECT_THROW(pool->Dispose(), std::logic_error);
    pool->Open();
    EXPECT_THROW(pool->Open(), std::logic_error);
    EXPECT_FALSE(pool->IsDirty());
    auto first = pool->Use();
    auto second = pool->Use();
    EXPECT_TRUE(pool->IsDirty());
    bool waited = false;
    Korvane::Coroutines::CoroutineCore core;
    // The routine takes its state as parameters, not captures: parameters are copied into the
    // coroutine frame, while captures would live in the lambda object, which is gone once this
    // statement ends. The flag is declared before the core, so the pointer outlives the routine.
    core.Run([](std::shared_ptr<MatchingPool> held, bool* done) -> Korvane::Enumerator {
        Korvane::Enumerator wait = held->Wait();
        co_yield wait;
        *done = true;
    }(pool, &waited));
    // Two tickets are out and one is given back twice. If the second call counted as well, the
    // pool would look empty and the wait would end in the next Update, with the other ticket still
    // held.
    first->Dispose();
    first->Dispose();
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_FALSE(waited);
    second.reset();
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_TRUE(waited) << "a dropped ticket is given back";
    // All tickets are back, yet the pool stays dirty: the mark records use during this opening and
    // is cleared by closing.
    EXPECT_TRUE(pool->IsDirty());
    pool->Dispose();
    EXPECT_FALSE(pool->IsDirty());
}

TEST_F(MatchingPoolTest, MisusesFailWithTheirTextsAndChangeNothing) {
    const auto pool = MatchingPool::Get(field->fieldContext);
    // Returns the text of a logic_error, or "no error" when nothing was thrown. An exception of
    // another type is not caught here and fails the test.
    const auto message = [](const std::function<void()>& misuse) {
        try {
            misuse();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { pool->Dispose(); }), "The pool is not open");
    EXPECT_EQ(message([&] { pool->Use(); }), "The pool is not open. You can use the pool only during the MatchingTask");
    pool->Open();
    // Keeps a ticket out across the failed Open below, so that an Open which reset the state
    // before throwing would show up as an empty or clean pool.
    const auto held = pool->Use();
    EXPECT_EQ(message([&] { pool->Open(); }), "The pool is already open");
    EXPECT_TRUE(pool->IsOpen());
    EXPECT_TRUE(pool->IsDirty());
    EXPECT_FALSE(pool->IsEmpty()) << "the failed open kept the ticket out";
}

TEST_F(MatchingPoolTest, GivenBackTicketsAreHandedOutAgain) {
    const auto pool = MatchingPool::Get(field->fieldContext);
    pool->Open();
    auto first = pool->Use();
    // The raw address is kept for an identity check; it owns nothing and does not keep the ticket
    // out.
    MatchingPool::Ticket* const object = first.get();
    first->Dispose();
    EXPECT_TRUE(pool->IsEmpty());
    auto second = pool->Use();
    EXPECT_EQ(second.get(), object) << "the same ticket object";
    // Both handles point to the same object, but each stands for its own hand-out. The first was
    // already given back, so dropping it must not release the object a second time on behalf of
    // the second holder.
    first.reset();
    EXPECT_FALSE(pool->IsEmpty()) << "dropping the earlier handle leaves the later hand-out out";
    second.reset();
    EXPECT_TRUE(pool->IsEmpty());
    pool->Dispose();
}

// Three tickets out, given back in every order: the pool holds open until the last is back, a ticket
// handed out meanwhile is one given back and never one still out, and giving a ticket back twice
// changes nothing.
TEST_F(MatchingPoolTest, TicketsGivenBackInAnyOrderHoldThePoolOpenUntilTheLast) {
    const auto pool = MatchingPool::Get(field->fieldContext);
    // Must start sorted: next_permutation returns false after {2, 1, 0}, so the loop runs through
    // all six orders. Each round opens and closes the pool itself, which leaves nothing over for
    // the next.
    std::array<int, 3> order{0, 1, 2};
    do {
        pool->Open();
        std::array<std::shared_ptr<MatchingPool::Ticket>, 3> out{pool->Use(), pool->Use(), pool->Use()};
        std::set<const MatchingPool::Ticket*> back;
        for (std::size_t step = 0; step < order.size(); ++step) {
            // The order array holds indexes into the tickets: with {1, 2, 0} the second ticket
            // goes back first, and IsEmpty must read false, false, true over the three steps.
            auto& ticket = out[static_cast<std::size_t>(order[step])];
            ticket->Dispose();
            ticket->Dispose();
            back.insert(ticket.get());
            EXPECT_EQ(pool->IsEmpty(), step + 1 == order.size()) << "after giving back " << step + 1;
            // After the first step exactly one ticket is back, so the pool has a single candidate
            // to hand out again; any other address would be a ticket still held by its owner.
            if (step == 0) {
                // A ticket taken and given back between two others leaves them out.
                const auto between = pool->Use();
                EXPECT_TRUE(back.contains(between.get())) << "a ticket still out is not handed out again";
                between->Dispose();
                EXPECT_FALSE(pool->IsEmpty());
            }
        }
        // These handles were all disposed already, so dropping them has to leave the count alone.
        for (auto& ticket : out) ticket.reset();
        EXPECT_TRUE(pool->IsEmpty());
        pool->Dispose();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(MatchingPoolTest, ClosingEmptiesThePoolAndLateTicketsChangeNothing) {
    const auto pool = MatchingPool::Get(field->fieldContext);
    bool opened = false;
    Korvane::Coroutines::CoroutineCore core;
    core.Run([](std::shared_ptr<MatchingPool> held, bool* done) -> Korvane::Enumerator {
        Korvane::Enumerator wait = held->WaitOpen();
        co_yield wait;
        *done = true;
    }(pool, &opened));
    // The waiter gets a turn while the pool is still closed, which shows that it really waits and
    // does not just finish on its first step.
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_FALSE(opened);
    pool->Open();
    auto late = pool->Use();
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_TRUE(opened);
    // Closing does not wait for the ticket that is still out; the pool forgets it and counts as
    // empty at once.
    pool->Dispose();
    EXPECT_TRUE(pool->IsEmpty());
    EXPECT_FALSE(pool->IsDirty());
    // This ticket belongs to the opening that has ended. Giving it back now must not disturb the
    // next opening, which is checked right after.
    late->Dispose();
    pool->Open();
    EXPECT_FALSE(pool->IsDirty()) << "every opening starts clean";
    EXPECT_TRUE(pool->IsEmpty());
    pool->Dispose();
}

TEST_F(MatchingPoolTest, AWaiterThatSawThePoolOpenIsPromisedUntilItTakesItsTicket) {
    // Each row: what happens between the waiter seeing the pool open and the question.
    struct Case {
        const char* name;
        bool takesTicket;
        bool reopens;
        bool promised;
    };
    const Case cases[] = {
        {"the waiter has not taken its ticket yet", false, false, true},
        {"the waiter took its ticket", true, false, false},
        {"the pool was closed and opened again", false, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A pool of its own for every row, not the one shared through the context, so no promise
        // is carried from one row to the next.
        const auto pool = std::make_shared<MatchingPool>();
        Korvane::Coroutines::CoroutineCore core;
        core.Run([](std::shared_ptr<MatchingPool> held) -> Korvane::Enumerator {
            Korvane::Enumerator open = held->WaitOpen();
            co_yield open;
        }(pool));
        pool->Open();
        EXPECT_FALSE(pool->TakePromised()) << "nobody has seen the pool open yet";
        // In this step the waiter sees the open pool and the promise arises. Use then redeems it,
        // and closing the pool cancels it.
        core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
        std::shared_ptr<MatchingPool::Ticket> ticket;
        if (row.takesTicket) ticket = pool->Use();
        if (row.reopens) {
            pool->Dispose();
            pool->Open();
        }
        EXPECT_EQ(pool->TakePromised(), row.promised);
        EXPECT_FALSE(pool->TakePromised()) << "a promise is answered once, so a waiter stopped early holds nothing";
        pool->Dispose();
    }
}

} // namespace
