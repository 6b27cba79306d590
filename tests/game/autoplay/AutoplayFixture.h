#pragma once

#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/flow/launch/FrameworkTypes.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/ui/pages/Page.h"
#include "game/autoplay/run/LevelAutoplay.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/run/PuzzleRun.h"
#include "game/levelscripts/registration/PuzzleTypes.h"
#include "game/render/registration/RenderTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace AutoplayTest {

using namespace KMatchThree::Autoplay;

/// The game's types and the build's content folder, as the game sees them, with no window.
class AutoplayFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::MainThread::Record();
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        // Up to the board's render, which the autoplay library stands on: the meta game and the screens sit above
        // it, so a bot's run here is the bare level.
        Korvane::RegisterFrameworkTypes();
        KMatchThree::RegisterPuzzleTypes();
        KMatchThree::RegisterRenderTypes();
    }
    void SetUp() override { Fresh(); }
    void TearDown() override { Close(); }

    /// What a new process has: no spaces, pages or input, and the engine clocks at 0. The clocks
    /// matter: waits of the board compare sums of frame times, whose rounding moves with their size.
    static void Fresh() {
        Close();
        Engine::PlayerLoop::Reset();
        Korvane::Coroutines::GlobalCoroutine::Instance();
        Korvane::UI::Page::Initialize();
    }
    static void Close() {
        Korvane::Spaces::Space::DestroyAll();
        Engine::PlayerLoop::RunFrame(1.0f / 60);
        KMatchThree::Core::PuzzleRun::Reset();
        Korvane::UI::Page::Reset();
        Engine::Input::Reset();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::Scene::Clear();
    }

    /// The shipped level of that ID, read completely.
    static std::shared_ptr<KMatchThree::Core::LevelScriptBase> Shipped(const std::string& id) {
        const auto file = KMatchThree::Core::LevelFiles::LevelFile("LevelScriptOrdered", id);
        const auto text =
            Korvane::Serialization::TextData::LoadText(*file, Korvane::Serialization::TextCatalog::StreamingAssets);
        return text ? KMatchThree::Core::LevelScriptBase::LoadScript(*text, false) : nullptr;
    }
    /// Plays the shipped level with the options, in a fresh state (Fresh).
    static AutoplayResult PlayShipped(const std::string& id, const AutoplayOptions& options) {
        Fresh();
        auto script = Shipped(id);
        EXPECT_TRUE(script) << "level " << id;
        if (!script) return {};
        return LevelAutoplay::Play(script, options);
    }
};

} // namespace AutoplayTest
