#include "game/board/levels/Level.h"

#include "tests/game/board/BoardFixture.h"

#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace KMatchThree::Core;
namespace Extensions = Korvane::Serialization::ISerializableExtensions;

// The shipped levels read with the shipped catalogue, as a level start reads them.
class ShippedDesignCopiesTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
        KMatchThree::RegisterLevelScriptTypes();
        Korvane::UI::Page::Initialize();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        LevelContent::SetStorage(nullptr);
        Slot::ResetBaseKinds();
    }
    void TearDown() override {
        Korvane::UI::Page::Reset();
        BoardFixture::TearDown();
    }
};

// Every shipped level's design is cloned once a run: field by field, and the clone is the one its text gives.
TEST_F(ShippedDesignCopiesTest, EveryShippedDesignClonesFieldByFieldAsThroughItsText) {
    int designs = 0;
    for (int level = 1;; ++level) {
        const auto file = LevelFiles::LevelFile("LevelScriptOrdered", std::to_string(level));
        const auto text = file ? Korvane::Serialization::TextData::LoadText(
                                     *file, Korvane::Serialization::TextCatalog::StreamingAssets)
                               : std::nullopt;
        if (!text) break;
        const auto script = LevelScriptBase::LoadScript(*text, false);
        ASSERT_TRUE(script) << "level " << level;
        for (const auto& design : script->GetDesigns()) {
            ASSERT_TRUE(design) << "level " << level;
            const auto fieldwise = Korvane::Serialization::FieldCopy::TryCopy(*design);
            ASSERT_TRUE(fieldwise) << "level " << level << " is copied field by field";
            EXPECT_EQ(BoardTest::Text(*fieldwise), BoardTest::Text(*Extensions::CloneThroughText(*design)))
                << "level " << level;
            ++designs;
        }
    }
    EXPECT_GE(designs, 120);
}

} // namespace
