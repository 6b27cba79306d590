#pragma once

#include "tests/game/board/DesignFixture.h"

#include "framework/core/routines/CoroutineExtensions.h"
#include "game/board/bake/ColorBake.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/field/Field.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/physics/ChipPhysic.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace FieldTest {

using namespace KMatchThree::Core;
using KMatchThree::Field;
using Korvane::Utilities::int2;

/// A plain chip that records the pushes of explosions.
class PushedChip final : public DesignTest::ColorChip {
public:
    void AddImpuls(Engine::Vector2 impulse) override { impulses.push_back(impulse); }
    std::vector<Engine::Vector2> impulses;
};

/// The least play mode a board needs: it makes the slot registry and bakes the design's colours
/// with the swap mode's bake when it enters, as the real play modes do.
class TestPlayMode final : public LevelContent, public ILevelGameplay {
public:
    std::type_index GetContentBaseType() const override { return typeid(TestPlayMode); }
    bool IsPlaying() const override { return started; }
    std::string scoreEffect() const override { return ""; }
    BlockingType nullSlotBlockingType() const override { return nullBlocking; }
    void SetNullSlotBlockingType(BlockingType type) override { nullBlocking = type; }
    void Start() override { started = true; }
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override {
        LevelContent::OnAddToSpace(target);
        const auto board = field();
        if (!board) return;
        MatchThreeColorBake bake;
        bake.Bake(board->fieldContext);
        auto registry = std::make_shared<Slots>();
        board->AddContent(registry);
        board->fieldContext->SetArgument<Slots>(registry);
    }
    BlockingType nullBlocking = BlockingType::Obstacle;
    bool started = false;
};

inline void RegisterFieldTestTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<PushedChip, DesignTest::ColorChip>("Test.PushedChip");
    registry.Register<TestPlayMode, LevelContent>("Test.TestPlayMode");
}

/// A level space holding a level script of four colours and a catalogue with a play mode "Swap",
/// a physics "Default", a pushed chip "Chip", a block, a jelly, a limiter and a default palette;
/// designs are made by hand and built on the global routine core.
class FieldFixture : public DesignTest::DesignFixture {
protected:
    void SetUp() override {
        DesignFixture::SetUp();
        RegisterFieldTestTypes();
        WriteCatalogue(FieldPrototypes());
        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
        script = std::make_shared<LevelScriptOrdered>();
        script->ID = "1";
        auto colors = std::make_shared<FixedSizeColorSettings>();
        colors->count = 4;
        script->colorSettings = colors;
        space->context()->SetArgument<LevelScriptBase>(script);
    }
    void TearDown() override {
        script.reset();
        DesignFixture::TearDown();
    }

    static std::vector<std::shared_ptr<LevelContent>> FieldPrototypes() {
        auto physic = Prototype<StraightChipPhysic>("Default");
        return {Prototype<PushedChip>("Chip"),
                Prototype<SlotTest::TestBlock>("Block"),
                Prototype<SlotTest::TestJelly>("Jelly"),
                Prototype<BoardTest::TestLimiter>("Limit"),
                Prototype<TestPlayMode>("Swap"),
                physic,
                Palette("Palette", 6, true)};
    }

    /// A design of that size with a default layer of the whole area and, where the filter lets one
    /// through, a slot with a chip of a colour still to be drawn.
    static std::shared_ptr<Level> Grid(int width, int height, std::int64_t seed = 99,
                                       const std::function<bool(int2)>& hasSlot = {}) {
        auto design = std::make_shared<Level>();
        design->size = int2(width, height);
        design->gamePlay = "Swap";
        design->physic = "Default";
        design->randomSeed = seed;
        auto all = std::make_shared<AllSlotsLayer>();
        all->ID = "all";
        all->isDefault = true;
        design->layers.push_back(all);
        const auto chip = LevelContent::GetItem<SlotContent>("Chip");
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!hasSlot || hasSlot(int2(x, y))) {
                    auto record = std::make_shared<SlotInfo>(int2(x, y));
                    record->AddContent(chip);
                    design->slots.push_back(record);
                }
        return design;
    }

    /// Makes the field of the design in the space and starts its build; none when the build ends
    /// at once.
    std::shared_ptr<Korvane::Coroutines::CoroutineCore::Routine> StartBuild(std::shared_ptr<Level> design) {
        field = Field::Create(std::move(design), space);
        space->AddItem(field);
        return Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
    }
    /// Builds the design to its end and gives the number of frames it took after its first step.
    int Build(std::shared_ptr<Level> design, int limit = 1000) {
        const auto routine = StartBuild(std::move(design));
        int frames = 0;
        while (routine && !routine->IsComplete() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    /// The palette colour IDs of the chips by row from the top, "." where there is none.
    std::vector<std::string> Colors() const {
        std::vector<std::string> rows;
        for (int y = field->level->height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < field->level->width(); ++x) {
                const auto slot = field->slots->FindSlot(int2(x, y));
                const auto chip = slot ? slot->GetContent<PushedChip>() : nullptr;
                row += chip && chip->colorInfo().type == ItemColor::Known ? char('0' + chip->colorInfo().ID) : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::shared_ptr<LevelScriptOrdered> script;
};

} // namespace FieldTest
