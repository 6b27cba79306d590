/*
 * Gives settings tests a launched game and a popup host to show pages on. SetUp clears the static
 * stores first, then runs the launch and the settings load to their end, and makes the host last,
 * when the state its pages read is in place. TearDown clears the same state again, so that a
 * test's changed volumes, addresses or language don't reach the next one.
 */
#pragma once

#include "tests/framework/ui/composed/ComposedFixture.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/GameParameters.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/serialization/stores/ProjectSettings.h"
#include "framework/serialization/stores/PropertyStorage.h"
#include "framework/ui/App.h"
#include "framework/ui/audio/AudioSettings.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/registration/MetaTypes.h"

#include <memory>
#include <string>

/// The shipped "Popup" host and element templates over the build's content, with the player save and
/// the settings store loaded as the launch loads them, and the platform's opened addresses recorded.
class SettingsFixture : public ComposedTesting::ComposedFixture {
protected:
    void SetUp() override {
        ComposedFixture::SetUp();
        KMatchThree::RegisterMetaTypes();
        KMatchThree::Meta::PlayerData::Reset();
        Engine::Application::Reset();
        Korvane::Serialization::PropertyStorage::Reset();
        Korvane::GameParameters::Reset();
        Run(Korvane::Core::App::StartLaunch());
        Run(Korvane::Serialization::GameSettings::Load(
            Korvane::Utilities::SecretSettings::Get(Korvane::Utilities::SecretSettings::GameSettings)));
        // With empty content a title comes out as its key, such as "Pages/Settings/title", and
        // that is what the tests compare.
        Korvane::Localizations::Localization::content(Korvane::Localizations::LanguageContent::Create({}));
        host = Host("ComposedPopup");
    }
    void TearDown() override {
        // The host goes first, while the stores and texts it was built over still stand.
        host.reset();
        Korvane::Localizations::Localization::content(nullptr);
        Korvane::Serialization::GameSettings::Reset();
        Korvane::Serialization::PropertyStorage::Reset();
        Korvane::GameParameters::Reset();
        KMatchThree::Meta::PlayerData::Reset();
        Korvane::Core::App::Reset();
        Engine::Application::Reset();
        ComposedFixture::TearDown();
    }
    // Complete() takes the routine to its end inside this call, so the steps of SetUp finish one
    // after the other.
    static void Run(Korvane::Enumerator routine) {
        using Korvane::Coroutines::CoroutineCore;
        CoroutineCore::Routine::Create(std::move(routine), Korvane::Coroutines::CoroutineOptions::Default,
                                       CoroutineCore::Loop::Update, 0)
            ->Complete();
    }
    static std::shared_ptr<Korvane::Audio::AudioSettings> Audio() { return Korvane::Audio::AudioSettings::Current(); }
    /// The project's support address, changed for this test only.
    static void SupportAddress(std::string address) {
        // Changes the loaded settings object in place; the storage reset in TearDown drops the
        // change.
        Korvane::Serialization::PropertyStorage::Load<Korvane::Core::ProjectSettings>()->supportEmail =
            std::move(address);
    }

    std::shared_ptr<Korvane::ComposedPages::ComposedPage> host;
};
