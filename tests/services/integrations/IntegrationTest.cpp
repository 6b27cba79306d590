/*
 * Checks which catalogue entries the launch step starts, in what order, and which one a lookup by
 * class returns. The probe classes are registered under type names, the catalogue text refers to
 * those names, and each start leaves its label in a static list that set-up clears. An entry
 * counts as usable by its active flag, its SDK check and, once launched, by whether its start
 * succeeded.
 */
#include "framework/serialization/integrations/Integration.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"

#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::Integrations::Integration;

std::vector<std::string>& Started() {
    static std::vector<std::string> started;
    return started;
}

/// Notes its start under its label.
class Probe : public Integration {
public:
    std::string GetName() const override { return "Probe"; }
    void Initialize() override { Started().push_back(label); }
    void Serialize(Korvane::Serialization::Writer& writer) const override {
        // The base part comes first here and in Deserialize. Without it the active flag in the
        // catalogue text would never reach the object.
        Integration::Serialize(writer);
        writer.Write("label", label);
    }
    void Deserialize(const Korvane::Serialization::Reader& reader) override {
        Integration::Deserialize(reader);
        reader.Read("label", label);
    }
    std::string label;
};

/// A service whose SDK this build lacks.
class MissingSdk final : public Probe {
public:
    // Such an entry is still read into the catalogue; it is neither started nor found.
    bool HasAllNecessarySDK() const override { return false; }
};

/// A service that fails while starting.
class Failing final : public Probe {
public:
    void Initialize() override {
        // Notes the label before throwing, so the list shows that the start was attempted.
        Probe::Initialize();
        throw std::runtime_error("no service");
    }
};

class IntegrationTest : public ServicesTesting::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Started().clear();
        // The types must be known before a test calls UseCatalogue, since the catalogue text names
        // them.
        auto& types = Korvane::TypeRegistry::Instance();
        types.Register<Probe, Integration>("Test.Probe");
        types.Register<MissingSdk, Integration>("Test.MissingSdk");
        types.Register<Failing, Integration>("Test.Failing");
    }

    // Flags are written as quoted "1" or "0". The label goes in unescaped, so it must not contain
    // quotes or backslashes.
    static std::string Item(const std::string& type, const std::string& label, bool active = true) {
        return "{\"type\":\"" + type + "\",\"active\":\"" + (active ? "1" : "0") + "\",\"label\":\"" + label + "\"}";
    }
};

TEST_F(IntegrationTest, LaunchStartsActiveOnesWithTheirSdkInCatalogueOrderOnce) {
    // Of five entries, "off" drops out by its flag and "nosdk" by its missing SDK. "failing"
    // stands before "last" so that a start broken off by the exception would show.
    UseCatalogue(Item("Test.Probe", "first") + "," + Item("Test.Probe", "off", false) + "," +
                 Item("Test.MissingSdk", "nosdk") + "," + Item("Test.Failing", "failing") + "," +
                 Item("Test.Probe", "last"));
    Integration::InitializeOnLoad();
    EXPECT_EQ(Started(), (std::vector<std::string>{"first", "failing", "last"}))
        << "a start that throws is logged and the next one still starts";
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "no service"));

    Integration::InitializeOnLoad();
    EXPECT_EQ(Started().size(), 3u) << "the registry starts once per process";
}

TEST_F(IntegrationTest, GetFindsTheFirstUsableOneOfTheClass) {
    UseCatalogue(Item("Test.Probe", "off", false) + "," + Item("Test.Probe", "first") + "," +
                 Item("Test.Probe", "second") + "," + Item("Test.MissingSdk", "nosdk"));
    // Nothing has been started here, so the lookup works from the catalogue alone. It passes over
    // "off" and stops at "first".
    const auto found = Integration::Get<Probe>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->label, "first") << "two active ones of one class give the first";
    EXPECT_EQ(Integration::Get<MissingSdk>(), nullptr) << "a service without its SDK is never found";
}

TEST_F(IntegrationTest, GetSkipsOneWhoseStartFailed) {
    UseCatalogue(Item("Test.Failing", "failing"));
    EXPECT_NE(Integration::Get<Failing>(), nullptr) << "before the start nothing has failed yet";
    Integration::InitializeOnLoad();
    // The same entry was found two lines up; the difference is that its failed start is now
    // remembered.
    EXPECT_EQ(Integration::Get<Failing>(), nullptr) << "a service that never came up must not be waited on";
}

TEST_F(IntegrationTest, KeysReadByNameWithDefaultsAndTheLaunchStepIsAtMinus900) {
    // Leaves out the active key and gives the flags as a bare number, where the other catalogues
    // quote theirs. The value 8 must read as DebugOnly.
    const auto catalogue = UseCatalogue("{\"type\":\"Test.Probe\",\"storageElementFlags\":8}");
    ASSERT_EQ(catalogue->items().size(), 1u);
    EXPECT_TRUE(catalogue->items()[0]->active) << "a missing key reads as a new integration's value";
    EXPECT_EQ(catalogue->items()[0]->storageElementFlags(), Korvane::Serialization::StorageElementFlags::DebugOnly);

    bool found = false;
    // Searched by declaring type, because other launch steps may be registered too. The found flag
    // keeps the test from passing when the step is absent.
    for (const auto& step : Korvane::Utilities::OnLaunchAttribute::Steps())
        if (step.declaringType == "Korvane.Integrations.Integration") {
            found = true;
            EXPECT_EQ(step.order, -900);
        }
    EXPECT_TRUE(found);
}

} // namespace
