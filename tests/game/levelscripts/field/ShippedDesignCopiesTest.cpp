/*
 * Visits the shipped levels in number order and compares two copies of each design: one made
 * directly, one made through serialized text. Both are compared as text, so a difference in
 * something the text leaves out would not show here.
 */
#include "game/board/levels/Level.h"

#include "tests/game/levelscripts/ShippedLevelFixture.h"

#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
namespace Extensions = Korvane::Serialization::ISerializableExtensions;

class ShippedDesignCopiesTest : public LevelScriptTest::ShippedLevelFixture {};

// Every shipped level's design is cloned once a run: field by field, and the clone is the one its text gives.
TEST_F(ShippedDesignCopiesTest, EveryShippedDesignClonesFieldByFieldAsThroughItsText) {
    int designs = 0;
    for (int level = 1;; ++level) {
        const auto script = Shipped(std::to_string(level));
        // The first number without a script ends the walk, so level numbers must run without a
        // gap.
        if (!script) break;
        for (const auto& design : script->GetDesigns()) {
            ASSERT_TRUE(design) << "level " << level;
            const auto fieldwise = Korvane::Serialization::FieldCopy::TryCopy(*design);
            ASSERT_TRUE(fieldwise) << "level " << level << " is copied field by field";
            EXPECT_EQ(BoardTest::Text(*fieldwise), BoardTest::Text(*Extensions::CloneThroughText(*design)))
                << "level " << level;
            ++designs;
        }
    }
    // The floor stops an empty or shortened walk from passing.
    EXPECT_GE(designs, 120);
}

} // namespace
