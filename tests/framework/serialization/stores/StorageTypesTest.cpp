/*
 * Checks what registering the storage types leaves behind: the launch steps with their order, the
 * console commands, and the once-only keys used when the steps run. Registration has to come
 * first, since the rest only queries the shared lists it fills.
 */
#include "tests/framework/serialization/StorageFixture.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/debug/console/QuickCommand.h"
#include "framework/serialization/stores/StorageTypes.h"

namespace {

using Korvane::Utilities::OnLaunchAttribute;

// The stores' launch steps come first, in this order: records, catalogues, the language.
TEST(StorageTypesTest, LaunchStepsAndCommandsAreRegistered) {
    StorageTest::RegisterStorageTestTypes();
    Korvane::Serialization::RegisterStorageTypes();
    std::vector<std::string> lowest;
    // Narrows the steps to the stores' own by order, method name and namespace, so steps of other
    // parts do not disturb the comparison. The sequence in Steps() is kept, and that sequence is
    // what is tested.
    for (const auto& step : OnLaunchAttribute::Steps())
        if (step.order == OnLaunchAttribute::lowest && step.methodName == "OnLaunch" &&
            (step.declaringType.starts_with("Korvane.Serialization.") ||
             step.declaringType.starts_with("Korvane.Localizations.")))
            lowest.push_back(step.CheckpointName());
    EXPECT_EQ(lowest, (std::vector<std::string>{"Korvane.Serialization.PropertyStorage:OnLaunch",
                                                "Korvane.Serialization.Storage:OnLaunch",
                                                "Korvane.Localizations.Localization:OnLaunch"}));
    EXPECT_TRUE(Korvane::Console::QuickCommand::Find("loadtext"));
    EXPECT_EQ(Korvane::Console::QuickCommand::Find("localize")->description, "Show localization for 'test' key");
    // Clears the keys left from earlier runs, so the list at the end holds just what this loop
    // adds.
    Korvane::Utilities::OnceAccess::Reset();
    for (const auto& step : OnLaunchAttribute::Steps()) {
        // The localization step is passed over here, which is why two keys are expected and not
        // three.
        if (step.order != OnLaunchAttribute::lowest || !step.declaringType.starts_with("Korvane.Serialization."))
            continue;
        EXPECT_FALSE(step.method().has_value()) << "files are read synchronously: nothing to wait for";
    }
    EXPECT_EQ(Korvane::Utilities::OnceAccess::keys(), (std::vector<std::string>{"PropertyStorage", "Storage"}));
}

} // namespace
