/*
 * Prepares tests of the player and settings stores: small modules to put into them, and a fixture
 * that gives each test its own folders and resets the shared engine and framework state. Setup
 * creates the folders first, then registers the types and resets the clocks, routines, secrets and
 * settings; teardown resets the shared state and removes the folders last. Tests advance time
 * frame by frame or run a routine to its end at once. The write counters are static and go back to
 * 0 before each test.
 */
#pragma once

#include "tests/framework/serialization/FolderFixture.h"
#include "tests/framework/serialization/SerializationFixture.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/stores/GameSettings.h"

#include <mutex>

namespace StorageTest {

using namespace Korvane::Serialization;

/// A save module with a counter and a name.
struct ProgressModule : GameData::Module {
    // Counts Serialize calls over all instances. Being static, it can be changed from the const
    // Serialize, and a test can read it without holding the module.
    static inline int written = 0;
    int level = 0;
    std::string name;
    void Serialize(Writer& writer) const override {
        ++written;
        writer.Write("level", level);
        writer.Write("name", name);
    }
    void Deserialize(const Reader& reader) override {
        reader.Read("level", level);
        reader.Read("name", name);
    }
};

/// A second save module, counting its initializations.
struct LivesModule : GameData::Module {
    int lives = 5;
    // Kept per object, unlike the static write counters, and not serialized, so reading a save
    // leaves it alone.
    int initialized = 0;
    void Initialize() override { ++initialized; }
    void Serialize(Writer& writer) const override { writer.Write("lives", lives); }
    void Deserialize(const Reader& reader) override { reader.Read("lives", lives); }
};

/// A module whose creation fails.
struct BrokenModule : GameData::Module {
    void Initialize() override { throw std::runtime_error("broken module"); }
    void Serialize(Writer&) const override {}
    void Deserialize(const Reader&) override {}
};

/// A settings module with one volume.
struct VolumeSettings : SettingsModule {
    static inline int written = 0;
    float volume = 1;
    void Serialize(Writer& writer) const override {
        ++written;
        writer.Write("volume", volume);
    }
    void Deserialize(const Reader& reader) override { reader.Read("volume", volume); }
};

inline void RegisterStorageTestTypes() {
    // A static in an inline function is one object for the whole program, so test files that
    // include this header share the flag and the types are registered one time.
    static std::once_flag once;
    std::call_once(once, [] {
        SerializationTest::RegisterTestTypes();
        auto& types = Korvane::TypeRegistry::Instance();
        types.Register<ProgressModule, GameData::Module>("Test.ProgressModule");
        types.Register<LivesModule, GameData::Module>("Test.LivesModule");
        types.Register<BrokenModule, GameData::Module>("Test.BrokenModule");
        types.Register<VolumeSettings, SettingsModule>("Test.VolumeSettings");
    });
}

/// Fresh folders, clocks, routine core and stores for each test.
class StorageFixture : public FolderFixture {
protected:
    void SetUp() override {
        FolderFixture::SetUp();
        RegisterStorageTestTypes();
        Engine::MainThread::Record();
        Engine::PlayerLoop::Reset();
        Engine::Application::Reset();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::Utilities::OnceAccess::Reset();
        // Comes after the folders are set, because keys.txt is looked up in the data folder.
        Korvane::Utilities::SecretSettings::Reload();
        GameSettings::Reset();
        ProgressModule::written = 0;
        VolumeSettings::written = 0;
        Korvane::Coroutines::GlobalCoroutine::Instance();
    }
    void TearDown() override {
        Korvane::Coroutines::GlobalCoroutine::Reset();
        GameSettings::Reset();
        Engine::PlayerLoop::Reset();
        Engine::Application::Reset();
        // Runs last, since it clears the folder settings and deletes the files that the state
        // reset above may have been using.
        FolderFixture::TearDown();
    }
    /// Runs one frame of the given unscaled length.
    static void Frame(float seconds = 0.25f) { Engine::PlayerLoop::RunFrame(seconds); }
    /// Steps a routine to its end now.
    static void Complete(Korvane::Enumerator routine) {
        using Korvane::Coroutines::CoroutineCore;
        // The routine is moved in and stepped to its end within this call, so the caller needs no
        // Frame for it.
        CoroutineCore::Routine::Create(std::move(routine), Korvane::Coroutines::CoroutineOptions::Default,
                                       CoroutineCore::Loop::Update, 0)
            ->Complete();
    }
    /// A loaded player store.
    std::shared_ptr<GameData> LoadedPlayer(std::string_view passPhrase = "Qe7VpLw3Hb9ZtRc") {
        auto store = std::make_shared<GameData>("Player", passPhrase);
        // Loading has ended before the store is returned, so a test can use it straight away.
        Complete(store->Load());
        return store;
    }
    /// The decrypted text of the player file.
    std::string PlayerText(std::string_view passPhrase = "Qe7VpLw3Hb9ZtRc") {
        // ReadFile gives an empty text for a missing file and Decrypt gives one for unreadable
        // input, so an empty result does not tell the two apart.
        return Korvane::Utilities::CryptUtils::Decrypt(ReadFile(data / "Data/Player.ks"), passPhrase);
    }
};

} // namespace StorageTest
