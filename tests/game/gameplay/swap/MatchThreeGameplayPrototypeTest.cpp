/*
 * Reads the shipped catalogue with the gameplay classes registered and checks that its prototypes
 * survive being read, cloned and written. One test compares the whole catalogue as text, two look
 * at the values of the swap mode, and the last two compare copies made field by field with copies
 * made through text. Those two walk the catalogue, compare each fitting prototype as shipped, then
 * change a clone step by step and compare again after the steps. ExpectSameClone does the
 * comparing, while FieldCopy::TryCopy shows whether the field copy was really used.
 */
#include "game/gameplay/swap/MatchThreeGameplay.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/hits/BombHit.h"
#include "game/board/hits/LinedBombHit.h"
#include "game/board/powerups/Bomb.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/powerups/LinedBomb.h"
#include "game/gameplay/chain/MatchChainGameplay.h"
#include "game/gameplay/jumping/JumpingBomb.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/gameplay/tap/MatchClickGameplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace KMatchThree::Core;
using Type = MatchThreeCombination::Type;

// The shipped catalogue, read with the gameplay's classes known.
class MatchThreeGameplayPrototypeTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        // Takes away the catalogue held so far. The tests then expect the shipped one from
        // storage() without loading it themselves, so the classes and the content folder have to
        // be set before this.
        LevelContent::SetStorage(nullptr);
    }
    static std::string ShippedText() {
        // Opened in binary mode, so the reader gets the line ends as they are in the file.
        std::ifstream file(std::filesystem::path(KMT_BINARY_DIR) / "content" / "Data" / "LevelContent.ks",
                           std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(MatchThreeGameplayPrototypeTest, TheWholeCatalogueClonesAndWritesBackByteForByte) {
    const std::string shipped = ShippedText();
    const Korvane::Serialization::Reader reader(shipped);
    ASSERT_TRUE(reader.Problems().empty());
    // The goals and move limits of the level scripts, above the gameplay, are checked by their own tests.
    Korvane::Serialization::Entry known = *reader.FindEntry("items");
    // Leaves the blocks that can become prototypes. A block goes if it has no type, a type without
    // a value or a type that the registry does not know; the tests stand in this order so that a
    // missing entry is not read.
    std::erase_if(known.childs, [](const Korvane::Serialization::Entry& block) {
        const auto type = std::find_if(block.childs.begin(), block.childs.end(),
                                       [](const auto& entry) { return entry.key == "type"; });
        return type == block.childs.end() || !type->value || !Korvane::TypeRegistry::Instance().Find(*type->value);
    });
    const auto& items = LevelContent::storage().items();
    // Equal numbers mean that no block of a known class was dropped on reading, which comparing
    // the clones alone would show less clearly.
    ASSERT_EQ(items.size(), known.childs.size()) << "every block of a known class reads into a prototype";
    std::vector<std::shared_ptr<LevelContent>> clones;
    for (const auto& prototype : items) {
        auto clone = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        ASSERT_TRUE(clone) << prototype->ID();
        clones.push_back(std::move(clone));
    }
    Korvane::Serialization::Writer top;
    {
        // The inner scope ends the block before the text is taken from its parent writer.
        Korvane::Serialization::Writer block = top.Subwriter();
        block.Write("items", clones);
    }
    Korvane::Serialization::Writer expected;
    {
        Korvane::Serialization::Writer block = expected.Subwriter();
        // The expected text is made by the same kind of writer from the parsed entries, so a
        // difference comes from the prototypes and not from the layout of the file.
        block.WriteEntry(known);
    }
    EXPECT_EQ(top.ToString(), expected.ToString());
}

TEST_F(MatchThreeGameplayPrototypeTest, TheSwapModeTriesItsPowerUpRulesLongestFirst) {
    const auto prototype = LevelContent::GetItem<MatchThreeGameplay>("MatchThreeGameplay");
    ASSERT_TRUE(prototype);
    EXPECT_TRUE(prototype->IsDefault());
    EXPECT_TRUE(prototype->squaresMatch);
    EXPECT_TRUE(prototype->useTouchClick);
    EXPECT_FLOAT_EQ(prototype->swapDuration, 0.2f);
    EXPECT_FLOAT_EQ(prototype->swapOffset, 0.2f);
    EXPECT_FLOAT_EQ(prototype->swapBouncing->radius, 1.5f);
    EXPECT_FLOAT_EQ(prototype->matchBouncing->force, 2.0f);
    EXPECT_FLOAT_EQ(prototype->selectBouncing->radius, 1.0f);
    struct Rule {
        std::string bomb;
        int count;
        Type type;
    };
    // Compared index by index, as the order is part of what is checked: the two rules for five
    // chips stand before the three for four. The line bombs are crossed, with a horizontal match
    // giving the vertical bomb and a vertical match the horizontal one.
    const std::vector<Rule> expected = {{"ColorBomb", 5, Type::Lined_5},
                                        {"RadiusBomb", 5, Type::Cross},
                                        {"JumpingBomb", 4, Type::Square},
                                        {"VerticalLineBomb", 4, Type::Horizontal},
                                        {"HorizontalLineBomb", 4, Type::Vertical}};
    // A fatal check, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(prototype->combinations.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(prototype->combinations[index]->bomb, expected[index].bomb);
        EXPECT_EQ(prototype->combinations[index]->count, expected[index].count);
        EXPECT_EQ(prototype->combinations[index]->type, expected[index].type);
    }
    EXPECT_FALSE(prototype->mixes.empty());
}

TEST_F(MatchThreeGameplayPrototypeTest, MissingKeysKeepTheDefaults) {
    MatchThreeGameplay mode;
    mode.Deserialize(Korvane::Serialization::Reader(std::string("{}")));
    EXPECT_TRUE(mode.squaresMatch);
    // The shipped mode has this switched on, so its value there comes from the catalogue and not
    // from the class.
    EXPECT_FALSE(mode.useTouchClick);
    EXPECT_FLOAT_EQ(mode.swapDuration, 0.2f);
    EXPECT_FLOAT_EQ(mode.swapOffset, 0.2f);
    // The three pushes exist although no key names them, so code that uses a mode read from a
    // sparse block finds them set.
    ASSERT_TRUE(mode.swapBouncing && mode.matchBouncing && mode.selectBouncing);
    EXPECT_TRUE(mode.combinations.empty());
}

// Both ways give one object of one class that writes the same text.
void ExpectSameClone(const LevelContent& piece, const std::string& what) {
    namespace Extensions = Korvane::Serialization::ISerializableExtensions;
    // This helper cannot tell which way CloneObject went, as it compares results alone. A test
    // that needs proof of a field copy has to call TryCopy as well.
    const auto fieldwise = Extensions::CloneObject(piece);
    const auto throughText = Extensions::CloneThroughText(piece);
    ASSERT_TRUE(fieldwise && throughText) << what;
    // The pointers are dereferenced to get the class of the object itself; a copy cut down to a
    // base class fails here even if its text happens to agree.
    EXPECT_EQ(typeid(*fieldwise), typeid(*throughText)) << what;
    // Comparing text covers the fields that are written. A difference in a field that is left out
    // of the text does not show.
    EXPECT_EQ(BoardTest::Text(*fieldwise), BoardTest::Text(*throughText)) << what;
}

// The power-ups that matches make while the board plays are copied field by field; the copy must be the one the
// text gives, nested hits and explosions included, as shipped, after a draw, named, and with their parts changed
// or gone. A copy must never share a nested part with its source.
TEST_F(MatchThreeGameplayPrototypeTest, EveryShippedPowerUpClonesFieldByFieldAsThroughItsText) {
    // Collects the classes that TryCopy accepted. Without the checks on it after the loop, the
    // test would also pass if each power-up were refused and went through text.
    std::set<std::string> copiedClasses;
    for (const auto& prototype : LevelContent::storage().items()) {
        const bool powerUp = dynamic_cast<const Bomb*>(prototype.get()) ||
                             dynamic_cast<const LinedBomb*>(prototype.get()) ||
                             dynamic_cast<const JumpingBomb*>(prototype.get());
        if (!powerUp) continue;
        const std::string id = prototype->ID();
        ExpectSameClone(*prototype, id);
        if (const auto copy = Korvane::Serialization::FieldCopy::TryCopy(*prototype)) {
            copiedClasses.insert(typeid(*prototype).name());
            if (const auto* bomb = dynamic_cast<const Bomb*>(prototype.get())) {
                // Compares addresses, not contents: the copy needs a hit of its own. Two null
                // pointers would be equal and fail, so the shipped bombs must have their hit, and
                // likewise the explosions below.
                EXPECT_NE(dynamic_cast<const Bomb&>(*copy).hit, bomb->hit) << id;
            }
            if (const auto* lined = dynamic_cast<const LinedBomb*>(prototype.get())) {
                EXPECT_NE(dynamic_cast<const LinedBomb&>(*copy).hit, lined->hit) << id;
            }
            if (const auto* jumping = dynamic_cast<const JumpingBomb*>(prototype.get())) {
                EXPECT_NE(dynamic_cast<const JumpingBomb&>(*copy).startExplosion, jumping->startExplosion) << id;
                EXPECT_NE(dynamic_cast<const JumpingBomb&>(*copy).endExplosion, jumping->endExplosion) << id;
            }
        }
        // The changes are made to a clone, so the prototype in the shared catalogue stays as
        // shipped. It is cloned through text so that it does not depend on the field copy under
        // test.
        const auto piece = std::dynamic_pointer_cast<BombChipBase>(
            Korvane::Serialization::ISerializableExtensions::CloneThroughText(*prototype));
        ASSERT_TRUE(piece) << id;
        // One number is drawn, so the generator has moved on from its seed by the time the piece
        // is copied.
        piece->random(std::make_shared<Korvane::Utilities::KRandom>(-17));
        piece->random()->Next();
        piece->name = "named";
        piece->overlayID = "Overlay";
        piece->SetActivationType(BombActivationType::DoubleTap);
        ExpectSameClone(*piece, id + " after a draw, named, with an overlay");
        // The cast sets both ways of activation at once, a value the field copy has to carry just
        // as the text does.
        piece->SetActivationType(static_cast<BombActivationType>(3));
        ExpectSameClone(*piece, id + " set off both ways");
        if (auto* bomb = dynamic_cast<Bomb*>(piece.get()); bomb && bomb->hit) {
            bomb->hit->distance = 3;
            bomb->hit->distanceType = Korvane::Utilities::int2::DistanceType::Four;
            bomb->hit->explosion = std::make_shared<ExplosionParameters>();
            // The number has more digits than a float holds, so the copy has to agree with what
            // writing and reading leave of it.
            bomb->hit->explosion->radius = 0.123456789f;
            bomb->hit->explosion->force = -7.5f;
            ExpectSameClone(*piece, id + " with its hit changed");
            // Dropped after the changed hit has been compared, as the two cases need the same
            // piece. The copy must keep the null and not put a default hit in its place.
            bomb->hit = nullptr;
            ExpectSameClone(*piece, id + " without its hit");
        }
        if (auto* lined = dynamic_cast<LinedBomb*>(piece.get()); lined && lined->hit) {
            lined->hit->side = Korvane::Utilities::Side::Top;
            lined->hit->waveOffset = 2;
            lined->hit->hitSpeed = 0.123456789f;
            lined->hit->explosion = std::make_shared<ExplosionParameters>();
            // A very small number, for which the written form matters more than for the shipped
            // values.
            lined->hit->explosion->radius = 1e-7f;
            ExpectSameClone(*piece, id + " with its hit changed");
            lined->hit = nullptr;
            ExpectSameClone(*piece, id + " without its hit");
        }
        if (auto* jumping = dynamic_cast<JumpingBomb*>(piece.get())) {
            jumping->jumpingEffectName = "Hop";
            jumping->MixPriority(7);
            // The second explosion stays, so one nested part is gone while the other still has to
            // be copied.
            jumping->startExplosion = nullptr;
            ExpectSameClone(*piece, id + " without its first explosion");
        }
    }
    // The names are those of the exact classes, so a subclass that was copied does not count for
    // its base.
    EXPECT_TRUE(copiedClasses.count(typeid(Bomb).name())) << "radius bombs are copied field by field";
    EXPECT_TRUE(copiedClasses.count(typeid(LinedBomb).name())) << "line bombs are copied field by field";
    EXPECT_TRUE(copiedClasses.count(typeid(JumpingColoredBomb).name())) << "jumping bombs are copied field by field";

    // A jumping bomb without a colour of its own writes its body colour as bytes: a copy reads them back, between
    // bytes and outside them, and one that has no text is left to the text.
    const auto plain = std::make_shared<JumpingBomb>();
    plain->jumpingEffectName = "Hop";
    // Times 255, the red 0.3 is about 76.5 and the alpha 0.5 is 127.5, both between two bytes,
    // while green lies below 0 and blue above 1. The copy has to round and limit them as the text
    // does.
    plain->color = Engine::Color(0.3f, -0.2f, 1.7f, 0.5f);
    ExpectSameClone(*plain, "a tinted plain jumping bomb");
    EXPECT_TRUE(Korvane::Serialization::FieldCopy::TryCopy(*plain)) << "copied field by field";
    plain->color = Engine::Color(std::nanf(""), 0, 0, 1);
    // A null result is how TryCopy refuses an object it cannot copy the way the text would.
    EXPECT_FALSE(Korvane::Serialization::FieldCopy::TryCopy(*plain));
}

// Every level start copies its play mode from the catalogue: the copy must be the one the text gives, as shipped and
// with its texts, numbers, rules and pushes changed, and it shares no rule or push with its prototype.
TEST_F(MatchThreeGameplayPrototypeTest, EveryShippedPlayModeClonesFieldByFieldAsThroughItsText) {
    namespace Extensions = Korvane::Serialization::ISerializableExtensions;
    std::set<std::string> copiedClasses;
    for (const auto& prototype : LevelContent::storage().items()) {
        const auto* shipped = dynamic_cast<const LevelGameplay*>(prototype.get());
        if (!shipped) continue;
        const std::string id = prototype->ID();
        ExpectSameClone(*prototype, id);
        const auto copy =
            std::dynamic_pointer_cast<LevelGameplay>(Korvane::Serialization::FieldCopy::TryCopy(*shipped));
        // Stricter than for the power-ups: a single shipped mode that TryCopy refuses fails the
        // test.
        ASSERT_TRUE(copy) << id << " is copied field by field";
        copiedClasses.insert(typeid(*prototype).name());
        ASSERT_EQ(copy->mixes.size(), shipped->mixes.size()) << id;
        for (std::size_t index = 0; index < copy->mixes.size(); ++index)
            EXPECT_NE(copy->mixes[index], shipped->mixes[index]) << id;
        // The swap mode also has its push and rules checked for sharing by address; the tap and
        // chain modes are compared through their text.
        if (const auto* swap = dynamic_cast<const MatchThreeGameplay*>(shipped)) {
            const auto& copied = dynamic_cast<const MatchThreeGameplay&>(*copy);
            EXPECT_NE(copied.swapBouncing, swap->swapBouncing) << id;
            ASSERT_EQ(copied.combinations.size(), swap->combinations.size()) << id;
            for (std::size_t index = 0; index < copied.combinations.size(); ++index)
                EXPECT_NE(copied.combinations[index], swap->combinations[index]) << id;
        }

        // Cloned through text, so the changes below touch neither the catalogue nor anything made
        // by the field copy.
        const auto mode = std::dynamic_pointer_cast<LevelGameplay>(Extensions::CloneThroughText(*prototype));
        ASSERT_TRUE(mode) << id;
        mode->hintDelay = 0.123456789f;
        mode->SetNullSlotBlockingType(static_cast<BlockingType>(3));
        // Quotes inside the value have to be escaped in the text and come back unchanged.
        mode->slotRenderer = "Board \"quoted\"";
        mode->scoreEffect("Pop");
        // As the strings say, the localized text is written by its key and the other by its text.
        // Each gets a value in the part that is left out, so that a copy which writes the wrong
        // part is noticed.
        mode->shuffleText.localized = true;
        mode->shuffleText.key = "Shuffle.Key";
        mode->shuffleText.text = "not written";
        mode->shuffleFailReason.text = "No moves";
        mode->shuffleFailReason.key = "not written";
        auto recipe = std::make_shared<ChipMixRecipe>();
        recipe->SetFirstChip("A");
        recipe->SetSecondChip("B");
        recipe->mix = "AB";
        // The null entry goes first, so the copy must keep both the gap and the order of the
        // recipes behind it.
        mode->mixes.insert(mode->mixes.begin(), {nullptr, recipe});
        ExpectSameClone(*mode, id + " with its texts, numbers and mixes changed");
        if (auto* swap = dynamic_cast<MatchThreeGameplay*>(mode.get())) {
            // Flipped instead of set, so both switches differ from the shipped mode whatever it
            // holds.
            swap->squaresMatch = !swap->squaresMatch;
            swap->useTouchClick = !swap->useTouchClick;
            swap->swapDuration = 1e-7f;
            swap->swapOffset = -3.25f;
            swap->selectBouncing = nullptr;
            auto rule = std::make_shared<MatchThreeCombination>();
            rule->bomb = "Odd";
            rule->count = 9;
            rule->type = static_cast<Type>(2);
            // The new rule and a null stand before the shipped rules here; the tap mode below gets
            // its null at the end, and the chain mode an empty list.
            swap->combinations.insert(swap->combinations.begin(), {rule, nullptr});
        }
        if (auto* tap = dynamic_cast<MatchClickGameplay*>(mode.get())) {
            tap->clickBouncing = nullptr;
            tap->combinations.push_back(nullptr);
        }
        if (auto* chain = dynamic_cast<MatchChainGameplay*>(mode.get())) {
            chain->lineName = "Line";
            chain->unselectBouncing = nullptr;
            chain->combinations.clear();
        }
        // The changes from the first comparison are still in place, so this one covers them
        // together with the mode's own.
        ExpectSameClone(*mode, id + " with its own rules and pushes changed");
        // A NaN is not equal to itself as a float, but the two copies can still be compared by
        // their text.
        mode->hintDelay = std::nanf("");
        ExpectSameClone(*mode, id + " with a delay that has no text");
    }
    // These checks also keep the loop from passing with nothing to do, should the catalogue lose
    // one of the modes.
    EXPECT_TRUE(copiedClasses.count(typeid(MatchThreeGameplay).name())) << "the swap mode is shipped";
    EXPECT_TRUE(copiedClasses.count(typeid(MatchClickGameplay).name())) << "the tap mode is shipped";
    EXPECT_TRUE(copiedClasses.count(typeid(MatchChainGameplay).name())) << "the chain mode is shipped";
}

} // namespace
