#pragma once

#include "tests/game/board/BoardFixture.h"

#include "framework/core/values/Area.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/matching/MatchingPool.h"
#include "game/board/modifiers/ChainBloker.h"
#include "game/board/modifiers/ThroughableBocker.h"
#include "game/board/modules/BigShape.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Block.h"
#include "game/board/pieces/Chip.h"
#include "game/board/pieces/ChipGenerator.h"
#include "game/board/pieces/SlotModifier.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/board/tags/SlotTag.h"

#include <map>
#include <string>
#include <vector>

namespace SlotTest {

using namespace KMatchThree::Core;
using Korvane::Utilities::area;
using Korvane::Utilities::int2;
using Korvane::Utilities::Side;

/// A plain chip that destroys at once.
class TestChip : public SimpleChip {
public:
    TestChip() { destroyingDelay = 0; }
};

/// A layered block.
class TestBlock : public Block, public ILayered {
public:
    TestBlock() { destroyingDelay = 0; }
    Korvane::Enumerator Destroying() override { co_return; }
    void OnChangeLayer(std::int32_t layers) override { changes.push_back(layers); }
    std::vector<std::int32_t> changes;
};

/// A layered block that matches next to it hit.
class TestNearBlock final : public TestBlock, public INearHitDestroyable {};

/// A layered modifier under the chip.
class TestJelly final : public SlotModifier, public ILayered {
public:
    TestJelly() { destroyingDelay = 0; }
    Korvane::Enumerator Destroying() override { co_return; }
};

/// A block that covers a rectangle of slots.
class TestBigBlock final : public Block, public IBigSlotContent, public virtual IDestroyable {
public:
    std::shared_ptr<BigShape> GetBigShape() const override { return shape; }
    Korvane::Enumerator Destroying() override { co_return; }
    std::shared_ptr<BigShape> shape = std::make_shared<RectBigShape>(int2(2, 2));
};

/// A generator that makes nothing.
class TestGenerator final : public ChipGenerator {
public:
    std::shared_ptr<ContentInfo> GetNextChipInfo() override { return nullptr; }
};

/// The play mode's part the slots use: score, match counter, the wait for the matching task.
class SlotGameplay final : public LevelContent, public ILevelGameplay {
public:
    std::type_index GetContentBaseType() const override { return typeid(SlotGameplay); }
    bool IsPlaying() const override { return true; }
    std::string scoreEffect() const override { return ""; }
    std::int32_t matchDate() const override { return date; }
    void AddScore(std::int32_t points) override { score += points; }
    BlockingType nullSlotBlockingType() const override { return nullBlocking; }
    Korvane::Enumerator WaitForMatchingTask() override {
        while (!matching) co_yield nullptr;
    }
    std::int32_t date = 0;
    std::int32_t score = 0;
    bool matching = false;
    BlockingType nullBlocking = BlockingType::Obstacle;
};

inline void RegisterSlotTestTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<TestChip, SimpleChip>("Test.TestChip");
    registry.Register<TestBlock, Block>("Test.TestBlock");
    registry.Register<TestNearBlock, TestBlock>("Test.TestNearBlock");
    registry.Register<TestJelly, SlotModifier>("Test.TestJelly");
    registry.Register<TestBigBlock, Block>("Test.TestBigBlock");
    registry.Register<TestGenerator, ChipGenerator>("Test.TestGenerator");
    registry.Register<SlotGameplay, LevelContent>("Test.SlotGameplay");
}

/// A field with a play mode, a slot registry and a catalogue of one piece of each base kind, given
/// in the reverse of their stack order so the order must come from the kinds' own ranks.
class SlotFixture : public BoardTest::BoardFixture {
public:
    void SetUp() override {
        BoardFixture::SetUp();
        RegisterSlotTestTypes();
        Slot::ResetBaseKinds();
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<TestGenerator>("Generator"), Prototype<SlotTag>("SlotTag"), Prototype<TestJelly>("Jelly"),
            Prototype<TestChip>("Chip"), Prototype<TestBlock>("Block")});
        OpenField();
        gameplay = std::make_shared<SlotGameplay>();
        field->AddContent(gameplay);
        registry = std::make_shared<Slots>();
        field->AddContent(registry);
        field->fieldContext->SetArgument<Slots>(registry);
        KMatchThree::Core::ContentEffects::SetTintedEmitter(
            [this](const auto&, const std::string& name, Engine::Vector2, const ItemColorInfo&) {
                effects.push_back(name);
                return std::shared_ptr<Engine::GameObject>();
            });
    }
    void TearDown() override {
        KMatchThree::Core::ContentEffects::SetTintedEmitter({});
        registry.reset();
        gameplay.reset();
        Slot::ResetBaseKinds();
        BoardFixture::TearDown();
    }

    template <class T> static std::shared_ptr<T> Prototype(std::string id) {
        auto prototype = std::make_shared<T>();
        prototype->ID(std::move(id));
        return prototype;
    }

    /// Makes a board of that size with a slot at every coordinate the filter lets through, baked.
    void Board(int width, int height, const std::function<bool(int2)>& hasSlot = {}) {
        registry->fieldArea = area(int2(0, 0), int2(width, height));
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (!hasSlot || hasSlot(int2(x, y))) AddSlot(int2(x, y));
        registry->FirstBake();
    }

    std::shared_ptr<Slot> AddSlot(int2 coordinate) {
        auto slot = std::make_shared<Slot>();
        slot->coordinate = coordinate;
        slot->position(Slot::PositionOf(coordinate));
        registry->all[coordinate] = slot;
        field->AddContent(slot);
        return slot;
    }

    std::shared_ptr<Slot> At(int x, int y) const { return registry->FindSlot(int2(x, y)); }

    /// Enters a piece into the field and places it on the slot.
    template <class T> std::shared_ptr<T> Put(const std::shared_ptr<Slot>& slot, std::int32_t layers = 1) {
        auto piece = std::make_shared<T>();
        if constexpr (std::is_base_of_v<ILayered, T>) {
            piece->layer = layers;
            piece->layersCount = layers;
        }
        field->AddContent(piece);
        slot->AddContent(piece);
        return piece;
    }

    std::shared_ptr<HitContext> HitOf(const std::vector<std::shared_ptr<Slot>>& group, HitReason reason) const {
        return HitContext::Create(field->fieldContext, group, reason);
    }

    std::shared_ptr<SlotGameplay> gameplay;
    std::shared_ptr<Slots> registry;
    std::vector<std::string> effects;
};

} // namespace SlotTest
