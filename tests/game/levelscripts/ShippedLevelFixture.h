#pragma once

#include "tests/game/board/BoardFixture.h"

#include "framework/serialization/stores/TextData.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"

#include <memory>
#include <string>

namespace LevelScriptTest {

/// The shipped level files and catalogue of the build's content folder, with every class a level file names.
class ShippedLevelFixture : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
        KMatchThree::RegisterLevelScriptTypes();
        Korvane::UI::Page::Initialize();
        KMatchThree::Core::PuzzleRun::Reset();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        KMatchThree::Core::LevelContent::SetStorage(nullptr);
        KMatchThree::Core::Slot::ResetBaseKinds();
    }
    void TearDown() override {
        KMatchThree::Core::PuzzleRun::Reset();
        KMatchThree::Core::Slot::ResetBaseKinds();
        Korvane::UI::Page::Reset();
        BoardFixture::TearDown();
    }

    /// The shipped level's script as a level start reads it; none when there is no such level or it does not read.
    static std::shared_ptr<KMatchThree::Core::LevelScriptBase> Shipped(const std::string& id) {
        const auto file = KMatchThree::Core::LevelFiles::LevelFile("LevelScriptOrdered", id);
        const auto text = file ? Korvane::Serialization::TextData::LoadText(
                                     *file, Korvane::Serialization::TextCatalog::StreamingAssets)
                               : std::nullopt;
        return text ? KMatchThree::Core::LevelScriptBase::LoadScript(*text, false) : nullptr;
    }
};

} // namespace LevelScriptTest
