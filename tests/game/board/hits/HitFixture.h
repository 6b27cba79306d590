#pragma once

#include "tests/game/board/SlotFixture.h"

#include "framework/core/values/Int2.h"
#include "game/board/bigblocks/HitAllBlocker.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/hits/BombHitBase.h"
#include "game/board/matching/MatchingPool.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace HitTest {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

/// A chip that stops lines.
class BreakerChip final : public SlotTest::TestChip, public ILineBreaker {
public:
    BreakerChip() { breakLines = true; }
};

/// A chip that counts for a goal at every hit and is never destroyed.
class GoalChip final : public Chip, public IHitUpdateGoal {
public:
    void OnMakeGoal() override { ++hits; }
    int hits = 0;
};

/// A 5 × 5 board around the centre (2, 2) with a hole at (1, 1), a hidden slot at (3, 3), an empty
/// slot at (2, 3) and a plain chip on every other slot.
class HitFixture : public SlotTest::SlotFixture {
public:
    void SetUp() override {
        SlotFixture::SetUp();
        auto& types = Korvane::TypeRegistry::Instance();
        types.Register<BreakerChip, SlotTest::TestChip>("Test.BreakerChip");
        types.Register<GoalChip, Chip>("Test.GoalChip");
        field->level->size = int2(5, 5);
        Board(5, 5, [](int2 at) { return !(at == int2(1, 1)); });
        const auto hidden = At(3, 3);
        registry->all.erase(int2(3, 3));
        registry->hidden[int2(3, 3)] = hidden;
        for (const auto& [at, slot] : registry->all)
            if (!(at == int2(2, 3))) Put<SlotTest::TestChip>(slot);
    }

    /// Starts a matching, as the matching task does, so hits may take tickets.
    std::shared_ptr<MatchingPool> OpenPool() {
        auto pool = MatchingPool::Get(field->fieldContext);
        pool->Open();
        return pool;
    }

    /// Initializes the hit around the slot's own module.
    void Around(BombHitBase& hit, int x, int y) const {
        hit.Initialize(At(x, y)->GetTempModule(), field->fieldContext);
    }

    /// Puts a 2x2 keg, which a blast takes once, anchored at the coordinate after taking the chips off
    /// its four slots.
    std::shared_ptr<HitAllBlocker> PutOnceHitBlock(int x, int y) {
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                if (const auto slot = At(x + dx, y + dy))
                    for (const auto& chip : slot->GetContents<Chip>()) chip->HideAndKill();
        return Put<HitAllBlocker>(At(x, y));
    }

    /// The coordinates, as "(x, y)" joined by spaces.
    static std::string Coordinates(const std::vector<std::shared_ptr<Slot>>& slots) {
        std::ostringstream text;
        for (std::size_t index = 0; index < slots.size(); ++index)
            text << (index ? " " : "") << "(" << slots[index]->coordinate.X() << ", " << slots[index]->coordinate.Y()
                 << ")";
        return text.str();
    }

    /// Whether the slot holds no chip any more or its chip is being destroyed.
    bool Struck(int x, int y) const {
        const auto chip = At(x, y)->GetContent<Chip>();
        return !chip || chip->destroying || chip->destroyed;
    }
};

} // namespace HitTest
