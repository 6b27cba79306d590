#include "game/board/matching/MatchingPool.h"

#include "tests/game/board/SlotFixture.h"

#include "framework/core/routines/CoroutineCore.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
    core.Run([](std::shared_ptr<MatchingPool> held, bool* done) -> Korvane::Enumerator {
        Korvane::Enumerator wait = held->Wait();
        co_yield wait;
        *done = true;
    }(pool, &waited));
    first->Dispose();
    first->Dispose();
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_FALSE(waited);
    second.reset();
    core.Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
    EXPECT_TRUE(waited) << "a dropped ticket is given back";
    EXPECT_TRUE(pool->IsDirty());
    pool->Dispose();
    EXPECT_FALSE(pool->IsDirty());
}

} // namespace
