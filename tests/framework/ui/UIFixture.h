/*
 * Gives each UI test the clean start of a new process. SetUp names a temporary data folder for the
 * running test, points the application paths at it and at the build's content, resets the shared
 * state through Fresh and then registers the core, serialization and UI types. TearDown resets the
 * same state before it takes the paths back and deletes the folder. The state lives in statics of
 * the engine and the framework, so a derived fixture calls this SetUp before its own steps and
 * this TearDown after them.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/audio/ContentSound.h"
#include "framework/ui/audio/SoundBase.h"
#include "framework/ui/audio/SoundController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace UITesting {

/// A fresh process over the build's content folder (its encrypted catalogues and synthesised
/// sounds) and a data folder of its own: clocks, scene, global core, registries and the UI's players.
class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process ID keeps simultaneous runs apart, and the suite and test names keep the
        // tests of one run apart.
        data = std::filesystem::temp_directory_path() /
               ("kmt-ui-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        // Process IDs are reused, so a folder of the same name may be left from an interrupted
        // run; a path that does not exist is no error here.
        std::filesystem::remove_all(data);
        Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        Engine::ApplicationPaths::SetDataFolder(data);
        Fresh();
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        // Registration has to come after Fresh, which clears the type registry.
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        Korvane::Coroutines::GlobalCoroutine::Instance();
    }
    void TearDown() override {
        Fresh();
        Engine::Debug::SetEchoToStandardError(true);
        Engine::ApplicationPaths::SetContentFolder({});
        Engine::ApplicationPaths::SetDataFolder({});
        std::filesystem::remove_all(data);
    }

    static void Fresh() {
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Behaviour::ResetContext();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Engine::Application::Reset();
        Engine::Audio::Close();
        Engine::Audio::ClearEvents();
        Korvane::Sounds::SoundController::Reset();
        Korvane::Sounds::SoundBase::ResetStorage();
        Korvane::ContentSound::ResetLimiter();
        Korvane::Serialization::GameSettings::Reset();
        Korvane::UI::UIRefresh::Reset();
        Korvane::Utilities::OnLaunchAttribute::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        Korvane::Utilities::SecretSettings::Reload();
        Korvane::DebugTools::DebugPanel::Clear();
        Korvane::TypeRegistry::Instance().Clear();
        Korvane::Serialization::Serializator::Reset();
    }
    /// One frame of a 60 Hz run.
    static void Frame() { Engine::PlayerLoop::RunFrame(1.0f / 60.0f); }
    /// That many frames.
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
    /// The clip names the audio output was asked to play, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        // Events of other kinds are skipped, and a clip played twice is listed twice.
        for (const auto& event : Engine::Audio::Events())
            if (event.kind == Engine::Audio::Event::Kind::Play) names.push_back(event.clip);
        return names;
    }

    std::filesystem::path data;
    // As a member it exists before SetUp starts and outlives TearDown, so it spans the whole test.
    Engine::LogCapture log;
};

} // namespace UITesting
