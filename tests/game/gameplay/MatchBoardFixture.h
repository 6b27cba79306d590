#pragma once

#include "tests/game/board/SlotFixture.h"

#include "game/board/colors/ItemColorInfo.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/gameplay/analysis/MatchAnalysis.h"

#include <memory>
#include <string>
#include <vector>

namespace MatchTest {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

/// A block that has a colour, to show that blocks never match whatever their colour.
class ColouredBlock final : public Block, public IColored, public ILayered {
public:
    Korvane::Enumerator Destroying() override { co_return; }
};

/// A power-up chip of the tests: a coloured chip the player sets off as its flags allow.
class TestBombChip final : public BombChipBase, public IColored {
public:
    TestBombChip() {
        destroyingDelay = 0;
        SetActivationType(BombActivationType::Swap);
    }
    Korvane::Enumerator Exploding() override { co_return; }
};

inline void RegisterMatchTestTypes() {
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<ColouredBlock, Block>("Test.ColouredBlock");
    registry.Register<TestBombChip, BombChipBase>("Test.TestBombChip");
}

/// Boards drawn as text, top row first, one character per cell:
/// R G B Y P chips of the colours 0 to 4; U a universal chip; r g b those colours under a chain;
/// * a red chip under a see-through top layer; X a red block; . an empty slot; # no slot;
/// S a red "LineBomb" set off by a swap; D a red "LineBomb" set off only by a double tap.
class MatchBoardFixture : public SlotTest::SlotFixture {
public:
    void SetUp() override {
        SlotFixture::SetUp();
        RegisterMatchTestTypes();
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<SlotTest::TestGenerator>("Generator"), Prototype<ChainBloker>("Chain"),
            Prototype<ThroughableBocker>("Glass"), Prototype<SlotTest::TestChip>("Chip"),
            Prototype<TestBombChip>("LineBomb"), Prototype<TestBombChip>("RadiusBomb"),
            Prototype<TestBombChip>("ColorBomb"), Prototype<ColouredBlock>("Block")});
        Slot::ResetBaseKinds();
    }

    static constexpr const char* colourLetters = "RGBYP";

    /// Builds the board of the picture.
    void Picture(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size());
        const int width = height ? static_cast<int>(rows.front().size()) : 0;
        Board(width, height, [&](int2 at) { return Cell(rows, at) != '#'; });
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) Fill(At(x, y), Cell(rows, int2(x, y)));
    }

    /// The board as a picture, by the current content of each slot.
    std::vector<std::string> Picture() const {
        const auto& bounds = registry->fieldArea;
        std::vector<std::string> rows;
        for (int y = bounds.height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < bounds.width(); ++x) row += Letter(At(x, y));
            rows.push_back(row);
        }
        return rows;
    }

    std::shared_ptr<SlotContent> ContentAt(int x, int y) const {
        auto slot = At(x, y);
        return slot ? slot->currentContent : nullptr;
    }

    MatchAnalysis Analysis(bool squares = true) const { return MatchAnalysis(registry, field->fieldContext, squares); }

    /// The coordinates of the solution's contents, in order.
    static std::vector<int2> Coordinates(const MatchThreeSolution& solution) {
        std::vector<int2> found;
        for (const auto& content : solution.contents) found.push_back(content->slotModule->Center());
        return found;
    }

    /// The body name of the chips made from now on; none when empty.
    std::string chipBody;

    static char Letter(const std::shared_ptr<Slot>& slot) {
        if (!slot) return '#';
        const auto& content = slot->currentContent;
        if (!content || !content->IsAlive()) return '.';
        if (std::dynamic_pointer_cast<Block>(content)) return 'X';
        if (const auto bomb = std::dynamic_pointer_cast<TestBombChip>(content))
            return bomb->activationType() == BombActivationType::Swap ? 'S' : 'D';
        char letter = '?';
        if (content->colorInfo().type == ItemColor::Universal)
            letter = 'U';
        else if (content->colorInfo().type == ItemColor::Known && content->colorInfo().ID >= 0 &&
                 content->colorInfo().ID < 5)
            letter = colourLetters[content->colorInfo().ID];
        if (slot->IsChained()) letter = static_cast<char>(letter - 'A' + 'a');
        if (slot->HasThroughableTopLayer() && letter == 'R') letter = '*';
        return letter;
    }

private:
    static char Cell(const std::vector<std::string>& rows, int2 at) {
        return rows[rows.size() - 1 - static_cast<std::size_t>(at.Y())][static_cast<std::size_t>(at.X())];
    }

    void Fill(const std::shared_ptr<Slot>& slot, char cell) {
        if (!slot || cell == '.') return;
        if (cell == 'X') {
            auto block = std::make_shared<ColouredBlock>();
            block->SetColorInfo(ItemColorInfo::ByID(0));
            field->AddContent(block);
            slot->AddContent(block);
            return;
        }
        if (cell == 'S' || cell == 'D') {
            auto bomb = std::make_shared<TestBombChip>();
            bomb->ID("LineBomb");
            if (!chipBody.empty()) bomb->bodyName(chipBody);
            bomb->SetColorInfo(ItemColorInfo::ByID(0));
            bomb->SetActivationType(cell == 'S' ? BombActivationType::Swap : BombActivationType::DoubleTap);
            field->AddContent(bomb);
            slot->AddContent(bomb);
            return;
        }
        ItemColorInfo colour = ItemColorInfo::Universal;
        char letter = cell;
        if (cell == '*') letter = 'R';
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        if (letter != 'U')
            colour = ItemColorInfo::ByID(static_cast<std::int32_t>(std::string(colourLetters).find(letter)));
        auto chip = std::make_shared<SlotTest::TestChip>();
        chip->ID("Chip");
        if (!chipBody.empty()) chip->bodyName(chipBody);
        chip->SetColorInfo(colour);
        field->AddContent(chip);
        slot->AddContent(chip);
        if (cell >= 'a' && cell <= 'z') Put<ChainBloker>(slot);
        if (cell == '*') Put<ThroughableBocker>(slot);
    }
};

} // namespace MatchTest
