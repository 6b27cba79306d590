/*
 * Checks how slots are scored as targets for jumping bombs and how flights share those scores.
 * Refresh turns the board and the level's goals into one number per slot, GetTopRated returns the
 * free slots that share the highest number, and JumpTarget picks one of them and marks it busy.
 * The busy list is the state flights have in common: it keeps two of them off the same slot until
 * one lets go. Tests that change the board or a goal refresh the rating before they read it.
 */
#include "game/gameplay/jumping/SlotRating.h"

#include "tests/game/gameplay/BombFixture.h"

#include "game/board/generators/DefaultChipGenerator.h"
#include "game/gameplay/jumping/JumpTarget.h"
#include "game/gameplay/jumping/JumpingBomb.h"
#include "game/gameplay/nodebombs/NodeBomb.h"

#include <gtest/gtest.h>

#include <map>

namespace MatchTest {
namespace {

/// A goal of the tests that values one slot.
class SlotValue final : public LevelContent, public ISlotRatingProvider {
public:
    std::type_index GetContentBaseType() const override { return typeid(SlotValue); }
    // Slots other than the valued one get 0, so this goal leaves their ratings as they were.
    std::int32_t RateSlot(const std::shared_ptr<Slot>& slot) override { return slot == valued ? value : 0; }
    std::shared_ptr<Slot> valued;
    std::int32_t value = 0;
};

class SlotRatingTest : public BombFixture {
protected:
    void SetUp() override {
        BombFixture::SetUp();
        // R G B
        // R . G   the jumping bomb at (0, 1)'s left, a colour bomb at (2, 2)
        // G B R
        Picture({"RGB", "R.G", "GBR"});
        jumper = PutPiece<JumpingBomb>(0, 1, "JumpingBomb", ItemColorInfo::None);
        powerUp = PutPiece<NodeBomb>(2, 2, "ColorBomb", ItemColorInfo::None);
        // The chip at (1, 0) is given the same birth date as the current match date, which makes
        // it a newborn and shuns its slot. The other plain chips stay ordinary targets.
        mode->matchDate(4);
        At(1, 0)->currentContent->birthDate = 4;
        rating = SlotRating::CreateOrFind(field->fieldContext);
    }
    // Keys the ratings by coordinate instead of slot pointer, so a whole board can be compared
    // with a literal map and a failure prints readable places.
    std::map<int2, std::int32_t, CoordinateOrder> Ratings() const {
        std::map<int2, std::int32_t, CoordinateOrder> found;
        for (const auto& [slot, value] : rating->rating) found[slot->coordinate] = value;
        return found;
    }
    static std::vector<int2> Coordinates(const std::vector<std::shared_ptr<Slot>>& slots) {
        std::vector<int2> found;
        for (const auto& slot : slots) found.push_back(slot->coordinate);
        return found;
    }

    std::shared_ptr<JumpingBomb> jumper;
    std::shared_ptr<NodeBomb> powerUp;
    std::shared_ptr<SlotRating> rating;
};

TEST_F(SlotRatingTest, PowerUpsAreWantedAndEmptySlotsJumpersAndNewbornsShunned) {
    // A slot listed as hidden must get no entry at all, which is different from a shunned one: the
    // expected map has eight entries for the nine places of the board.
    registry->hidden[int2(2, 0)] = At(2, 0);
    rating->Refresh();
    const int shunned = SlotRating::shunned;
    // The shunned slots are the jumper at (0, 1), the newborn at (1, 0) and the empty slot at (1,
    // 1). The colour bomb at (2, 2) earns 1 and plain chips earn 0, so (2, 2) alone is top rated.
    const std::map<int2, std::int32_t, CoordinateOrder> expected = {
        {int2(0, 0), 0},       {int2(0, 1), shunned}, {int2(0, 2), 0}, {int2(1, 0), shunned},
        {int2(1, 1), shunned}, {int2(1, 2), 0},       {int2(2, 1), 0}, {int2(2, 2), 1}};
    EXPECT_EQ(Ratings(), expected) << "the hidden slot (2, 0) is not rated";
    EXPECT_EQ(rating->lastMatchDate, 4);
    EXPECT_EQ(Coordinates(rating->GetTopRated()), std::vector<int2>{int2(2, 2)});
    EXPECT_EQ(SlotRating::CreateOrFind(field->fieldContext), rating) << "one rating per level";
}

// The fast simulation keeps a hit piece in its slot for the rest of the turn and refills a generator's
// slot at once; the general one clears it after the destroying delay and refills it frames later. A
// colour bomb that a mix has used up stays in its slot, marked destroyed but not destroying, until the
// mix ends. None of them is a target, so both simulations choose among the same slots.
TEST_F(SlotRatingTest, APieceOnItsWayOutAndALoneGeneratorAreShunned) {
    for (const bool mixed : {false, true}) {
        SCOPED_TRACE(mixed ? "the colour bomb is used up by a mix" : "the colour bomb is destroying");
        // Exactly one of the two flags is set in each pass, so each is shown to shun the slot
        // without help from the other.
        powerUp->destroying = !mixed;
        powerUp->destroyed = mixed;
        // Placed in the first pass only and still there in the second, so (1, 1) holds a lone
        // generator in both.
        if (!mixed) PutPiece<DefaultChipGenerator>(1, 1, "Generator", ItemColorInfo::None);
        At(0, 0)->currentContent->destroying = true;
        rating->Refresh();
        std::int32_t value = 0;
        for (const int2 at : {int2(0, 0), int2(1, 1), int2(2, 2)}) {
            ASSERT_TRUE(rating->TryToRate(At(at.X(), at.Y()), value)) << at.ToString();
            EXPECT_EQ(value, SlotRating::shunned) << at.ToString();
        }
        // With the colour bomb shunned the best rating falls to 0. Of the nine slots, (0, 0), (1,
        // 1) and (2, 2) are shunned here, and (0, 1) and (1, 0) by the set-up, which leaves these
        // four.
        EXPECT_EQ(Coordinates(rating->GetTopRated()),
                  (std::vector<int2>{int2(0, 2), int2(1, 2), int2(2, 0), int2(2, 1)}));
    }
}

TEST_F(SlotRatingTest, WithoutPowerUpsEveryOrdinaryPieceIsABestSlot) {
    // The colour bomb is detached from its slot and then killed, so (2, 2) counts as empty and is
    // missing from the best slots below.
    powerUp->BreakParent();
    powerUp->Kill();
    rating->Refresh();
    EXPECT_EQ(Coordinates(rating->GetTopRated()),
              (std::vector<int2>{int2(0, 0), int2(0, 2), int2(1, 2), int2(2, 0), int2(2, 1)}));
}

TEST_F(SlotRatingTest, GoalRatingsAddUp) {
    auto goal = std::make_shared<SlotValue>();
    goal->valued = At(1, 2);
    // The chip itself is worth 0, so the sum is 0 + 5 = 5. That beats the colour bomb's 1 and
    // moves the top rating to (1, 2).
    goal->value = 5;
    field->AddContent(goal);
    rating->Refresh();
    std::int32_t value = 0;
    ASSERT_TRUE(rating->TryToRate(At(1, 2), value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(Coordinates(rating->GetTopRated()), std::vector<int2>{int2(1, 2)});
    EXPECT_FALSE(rating->TryToRate(nullptr, value));
}

TEST_F(SlotRatingTest, BusySlotsAreLeftOutUntilFreed) {
    rating->Refresh();
    rating->SetBusy(At(2, 2), true);
    // Marking a slot twice leaves one entry, and one release clears it: busy is a flag, not a
    // count.
    rating->SetBusy(At(2, 2), true);
    EXPECT_EQ(rating->busySlots.size(), 1u);
    EXPECT_EQ(Coordinates(rating->GetTopRated()),
              (std::vector<int2>{int2(0, 0), int2(0, 2), int2(1, 2), int2(2, 0), int2(2, 1)}))
        << "the best free rating is 0 now";
    rating->SetBusy(At(2, 2), false);
    EXPECT_TRUE(rating->busySlots.empty());
}

TEST_F(SlotRatingTest, TwoFlightsChooseDifferentTargetsAndALostTargetIsReplaced) {
    // Both targets draw from one generator with a fixed seed, so the choices are the same in every
    // run. Without the colour bomb several slots tie at 0 and the draw decides.
    auto random = std::make_shared<Korvane::Utilities::KRandom>(11);
    powerUp->BreakParent();
    powerUp->Kill();
    JumpTarget first(rating, random);
    JumpTarget second(rating, random);
    first.Choose();
    second.Choose();
    ASSERT_TRUE(first.target && second.target);
    EXPECT_NE(first.target, second.target);
    EXPECT_TRUE(rating->IsBusy(first.target) && rating->IsBusy(second.target));

    // Slot and content are held here because the next Aim replaces first.target, while the checks
    // still need the old slot.
    const auto lost = first.target;
    const auto content = lost->currentContent;
    EXPECT_EQ(first.Aim(), content->position()) << "the followed content lives";
    content->BreakParent();
    content->Kill();
    // Aim does more than read a position: once the followed content is dead it frees the old slot,
    // chooses another that is not busy and returns the position of the content there.
    const Engine::Vector2 aim = first.Aim();
    ASSERT_TRUE(first.target);
    EXPECT_NE(first.target, lost);
    EXPECT_NE(first.target, second.target);
    EXPECT_FALSE(rating->IsBusy(lost));
    EXPECT_EQ(aim, first.target->currentContent->position());
    first.Release();
    // Release gives back only the flight's own slot, so the second flight's claim must survive it.
    EXPECT_EQ(rating->busySlots, std::vector<std::shared_ptr<Slot>>{second.target});
}

} // namespace
} // namespace MatchTest
