#include "game/board/bake/ColorBake.h"

#include "tests/game/board/FieldFixture.h"

#include "game/board/colors/LevelColorSettings.h"
#include "game/board/records/ContentVariables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

class ColorBakeTest : public FieldTest::FieldFixture {
protected:
    // A context with the design and colour settings of that many colours mapped to the palette
    // colours in reverse, so a converted colour shows it was converted.
    std::shared_ptr<Korvane::ContentManager::LiveContext> Context(const std::shared_ptr<Level>& design, int colors) {
        auto settings = std::make_shared<PresetColorSettings>();
        settings->colorIDs.clear();
        for (int index = colors - 1; index >= 0; --index) settings->colorIDs.push_back(index);
        settings->colorPalette = Palette("P", 10);
        settings->Initialize();
        context = Korvane::ContentManager::LiveContext::Create("Bake");
        context->SetArgument<Level>(design);
        context->SetArgument<LevelColorSettings>(settings);
        return context;
    }
    void TearDown() override {
        if (context) context->Destroy();
        FieldFixture::TearDown();
    }
    // Fixes the colour of the cell's chip.
    static void Fix(Level& design, int2 at, ItemColorInfo color) {
        design.FindSlot(at)->GetContent<Chip>()->GetVariable<ColoredVariable>()->info = color;
    }
    static ItemColorInfo ColorAt(const Level& design, int2 at) { return design.FindSlot(at)->GetCurrentColor(); }

    std::shared_ptr<Korvane::ContentManager::LiveContext> context;
};

TEST_F(ColorBakeTest, FixedColoursDrawNothingAndAreOnlyConverted) {
    auto design = Grid(2, 1);
    Fix(*design, int2(0, 0), ItemColorInfo::ByID(0));
    Fix(*design, int2(1, 0), ItemColorInfo::Universal);
    MatchThreeColorBake bake;
    bake.Bake(Context(design, 4));
    EXPECT_EQ(ColorAt(*design, int2(0, 0)), ItemColorInfo::ByID(3)) << "level colour 0 is palette colour 3";
    EXPECT_EQ(ColorAt(*design, int2(1, 0)), ItemColorInfo::Universal);
    Korvane::Utilities::KRandom fresh(design->randomSeed);
    EXPECT_EQ(bake.random->last(), fresh.last()) << "no draw";
}

TEST_F(ColorBakeTest, TheSwapBakeLeavesNoLineOfThreeOverAThousandSeeds) {
    for (std::int64_t seed = 1; seed <= 1000; ++seed) {
        auto design = Grid(7, 7, seed, [](int2 at) { return at != int2(3, 3) && at != int2(6, 1); });
        Fix(*design, int2(0, 0), ItemColorInfo::ByID(1));
        Fix(*design, int2(4, 4), ItemColorInfo::ByID(2));
        MatchThreeColorBake bake;
        bake.Bake(Context(design, 4));
        context->Destroy();
        context.reset();
        for (const auto& cell : design->slots)
            for (const int2 step : {int2(1, 0), int2(0, 1)}) {
                const auto next = design->FindSlot(cell->coordinate + step);
                const auto last = design->FindSlot(cell->coordinate + step + step);
                if (!next || !last) continue;
                const auto color = cell->GetCurrentColor();
                ASSERT_TRUE(color.type == ItemColor::Known);
                ASSERT_FALSE(color == next->GetCurrentColor() && color == last->GetCurrentColor())
                    << "seed " << seed << " at " << cell->coordinate.ToString();
            }
    }
}

TEST_F(ColorBakeTest, TheSameSeedGivesTheSameColours) {
    const auto colours = [this](std::int64_t seed, bool lazy) {
        auto design = Grid(5, 5, seed);
        std::unique_ptr<ColorBake> bake;
        if (lazy)
            bake = std::make_unique<LazyColorBake>();
        else
            bake = std::make_unique<MatchThreeColorBake>();
        bake->Bake(Context(design, 5));
        std::vector<std::int32_t> ids;
        for (const auto& cell : design->slots) ids.push_back(cell->GetCurrentColor().ID);
        context->Destroy();
        context.reset();
        return ids;
    };
    EXPECT_EQ(colours(11, false), colours(11, false));
    EXPECT_EQ(colours(11, true), colours(11, true));
    EXPECT_NE(colours(11, false), colours(12, false));
}

TEST_F(ColorBakeTest, CellsOffTheBoardAreBakedAsCellsOnIt) {
    // The same records baked on their whole board and on a board that leaves three columns out: the cells off the
    // board are looked up apart from those on it, and must give the same neighbours, the same first records of a
    // coordinate (a second record of one on the board and of one off it is ignored) and so the same draws.
    const auto colours = [this](std::int64_t seed, int width) {
        auto design = Grid(5, 5, seed);
        for (const int2 again : {int2(0, 0), int2(4, 4)}) {
            auto record = std::make_shared<SlotInfo>(again);
            record->AddContent(LevelContent::GetItem<SlotContent>("Chip"));
            design->slots.push_back(record);
        }
        design->size = int2(width, 5);
        MatchThreeColorBake bake;
        bake.Bake(Context(design, 4));
        std::vector<std::int32_t> ids;
        for (const auto& cell : design->slots) ids.push_back(cell->GetCurrentColor().ID);
        ids.push_back(static_cast<std::int32_t>(bake.random->last()));
        context->Destroy();
        context.reset();
        return ids;
    };
    for (std::int64_t seed = 1; seed <= 20; ++seed) EXPECT_EQ(colours(seed, 5), colours(seed, 2)) << seed;
}

TEST_F(ColorBakeTest, AnOpenCellAmongFourDifferentNeighboursIsDrawnFromEveryColour) {
    // A plus of four fixed colours around an open centre (x + y even) of a four-colour level.
    auto design = Grid(3, 3, 5, [](int2 at) { return at.X() == 1 || at.Y() == 1; });
    Fix(*design, int2(2, 1), ItemColorInfo::ByID(0));
    Fix(*design, int2(1, 2), ItemColorInfo::ByID(1));
    Fix(*design, int2(0, 1), ItemColorInfo::ByID(2));
    Fix(*design, int2(1, 0), ItemColorInfo::ByID(3));
    MatchThreeColorBake bake;
    bake.Bake(Context(design, 4));
    // One draw for the centre in the even pass, from all four colours.
    Korvane::Utilities::KRandom twin(design->randomSeed);
    const int expected = std::array<int, 4>{0, 1, 2, 3}[static_cast<std::size_t>(twin.Range(0, 3))];
    EXPECT_EQ(ColorAt(*design, int2(1, 1)), ItemColorInfo::ByID(3 - expected));
    EXPECT_EQ(bake.random->last(), twin.last()) << "exactly one draw";
}

TEST_F(ColorBakeTest, OpenColoursOfRecordsUnderTheCurrentOneAreDrawnAfterThePasses) {
    auto prototypes = FieldPrototypes();
    prototypes.push_back(Prototype<DesignTest::FilterBlock>("Crate"));
    WriteCatalogue(prototypes);
    auto design = Grid(1, 1);
    design->slots[0]->AddContent(LevelContent::GetItem<SlotContent>("Crate"));
    MatchThreeColorBake bake;
    bake.Bake(Context(design, 3));
    const auto crate = design->slots[0]->GetCurrentContent();
    ASSERT_EQ(crate->ID(), "Crate");
    EXPECT_EQ(design->slots[0]->GetCurrentColor(), ItemColorInfo::None) << "the crate is not coloured";
    EXPECT_EQ(crate->GetVariable<ColoredVariable>()->info.type, ItemColor::Known);
    EXPECT_EQ(design->slots[0]->GetContent<Chip>()->GetVariable<ColoredVariable>()->info.type, ItemColor::Known);
}

TEST_F(ColorBakeTest, ACellWhoseCurrentRecordIsABlockIsNeitherOpenNorANeighbour) {
    // Two fixed cells of level colour 0, then a crate over an open chip. The crate is the cell's current record and
    // has no colour, so the chip is drawn from every colour in the last walk; a bake that took the chip for the cell
    // would keep it off colour 0, next to two cells of that colour.
    auto prototypes = FieldPrototypes();
    prototypes.push_back(Prototype<DesignTest::FilterBlock>("Crate"));
    WriteCatalogue(prototypes);
    std::set<std::int32_t> chipColours;
    for (std::int64_t seed = 1; seed <= 60; ++seed) {
        auto design = Grid(3, 1, seed);
        Fix(*design, int2(0, 0), ItemColorInfo::ByID(0));
        Fix(*design, int2(1, 0), ItemColorInfo::ByID(0));
        design->FindSlot(int2(2, 0))->AddContent(LevelContent::GetItem<SlotContent>("Crate"));
        MatchThreeColorBake bake;
        bake.Bake(Context(design, 3));
        context->Destroy();
        context.reset();
        const auto cell = design->FindSlot(int2(2, 0));
        ASSERT_EQ(cell->GetCurrentContent()->ID(), "Crate");
        EXPECT_EQ(cell->GetCurrentColor(), ItemColorInfo::None) << seed;
        const auto chip = cell->GetContent<Chip>()->GetVariable<ColoredVariable>()->info;
        ASSERT_EQ(chip.type, ItemColor::Known) << seed;
        chipColours.insert(chip.ID);
    }
    EXPECT_EQ(chipColours, (std::set<std::int32_t>{0, 1, 2})) << "level colour 0 is palette colour 2";
}

TEST_F(ColorBakeTest, TheLazyBakeDrawsOddCellsFromEveryColour) {
    // A row of three open cells in a two-colour level: the lazy bake may close the line.
    bool closedOnce = false;
    for (std::int64_t seed = 1; seed <= 200 && !closedOnce; ++seed) {
        auto design = Grid(3, 1, seed);
        LazyColorBake bake;
        bake.Bake(Context(design, 2));
        context->Destroy();
        context.reset();
        closedOnce = ColorAt(*design, int2(0, 0)) == ColorAt(*design, int2(1, 0)) &&
                     ColorAt(*design, int2(1, 0)) == ColorAt(*design, int2(2, 0));
    }
    EXPECT_TRUE(closedOnce);
    for (std::int64_t seed = 1; seed <= 200; ++seed) {
        auto design = Grid(3, 1, seed);
        MatchThreeColorBake bake;
        bake.Bake(Context(design, 2));
        context->Destroy();
        context.reset();
        EXPECT_FALSE(ColorAt(*design, int2(0, 0)) == ColorAt(*design, int2(1, 0)) &&
                     ColorAt(*design, int2(1, 0)) == ColorAt(*design, int2(2, 0)))
            << seed;
    }
}

} // namespace
