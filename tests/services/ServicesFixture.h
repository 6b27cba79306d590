/*
 * Gives service tests a known starting state and puts the global state back afterwards. Setup
 * registers the types, resets the analytics and bridge singletons and points the application at an
 * empty folder; teardown undoes this in roughly the opposite order. Tests that need integrations
 * install them from text through the catalogue helper.
 */
#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/ApplicationPaths.h"
#include "framework/analytics/Analytic.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/serialization/integrations/Integration.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "services/bridge/ThirdPartyAPI.h"
#include "services/registration/ServicesTypes.h"

#include "tests/framework/core/CoreFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace ServicesTesting {

/// A fresh process with the services registered, an empty analytics hub, no bridges, the player
/// platform and a data folder of its own.
class ServicesFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::Analytics::Analytic::Reset();
        Korvane::Services::RegisterServicesTypes();
        Korvane::Services::ThirdPartyAPI::Reset();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        // The running test's name is part of the path, so tests with different names do not share
        // files.
        dataFolder = std::filesystem::temp_directory_path() /
                     ("kmt-services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since its teardown would not have
        // deleted the folder.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        // Has to be read before the next line replaces it, or teardown would have nothing to
        // restore.
        previousData = Engine::ApplicationPaths::DataFolder();
        Engine::ApplicationPaths::SetDataFolder(dataFolder);
    }
    void TearDown() override {
        // Drops the catalogue a test may have installed, so the next test does not inherit its
        // integrations.
        Korvane::Integrations::Integration::SetStorage(nullptr);
        Korvane::Analytics::Analytic::Reset();
        Korvane::Services::ThirdPartyAPI::Reset();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        // The application stops pointing at the test's folder before that folder is deleted.
        Engine::ApplicationPaths::SetDataFolder(previousData);
        std::filesystem::remove_all(dataFolder);
        CoreFixture::TearDown();
    }

    /// Installs a catalogue read from the text of its items (each a full object text).
    static std::shared_ptr<Korvane::Serialization::Storage<Korvane::Integrations::Integration>>
    UseCatalogue(const std::string& items) {
        // The caller passes only the items, separated by commas; the wrapper adds the storage type
        // that the reader needs to build the right object.
        auto catalogue = Korvane::Serialization::Serializator::FromTextData<
            Korvane::Serialization::Storage<Korvane::Integrations::Integration>>(
            " {\"type\":\"Korvane.Serialization.Storage<Korvane.Integrations.Integration>\",\"items\":{" + items +
            "}}");
        Korvane::Integrations::Integration::SetStorage(catalogue);
        return catalogue;
    }

    std::filesystem::path dataFolder;
    std::filesystem::path previousData;
};

} // namespace ServicesTesting
