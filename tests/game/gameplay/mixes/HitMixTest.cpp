/*
 * Runs mixes that strike through hits, an explosion and a pair of lines, and checks the score, the
 * effects and the pieces they destroy. A mix does its preparation as it enters the field, where
 * colour and reward are settled, and strikes only once a matching task has been started. The tests
 * look at the first stage before they start that task and then run frames until the mix is gone.
 */
#include "game/gameplay/mixes/ExplosionMix.h"

#include "tests/game/gameplay/BombFixture.h"

#include "game/board/hits/LinedBombHit.h"
#include "game/board/powerups/Bomb.h"
#include "game/board/powerups/LinedBomb.h"
#include "game/gameplay/mixes/LineExplosionMix.h"

#include <gtest/gtest.h>

namespace MatchTest {
namespace {

class HitMixTest : public BombFixture {
protected:
    void SetUp() override {
        BombFixture::SetUp();
        Play({"GRBGY", "RBGRB", "YGRYG"});
        StartAndSettle();
    }
    template <class M>
    std::shared_ptr<M> Mix(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) {
        auto mix = std::make_shared<M>();
        mix->slot = centre->slotModule->Slot();
        mix->position(centre->position());
        // The mix has to know its chips before it is added, because its entry already marks them
        // destroyed and pays their reward.
        mix->SetChips(centre, second);
        field->AddContent(mix);
        return mix;
    }
    // Takes the shared base type, so one helper sets the reward of both kinds of bomb.
    static void Reward(IDestroyable& piece, std::int32_t points) { piece.scoreReward = points; }
};

TEST_F(HitMixTest, AnExplosionMixAddsOnlyTheLineBombsReward) {
    const auto radius =
        PutPiece<Bomb>(1, 1, "RadiusBomb", ItemColorInfo::ByID(0), [](Bomb& bomb) { Reward(bomb, 50); });
    const auto line = PutPiece<LinedBomb>(2, 1, "HorizontalLineBomb", ItemColorInfo::ByID(1),
                                          [](LinedBomb& bomb) { Reward(bomb, 30); });
    // Read after both bombs are placed, so the difference holds only what the mix adds: 30 from
    // the line bomb, not 50 + 30 = 80.
    const std::int32_t before = score->value;
    const auto mix = Mix<ExplosionMix>(radius, line);
    EXPECT_EQ(score->value - before, 30) << "the radius bomb's reward was moved aside when it entered";
    EXPECT_EQ(mix->colorInfo, ItemColorInfo::ByID(0)) << "the centre chip's colour";
    EXPECT_TRUE(radius->destroyed && line->destroyed);
    mode->NextTask<MatchingTask>();
    for (int frame = 0; frame < 120 && mix->IsAlive(); ++frame) Frame();
    EXPECT_FALSE(mix->IsAlive());
    EXPECT_TRUE(Quiet());
}

TEST_F(HitMixTest, ALineExplosionMixHandsItsLinesToTheMixEffect) {
    // Built by hand instead of through the Mix helper, because the sides of the hit and the effect
    // name must be in place before the mix enters the field.
    auto mix = std::make_shared<LineExplosionMix>();
    mix->hit->side = Korvane::Utilities::Side::Right | Korvane::Utilities::Side::Left;
    mix->effectName = "MixEffect";
    const auto first = std::dynamic_pointer_cast<Chip>(ContentAt(1, 1));
    const auto second = std::dynamic_pointer_cast<Chip>(ContentAt(2, 1));
    std::vector<std::shared_ptr<SlotContent>> row;
    // The pieces are noted before the strike. The slots are empty or hold other pieces afterwards,
    // so reading them then would not show whether the original five died.
    for (int x = 0; x < 5; ++x) row.push_back(ContentAt(x, 1));
    mix->slot = At(1, 1);
    mix->SetChips(first, second);
    field->AddContent(mix);
    mode->NextTask<MatchingTask>();
    for (int frame = 0; frame < 120 && mix->IsAlive(); ++frame) Frame();
    ASSERT_EQ(emitted, std::vector<std::string>{"MixEffect"});
    // One effect carries both records, and their order counts: the repaint in the centre chip's
    // colour comes first, the lines callback second.
    ASSERT_EQ(emittedRecords.front().size(), 2u);
    const auto repaint = std::dynamic_pointer_cast<RepaintRecord>(emittedRecords.front()[0]);
    ASSERT_TRUE(repaint);
    EXPECT_EQ(repaint->colorInfo, first->colorInfo());
    EXPECT_TRUE(std::dynamic_pointer_cast<LinedBombHit::LinesCallback>(emittedRecords.front()[1]));
    EXPECT_TRUE(Quiet());
    EXPECT_TRUE(Alive(row).empty()) << "the lines struck the whole row, the mix's own slot included";
}

} // namespace
} // namespace MatchTest
