#pragma once

#include "tests/game/board/SlotFixture.h"

#include "game/board/chips/Chip.h"
#include "game/board/physics/ChipPhysic.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace FallingTest {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;

/// A plain chip that counts its landings.
class LandingChip final : public SlotTest::TestChip {
public:
    void OnLand() override {
        ++landings;
        Chip::OnLand();
    }
    int landings = 0;
};

/// A board with a play mode that plays, a slot registry and a physics of the given kind; chips are
/// put on it and stepped frame by frame.
template <class Physic = StraightChipPhysic> class FallingFixture : public SlotTest::SlotFixture {
public:
    void SetUp() override {
        SlotFixture::SetUp();
        Korvane::TypeRegistry::Instance().Register<LandingChip, SlotTest::TestChip>("Test.LandingChip");
        gameplay->matching = true;
        physic = std::make_shared<Physic>();
        field->AddContent(physic);
    }
    void TearDown() override {
        physic.reset();
        SlotFixture::TearDown();
    }

    /// A falling chip on the slot.
    std::shared_ptr<LandingChip> Drop(const std::shared_ptr<Slot>& slot) {
        auto chip = Put<LandingChip>(slot);
        chip->position(slot->position());
        chip->StartSimulation();
        return chip;
    }

    /// A chip on the slot, placed on it, with no routine.
    std::shared_ptr<LandingChip> Resting(const std::shared_ptr<Slot>& slot) {
        auto chip = Put<LandingChip>(slot);
        chip->position(slot->position());
        return chip;
    }

    /// Every chip of the board.
    std::vector<std::shared_ptr<Chip>> Chips() const {
        std::vector<std::shared_ptr<Chip>> chips;
        for (const auto& [coordinate, slot] : registry->all)
            if (auto chip = slot->template GetContent<Chip>()) chips.push_back(std::move(chip));
        return chips;
    }

    /// Whether every chip rests exactly on its slot.
    bool AllRest() const {
        const auto chips = Chips();
        return std::all_of(chips.begin(), chips.end(), [](const std::shared_ptr<Chip>& chip) {
            return chip->IsStable() && !chip->falling && chip->localPosition() == Engine::Vector2::zero();
        });
    }

    /// Steps frames until every chip rests; the number of frames taken, or -1 after the limit.
    int StepUntilRest(int limit = 600, float seconds = 1.0f / 60) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame(seconds);
            if (AllRest()) return frame;
        }
        return -1;
    }

    std::shared_ptr<Physic> physic;
};

} // namespace FallingTest
