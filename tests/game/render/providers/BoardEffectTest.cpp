/*
 * Plays two board effects, the slot highlighter and the lined explosion, through Effect::Emit with
 * hand-made callback records. The tests register body templates, emit an effect, step frames of a
 * fixed length and then look at the renderers, waves or matching pool behind it. Lifetimes are
 * counted in frames, so the step length is part of the expected numbers. Several tests cover early
 * stops, empty lists and useless speeds, where an effect must still end and let the board go on.
 */
#include "game/render/providers/LinedExplosionLogicProvider.h"
#include "game/render/providers/SlotHighlighterLogicProvider.h"

#include "tests/game/render/EffectFixture.h"

#include "engine/render/Material.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/slots/Slot.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/providers/LinedExplosionEffect.h"

namespace {

using namespace RenderTest;
using namespace KMatchThree::Core;
using Korvane::Effects::LinedExplosionEffect;
using Korvane::Effects::LinedExplosionLogicProvider;
using Korvane::Effects::SlotHighlighterLogicProvider;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;

// The expected frame counts and the fade value are worked out from this step; changing it means
// working them out again.
constexpr float step = 0.05f;

// Builds a child template with a SlotRenderer; extra components, such as an animator, are added
// after it.
Engine::TemplateObject Renderer(std::string name, std::vector<Engine::TemplateComponent> more = {}) {
    Engine::TemplateObject child;
    child.name = std::move(name);
    child.components.push_back({"KMatchThree.Core.SlotRenderer", {{"slotBaseUV", "1"}}});
    for (auto& component : more) child.components.push_back(std::move(component));
    return child;
}

class BoardEffectTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        Frame(step);
    }
    // A bare slot that has only its coordinate and is added to neither the field nor a registry.
    std::shared_ptr<Slot> SlotAt(int x, int y) {
        auto slot = std::make_shared<Slot>();
        slot->coordinate = int2(x, y);
        return slot;
    }
    // A match of three in a row, (2, 2) to (4, 2), with its centre at the left end. The centre is
    // also listed among the slots.
    std::shared_ptr<SlotHighlighterLogicProvider::Callback> Highlight() {
        auto record = std::make_shared<SlotHighlighterLogicProvider::Callback>();
        record->center = SlotAt(2, 2);
        record->slots = {record->center, SlotAt(3, 2), SlotAt(4, 2)};
        record->colorInfo = ItemColorInfo(ItemColor::Known, 1);
        return record;
    }
};

TEST_F(BoardEffectTest, TheHighlighterFadesForFourTenthsOfASecondHoldingTheMatching) {
    RegisterBodies(
        {EffectTemplate("Highlight", {{"Korvane.Effects.SlotHighlighterEffectTag", {}}}, {Renderer("Outline")})});
    const auto pool = MatchingPool::Get(field->fieldContext);
    pool->Open();
    const auto effect = Effect::Emit(field, "Highlight", Slot::PositionOf(int2(2, 2)), Records(Highlight()));
    const auto renderer = effect->body->gameObject()->GetComponentInChildren<SlotRenderer>(true);
    // The slots are drawn relative to the centre: (4, 2) less (2, 2) gives (2, 0).
    EXPECT_EQ(renderer->GetSlots(), (std::vector<int2>{int2(0, 0), int2(1, 0), int2(2, 0)}));
    const auto material = renderer->InstanceMaterial();
    EXPECT_NEAR(material->GetTextureScale(Engine::Material::MainTextureID()).x, 100, 1e-3f);
    EXPECT_FALSE(pool->IsEmpty());
    // Seven frames of 0.05 s make 0.35 s of the 0.4 s fade, so the effect is still alive; the
    // eighth frame ends it.
    for (int frame = 1; frame < 8; ++frame) {
        Frame(step);
        ASSERT_TRUE(effect->IsAlive()) << frame;
    }
    // The last fade step set t = 0.875: alpha = OutCubic(0.125) = 1 - 0.875^3.
    EXPECT_NEAR(material->GetColor(Engine::Material::TintColorID()).a, 0.330078f, 1e-5f);
    Frame(step);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_TRUE(pool->IsEmpty());
}

TEST_F(BoardEffectTest, AHighlighterStoppedEarlyGivesItsTicketBack) {
    RegisterBodies(
        {EffectTemplate("Highlight", {{"Korvane.Effects.SlotHighlighterEffectTag", {}}}, {Renderer("Outline")})});
    const auto pool = MatchingPool::Get(field->fieldContext);
    pool->Open();
    const auto effect = Effect::Emit(field, "Highlight", {0, 0}, Records(Highlight()));
    Frame(step);
    ASSERT_FALSE(pool->IsEmpty());
    // The effect is killed after one frame, long before its fade is over, and the pool must still
    // become empty or the matching would stay held.
    effect->Kill();
    Frame(step);
    EXPECT_TRUE(pool->IsEmpty());
}

class LinedExplosionTest : public BoardEffectTest {
protected:
    void SetUp() override {
        BoardEffectTest::SetUp();
        // The value of rightWave is the name of the child that serves as the wave. Its "Awake"
        // clip of 0.1 s sets the shortest time a line effect can last.
        RegisterBodies({EffectTemplate("Lines", {{"Korvane.Effects.LinedExplosionEffect", {{"rightWave", "Wave"}}}},
                                       {Renderer("Wave", {Animator({{"Awake", 0.1f}})})})});
    }
    std::shared_ptr<LinedExplosionLogicProvider::Callback>
    Lines(std::vector<LinedExplosionLogicProvider::LineInfo> lines) {
        auto record = std::make_shared<LinedExplosionLogicProvider::Callback>();
        record->lines = std::make_shared<std::vector<LinedExplosionLogicProvider::LineInfo>>(std::move(lines));
        return record;
    }
    // The constructor takes no size, so it is set afterwards.
    static LinedExplosionLogicProvider::LineInfo Line(Side side, int count, int size, float hitSpeed) {
        LinedExplosionLogicProvider::LineInfo line(side, count, hitSpeed);
        line.size = size;
        return line;
    }
};

TEST_F(LinedExplosionTest, LinesStackAcrossTheirSide) {
    const LinedExplosionLogicProvider::LineInfo right(Side::Right, 2, 0.1f);
    // The offset is the side's direction turned a quarter to the left, times the count: Right (1,
    // 0) turns to (0, 1), and twice that is (0, 2). TopRight (1, 1) turns to (-1, 1).
    EXPECT_EQ(right.offset, int2(0, 2));
    EXPECT_TRUE(right.Equal(Side::Right, 2));
    EXPECT_FALSE(right.Equal(Side::Right, 1));
    EXPECT_FALSE(right.Equal(Side::Top, 2));
    EXPECT_EQ(LinedExplosionLogicProvider::LineInfo(Side::TopRight, 1, 0.1f).offset, int2(-1, 1));
}

TEST_F(LinedExplosionTest, ADiagonalWaveIsStretchedAlongItsLine) {
    const auto effect = Effect::Emit(
        field, "Lines", {0, 0}, Records(Lines({Line(Side::Right, 0, 4, 0.05f), Line(Side::TopRight, 1, 4, 0.05f)})));
    const auto explosion = effect->body->gameObject()->GetComponent<LinedExplosionEffect>();
    ASSERT_EQ(explosion->waves.size(), 2u);
    EXPECT_FLOAT_EQ(explosion->waves[0]->transform()->localScale().x, 1.0f);
    // Slots on a diagonal lie √2 times as far apart as in a row, so the wave is scaled by 1.41421
    // to cover as many of them. Its x of -0.7 is the line's offset of -1 times the slot spacing.
    EXPECT_NEAR(explosion->waves[1]->transform()->localScale().x, 1.41421f, 1e-4f);
    EXPECT_NEAR(explosion->waves[1]->transform()->localPosition().x, -0.7f, 1e-5f);
    EXPECT_NEAR(explosion->waves[1]->transform()->eulerAngles().z, 45.0f, 1e-3f);
    int frames = 0;
    while (effect->IsAlive() && frames < 200) {
        Frame(step);
        ++frames;
    }
    EXPECT_LT(frames, 200);
}

TEST_F(LinedExplosionTest, DegenerateListsAndSpeedsDoNotHoldTheBoard) {
    // Speeds of zero and below give no usable time per slot, so they must add no waiting at all.
    const auto still =
        Effect::Emit(field, "Lines", {0, 0}, Records(Lines({Line(Side::Top, 0, 3, 0), Line(Side::Left, 0, 3, -1)})));
    // Only the waves' "Awake" clip of 0.1 s is waited for.
    int frames = 0;
    while (still->IsAlive() && frames < 100) {
        Frame(step);
        ++frames;
    }
    // The clip's frames, and one frame for each nested wait that ends.
    EXPECT_LE(frames, 6);

    const auto empty = Effect::Emit(field, "Lines", {0, 0}, Records(Lines({})));
    // An empty list is kept alive for emptyListFrames frames: one frame short of that the effect
    // still lives, and the next frame ends it.
    for (int frame = 0; frame < LinedExplosionLogicProvider::emptyListFrames - 1; ++frame) Frame(step);
    EXPECT_TRUE(empty->IsAlive());
    Frame(step);
    EXPECT_FALSE(empty->IsAlive());
}

TEST_F(LinedExplosionTest, AListFilledAfterSpawningIsPlayed) {
    auto record = Lines({});
    const auto effect = Effect::Emit(field, "Lines", {0, 0}, Records(record));
    Frame(step);
    // The record holds its lines by shared pointer, so a line added after the emit reaches the
    // running effect. It has to come before the empty list's frames run out.
    record->lines->push_back(Line(Side::Bottom, 0, 2, 0.05f));
    Frame(step);
    const auto explosion = effect->body->gameObject()->GetComponent<LinedExplosionEffect>();
    EXPECT_EQ(explosion->waves.size(), 1u);
    EXPECT_TRUE(explosion->waves[0]->gameObject()->activeSelf());
}

} // namespace
